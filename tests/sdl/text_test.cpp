// Labels through the renderer: they draw, Cyrillic has real glyphs, rich
// colours, wrapping and the nine anchors place the text, the cache
// rasterises a label only when it changed, and a text of any length is cut
// to what its box shows.
#include "art/block_text_rasterizer.hpp"
#include "headless_fixture.hpp"

namespace gw::test {
namespace {

using TextTest = HeadlessTest;

TextBlock label(std::string text, int size, Color color = kWhite) {
    TextBlock b;
    b.set_text(std::move(text));
    b.set_font_size(size);
    b.set_color(color);
    return b;
}

TEST_F(TextTest, LabelInksInsideItsBoxOnly) {
    const TextBlock b = label("Gleamstones 160", 40);
    DrawList list;
    list.clear = kBlack;
    list.items.push_back(text_item(b, {960, 540}, {600, 100}));
    const Bitmap f = draw(list);
    const Ink inside = ink_in(f, kBlack32, 660, 490, 1260, 590);
    EXPECT_GT(inside.count, 300);
    EXPECT_EQ(ink_in(f, kBlack32).count, inside.count);
}

TEST_F(TextTest, CyrillicLettersAreRealGlyphs) {
    // Missing glyphs would all be the same box, so two letters would match.
    auto ink_of = [&](const char* text) {
        const TextBlock b = label(text, 80);
        DrawList list;
        list.clear = kBlack;
        list.items.push_back(text_item(b, {960, 540}, {400, 200}));
        const Bitmap f = draw(list);
        std::vector<bool> mask;
        for (int y = 440; y < 640; ++y)
            for (int x = 760; x < 1160; ++x) mask.push_back(!near(f.pixel(x, y), kBlack32, 8));
        return mask;
    };
    const auto zhe = ink_of("Ж"), shcha = ink_of("Щ"), ya = ink_of("Я");
    EXPECT_GT(std::count(zhe.begin(), zhe.end(), true), 200);
    EXPECT_NE(zhe, shcha);
    EXPECT_NE(zhe, ya);
    EXPECT_NE(shcha, ya);
}

TEST_F(TextTest, RichColoursColourTheirRuns) {
    TextBlock b = label("<color=#FF0000>red</color> <color=#0000FF>blue</color>", 60);
    DrawList list;
    list.clear = kBlack;
    list.items.push_back(text_item(b, {960, 540}, {800, 200}));
    const Bitmap f = draw(list);
    int reddish = 0, bluish = 0;
    for (int y = 440; y < 640; ++y)
        for (int x = 560; x < 1360; ++x) {
            const Color32 p = f.pixel(x, y);
            reddish += p.r > 200 && p.b < 40;
            bluish += p.b > 200 && p.r < 40;
        }
    EXPECT_GT(reddish, 100);
    EXPECT_GT(bluish, 100);
}

TEST_F(TextTest, WrappingKeepsTheTextInsideTheBoxWidth) {
    const std::string words = "one two three four five six seven eight nine ten";
    auto ink_for = [&](bool wrap) {
        TextBlock b = label(words, 32);
        b.set_wrap(wrap);
        DrawList list;
        list.clear = kBlack;
        list.items.push_back(text_item(b, {960, 540}, {300, 400}));
        return ink_in(draw(list), kBlack32);
    };
    const Ink wrapped = ink_for(true), single = ink_for(false);
    EXPECT_GE(wrapped.left, 810);
    EXPECT_LE(wrapped.right, 1110);
    EXPECT_GT(wrapped.bottom - wrapped.top, 3 * 32);  // several lines
    EXPECT_GT(single.right - single.left, 300);       // one line overflows the box
    EXPECT_LT(single.bottom - single.top, 40);
}

TEST_F(TextTest, WordLongerThanTheBoxIsCutBetweenLetters) {
    TextBlock b = label("Starveilgleamwishmorrowkin", 40);
    DrawList list;
    list.clear = kBlack;
    list.items.push_back(text_item(b, {960, 540}, {150, 400}));
    const Ink ink = ink_in(draw(list), kBlack32);
    EXPECT_GE(ink.left, 885);
    EXPECT_LE(ink.right, 1035);
    EXPECT_GT(ink.bottom - ink.top, 2 * 40);
}

class AnchorTest : public HeadlessTest, public ::testing::WithParamInterface<int> {};

TEST_P(AnchorTest, TextSitsAtItsAnchorInTheBox) {
    const int anchor = GetParam();
    TextBlock b = label("Mm", 40);
    b.set_alignment(TextAnchor(anchor));
    DrawList list;
    list.clear = kBlack;
    list.items.push_back(text_item(b, {960, 540}, {900, 600}));  // box 510..1410 x 240..840
    const Ink ink = ink_in(draw(list), kBlack32);
    ASSERT_GT(ink.count, 0);
    const float expected_x = 510 + 450.f * float(anchor % 3), expected_y = 240 + 300.f * float(anchor / 3);
    // The ink is at most one label's extent away from the anchor point.
    EXPECT_NEAR(ink.centre_x(), expected_x, 60) << "anchor " << anchor;
    EXPECT_NEAR(ink.centre_y(), expected_y, 30) << "anchor " << anchor;
}

INSTANTIATE_TEST_SUITE_P(AllNine, AnchorTest, ::testing::Range(0, 9));

TEST_F(TextTest, UnchangedLabelIsRasterisedOnce) {
    TextBlock b = label("Wish x10", 36);
    b.set_min_font_size(36);  // the size stays: only the lines that show change with the box
    DrawList list;
    list.clear = kBlack;
    list.items.push_back(text_item(b, {960, 540}, {400, 80}));
    const Ink full = ink_in(draw(list), kBlack32);
    draw(list);
    EXPECT_EQ(renderer().stats().text_textures_created, 1u);

    // A fade is a modulation of the same texture.
    list.items[0].color.a = 0.5f;
    const Bitmap faded = draw(list);
    EXPECT_EQ(renderer().stats().text_textures_created, 1u);
    int brightest = 0;
    for (int y = full.top; y <= full.bottom; ++y)
        for (int x = full.left; x <= full.right; ++x) brightest = std::max<int>(brightest, faded.pixel(x, y).r);
    EXPECT_GT(brightest, 100);
    EXPECT_LT(brightest, 140);

    b.set_text("Wish x1");
    draw(list);
    EXPECT_EQ(renderer().stats().text_textures_created, 2u);

    // A box resize matters only to a wrapping label.
    b.set_wrap(false);
    draw(list);
    list.items[0].size = {500, 80};
    draw(list);
    EXPECT_EQ(renderer().stats().text_textures_created, 3u);
    b.set_wrap(true);
    draw(list);
    list.items[0].size = {450, 80};
    draw(list);
    EXPECT_EQ(renderer().stats().text_textures_created, 5u);

    // A box height matters only when it changes the lines that show.
    list.items[0].size = {450, 120};
    draw(list);
    EXPECT_EQ(renderer().stats().text_textures_created, 5u);
    b.set_text("one two three four five six seven eight nine ten eleven twelve");
    draw(list);
    EXPECT_EQ(renderer().stats().text_textures_created, 6u);
    list.items[0].size = {450, 30};  // one line
    draw(list);
    list.items[0].size = {450, 20};
    draw(list);
    EXPECT_EQ(renderer().stats().text_textures_created, 7u);
    list.items[0].size = {450, 400};  // every line
    draw(list);
    list.items[0].size = {450, 500};
    draw(list);
    EXPECT_EQ(renderer().stats().text_textures_created, 8u);
}

TEST_F(TextTest, ShadowColourReplacesTheLabelColour) {
    const TextBlock b = label("Shadow", 60, kWhite);
    DrawList list;
    list.clear = kWhite;
    DrawItem shadow = text_item(b, {960, 540}, {600, 120});
    shadow.color = {0, 0, 0, 1};
    list.items.push_back(shadow);
    const Bitmap f = draw(list);
    int dark = 0;
    for (int y = 480; y < 600; ++y)
        for (int x = 660; x < 1260; ++x) dark += f.pixel(x, y).r < 60;
    EXPECT_GT(dark, 200);
}

TEST_F(TextTest, ArtTextRasterisesToABitmap) {
    TextBlock b = label("Banner", 48, kRed);
    Bitmap out;
    ASSERT_TRUE(renderer().text_rasterizer().rasterize(b, 1000, 1000, out));
    EXPECT_GT(out.width(), 100);
    EXPECT_GE(out.height(), 48);
    int red = 0, transparent = 0;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const Color32 p = out.pixel(x, y);
            red += p.a > 200 && p.r == 255 && p.g == 0;
            transparent += p.a == 0;
        }
    EXPECT_GT(red, 100);
    EXPECT_GT(transparent, 100);
    b.set_text("");
    EXPECT_FALSE(renderer().text_rasterizer().rasterize(b, 1000, 1000, out));
}

std::string repeated(const std::string& piece, size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// Texts no language file should hold: each is cut to its box, drawn, and
// leaves a valid UTF-8 prefix of itself in the label.
struct LongText {
    const char* name;
    std::string text;
    int size;
    bool wrap;
    Vec2 box;
    friend void PrintTo(const LongText& c, std::ostream* os) { *os << c.name; }
};

class LongTextTest : public HeadlessTest, public ::testing::WithParamInterface<LongText> {};

TEST_P(LongTextTest, IsCutToWhatItsBoxShows) {
    const LongText& c = GetParam();
    TextBlock b = label(c.text, c.size);
    b.set_wrap(c.wrap);
    ASSERT_LE(b.text().size(), TextBlock::kMaxTextBytes);
    EXPECT_TRUE(c.text.starts_with(b.text()));
    EXPECT_NE(static_cast<unsigned char>(c.text[b.text().size()]) & 0xC0, 0x80) << "cut inside a code point";

    DrawList list;
    list.clear = kBlack;
    list.items.push_back(text_item(b, {960, 540}, c.box));
    const Ink ink = ink_in(draw(list), kBlack32);
    ASSERT_GT(ink.count, 0);
    // Lines below the box are left out; descenders may reach a little past it.
    EXPECT_GE(ink.top, 540 - int(c.box.y) / 2 - 4);
    EXPECT_LE(ink.bottom, 540 + int(c.box.y) / 2 + 8);
    if (c.wrap) {
        EXPECT_GE(ink.left, 960 - int(c.box.x) / 2);
        EXPECT_LE(ink.right, 960 + int(c.box.x) / 2);
    }

    // Text in art is cut the same way, with a font and without.
    BlockTextRasterizer blocks;
    for (TextRasterizer* r : {static_cast<TextRasterizer*>(&renderer().text_rasterizer()), static_cast<TextRasterizer*>(&blocks)}) {
        Bitmap out;
        ASSERT_TRUE(r->rasterize(b, int(c.box.x), int(c.box.y), out));
        EXPECT_LE(out.width(), int(c.box.x));
        EXPECT_LE(out.height(), int(c.box.y));
    }
}

INSTANTIATE_TEST_SUITE_P(
    BrokenLanguageFiles, LongTextTest,
    ::testing::Values(LongText{"one_endless_word_in_a_button", std::string(200000, 'W'), 18, true, {228, 28}},
                      LongText{"endless_words", repeated("wish ", 40000), 32, true, {600, 100}},
                      LongText{"endless_rich_line_unwrapped", "<size=60>" + repeated("\u2014\u0416", 40000), 40, false, {300, 80}},
                      LongText{"endless_lines", repeated("line\n", 40000), 30, false, {400, 200}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gw::test

namespace gw::test {
namespace {

// How the layout breaks and sizes a label in its box, with the font the
// screens use.
struct LayoutCase {
    const char* name;
    std::string text;
    int size;
    bool wrap;
    Vec2 box;
    std::vector<std::string> lines;  // expected
    bool shrunk;                     // drawn below its size
    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};

class LayoutTest : public HeadlessTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, BreaksAndSizesAsAPlayerReads) {
    const LayoutCase& c = GetParam();
    TextBlock b = label(c.text, c.size);
    b.set_wrap(c.wrap);
    const TextLayout laid = renderer().text_rasterizer().layout(b, int(c.box.x), int(c.box.y));
    EXPECT_EQ(laid.lines, c.lines);
    EXPECT_EQ(laid.font_size < c.size, c.shrunk) << laid.font_size;
    EXPECT_GE(laid.font_size, b.min_font_size());
    EXPECT_LE(laid.width, int(c.box.x));
    EXPECT_LE(laid.height, int(c.box.y));
    EXPECT_TRUE(laid.complete);
}

INSTANTIATE_TEST_SUITE_P(
    Labels, LayoutTest,
    ::testing::Values(
        LayoutCase{"fits_as_it_is", "Wish ×10", 32, true, {300, 44}, {"Wish ×10"}, false},
        // One line by design: smaller, not wrapped.
        LayoutCase{"one_line_box_shrinks_first", "Пропустить ▸▸", 30, true, {180, 44}, {"Пропустить ▸▸"}, true},
        LayoutCase{"unwrapped_label_shrinks", "Оружейная звездопада", 24, false, {228, 30}, {"Оружейная звездопада"}, true},
        // Room for lines: wrapped at its size, the short word kept with the next.
        LayoutCase{"wraps_in_a_tall_box", "Выберите Зефирину или Кестрел в лесу", 30, true, {330, 120},
                   {"Выберите Зефирину", "или Кестрел в лесу"}, false},
        LayoutCase{"short_word_goes_with_the_next", "Tap a bright tile to look at it up close", 28, true, {480, 80},
                   {"Tap a bright tile to look", "at it up close"}, false},
        // A word that fits no line even at the floor is split with a hyphen.
        LayoutCase{"long_word_hyphenated", "Звездопадывающийся", 40, true, {260, 200}, {"Звездопадывающ-", "ийся"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gw::test
