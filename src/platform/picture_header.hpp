// A picture's width and height read from the first bytes of its file, before
// anything is decoded: PNG, JPEG, GIF, BMP and WebP. A file whose size
// cannot be read this way is no picture the game takes.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace gw {

struct PictureSize {
    int64_t width = 0;
    int64_t height = 0;
};

std::optional<PictureSize> read_picture_size(std::string_view bytes);

}  // namespace gw
