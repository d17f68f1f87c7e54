// The test renderer's bookkeeping and read-back picture.
#include "fake_renderer.hpp"

namespace gw {

// Logs each render with the size of its target, or of the screen when the target is null, and
// reads back a pattern of that size whatever was drawn.
void FakeRenderer::render(const DrawList& list, const RenderTexture* target) {
    renders.push_back({target, target ? target->width() : m_width, target ? target->height() : m_height, list.items.size()});
}

bool FakeRenderer::read_pixels(const RenderTexture* target, Bitmap& out) {
    // A refused read leaves out as it was.
    if (fail_reads) return false;
    const int w = target ? target->width() : m_width, h = target ? target->height() : m_height;
    out = Bitmap(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.set_pixel(x, y, pixel_at(x, y));
    return true;
}

}  // namespace gw
