// An image widget: a sprite (or a render texture, for video) tinted by a
// colour, or a plain coloured rectangle when it has neither; `fill_amount`
// cuts it from the left.
#pragma once
#include "platform/bitmap.hpp"
#include "platform/graphic.hpp"
#include "platform/render_texture.hpp"

namespace gw {

class Image : public Graphic {
public:
    Image() = default;
    explicit Image(SpritePtr s, Color c = {}) : sprite(std::move(s)), m_color(c) {}
    Color color() const override { return m_color; }
    void set_color(Color c) override { m_color = c; }

    SpritePtr sprite;
    const RenderTexture* texture = nullptr;
    float fill_amount = 1;
    bool preserve_aspect = false;

private:
    Color m_color;
};

}  // namespace gw
