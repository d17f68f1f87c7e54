/*
 * Runs zenity or kdialog as a child process and turns its standard output and exit status into an
 * answer. ask blocks its thread until the child's output ends and the child has been reaped.
 * Meanwhile its process id stands in m_child under m_mutex, where interrupt, called from another
 * thread, finds it to send SIGTERM.
 */
#include "platform/sdl/program_chooser.hpp"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace gw {

ChooserAnswer ProgramChooser::ask(const FileQuestion& question, const std::atomic<bool>& stop) {
    const bool zenity = m_program == Program::Zenity;
    std::vector<std::string> args{zenity ? "zenity" : "kdialog"};
    const std::vector<std::string>& rest = zenity ? question.zenity : question.kdialog;
    args.insert(args.end(), rest.begin(), rest.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of args, which must stay unchanged until the spawn.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (stop || pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this write end open, the read loop below would never see end of file.
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return {};
    }
    {
        std::lock_guard lock(m_mutex);
        m_child = pid;
    }
    std::string printed;
    char buf[4096];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) printed.append(buf, size_t(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    {
        std::lock_guard lock(m_mutex);
        m_child = 0;
    }
    while (!printed.empty() && (printed.back() == '\n' || printed.back() == '\r')) printed.pop_back();
    // A non-zero exit, a signal or empty output counts as Cancelled.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && !printed.empty())
        return {ChooserAnswer::Kind::Chosen, printed, ""};
    return {ChooserAnswer::Kind::Cancelled, "", ""};
}

void ProgramChooser::interrupt() {
    std::lock_guard lock(m_mutex);
    if (m_child > 0) kill(m_child, SIGTERM);
}

}  // namespace gw
