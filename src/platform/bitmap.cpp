/*
 * Gives each picture an identity that moves with its pixels, so that a cache keyed on id and
 * revision can tell pictures apart. Copies draw a fresh id, while moves carry the old one along.
 * The rest builds sprites, forwards requests for pending pictures and encodes PNGs.
 */
#include "platform/bitmap.hpp"

#include <stb/stb_image_write.h>

#include <atomic>
#include <utility>

namespace gw {

uint64_t Bitmap::next_id() {
    // Atomic, so bitmaps made on several threads still get distinct ids.
    static std::atomic<uint64_t> counter{1};
    return counter++;
}

Bitmap::Bitmap(int width, int height, Color32 fill)
    : m_width(width), m_height(height), m_pixels(size_t(width) * size_t(height), fill) {}

// The id and revision are left to their member defaults: a new id, and revision 0.
Bitmap::Bitmap(const Bitmap& other) : m_width(other.m_width), m_height(other.m_height), m_pixels(other.m_pixels) {}

Bitmap& Bitmap::operator=(const Bitmap& other) {
    // The temporary copy has drawn its own id, and the move assignment hands it on.
    if (this != &other) *this = Bitmap(other);
    return *this;
}

Bitmap::Bitmap(Bitmap&& other) noexcept
    : m_width(std::exchange(other.m_width, 0)),
      m_height(std::exchange(other.m_height, 0)),
      m_pixels(std::move(other.m_pixels)),
      m_id(std::exchange(other.m_id, next_id())),
      m_revision(std::exchange(other.m_revision, 0)) {
    other.m_pixels.clear();
}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    // Without this test a self-move would keep the size but clear the pixels.
    if (this != &other) {
        m_width = std::exchange(other.m_width, 0);
        m_height = std::exchange(other.m_height, 0);
        m_pixels = std::move(other.m_pixels);
        other.m_pixels.clear();
        m_id = std::exchange(other.m_id, next_id());
        m_revision = std::exchange(other.m_revision, 0);
    }
    return *this;
}

SpritePtr make_sprite(std::string name, std::shared_ptr<const Bitmap> bitmap) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->bitmap = std::move(bitmap);
    return s;
}

void want_picture(const SpritePtr& sprite) {
    if (sprite && sprite->pending) sprite->pending->want();
}

std::vector<uint8_t> encode_png(const Bitmap& bitmap) {
    std::vector<uint8_t> out;
    if (bitmap.width() <= 0 || bitmap.height() <= 0) return out;
    // The encoder may deliver its output in pieces, so the callback appends. A row is width * 4
    // bytes: 400 for 100 pixels.
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            auto* v = static_cast<std::vector<uint8_t>*>(ctx);
            v->insert(v->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &out, bitmap.width(), bitmap.height(), 4, bitmap.data(), bitmap.width() * 4);
    return out;
}

}  // namespace gw
