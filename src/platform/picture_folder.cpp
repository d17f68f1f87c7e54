/*
 * Walks a folder tree and gathers files whose extension marks them as pictures, without opening
 * them. An error in the walk ends it with what was found so far; an error on one file skips that
 * file.
 */
#include "platform/picture_folder.hpp"

#include <algorithm>
#include <cctype>
#include <string>

namespace gw {

bool PictureFolder::is_picture(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* known : {".png", ".jpg", ".jpeg", ".webp", ".bmp", ".gif"})
        if (ext == known) return true;
    return false;
}

PictureFolder::Listing PictureFolder::list(const std::filesystem::path& folder, size_t most) {
    Listing out;
    std::error_code ec;
    out.found = std::filesystem::is_directory(folder, ec);
    if (!out.found) return out;
    namespace fs = std::filesystem;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
        std::error_code file_ec;
        if (!it->is_regular_file(file_ec) || !is_picture(it->path())) continue;
        // Tested before adding, so exactly 200 pictures under a cap of 200 leave capped false; the
        // 201st sets it.
        if (out.files.size() == most) {
            out.capped = true;
            break;
        }
        out.files.push_back(it->path());
    }
    // The cap applies in walk order, which is unspecified; sorting only orders what was kept.
    std::sort(out.files.begin(), out.files.end());
    return out;
}

}  // namespace gw
