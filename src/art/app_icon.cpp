/*
 * Draws one icon in two forms, as pixels and as SVG text, from the same constants and shape
 * tables. Those are in units of the icon's side, and each form scales them to its own size. Both
 * stack the layers alike: sky, glows, trail, stars, then the border over a tile with rounded
 * corners. A changed table reaches both forms, but a changed layer order or a new kind of shape
 * has to be written in both.
 */
#include "art/app_icon.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "art/art_palette.hpp"
#include "art/painter.hpp"
#include "art/sdf.hpp"

namespace gw {

namespace {

// Everything in units of the icon's side, origin at the top left.
struct Glow {
    Vec2 at;
    float radius;
    Color32 colour;
};
// The corners alternate between the outer and inner radius, so points tips make a polygon of twice
// as many corners.
struct StarShape {
    Vec2 at;
    float outer, inner;
    int points;
    float rotation_deg;
    Color32 colour;
};

// The inset leaves a clear margin around the tile: at 512 px it is 17.92 px, and the tile is
// 476.16 px wide.
constexpr float k_inset = 0.035f, k_corner = 0.21f;  // the rounded tile
constexpr Vec2 k_sky_centre{0.5f, 0.35f};             // the backdrop's own gradient
constexpr float k_sky_radius = 0.8f;
constexpr Color32 k_sky_inner{58, 44, 110, 255}, k_sky_outer{9, 10, 30, 255};
constexpr Color32 k_border{255, 255, 255, 56};
constexpr float k_border_width = 0.008f;
constexpr Color32 k_twinkle{255, 250, 230, 235};
constexpr Vec2 k_star_at{0.63f, 0.40f};

// Built on the first call and kept; the order is the painting order, and svg() numbers its
// gradients by it.
const std::vector<Glow>& glows() {
    static const std::vector<Glow> g = {
        {{0.20f, 0.76f}, 0.46f, {120, 60, 160, 110}},
        {{0.86f, 0.20f}, 0.40f, {40, 110, 170, 90}},
        {k_star_at, 0.44f, ArtPalette::alpha(ArtPalette::rarity(5).glow, 0.62f)},
        {{0.24f, 0.22f}, 0.09f, {255, 230, 170, 110}},
    };
    return g;
}

// The wish's trail: a curve from the lower left into the star, widening and
// turning from the four-star violet to the five-star gold as it nears it,
// with a bright core along its outer half. Each band is one shape, sampled
// along the curve, so that it has no seams.
struct TrailPoint {
    Vec2 at;
    float width;
    Color32 colour;
};
using Band = std::vector<TrailPoint>;

// Both bands sample one quadratic Bezier curve with p0 and p2 as its ends and c as its control
// point. The first band takes the whole curve, the second only its later half, on top.
const std::array<Band, 2>& trail() {
    static const std::array<Band, 2> bands = [] {
        const Vec2 p0{0.11f, 0.89f}, c{0.27f, 0.50f}, p2 = k_star_at;
        // With t scaled by this, the last sample lies near (0.574, 0.418), about 0.06 from the
        // star's centre, so the stars painted later cover the end.
        constexpr float k_end = 0.92f;  // the trail ends under the star
        auto at = [&](float t) {
            t *= k_end;
            return p0 * ((1 - t) * (1 - t)) + c * (2 * (1 - t) * t) + p2 * (t * t);
        };
        const Color32 from = ArtPalette::rarity(4).base, to = ArtPalette::rarity(5).glow;
        constexpr int k_steps = 24;
        std::array<Band, 2> b;
        // The first band gets 25 points and widens from 0.016 to 0.101; the second gets the 13
        // from the middle on and widens from 0.016 to 0.026.
        for (int i = 0; i <= k_steps; ++i) {
            const float t = float(i) / k_steps;
            b[0].push_back({at(t), 0.016f + 0.085f * t * t, ArtPalette::alpha(ArtPalette::mix(from, to, t), 0.3f + 0.6f * t)});
            if (i >= k_steps / 2)
                b[1].push_back({at(t), 0.006f + 0.02f * t, ArtPalette::alpha(k_twinkle, 0.35f + 0.5f * t)});
        }
        return b;
    }();
    return bands;
}

// The signed distance from p to a band (negative inside), and the point of
// the band nearest to it as a place along it: segment i and a share f of it.
struct Nearest {
    float distance;
    size_t segment;
    float share;
};

// Measures p against each segment and keeps the smallest distance, the earlier segment on a tie.
// On a segment from (0, 0) to (10, 0) with widths 2 and 4, the point (5, 6) gives f = 0.5, a
// half-width of 1.5 and a distance of 4.5. A band needs at least two points, since callers also
// read the point after the returned segment.
Nearest nearest(const Band& band, Vec2 p) {
    Nearest best{1e9f, 0, 0};
    for (size_t i = 0; i + 1 < band.size(); ++i) {
        const Vec2 a = band[i].at, ab = band[i + 1].at - a;
        const float len2 = sdf::dot(ab, ab);
        // Clamping f rounds off the band's ends, and the length test avoids dividing by zero when
        // two points coincide.
        const float f = len2 > 0 ? std::clamp(sdf::dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
        const float half = (band[i].width + (band[i + 1].width - band[i].width) * f) / 2;
        const float d = sdf::length(p - (a + ab * f)) - half;
        if (d < best.distance) best = {d, i, f};
    }
    return best;
}

// The band's outline, the left edge out and the right edge back.
std::vector<Vec2> outline(const Band& band) {
    std::vector<Vec2> left, right;
    for (size_t i = 0; i < band.size(); ++i) {
        // The direction at a point runs from its previous neighbour to its next one; at either end
        // the point stands in for the neighbour it lacks.
        const Vec2 along = band[std::min(i + 1, band.size() - 1)].at - band[i > 0 ? i - 1 : 0].at;
        // The floor keeps the division finite if the neighbours coincide. For a direction of (3,
        // 4) and a width of 2 the offset is (-0.8, 0.6).
        const float l = std::max(sdf::length(along), 1e-6f);
        const Vec2 normal{-along.y / l * band[i].width / 2, along.x / l * band[i].width / 2};
        left.push_back(band[i].at + normal);
        right.push_back(band[i].at - normal);
    }
    // The right edge is appended backwards so that the polygon runs around the band instead of
    // crossing itself.
    left.insert(left.end(), right.rbegin(), right.rend());
    return left;
}

// The first three share a centre and go from large to small; painted in another order, the large
// one would hide the others.
const std::vector<StarShape>& stars() {
    static const std::vector<StarShape> s = {
        {k_star_at, 0.245f, 0.102f, 5, 12, ArtPalette::rarity(5).base},
        {k_star_at, 0.15f, 0.064f, 5, 12, ArtPalette::rarity(5).light},
        {k_star_at, 0.05f, 0.02f, 4, 45, {255, 255, 255, 230}},
        {{0.24f, 0.22f}, 0.065f, 0.013f, 4, 0, k_twinkle},
        {{0.85f, 0.78f}, 0.045f, 0.01f, 4, 0, k_twinkle},
        {{0.80f, 0.10f}, 0.028f, 0.007f, 4, 0, ArtPalette::alpha(k_twinkle, 0.8f)},
    };
    return s;
}

std::vector<Vec2> star_points(const StarShape& s, float scale) {
    std::vector<Vec2> pts;
    for (int i = 0; i < s.points * 2; ++i) {
        // The 90 degrees taken off point the first tip upwards, as y grows downwards. A
        // five-pointed star turned by 12 starts at -78 degrees and steps by 36, so it leans to the
        // right.
        const float a = (s.rotation_deg - 90.f) * sdf::kPi / 180.f + float(i) * sdf::kPi / float(s.points);
        const float r = (i % 2 ? s.inner : s.outer) * scale;
        pts.push_back({s.at.x * scale + r * std::cos(a), s.at.y * scale + r * std::sin(a)});
    }
    return pts;
}

Rect tile(float scale) {
    return {k_inset * scale, k_inset * scale, (1 - 2 * k_inset) * scale, (1 - 2 * k_inset) * scale};
}

// The buffer holds exactly the hash, six digits and the closing zero. Alpha is left out, so
// callers write it as a separate opacity.
std::string hex(Color32 c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}

// Two decimals keep the text short. The separator follows the C locale, and SVG needs a point.
std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", double(v));
    return buf;
}

std::string opacity(Color32 c) { return number(float(c.a) / 255.f); }

}  // namespace

Bitmap AppIcon::paint(int size) {
    const float s = float(size);
    Bitmap b(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Sampled at the pixel's centre, in side units like the tables.
            const Vec2 p{(float(x) + 0.5f) / s, (float(y) + 0.5f) / s};
            b.set_pixel(x, y, ArtPalette::mix(k_sky_inner, k_sky_outer, sdf::length(p - k_sky_centre) / k_sky_radius));
        }
    Painter p(b);
    for (const Glow& g : glows()) p.glow(g.at * s, g.radius * s, g.colour);
    for (const Band& band : trail()) {
        const Rect bounds{0, 0, s, s};
        // The shapes are measured in side units, so pixel coordinates are divided by s on the way
        // in and the distance is multiplied by s on the way out.
        p.shade(
            bounds, [&](float x, float y) { return nearest(band, {x / s, y / s}).distance * s; },
            [&](float x, float y, float) {
                // The colour blends the two ends of the nearest segment, by the same share that
                // sets the width there.
                const Nearest n = nearest(band, {x / s, y / s});
                return ArtPalette::mix(band[n.segment].colour, band[n.segment + 1].colour, n.share);
            });
    }
    for (const StarShape& star : stars()) p.polygon(star_points(star, s), star.colour);
    // Cut the tile's corners: its coverage becomes the alpha.
    Bitmap mask(size, size);
    // The mask is applied after the layers above, so it trims them all at once. A corner pixel
    // half covered, at 128, brings an alpha of 255 down to 128.
    Painter(mask).rounded_rect(tile(s), k_corner * s, {255, 255, 255, 255});
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Color32 c = b.pixel(x, y);
            c.a = uint8_t(c.a * mask.pixel(x, y).a / 255);
            b.set_pixel(x, y, c);
        }
    // Drawn after the cut, so the mask doesn't thin the border's edge. Below 125 px the scaled
    // width would drop under one pixel, hence the minimum.
    p.rounded_rect_outline(tile(s), k_corner * s, std::max(1.f, k_border_width * s), k_border);
    b.touch();
    return b;
}

std::string AppIcon::svg() {
    constexpr float s = 512;
    const Rect t = tile(s);
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\" viewBox=\"0 0 512 512\">\n"
        "  <defs>\n"
        "    <radialGradient id=\"sky\" gradientUnits=\"userSpaceOnUse\" cx=\"" +
        number(k_sky_centre.x * s) + "\" cy=\"" + number(k_sky_centre.y * s) + "\" r=\"" + number(k_sky_radius * s) +
        "\">\n"
        "      <stop offset=\"0\" stop-color=\"" + hex(k_sky_inner) + "\"/>\n"
        "      <stop offset=\"1\" stop-color=\"" + hex(k_sky_outer) + "\"/>\n"
        "    </radialGradient>\n";
    // A glow fades as (1 - d)^2 from its centre: three stops come close.
    for (size_t i = 0; i < glows().size(); ++i) {
        const Glow& g = glows()[i];
        const float a = float(g.colour.a) / 255.f;
        out += "    <radialGradient id=\"glow" + std::to_string(i) + "\">\n";
        // The viewer blends linearly between stops, so the curve is sampled. For an alpha of 110
        // the opacities are 0.43, 0.21, 0.07 and 0.
        for (const float d : {0.f, 0.3f, 0.6f, 1.f})
            out += "      <stop offset=\"" + number(d) + "\" stop-color=\"" + hex(g.colour) + "\" stop-opacity=\"" +
                   number(a * (1 - d) * (1 - d)) + "\"/>\n";
        out += "    </radialGradient>\n";
    }
    // A band's colours run along the line from its first point to its last.
    for (size_t i = 0; i < trail().size(); ++i) {
        const Band& band = trail()[i];
        const Vec2 a = band.front().at, b = band.back().at, ab = b - a;
        out += "    <linearGradient id=\"trail" + std::to_string(i) + "\" gradientUnits=\"userSpaceOnUse\" x1=\"" +
               number(a.x * s) + "\" y1=\"" + number(a.y * s) + "\" x2=\"" + number(b.x * s) + "\" y2=\"" +
               number(b.y * s) + "\">\n";
        // Each point is projected onto the straight line between the band's ends, which gives its
        // offset: 0 for the first, 1 for the last. The colour therefore varies along that line and
        // not along the curve, unlike in paint().
        for (const TrailPoint& point : band)
            out += "      <stop offset=\"" + number(std::clamp(sdf::dot(point.at - a, ab) / sdf::dot(ab, ab), 0.f, 1.f)) +
                   "\" stop-color=\"" + hex(point.colour) + "\" stop-opacity=\"" + opacity(point.colour) + "\"/>\n";
        out += "    </linearGradient>\n";
    }
    // The clip, the sky and the border share these attributes, so their edges coincide.
    const std::string rounded = "x=\"" + number(t.x) + "\" y=\"" + number(t.y) + "\" width=\"" + number(t.w) +
                                "\" height=\"" + number(t.h) + "\" rx=\"" + number(k_corner * s) + "\"";
    out += "    <clipPath id=\"tile\"><rect " + rounded + "/></clipPath>\n  </defs>\n";
    out += "  <g clip-path=\"url(#tile)\">\n    <rect " + rounded + " fill=\"url(#sky)\"/>\n";
    for (size_t i = 0; i < glows().size(); ++i) {
        const Glow& g = glows()[i];
        out += "    <circle cx=\"" + number(g.at.x * s) + "\" cy=\"" + number(g.at.y * s) + "\" r=\"" +
               number(g.radius * s) + "\" fill=\"url(#glow" + std::to_string(i) + ")\"/>\n";
    }
    for (size_t i = 0; i < trail().size(); ++i) {
        const Band& band = trail()[i];
        out += "    <polygon points=\"";
        // outline() works in side units and is scaled here, whereas star_points() below already
        // returns scaled points. The pop_back drops the space after the last pair.
        for (const Vec2& v : outline(band)) out += number(v.x * s) + "," + number(v.y * s) + " ";
        out.pop_back();
        out += "\" fill=\"url(#trail" + std::to_string(i) + ")\"/>\n";
    }
    for (const StarShape& star : stars()) {
        out += "    <polygon points=\"";
        for (const Vec2& v : star_points(star, s)) out += number(v.x) + "," + number(v.y) + " ";
        out.pop_back();
        out += "\" fill=\"" + hex(star.colour) + "\" fill-opacity=\"" + opacity(star.colour) + "\"/>\n";
    }
    // The border comes after the clipped group has closed. A stroke is centred on its edge, so the
    // clip would remove its outer half.
    out += "  </g>\n  <rect " + rounded + " fill=\"none\" stroke=\"" + hex(k_border) + "\" stroke-opacity=\"" +
           opacity(k_border) + "\" stroke-width=\"" + number(k_border_width * s) + "\"/>\n</svg>\n";
    return out;
}

}  // namespace gw
