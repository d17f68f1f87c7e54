// Where the game's files are: the private data folder (saves and the
// like) and the shipped content folder. Tests point both at folders of
// their own.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace gw {

class Files {
public:
    Files(std::filesystem::path data_dir, std::filesystem::path content_dir);
    const std::filesystem::path& data_dir() const { return m_data; }
    const std::filesystem::path& content_dir() const { return m_content; }
    std::filesystem::path data_path(const std::string& name) const { return m_data / name; }
    std::filesystem::path content_path(const std::string& relative) const { return m_content / relative; }

private:
    std::filesystem::path m_data, m_content;
};

// $XDG_DATA_HOME/gleamwish (or ~/.local/share/gleamwish).
std::filesystem::path default_data_dir();
// $XDG_CONFIG_HOME/gleamwish (or ~/.config/gleamwish).
std::filesystem::path default_config_dir();
// $XDG_CACHE_HOME/gleamwish (or ~/.cache/gleamwish).
std::filesystem::path default_cache_dir();
// $GLEAMWISH_CONTENT, else "content" next to the binary (a build tree),
// else "../share/gleamwish" from the binary's folder (an installed game),
// else ./content.
std::filesystem::path find_content_dir(const std::filesystem::path& binary_dir);
// $XDG_PICTURES_DIR/Screenshots (or ~/Pictures/Screenshots).
std::filesystem::path default_screenshot_dir();
// The player's Pictures folder: $XDG_PICTURES_DIR, else the one named in
// user-dirs.dirs of the config folder, else ~/Pictures.
std::filesystem::path default_pictures_dir();

}  // namespace gw
