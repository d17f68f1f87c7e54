// Loading a picture file the player picked: refused before decoding when
// the file is over 64 MiB or the picture over 64 million pixels (read from
// its header), decoded with SDL2_image (PNG, JPEG, WebP, BMP, GIF's first
// frame), and scaled down with a Mitchell filter so that neither side
// exceeds the maximum. Safe to run off the main thread.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/bitmap.hpp"

namespace gw {

class PictureFile {
public:
    static constexpr uintmax_t k_largest_file = uintmax_t(64) << 20;
    static constexpr int64_t k_most_pixels = int64_t(64) * 1000 * 1000;

    // The picture, or null with `why` saying in a few words what was wrong.
    static std::shared_ptr<Bitmap> load(const std::filesystem::path& file, int max_size, std::string& why);
    // Scales down (never up) so that neither side exceeds max_size.
    static Bitmap fit(const Bitmap& picture, int max_size);
};

}  // namespace gw
