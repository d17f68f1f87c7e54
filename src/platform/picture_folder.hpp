// The picture files of a folder and its subfolders, for the game's own
// picture chooser: PNG, JPEG, WebP, BMP and GIF by their extension, sorted
// by path, at most a given number.
#pragma once
#include <cstddef>
#include <filesystem>
#include <vector>

namespace gw {

class PictureFolder {
public:
    static constexpr size_t k_most_files = 200;

    struct Listing {
        bool found = false;   // the folder exists
        bool capped = false;  // it holds more than were listed
        std::vector<std::filesystem::path> files;
    };
    // Unreadable subfolders are skipped.
    static Listing list(const std::filesystem::path& folder, size_t most = k_most_files);
    static bool is_picture(const std::filesystem::path& file);
};

}  // namespace gw
