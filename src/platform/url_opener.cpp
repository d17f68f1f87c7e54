/*
 * Hands web addresses to xdg-open or to the log, and turns down other addresses first.
 */
#include "platform/url_opener.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include "platform/log.hpp"

extern char** environ;

namespace gw {

bool UrlOpener::is_web_address(const std::string& url) {
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

bool SpawnUrlOpener::open(const std::string& url) {
    if (!is_web_address(url)) return false;
    // argv takes pointers to writable characters, hence this array and the copy of url.
    char program[] = "xdg-open";
    std::string arg = url;
    char* argv[] = {program, arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) return false;
    // xdg-open hands over to the browser and exits; reap it so no zombie stays.
    int status = 0;
    // Blocks the caller until xdg-open exits; an end by signal then counts as failure.
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool LoggingUrlOpener::open(const std::string& url) {
    if (!is_web_address(url)) return false;
    m_log.write("Browser: " + url);
    return true;
}

}  // namespace gw
