/*
 * Turns a file on disk into an RGBA bitmap of limited size. load() runs its checks from cheap to
 * costly: kind and size of the file, dimensions in the header, end mark, and only then the
 * decoder. The decoded surface is converted to one pixel format, copied into a Bitmap and passed
 * through fit(). A failure at any stage sets why and returns null, and the SDL surfaces made so
 * far are freed by then.
 */
#include "platform/sdl/picture_file.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

#include <stb/stb_image_resize.h>

#include "platform/picture_header.hpp"

namespace gw {

namespace {
std::string describe(const std::error_code& ec) { return ec ? ec.message() : "unknown reason"; }

// A file cut short decodes to a picture half grey with some decoders:
// PNG, JPEG and GIF files must end with their end mark.
bool ends_whole(std::string_view b) {
    // b needs at least two bytes, because b[0] and b[1] are read below; load() calls this only
    // after the header has yielded a size.
    auto ends_with = [b](std::string_view tail) { return b.size() >= tail.size() && b.substr(b.size() - tail.size()) == tail; };
    if (b.substr(0, 4) == "\x89PNG") return ends_with(std::string_view("IEND\xAE\x42\x60\x82", 8));
    if (uint8_t(b[0]) == 0xFF && uint8_t(b[1]) == 0xD8) {
        // Zero bytes after the JPEG end mark are tolerated: for a tail of FF D9 00 00, end is the
        // index of D9.
        const size_t end = b.find_last_not_of('\0');
        return end != std::string_view::npos && end >= 1 && uint8_t(b[end - 1]) == 0xFF && uint8_t(b[end]) == 0xD9;
    }
    if (b.substr(0, 3) == "GIF") return ends_with(";");
    return true;
}
}  // namespace

std::shared_ptr<Bitmap> PictureFile::load(const std::filesystem::path& file, int max_size, std::string& why) {
    std::error_code ec;
    // The error_code overloads report trouble through ec instead of throwing.
    if (!std::filesystem::is_regular_file(file, ec)) {
        why = std::filesystem::exists(file, ec) ? "it is not a file" : "there is no such file";
        return nullptr;
    }
    const uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        why = "its size cannot be read (" + describe(ec) + ")";
        return nullptr;
    }
    if (size == 0) {
        why = "the file is empty";
        return nullptr;
    }
    if (size > k_largest_file) {
        why = "the file is larger than 64 MiB";
        return nullptr;
    }
    std::string bytes(size_t(size), '\0');
    std::ifstream in(file, std::ios::binary);
    // Exactly size bytes are asked for, so a file that shrank since it was measured fails here.
    if (!in.read(bytes.data(), std::streamsize(bytes.size()))) {
        why = "the file cannot be read";
        return nullptr;
    }
    const auto dims = read_picture_size(bytes);
    if (!dims || dims->width < 1 || dims->height < 1) {
        why = "it is not a PNG, JPEG, WebP, BMP or GIF picture";
        return nullptr;
    }
    // The header is enough to refuse a small file that would unpack into a huge picture; exactly
    // 8000x8000 still passes.
    if (dims->width * dims->height > k_most_pixels) {
        why = "the picture is " + std::to_string(dims->width) + "x" + std::to_string(dims->height) +
              ", more than 64 million pixels";
        return nullptr;
    }
    if (!ends_whole(bytes)) {
        why = "the file is cut short";
        return nullptr;
    }
    // rw only points into bytes, which must live until decoding is done; the 1 below lets
    // SDL_image free rw.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* decoded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!decoded) {
        why = std::string("it cannot be decoded (") + IMG_GetError() + ")";
        return nullptr;
    }
    // RGBA32 means the bytes R, G, B, A in memory order on any machine, the layout the copy and
    // fit() work with.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) {
        why = std::string("it cannot be converted (") + SDL_GetError() + ")";
        return nullptr;
    }
    Bitmap picture(rgba->w, rgba->h);
    // Rows are copied one at a time because a surface's pitch may be larger than its width times
    // 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(picture.data() + size_t(y) * size_t(rgba->w), static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch),
                    size_t(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return std::make_shared<Bitmap>(fit(picture, max_size));
}

Bitmap PictureFile::fit(const Bitmap& picture, int max_size) {
    const int longer = std::max(picture.width(), picture.height());
    // A max_size below 1 means no limit.
    if (max_size < 1 || longer <= max_size) return picture;
    const double scale = double(max_size) / double(longer);
    // Adding 0.5 rounds to the nearest pixel: 4000x3000 with a maximum of 1000 gives 1000x750. A
    // very thin picture, such as 10000x3, would round to a height of 0, so each side is kept at 1
    // or more.
    const int w = std::max(1, int(picture.width() * scale + 0.5)), h = std::max(1, int(picture.height() * scale + 0.5));
    Bitmap out(w, h);
    // The zero strides mean tightly packed rows, 4 is the channel count and 3 the index of alpha.
    // The sRGB variant averages colours in linear light, so fine detail does not darken.
    stbir_resize_uint8_srgb(reinterpret_cast<const unsigned char*>(picture.data()), picture.width(), picture.height(), 0,
                            reinterpret_cast<unsigned char*>(out.data()), w, h, 0, 4, 3, 0);
    return out;
}

}  // namespace gw
