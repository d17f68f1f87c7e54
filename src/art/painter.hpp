// Draws shapes into a Bitmap with anti-aliased edges and alpha blending:
// the one drawing tool behind all of the game's generated art.
#pragma once
#include <functional>
#include <vector>

#include "platform/bitmap.hpp"

namespace gw {

class Painter {
public:
    explicit Painter(Bitmap& target) : m_bitmap(target) {}

    void fill(Color32 c);
    // Gradients over the whole bitmap: top to bottom, or from the centre out.
    void vertical_gradient(Color32 top, Color32 bottom);
    void radial_gradient(Vec2 centre, float radius, Color32 inner, Color32 outer);
    void rounded_rect(Rect r, float radius, Color32 c);
    void rounded_rect_outline(Rect r, float radius, float thickness, Color32 c);
    void circle(Vec2 centre, float radius, Color32 c);
    void ring(Vec2 centre, float radius, float thickness, Color32 c);
    void line(Vec2 a, Vec2 b, float thickness, Color32 c);
    // A filled polygon (even-odd), e.g. stars, gems and silhouettes.
    void polygon(const std::vector<Vec2>& points, Color32 c);
    void star(Vec2 centre, float outer, float inner, int points, float rotation_deg, Color32 c);
    // Soft glow: colour fading to nothing from the centre to `radius`.
    void glow(Vec2 centre, float radius, Color32 c);

    // Any shape given as a signed distance (negative inside), anti-aliased
    // over one pixel; `bounds` limits the pixels visited.
    void shape(Rect bounds, const std::function<float(float, float)>& distance, Color32 c);

    Bitmap& bitmap() { return m_bitmap; }

private:
    void blend(int x, int y, Color32 c, float coverage);
    Bitmap& m_bitmap;
};

}  // namespace gw
