#include "art/layer_effects.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace gw {

namespace {
// A running-sum box blur of a row-major float grid along one axis.
void box_blur(std::vector<float>& g, int w, int h, int radius, bool along_rows) {
    const int n = along_rows ? w : h, lines = along_rows ? h : w;
    std::vector<float> line(static_cast<size_t>(n)), out(static_cast<size_t>(n));
    for (int l = 0; l < lines; ++l) {
        const auto at = [&](int i) -> float& { return along_rows ? g[size_t(l) * w + i] : g[size_t(i) * w + l]; };
        for (int i = 0; i < n; ++i) line[size_t(i)] = at(i);
        float sum = 0;
        for (int i = -radius; i <= radius; ++i) sum += line[size_t(std::clamp(i, 0, n - 1))];
        for (int i = 0; i < n; ++i) {
            out[size_t(i)] = sum / float(2 * radius + 1);
            sum += line[size_t(std::min(i + radius + 1, n - 1))] - line[size_t(std::max(i - radius, 0))];
        }
        for (int i = 0; i < n; ++i) at(i) = out[size_t(i)];
    }
}

// Bilinear taps from a small grid up to a large one, worked out once per
// column and per row.
struct Tap {
    int a, b;
    float t;
};
std::vector<Tap> taps(int n_to, int n_from) {
    std::vector<Tap> v(static_cast<size_t>(n_to));
    for (int i = 0; i < n_to; ++i) {
        const float s = std::clamp((i + 0.5f) * float(n_from) / float(n_to) - 0.5f, 0.f, float(std::max(0, n_from - 1)));
        const int a = int(s);
        v[size_t(i)] = {a, std::min(a + 1, std::max(0, n_from - 1)), s - float(a)};
    }
    return v;
}
float lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

void LayerEffects::rim_light(Bitmap& layer, Vec2 towards, float depth, Color32 colour) {
    const int dx = int(std::lround(towards.x * depth)), dy = int(std::lround(towards.y * depth));
    const float ca = colour.a / 255.f;
    // Only colour changes, never opacity, so the layer can be read while it
    // is written.
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x) {
            const Color32 c = layer.pixel(x, y);
            if (c.a == 0) continue;
            const int nx = x + dx, ny = y + dy;
            const bool inside = nx >= 0 && ny >= 0 && nx < layer.width() && ny < layer.height();
            const float beyond = 1 - (inside ? layer.pixel(nx, ny).a / 255.f : 0.f);
            const float t = beyond * c.a / 255.f * ca;
            if (t <= 0) continue;
            const auto ch = [t](uint8_t a, uint8_t b) { return uint8_t(a + (b - a) * t + 0.5f); };
            layer.set_pixel(x, y, {ch(c.r, colour.r), ch(c.g, colour.g), ch(c.b, colour.b), c.a});
        }
    layer.touch();
}

void LayerEffects::compose(Bitmap& target, const Bitmap& backdrop, const Bitmap& layer, const Glow& glow) {
    const int w = layer.width(), h = layer.height();
    if (target.width() != w || target.height() != h || w <= 0 || h <= 0) return;
    // The layer's opacity, blurred at a quarter of the size: a glow has no
    // fine detail.
    constexpr int kStep = 4;
    const int grid_w = (w + kStep - 1) / kStep, grid_h = (h + kStep - 1) / kStep;
    std::vector<float> g(size_t(grid_w) * size_t(grid_h), 0.f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) g[size_t(y / kStep) * grid_w + x / kStep] += layer.pixel(x, y).a;
    const float scale = glow.strength * glow.colour.a / (255.f * 255.f * kStep * kStep);
    for (auto& v : g) v = v * scale;
    const int r = std::max(1, glow.radius / kStep / 2);
    for (int pass = 0; pass < 2; ++pass) {
        box_blur(g, grid_w, grid_h, r, true);
        box_blur(g, grid_w, grid_h, r, false);
    }
    // The backdrop, premultiplied so that clear texels do not darken.
    const int bw = backdrop.width(), bh = backdrop.height();
    std::vector<float> back(size_t(bw) * bh * 4);
    for (int i = 0; i < bw * bh; ++i) {
        const Color32 c = backdrop.data()[i];
        const float a = c.a / 255.f;
        float* o = &back[size_t(i) * 4];
        o[0] = c.r * a, o[1] = c.g * a, o[2] = c.b * a, o[3] = a;
    }
    const std::vector<Tap> gcols = taps(w, grid_w), grows = taps(h, grid_h), bcols = taps(w, bw), brows = taps(h, bh);
    const float gr = glow.colour.r, gg = glow.colour.g, gb = glow.colour.b;
    for (int y = 0; y < h; ++y) {
        const Tap gy = grows[size_t(y)];
        const float* g0 = &g[size_t(gy.a) * grid_w];
        const float* g1 = &g[size_t(gy.b) * grid_w];
        const Tap by = bh > 0 ? brows[size_t(y)] : Tap{0, 0, 0};
        for (int x = 0; x < w; ++x) {
            const Color32 top = layer.pixel(x, y);
            if (top.a == 255) {  // most of a figure: nothing shows through
                target.set_pixel(x, y, top);
                continue;
            }
            // Premultiplied colour under the layer: glow over backdrop.
            float c[4] = {0, 0, 0, 0};
            if (bw > 0) {
                const Tap bx = bcols[size_t(x)];
                const float* t0 = &back[(size_t(by.a) * bw) * 4];
                const float* t1 = &back[(size_t(by.b) * bw) * 4];
                for (int k = 0; k < 4; ++k)
                    c[k] = lerp(lerp(t0[bx.a * 4 + k], t0[bx.b * 4 + k], bx.t), lerp(t1[bx.a * 4 + k], t1[bx.b * 4 + k], bx.t), by.t);
            }
            const Tap gx = gcols[size_t(x)];
            const float ga = std::min(1.f, lerp(lerp(g0[gx.a], g0[gx.b], gx.t), lerp(g1[gx.a], g1[gx.b], gx.t), gy.t));
            const float ta = top.a / 255.f, keep = 1 - ta;
            const float ua = ga + c[3] * (1 - ga);
            const float oa = ta + ua * keep;
            if (oa <= 0.5f / 255) {
                target.set_pixel(x, y, {0, 0, 0, 0});
                continue;
            }
            const float inv = 1 / oa;
            const auto ch = [&](uint8_t t, float glow_c, float back_c) {
                const float under = glow_c * ga + back_c * (1 - ga);
                return uint8_t(std::min(255.f, (t * ta + under * keep) * inv) + 0.5f);
            };
            target.set_pixel(x, y, {ch(top.r, gr, c[0]), ch(top.g, gg, c[1]), ch(top.b, gb, c[2]), uint8_t(oa * 255 + 0.5f)});
        }
    }
    target.touch();
}

void LayerEffects::upscale(const Bitmap& from, Bitmap& to) {
    if (from.width() <= 0 || from.height() <= 0) return;
    const std::vector<Tap> cols = taps(to.width(), from.width()), rows = taps(to.height(), from.height());
    // Premultiplied, so that clear texels do not darken their neighbours.
    std::vector<float> pre(size_t(from.width()) * from.height() * 4);
    for (int i = 0; i < from.width() * from.height(); ++i) {
        const Color32 c = from.data()[i];
        const float a = c.a / 255.f;
        float* o = &pre[size_t(i) * 4];
        o[0] = c.r * a, o[1] = c.g * a, o[2] = c.b * a, o[3] = float(c.a);
    }
    for (int y = 0; y < to.height(); ++y) {
        const Tap r = rows[size_t(y)];
        const float* t0 = &pre[size_t(r.a) * from.width() * 4];
        const float* t1 = &pre[size_t(r.b) * from.width() * 4];
        for (int x = 0; x < to.width(); ++x) {
            const Tap c = cols[size_t(x)];
            float v[4];
            for (int k = 0; k < 4; ++k)
                v[k] = lerp(lerp(t0[c.a * 4 + k], t0[c.b * 4 + k], c.t), lerp(t1[c.a * 4 + k], t1[c.b * 4 + k], c.t), r.t);
            if (v[3] < 0.5f) {
                to.set_pixel(x, y, {0, 0, 0, 0});
                continue;
            }
            const float inv = 255.f / v[3];
            to.set_pixel(x, y, {uint8_t(std::min(255.f, v[0] * inv) + 0.5f), uint8_t(std::min(255.f, v[1] * inv) + 0.5f),
                                uint8_t(std::min(255.f, v[2] * inv) + 0.5f), uint8_t(v[3] + 0.5f)});
        }
    }
    to.touch();
}

void LayerEffects::fade_rows(Bitmap& layer, int from, int to, float keep) {
    for (int y = std::max(0, from); y < layer.height(); ++y) {
        const float t = to > from ? std::clamp(float(y - from) / float(to - from), 0.f, 1.f) : 1.f;
        const float k = 1 - (1 - keep) * t;
        for (int x = 0; x < layer.width(); ++x) {
            Color32 c = layer.pixel(x, y);
            c.a = uint8_t(c.a * k + 0.5f);
            layer.set_pixel(x, y, c);
        }
    }
    layer.touch();
}

}  // namespace gw
