/*
 * Resolves the folders the game reads and writes: an environment variable wins when it is set and
 * not empty, otherwise a place under the home folder or near the binary is used. These functions
 * only work out paths and create no folder. The Files constructor just stores the two roots it is
 * given.
 */
#include "platform/files.hpp"

#include <cstdlib>
#include <fstream>
#include <string>

namespace gw {

Files::Files(std::filesystem::path data_dir, std::filesystem::path content_dir)
    : m_data(std::move(data_dir)), m_content(std::move(content_dir)) {}

namespace {
std::filesystem::path home() {
    const char* h = std::getenv("HOME");
    return h && *h ? std::filesystem::path(h) : std::filesystem::current_path();
}
std::filesystem::path xdg(const char* variable, const char* fallback) {
    const char* v = std::getenv(variable);
    // An empty variable counts as unset; taken as it is, it would give a path relative to the
    // working folder.
    if (v && *v) return v;
    return home() / fallback;
}
}  // namespace

std::filesystem::path default_data_dir() { return xdg("XDG_DATA_HOME", ".local/share") / "gleamwish"; }
std::filesystem::path default_config_dir() { return xdg("XDG_CONFIG_HOME", ".config") / "gleamwish"; }
std::filesystem::path default_cache_dir() { return xdg("XDG_CACHE_HOME", ".cache") / "gleamwish"; }
std::filesystem::path default_screenshot_dir() { return xdg("XDG_PICTURES_DIR", "Pictures") / "Screenshots"; }

std::filesystem::path default_pictures_dir() {
    if (const char* v = std::getenv("XDG_PICTURES_DIR"); v && *v) return v;
    // The line xdg-user-dirs writes: XDG_PICTURES_DIR="$HOME/Photos".
    std::ifstream dirs(xdg("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
    const std::string key = "XDG_PICTURES_DIR=\"";
    for (std::string line; std::getline(dirs, line);) {
        // The key must open the line, so a commented-out entry is skipped. The key ends in a quote
        // itself: without the size check, a line holding only the key would pass the last test and
        // the length below would wrap around.
        if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        // For "$HOME/Photos" the rest is "/Photos"; relative_path() drops the slash, since joining
        // an absolute path would replace the home folder.
        if (value.rfind("$HOME", 0) == 0) return home() / std::filesystem::path(value.substr(5)).relative_path();
        if (!value.empty() && value[0] == '/') return value;
    }
    return home() / "Pictures";
}

std::filesystem::path find_content_dir(const std::filesystem::path& binary_dir) {
    if (const char* v = std::getenv("GLEAMWISH_CONTENT"); v && *v) return v;
    // With an error code, a folder that cannot be examined counts as absent instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_directory(binary_dir / "content", ec)) return binary_dir / "content";
    // Installed: bin/gleamwish beside share/gleamwish, wherever the prefix is.
    const std::filesystem::path installed = binary_dir.parent_path() / "share" / "gleamwish";
    if (std::filesystem::is_directory(installed / "Languages", ec)) return installed;
    return std::filesystem::current_path() / "content";
}

}  // namespace gw
