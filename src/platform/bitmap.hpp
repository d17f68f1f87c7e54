// CPU-side pictures: a Bitmap holds RGBA pixels made by the art module or
// loaded from a file; a Sprite names a Bitmap so that rules which go by
// sprite name (icon tables) can find it. The renderer uploads a bitmap once
// and again only when its revision changes.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math.hpp"

namespace gw {

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0});
    // A copy is a picture of its own: it is edited apart from its source, so
    // the texture cache must not take one for the other. A move hands the
    // identity over with the pixels and leaves the emptied source a new one.
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap&& other) noexcept;

    int width() const { return m_width; }
    int height() const { return m_height; }
    Color32 pixel(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_width + x]; }
    void set_pixel(int x, int y, Color32 c) { m_pixels[static_cast<size_t>(y) * m_width + x] = c; }
    const Color32* data() const { return m_pixels.data(); }
    Color32* data() { return m_pixels.data(); }
    // Identity of the pixels for the renderer's texture cache; bump after editing.
    uint64_t id() const { return m_id; }
    uint32_t revision() const { return m_revision; }
    void touch() { ++m_revision; }

private:
    int m_width = 0, m_height = 0;
    std::vector<Color32> m_pixels;
    uint64_t m_id = next_id();
    uint32_t m_revision = 0;
    static uint64_t next_id();
};

// A picture still being made: its sprite shows a stand-in of the same size
// meanwhile, and whoever is about to show the sprite asks for the picture.
class PictureRequest {
public:
    virtual ~PictureRequest() = default;
    // Puts the picture first in line; cheap when asked again.
    virtual void want() = 0;
};

struct Sprite {
    std::string name;
    std::shared_ptr<const Bitmap> bitmap;
    // Set while `bitmap` is the stand-in, or null; cleared when the picture comes.
    std::shared_ptr<PictureRequest> pending;
    // The picture's size while it has no bitmap yet.
    int pending_width = 0, pending_height = 0;
    int width() const { return bitmap ? bitmap->width() : pending_width; }
    int height() const { return bitmap ? bitmap->height() : pending_height; }
};
using SpritePtr = std::shared_ptr<const Sprite>;

SpritePtr make_sprite(std::string name, std::shared_ptr<const Bitmap> bitmap);
// Asks for the sprite's picture when it is still being made.
void want_picture(const SpritePtr& sprite);

// PNG bytes of a bitmap (stb's encoder); empty on failure.
std::vector<uint8_t> encode_png(const Bitmap& bitmap);

}  // namespace gw
