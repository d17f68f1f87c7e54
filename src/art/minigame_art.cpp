/*
 * Paints the pictures of two small games and of a playing card from plain shapes. A drawing
 * function works in pixel coordinates on a painter; paint() gives it a new bitmap and turns the
 * result into a sprite, and the public functions collect these sprites into sets. Later shapes
 * cover earlier ones, so the order of calls inside a drawing is its depth, back to front. Many
 * drawings use literal coordinates, so their canvas size and their numbers have to change
 * together. Nothing is kept between calls: asking for a set again paints it again.
 */
#include "art/minigame_art.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "art/painter.hpp"

namespace gw {

namespace {
// The side of the square the foods and bombs are drawn in. Their coordinates are literals for 128,
// so a larger value would add empty space and not a larger picture.
constexpr int k_food = 128;
constexpr float k_pi = std::numbers::pi_v<float>;

SpritePtr paint(const std::string& name, int w, int h, const std::function<void(Painter&)>& fn) {
    auto bitmap = std::make_shared<Bitmap>(w, h);
    Painter p(*bitmap);
    fn(p);
    return make_sprite(name, bitmap);
}

Color32 shade(Color32 c, float f) {
    // Clamped before narrowing, so a factor above 1 stops at 255 instead of wrapping. Opacity is
    // kept. With 0.6, (220, 50, 50) becomes (132, 30, 30).
    auto ch = [f](uint8_t v) { return uint8_t(std::clamp(v * f, 0.f, 255.f)); };
    return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

// A round fruit with a dark rim, a shine and a stalk.
void fruit(Painter& p, Color32 body, Color32 leaf) {
    // The rim is what remains visible of the larger disc: 46 against 42 leaves 4 pixels.
    p.circle({64, 70}, 46, shade(body, 0.6f));
    p.circle({64, 70}, 42, body);
    p.circle({50, 54}, 12, {255, 255, 255, 110});
    p.line({64, 30}, {68, 14}, 5, {110, 70, 40, 255});
    p.polygon({{70, 22}, {96, 12}, {88, 30}}, leaf);
}

void berries(Painter& p) {
    const Vec2 at[] = {{44, 56}, {82, 56}, {63, 84}, {63, 44}, {40, 88}, {86, 88}};
    // Each berry is finished before the next, so the dark rim of a later one separates it from
    // those it overlaps.
    for (Vec2 c : at) {
        p.circle(c, 20, {70, 30, 110, 255});
        p.circle(c, 17, {140, 70, 200, 255});
        p.circle({c.x - 6, c.y - 6}, 5, {255, 255, 255, 130});
    }
    p.polygon({{56, 26}, {64, 10}, {72, 26}, {90, 20}, {74, 34}, {54, 34}, {38, 20}}, {80, 170, 80, 255});
}

void carrot(Painter& p) {
    p.polygon({{42, 34}, {86, 34}, {64, 120}}, {210, 100, 30, 255});
    p.polygon({{48, 38}, {80, 38}, {64, 104}}, {250, 140, 50, 255});
    // The left end moves 4 right per step and the right end 2, so the marks shorten with the
    // taper: 14, 12, then 10 pixels across.
    for (int i = 0; i < 3; ++i) p.line({52.f + 4 * i, 54.f + 16 * i}, {66.f + 2 * i, 56.f + 16 * i}, 3, {190, 90, 30, 255});
    p.polygon({{64, 36}, {44, 8}, {58, 14}, {64, 2}, {70, 14}, {84, 8}}, {70, 160, 70, 255});
}

void cheese(Painter& p) {
    p.polygon({{12, 100}, {116, 100}, {116, 62}, {30, 40}}, {210, 160, 40, 255});
    p.polygon({{16, 96}, {112, 96}, {112, 66}, {32, 46}}, {250, 205, 70, 255});
    // x and y are the centre, z is the radius.
    const Vec3 holes[] = {{46, 74, 8}, {80, 82, 10}, {96, 70, 6}, {62, 88, 5}};
    for (Vec3 h : holes) p.circle({h.x, h.y}, h.z, {215, 165, 45, 255});
}

void bread(Painter& p) {
    p.rounded_rect({14, 40, 100, 64}, 30, {150, 90, 40, 255});
    p.rounded_rect({18, 42, 92, 56}, 26, {205, 140, 70, 255});
    for (int i = 0; i < 3; ++i) p.line({36.f + 24 * i, 52}, {48.f + 24 * i, 70}, 5, {235, 190, 120, 255});
}

void drumstick(Painter& p) {
    // The bone comes first so that the meat hides its upper end: (86, 86) is 39.6 from the meat's
    // centre, inside the radius of 42.
    p.line({86, 86}, {110, 110}, 12, {240, 232, 215, 255});
    p.circle({110, 104}, 9, {240, 232, 215, 255});
    p.circle({104, 112}, 9, {240, 232, 215, 255});
    p.circle({58, 58}, 42, {140, 70, 30, 255});
    p.circle({56, 56}, 37, {195, 110, 50, 255});
    p.circle({44, 42}, 10, {255, 220, 170, 120});
}

void cake(Painter& p) {
    p.rounded_rect({14, 58, 100, 50}, 8, {150, 90, 60, 255});
    p.rounded_rect({14, 58, 100, 16}, 6, {255, 240, 245, 255});
    p.rounded_rect({14, 82, 100, 8}, 2, {240, 120, 160, 255});
    p.rounded_rect({10, 44, 108, 20}, 10, {255, 200, 220, 255});
    p.circle({64, 34}, 14, {200, 20, 50, 255});
    p.circle({60, 30}, 4, {255, 255, 255, 150});
    p.line({64, 22}, {72, 8}, 3, {90, 140, 60, 255});
}

void donut(Painter& p) {
    // The dough is wider than the icing, which also sits 2 pixels higher, so a brown edge shows,
    // more of it below.
    p.ring({64, 64}, 33, 34, {190, 130, 70, 255});
    p.ring({64, 62}, 33, 26, {255, 130, 190, 255});
    const Color32 sprinkles[] = {{255, 255, 255, 255}, {120, 200, 255, 255}, {255, 230, 90, 255}};
    for (int i = 0; i < 12; ++i) {
        const float a = float(i) * 2 * k_pi / 12;
        // Twelve sprinkles, 30 degrees apart, around the icing's centre at y = 62 and not the
        // dough's. The direction uses three times the angle, so neighbours differ by a quarter
        // turn, and i % 3 gives four to each colour.
        const Vec2 c{64 + 31 * std::cos(a), 62 + 31 * std::sin(a)};
        p.line(c, {c.x + 6 * std::cos(a * 3), c.y + 6 * std::sin(a * 3)}, 4, sprinkles[i % 3]);
    }
}

void candy(Painter& p) {
    p.glow({64, 64}, 64, {255, 230, 120, 150});
    // -90 degrees points up, as y grows downwards. Both stars need the same angle for the rim to
    // stay even.
    p.star({64, 66}, 52, 24, 5, -90, {230, 160, 30, 255});
    p.star({64, 66}, 44, 20, 5, -90, {255, 215, 80, 255});
    p.circle({54, 54}, 8, {255, 255, 255, 150});
}

void bomb(Painter& p, Color32 body) {
    p.circle({60, 72}, 46, shade(body, 0.5f));
    p.circle({60, 72}, 42, body);
    p.circle({44, 56}, 12, {255, 255, 255, 70});
    p.rounded_rect({70, 20, 26, 20}, 5, {90, 90, 100, 255});
    p.line({86, 22}, {100, 10}, 4, {150, 110, 70, 255});
    // The glow follows the fuse and lies over its end; the spark then goes on top at the same
    // centre.
    p.glow({104, 8}, 22, {255, 200, 80, 230});
    p.star({104, 8}, 12, 5, 6, 0, {255, 240, 160, 255});
}

// The catcher: a round cook with a basket, facing right; `step` swings the
// legs (0 stands).
void cook(Painter& p, float step) {
    const Color32 skin{250, 215, 180, 255}, coat{80, 150, 220, 255}, shoe{70, 50, 60, 255};
    // One unit of step is a whole stride, and the feet move at most 16 pixels. A step of 0.125
    // gives about 11.3.
    const float swing = 16 * std::sin(step * 2 * k_pi);
    // The legs take opposite signs. They start at y = 150, and the coat drawn later reaches down
    // to 160, so their upper ends stay hidden.
    p.line({70, 150}, {70 + swing, 186}, 14, {60, 70, 110, 255});
    p.line({94, 150}, {94 - swing, 186}, 14, {60, 70, 110, 255});
    p.circle({72 + swing, 190}, 9, shoe);
    p.circle({96 - swing, 190}, 9, shoe);
    p.rounded_rect({46, 84, 72, 76}, 30, shade(coat, 0.7f));
    p.rounded_rect({50, 86, 64, 70}, 28, coat);
    p.rounded_rect({62, 100, 40, 50}, 10, {245, 245, 250, 255});
    p.circle({82, 58}, 34, shade(skin, 0.85f));
    p.circle({82, 58}, 31, skin);
    // The eyes are at 96 and 80 while the head's centre is at 82; this shift, with the cheek and
    // mouth, makes the face look right.
    p.circle({96, 54}, 5, {40, 30, 40, 255});
    p.circle({80, 54}, 5, {40, 30, 40, 255});
    p.circle({104, 66}, 6, {255, 160, 160, 200});
    p.line({88, 72}, {98, 70}, 3, {150, 70, 60, 255});
    p.rounded_rect({54, 14, 56, 22}, 10, {250, 250, 255, 255});
    p.circle({66, 14}, 14, {250, 250, 255, 255});
    p.circle({86, 10}, 16, {250, 250, 255, 255});
    p.circle({104, 16}, 12, {250, 250, 255, 255});
    // The basket, held up in front.
    p.rounded_rect({100, 96, 56, 36}, 10, {160, 110, 60, 255});
    // The slats stand at 106, 119, 132 and 145, inside the basket's 100 to 156.
    for (int i = 0; i < 4; ++i) p.line({106.f + 13 * i, 100}, {106.f + 13 * i, 128}, 3, {120, 80, 40, 255});
    p.ring({128, 96}, 22, 4, {120, 80, 40, 255});
}

// The mascot: a small sprout-headed creature.
void mascot(Painter& p, bool delighted) {
    p.circle({80, 96}, 58, {70, 150, 90, 255});
    p.circle({80, 94}, 54, {120, 210, 130, 255});
    p.circle({62, 76}, 14, {255, 255, 255, 80});
    p.line({80, 40}, {80, 18}, 5, {70, 140, 70, 255});
    p.polygon({{80, 22}, {56, 6}, {62, 24}}, {120, 200, 90, 255});
    p.polygon({{80, 22}, {104, 6}, {98, 24}}, {120, 200, 90, 255});
    const Color32 ink{30, 40, 40, 255};
    // Just the eyes and the mouth differ; body and cheeks share their coordinates, so switching
    // pictures does not make the creature jump.
    if (delighted) {
        p.line({54, 90}, {62, 82}, 5, ink);
        p.line({62, 82}, {70, 90}, 5, ink);
        p.line({90, 90}, {98, 82}, 5, ink);
        p.line({98, 82}, {106, 90}, 5, ink);
        p.circle({80, 118}, 14, {120, 40, 50, 255});
        p.circle({80, 124}, 7, {240, 120, 130, 255});
    } else {
        p.circle({62, 88}, 7, ink);
        p.circle({98, 88}, 7, ink);
        p.circle({64, 86}, 2, {255, 255, 255, 255});
        p.circle({100, 86}, 2, {255, 255, 255, 255});
        p.line({72, 114}, {80, 118}, 4, ink);
        p.line({80, 118}, {88, 114}, 4, ink);
    }
    p.circle({48, 106}, 8, {255, 150, 150, 160});
    p.circle({112, 106}, 8, {255, 150, 150, 160});
}

// Everything below the curve y = top(x), its edge smoothed over a pixel:
// a column at a time, far cheaper than a polygon's distance per pixel.
template <class Top>
void hill(Painter& p, Top&& top, Color32 c) {
    Bitmap& b = p.bitmap();
    for (int x = 0; x < b.width(); ++x) {
        // The curve is sampled at the middle of the pixel column.
        const float edge = top(float(x) + 0.5f);
        const int first = std::max(0, int(std::ceil(edge)));
        // For an edge at 120.3, first is 121 and row 120 is covered by 0.7, so an opaque colour is
        // blended there with alpha 178. An edge at or above the top has no soft row, and one far
        // below the bottom is skipped.
        if (first > 0 && first - 1 < b.height()) {
            Color32 soft = c;
            soft.a = uint8_t(c.a * (float(first) - edge));
            p.blend_pixel(x, first - 1, soft);
        }
        // These pixels are replaced and not blended, so the colour should be opaque, or the hill
        // would make the picture behind it see-through.
        for (int y = first; y < b.height(); ++y) b.set_pixel(x, y, c);
    }
}

// A sunny meadow by a kitchen window: sky, hills, a fence and the grass the
// cook walks on.
void meadow(Painter& p) {
    p.vertical_gradient({120, 190, 250, 255}, {210, 235, 250, 255});
    p.glow({760, 110}, 160, {255, 240, 180, 200});
    p.circle({760, 110}, 56, {255, 236, 150, 255});
    const Vec3 clouds[] = {{180, 120, 40}, {230, 110, 50}, {280, 125, 36}, {520, 70, 30}, {560, 62, 38}, {600, 74, 28}};
    for (Vec3 c : clouds) p.circle({c.x, c.y}, c.z, {255, 255, 255, 220});
    // Subtracting raises the hill, as y grows downwards. This far ridge runs between 260 and 400;
    // the nearer one, between 360 and 420, is drawn over it.
    hill(p, [](float x) { return 330 - 50 * std::sin(x / 160) - 20 * std::sin(x / 47); }, {130, 190, 120, 255});
    hill(p, [](float x) { return 390 - 30 * std::sin(x / 110 + 1); }, {100, 170, 90, 255});
    // Twenty posts, from x = 10 to 922. They end at y = 470, where the grass starts, and the light
    // strip from 468 covers their feet.
    for (int x = 10; x < 960; x += 48) {
        p.rounded_rect({float(x), 400, 14, 70}, 4, {230, 210, 170, 255});
    }
    p.rounded_rect({0, 418, 960, 10}, 3, {210, 190, 150, 255});
    p.rounded_rect({0, 470, 960, 70}, 0, {90, 150, 70, 255});
    p.rounded_rect({0, 468, 960, 8}, 0, {120, 185, 90, 255});
}
}  // namespace

FoodCatcherArt MinigameArt::food_catcher() {
    FoodCatcherArt a;
    // Takes a plain function, which suits drawings that need just the painter. The fruits and
    // bombs also need colours, so they are wrapped in lambdas.
    auto food = [](const std::string& name, void (*fn)(Painter&)) { return paint(name, k_food, k_food, fn); };
    a.foods3 = {paint("food_apple", k_food, k_food, [](Painter& p) { fruit(p, {220, 50, 50, 255}, {80, 170, 70, 255}); }),
                paint("food_pear", k_food, k_food, [](Painter& p) { fruit(p, {190, 210, 70, 255}, {60, 150, 60, 255}); }),
                food("food_berries", berries), food("food_carrot", carrot)};
    a.foods4 = {food("food_cheese", cheese), food("food_bread", bread), food("food_drumstick", drumstick)};
    a.foods5 = {food("food_cake", cake), food("food_donut", donut), food("food_candy", candy)};
    a.bombs = {paint("bomb_black", k_food, k_food, [](Painter& p) { bomb(p, {60, 60, 75, 255}); }),
               paint("bomb_plum", k_food, k_food, [](Painter& p) { bomb(p, {110, 50, 120, 255}); })};
    a.stand = paint("cook_stand", 160, 200, [](Painter& p) { cook(p, 0); });
    // The eighth added to the step keeps the frames off the points where the legs hang straight:
    // the swing is about 11.3 in the first two and -11.3 in the last two.
    for (int i = 0; i < 4; ++i)
        a.walk.push_back(paint("cook_walk_" + std::to_string(i), 160, 200, [i](Painter& p) { cook(p, float(i) / 4 + 0.125f); }));
    a.mascot = {paint("nibbet_normal", 160, 160, [](Painter& p) { mascot(p, false); }),
                paint("nibbet_delighted", 160, 160, [](Painter& p) { mascot(p, true); })};
    a.backdrop = paint("food_catcher_meadow", 960, 540, meadow);
    return a;
}

SpritePtr MinigameArt::card_back(int w, int h) {
    return paint("card_back", w, h, [w, h](Painter& p) {
        // The emblem is sized by the width alone, so it keeps its proportions on a tall card: at a
        // width of 200 the large star reaches 52 pixels. Insets and corner radii are fixed, so
        // both sides must exceed 32 for the outline to have an area.
        const float fw = float(w), fh = float(h);
        p.rounded_rect({0, 0, fw, fh}, 18, {40, 30, 80, 255});
        p.rounded_rect({6, 6, fw - 12, fh - 12}, 14, {90, 60, 160, 255});
        p.rounded_rect_outline({16, 16, fw - 32, fh - 32}, 10, 3, {255, 210, 120, 200});
        p.glow({fw / 2, fh / 2}, fw * 0.45f, {255, 220, 150, 120});
        p.star({fw / 2, fh / 2}, fw * 0.26f, fw * 0.11f, 4, 0, {255, 215, 110, 255});
        // Turned by 45 degrees, so its points fall between those of the larger star.
        p.star({fw / 2, fh / 2}, fw * 0.12f, fw * 0.05f, 4, 45, {255, 245, 210, 255});
    });
}

SpritePtr MinigameArt::card_highlight(int w, int h) {
    return paint("card_highlight", w, h, [w, h](Painter& p) {
        // Nothing fills the middle, so a card under this frame stays visible.
        p.rounded_rect_outline({2, 2, float(w) - 4, float(h) - 4}, 20, 8, {255, 225, 120, 255});
    });
}

namespace {
constexpr float k_tau = 2 * k_pi;

// The runner's morning sky: a soft gradient, the sun, far blue mountains
// and a few clouds. 960x540, shown at twice its size.
void morning_sky(Painter& p) {
    p.vertical_gradient({96, 150, 226, 255}, {252, 218, 184, 255});
    p.glow({700, 150}, 190, {255, 236, 190, 190});
    p.circle({700, 150}, 54, {255, 244, 206, 255});
    // The far ridge is the paler one and can rise to y = 226; the nearer, bluer one stays below
    // 316. The clouds come last and so pass in front of both.
    hill(p, [](float x) { return 330 - 70 * std::sin(x / 130 + 0.6f) - 34 * std::sin(x / 41); }, {150, 172, 214, 255});
    hill(p, [](float x) { return 372 - 40 * std::sin(x / 90 + 2) - 16 * std::sin(x / 23); }, {128, 150, 200, 255});
    const Vec3 clouds[] = {{150, 110, 34}, {196, 98, 44}, {246, 114, 32}, {430, 190, 26}, {466, 180, 34}, {502, 192, 24},
                           {820, 80, 28}, {858, 70, 36}, {896, 84, 26}};
    for (Vec3 c : clouds) p.circle({c.x, c.y}, c.z, {255, 255, 255, 200});
}

// Rolling green hills with round trees, over a transparent top; its left
// and right edges meet, so copies side by side show no seam. Painted `w`
// wide (a period of the waves), `h` high, the hills' foot at the bottom.
void rolling_hills(Painter& p, int w, float top) {
    // One full wave over the width. The factors of f below are whole numbers (2, 5, 3 and 7), so
    // the waves end where they began; a fraction there would open a step at the seam.
    const float f = k_tau / float(w);
    hill(p, [=](float x) { return top + 60 - 40 * std::sin(x * f * 2) - 18 * std::sin(x * f * 5 + 1); }, {118, 178, 104, 255});
    for (int i = 0; i < 7; ++i) {
        // The offset of 0.3 keeps the crowns off the seam: at a width of 960 the first tree stands
        // at about 41 and the last at 864, with crowns 22 in radius.
        const float x = float(w) * (float(i) + 0.3f) / 7;
        // This must stay the same curve as the hill above, or the trees would float or sink. The
        // trunk reaches 4 pixels below it.
        const float y = top + 60 - 40 * std::sin(x * f * 2) - 18 * std::sin(x * f * 5 + 1);
        p.rounded_rect({x - 4, y - 26, 8, 30}, 3, {110, 80, 60, 255});
        p.circle({x, y - 40}, 22, {70, 140, 80, 255});
        p.circle({x - 6, y - 46}, 10, {110, 180, 110, 200});
    }
    hill(p, [=](float x) { return top + 130 - 26 * std::sin(x * f * 3 + 2) - 10 * std::sin(x * f * 7); }, {92, 156, 86, 255});
}

// One tile of the platform strip: grass over warm earth with pebbles,
// wrapping at its sides.
void ground_tile(Painter& p, int w, int h) {
    const float fw = float(w), fh = float(h);
    p.vertical_gradient({168, 112, 70, 255}, {110, 70, 48, 255});
    // Positions are fractions of the tile and z is a radius in pixels. At a width of 240 the last
    // stone ends near 228, so none is cut at the side.
    const Vec3 stones[] = {{0.12f, 0.55f, 7}, {0.34f, 0.78f, 5}, {0.55f, 0.5f, 8}, {0.76f, 0.72f, 6}, {0.93f, 0.45f, 5}};
    for (Vec3 s : stones) {
        p.circle({s.x * fw, s.y * fh}, s.z, {90, 62, 46, 255});
        p.circle({s.x * fw - 1.5f, s.y * fh - 1.5f}, s.z * 0.6f, {196, 150, 110, 255});
    }
    p.rounded_rect({0, 0, fw, fh * 0.26f}, 0, {88, 170, 76, 255});
    // Laid across the lower edge of the grass as its shadow: in a tile 100 high the grass ends at
    // 26 and this runs from 22 to 28.
    p.rounded_rect({0, fh * 0.22f, fw, fh * 0.06f}, 0, {64, 130, 58, 255});
    p.rounded_rect({0, 0, fw, fh * 0.05f}, 0, {150, 214, 112, 255});
    const float f = k_tau / fw;
    for (int i = 0; i < 24; ++i) {
        // The half step keeps blades off the sides: in a tile 240 wide they stand at 5, 15 and so
        // on to 235, so the spacing of 10 carries on into the next tile. Lean and length use whole
        // waves for the same reason.
        const float x = fw * (float(i) + 0.5f) / 24;
        const float lean = 4 * std::sin(x * f * 3);
        p.line({x, fh * 0.24f}, {x + lean, fh * 0.24f + 8 + 3 * std::sin(x * f * 5)}, 2.5f, {70, 140, 60, 255});
    }
}

// A barrier: a cluster of sharp violet crystals on a dark stone.
void crystal_barrier(Painter& p) {
    p.glow({80, 110}, 80, {200, 120, 255, 90});
    p.polygon({{20, 196}, {28, 150}, {132, 150}, {142, 196}}, {70, 60, 80, 255});
    p.polygon({{26, 192}, {34, 156}, {126, 156}, {136, 192}}, {100, 90, 110, 255});
    const struct {
        Vec2 base, tip;
        float half;
    } shards[] = {{{52, 160}, {36, 62}, 17}, {{110, 160}, {128, 70}, 16}, {{80, 162}, {80, 10}, 24}};
    // The tallest shard is last in the list and so stands in front.
    for (const auto& s : shards) {
        p.polygon({{s.base.x - s.half, s.base.y}, s.tip, {s.base.x + s.half, s.base.y}}, {120, 60, 180, 255});
        // The lighter face is narrower than the dark shape under it. For the tall shard the base
        // runs from 56 to 104 and the face from 75.2 to 99.2, leaving a broad dark side on the
        // left.
        p.polygon({{s.base.x - s.half * 0.2f, s.base.y}, s.tip, {s.base.x + s.half * 0.8f, s.base.y}}, {176, 112, 240, 255});
        p.line({s.base.x - s.half * 0.3f, s.base.y - 10}, {s.tip.x - 2, s.tip.y + 14}, 3, {236, 210, 255, 200});
    }
}

// A white heart with a darker rim and a shine: the icon's colour tints it.
void heart(Painter& p) {
    p.circle({22, 24}, 17, {190, 190, 190, 255});
    p.circle({42, 24}, 17, {190, 190, 190, 255});
    p.polygon({{6, 30}, {32, 60}, {58, 30}}, {190, 190, 190, 255});
    // The same three shapes drawn smaller; the grey left around them stays darker than the white
    // when tinted.
    p.circle({22, 24}, 14, {255, 255, 255, 255});
    p.circle({42, 24}, 14, {255, 255, 255, 255});
    p.polygon({{9, 30}, {32, 56}, {55, 30}}, {255, 255, 255, 255});
    p.circle({18, 18}, 5, {255, 255, 255, 255});
}

void jump_arrow(Painter& p) {
    p.polygon({{50, 10}, {90, 54}, {64, 54}, {64, 90}, {36, 90}, {36, 54}, {10, 54}}, {255, 255, 255, 255});
}

// The jelly: a mint-green blob with a paler belly light.
constexpr Color32 k_jelly{84, 214, 170, 255}, k_jelly_dark{40, 150, 126, 255};

void smile(Painter& p) {
    std::vector<Vec2> lower{{4, 4}};
    // A half ellipse from (48, 4) through (26, 24) back to the first point at (4, 4). The sine is
    // added, and y grows downwards, so the mouth bulges down from a flat top.
    for (int i = 0; i <= 12; ++i) {
        const float a = k_pi * float(i) / 12;
        lower.push_back({26 + 22 * std::cos(a), 4 + 20 * std::sin(a)});
    }
    p.polygon(lower, {120, 40, 60, 255});
    p.circle({26, 18}, 7, {240, 120, 140, 255});
}

SpritePtr blob(const std::string& name, int size) {
    return paint(name, size, size, [size](Painter& p) {
        // The light scales with the size while the rim stays 3 pixels: at 120 the light is centred
        // on (42, 39) with a radius of 21.
        const float r = float(size) / 2;
        p.circle({r, r}, r - 1, k_jelly_dark);
        p.circle({r, r}, r - 4, k_jelly);
        p.circle({r * 0.7f, r * 0.65f}, r * 0.35f, {170, 246, 214, 140});
    });
}
}  // namespace

RunnerArt MinigameArt::runner() {
    RunnerArt a;
    a.sky = paint("runner_sky", 960, 540, morning_sky);
    a.hills = paint("runner_hills", 960, 360, [](Painter& p) { rolling_hills(p, 960, 140); });
    a.ground = paint("runner_ground", 240, 100, [](Painter& p) { ground_tile(p, 240, 100); });
    a.barrier = paint("runner_barrier", 160, 200, crystal_barrier);
    a.heart = paint("runner_heart", 64, 64, heart);
    a.jump = paint("runner_jump", 100, 100, jump_arrow);
    a.backdrop = paint("runner_backdrop", 960, 540, [](Painter& p) {
        morning_sky(p);
        // The hills are moved down to suit the taller canvas: 300 instead of the 140 used for the
        // separate strip.
        rolling_hills(p, 960, 140 + 180 - 20);
        // ground_tile fills its whole canvas, so it gets a bitmap of its own. Four copies of 240
        // span the 960, and from y = 450 the last 10 rows fall below the picture.
        Bitmap tile(240, 100);
        Painter t(tile);
        ground_tile(t, 240, 100);
        for (int i = 0; i < 4; ++i) p.draw_bitmap(tile, {float(i) * 240, 450, 240, 100});
    });
    const auto eye = [](const std::string& name) {
        return paint(name, 52, 60, [](Painter& p) {
            p.circle({26, 30}, 25, {255, 255, 255, 255});
            // The pupil sits right of and below the white's centre. Both eyes use this drawing, so
            // they look the same way.
            p.circle({29, 34}, 14, {30, 40, 60, 255});
            p.circle({33, 28}, 5, {255, 255, 255, 255});
        });
    };
    // The last pair is half the painted size, as with 120 by 120 pixels against 60 by 60. The feet
    // are at -50 and the crown at 38, so these offsets count y upwards, unlike the drawings.
    a.parts = {
        {"LobeLeft", blob("jelly_lobe_left", 120), {-32, -24}, {60, 60}},
        {"LobeRight", blob("jelly_lobe_right", 120), {32, -24}, {60, 60}},
        {"Crown", blob("jelly_crown", 100), {4, 38}, {50, 50}},
        {"Body", blob("jelly_body", 200), {0, -4}, {100, 100}},
        {"FootLeft", paint("jelly_foot_left", 72, 44, [](Painter& p) { p.rounded_rect({2, 2, 68, 40}, 20, k_jelly_dark); }), {-26, -50}, {36, 22}},
        {"FootRight", paint("jelly_foot_right", 72, 44, [](Painter& p) { p.rounded_rect({2, 2, 68, 40}, 20, k_jelly_dark); }), {26, -50}, {36, 22}},
        {"EyeLeft", eye("jelly_eye_left"), {-17, 8}, {26, 30}},
        {"EyeRight", eye("jelly_eye_right"), {19, 8}, {26, 30}},
        {"Mouth", paint("jelly_mouth", 52, 28, smile), {2, -16}, {26, 14}},
        {"Shine", paint("jelly_shine", 44, 28, [](Painter& p) { p.circle({22, 14}, 12, {235, 255, 248, 210}); }), {-26, 28}, {22, 14}},
    };
    return a;
}

}  // namespace gw
