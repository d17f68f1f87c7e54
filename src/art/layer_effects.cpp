// The soft passes work on a grid a quarter of the picture's size and are
// scaled up bilinearly, premultiplied so that clear texels never darken.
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

// Colour times opacity (0..255 each) and opacity (0..1), four floats a
// texel: what bilinear sampling needs so that clear texels do not darken.
std::vector<float> premultiplied(const Bitmap& b) {
    std::vector<float> out(size_t(b.width()) * b.height() * 4);
    for (int i = 0; i < b.width() * b.height(); ++i) {
        const Color32 c = b.data()[i];
        const float a = c.a / 255.f;
        float* o = &out[size_t(i) * 4];
        o[0] = c.r * a, o[1] = c.g * a, o[2] = c.b * a, o[3] = a;
    }
    return out;
}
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
    // Everything under the layer is soft, so it is worked out on a grid a
    // quarter of the size: the layer's opacity blurred into a glow, laid
    // over the backdrop, premultiplied.
    constexpr int kStep = 4;
    const int grid_w = (w + kStep - 1) / kStep, grid_h = (h + kStep - 1) / kStep;
    std::vector<float> g(size_t(grid_w) * size_t(grid_h), 0.f);
    std::vector<int> sums(size_t(grid_w), 0);
    for (int y = 0; y < h; ++y) {
        const Color32* row = layer.data() + size_t(y) * w;
        for (int x = 0; x < w; ++x) sums[size_t(x / kStep)] += row[x].a;
        if (y % kStep == kStep - 1 || y == h - 1) {
            for (int i = 0; i < grid_w; ++i) g[size_t(y / kStep) * grid_w + i] = float(sums[size_t(i)]);
            std::fill(sums.begin(), sums.end(), 0);
        }
    }
    const float scale = glow.strength * glow.colour.a / (255.f * 255.f * kStep * kStep);
    for (auto& v : g) v = v * scale;
    const int r = std::max(1, glow.radius / kStep / 2);
    for (int pass = 0; pass < 2; ++pass) {
        box_blur(g, grid_w, grid_h, r, true);
        box_blur(g, grid_w, grid_h, r, false);
    }
    const std::vector<float> back = premultiplied(backdrop);
    const int bw = backdrop.width(), bh = backdrop.height();
    const std::vector<Tap> bcols = taps(grid_w, bw), brows = taps(grid_h, bh);
    std::vector<float> under(size_t(grid_w) * grid_h * 4);
    for (int y = 0; y < grid_h; ++y)
        for (int x = 0; x < grid_w; ++x) {
            float c[4] = {0, 0, 0, 0};
            if (bw > 0 && bh > 0) {
                const Tap bx = bcols[size_t(x)], by = brows[size_t(y)];
                const float* t0 = &back[size_t(by.a) * bw * 4];
                const float* t1 = &back[size_t(by.b) * bw * 4];
                for (int k = 0; k < 4; ++k)
                    c[k] = lerp(lerp(t0[bx.a * 4 + k], t0[bx.b * 4 + k], bx.t), lerp(t1[bx.a * 4 + k], t1[bx.b * 4 + k], bx.t), by.t);
            }
            const float ga = std::min(1.f, g[size_t(y) * grid_w + x]);
            float* u = &under[(size_t(y) * grid_w + x) * 4];
            const float ua = ga + c[3] * (1 - ga);
            // Kept as plain colour and opacity: the clear parts of a picture
            // then need no division. A clear texel takes the glow's colour,
            // so that nothing darkens at the glow's edge.
            const float inv = ua > 0 ? 1 / ua : 0;
            u[0] = ua > 0 ? (glow.colour.r * ga + c[0] * (1 - ga)) * inv : glow.colour.r;
            u[1] = ua > 0 ? (glow.colour.g * ga + c[1] * (1 - ga)) * inv : glow.colour.g;
            u[2] = ua > 0 ? (glow.colour.b * ga + c[2] * (1 - ga)) * inv : glow.colour.b;
            u[3] = ua;
        }
    const std::vector<Tap> cols = taps(w, grid_w), rows = taps(h, grid_h);
    std::vector<float> row(size_t(grid_w) * 4);
    for (int y = 0; y < h; ++y) {
        // Rows first, then columns: one blend of two grid rows per picture row.
        const Tap ty = rows[size_t(y)];
        const float* r0 = &under[size_t(ty.a) * grid_w * 4];
        const float* r1 = &under[size_t(ty.b) * grid_w * 4];
        for (size_t i = 0; i < row.size(); ++i) row[i] = lerp(r0[i], r1[i], ty.t);
        Color32* out = target.data() + size_t(y) * w;
        const Color32* in = layer.data() + size_t(y) * w;
        for (int x = 0; x < w; ++x) {
            const Color32 top = in[x];
            if (top.a == 255) {  // most of a figure: nothing shows through
                out[x] = top;
                continue;
            }
            const Tap tx = cols[size_t(x)];
            const float* a = &row[size_t(tx.a) * 4];
            const float* b = &row[size_t(tx.b) * 4];
            const float s[4] = {lerp(a[0], b[0], tx.t), lerp(a[1], b[1], tx.t), lerp(a[2], b[2], tx.t), lerp(a[3], b[3], tx.t)};
            if (top.a == 0) {
                out[x] = {uint8_t(s[0] + 0.5f), uint8_t(s[1] + 0.5f), uint8_t(s[2] + 0.5f), uint8_t(s[3] * 255 + 0.5f)};
                continue;
            }
            const float ta = top.a / 255.f, under_w = s[3] * (1 - ta);
            const float oa = ta + under_w;
            const float inv = 1 / oa;
            const auto ch = [&](uint8_t t, float u) { return uint8_t(std::min(255.f, (t * ta + u * under_w) * inv) + 0.5f); };
            out[x] = {ch(top.r, s[0]), ch(top.g, s[1]), ch(top.b, s[2]), uint8_t(oa * 255 + 0.5f)};
        }
    }
    target.touch();
}

void LayerEffects::upscale(const Bitmap& from, Bitmap& to) {
    if (from.width() <= 0 || from.height() <= 0) return;
    const std::vector<Tap> cols = taps(to.width(), from.width()), rows = taps(to.height(), from.height());
    const std::vector<float> pre = premultiplied(from);
    std::vector<float> row(size_t(from.width()) * 4);
    for (int y = 0; y < to.height(); ++y) {
        const Tap r = rows[size_t(y)];
        const float* t0 = &pre[size_t(r.a) * from.width() * 4];
        const float* t1 = &pre[size_t(r.b) * from.width() * 4];
        for (size_t i = 0; i < row.size(); ++i) row[i] = lerp(t0[i], t1[i], r.t);
        for (int x = 0; x < to.width(); ++x) {
            const Tap c = cols[size_t(x)];
            const float* a = &row[size_t(c.a) * 4];
            const float* b = &row[size_t(c.b) * 4];
            const float alpha = lerp(a[3], b[3], c.t);
            if (alpha < 0.5f / 255) {
                to.set_pixel(x, y, {0, 0, 0, 0});
                continue;
            }
            const float inv = 1 / alpha;
            const auto ch = [&](int k) { return uint8_t(std::min(255.f, lerp(a[k], b[k], c.t) * inv) + 0.5f); };
            to.set_pixel(x, y, {ch(0), ch(1), ch(2), uint8_t(alpha * 255 + 0.5f)});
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
