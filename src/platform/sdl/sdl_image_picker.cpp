#include "platform/sdl/sdl_image_picker.hpp"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/dispatcher.hpp"
#include "platform/log.hpp"
#include "platform/sdl/picture_file.hpp"

extern char** environ;

namespace gw {

namespace {
// The chooser running now, so that a quit can end it.
std::mutex g_child_mutex;
pid_t g_child = 0;

// Runs the program without a shell and reads what it prints. False when it
// could not be started at all.
bool run_chooser(std::vector<std::string> args, std::string& printed, int& status) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return false;
    }
    {
        std::lock_guard lock(g_child_mutex);
        g_child = pid;
    }
    char buf[4096];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) printed.append(buf, size_t(n));
    close(out[0]);
    waitpid(pid, &status, 0);
    std::lock_guard lock(g_child_mutex);
    g_child = 0;
    return true;
}
}  // namespace

std::optional<std::string> SdlImagePicker::ask_desktop(const Question& question, bool& found_chooser) {
    const std::pair<const char*, const std::vector<std::string>*> choosers[] = {{"zenity", &question.zenity},
                                                                              {"kdialog", &question.kdialog}};
    for (const auto& [program, rest] : choosers) {
        std::vector<std::string> args{program};
        args.insert(args.end(), rest->begin(), rest->end());
        std::string printed;
        int status = 0;
        if (!run_chooser(args, printed, status)) continue;
        found_chooser = true;
        while (!printed.empty() && (printed.back() == '\n' || printed.back() == '\r')) printed.pop_back();
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && !printed.empty()) return printed;
        return std::nullopt;
    }
    return std::nullopt;
}

void SdlImagePicker::shutdown() {
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(m_mutex);
        m_stopped = true;
        workers.swap(m_workers);
    }
    {
        std::lock_guard lock(g_child_mutex);
        if (g_child > 0) kill(g_child, SIGTERM);
    }
    for (std::thread& t : workers) t.join();
}

void SdlImagePicker::post(std::function<void()> action) {
    std::lock_guard lock(m_mutex);
    if (!m_stopped && m_dispatcher) m_dispatcher->post(std::move(action), "the picture picker");
}

void SdlImagePicker::run_worker(std::function<void()> work) {
    std::lock_guard lock(m_mutex);
    if (m_stopped) return;
    m_workers.emplace_back(std::move(work));
}

void SdlImagePicker::pick(Picked callback, Question question) {
    if (question.picture && m_force_in_game) {
        choose_in_game(std::move(callback));
        return;
    }
    if (m_chooser == Chooser::Script) {
        if (m_next) {
            const std::optional<std::string> path = *m_next;
            m_next.reset();
            post([callback, path] { callback(path); });
        } else {
            m_waiting = std::move(callback);
        }
        return;
    }
    run_worker([this, callback, question] {
        bool found = false;
        const std::optional<std::string> path = ask_desktop(question, found);
        const bool picture = question.picture;
        post([this, callback, path, found, picture] {
            if (found) {
                callback(path);
                return;
            }
            m_log.write("No file chooser (zenity or kdialog) on this desktop");
            if (picture)
                choose_in_game(callback);
            else
                callback(std::nullopt);
        });
    });
}

void SdlImagePicker::PickImage(Picked callback, const std::string& title, const std::string& mime) {
    (void)mime;  // every chooser is given the picture types the loader reads
    const char* home = std::getenv("HOME");
    pick(std::move(callback),
         {{"--file-selection", "--title=" + (title.empty() ? std::string("Gleamwish") : title),
           "--file-filter=*.png *.jpg *.jpeg *.webp *.bmp *.gif"},
          {"--getopenfilename", home ? home : ".", "image/png image/jpeg image/webp image/bmp image/gif"},
          true});
}

void SdlImagePicker::PickProgressFile(Picked callback, bool saving) {
    const char* home = std::getenv("HOME");
    const std::string start = std::string(home ? home : ".") + "/gleamwish-progress.json";
    Question q;
    q.zenity = {"--file-selection", "--title=Gleamwish", "--file-filter=*.json"};
    if (saving) {
        q.zenity.insert(q.zenity.end(), {"--save", "--confirm-overwrite", "--filename=" + start});
        q.kdialog = {"--getsavefilename", start, "*.json"};
    } else {
        q.kdialog = {"--getopenfilename", home ? home : ".", "*.json"};
    }
    pick(std::move(callback), std::move(q));
}

void SdlImagePicker::answer(std::optional<std::string> path) {
    if (m_waiting) {
        Picked callback = std::move(m_waiting);
        m_waiting = nullptr;
        post([callback, path] { callback(path); });
    } else {
        m_next = std::move(path);
    }
}

void SdlImagePicker::LoadImageAtPath(const std::string& path, int maxSize, bool, bool, bool, Loaded loaded) {
    ++m_loads;
    run_worker([this, path, maxSize, loaded] {
        std::string why;
        std::shared_ptr<Bitmap> picture = PictureFile::load(path, maxSize, why);
        post([this, path, picture, why, loaded] {
            --m_loads;
            if (!picture) m_log.write("The picked picture was not loaded: " + why);
            loaded(picture ? make_sprite("picked picture", picture) : nullptr);
        });
    });
}

}  // namespace gw
