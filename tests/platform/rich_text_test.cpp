// Rich-text parsing of labels: colour, size and bold tags, their nesting,
// line breaks, and malformed or unknown tags kept as the text they are.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/rich_text.hpp"

namespace gw {
namespace {

// One run as "text|RRGGBBAA|size" plus "|b" when bold; a line break as "\n".
std::vector<std::string> describe(const std::vector<TextRun>& runs) {
    std::vector<std::string> out;
    for (const TextRun& r : runs) {
        // A line break is reported without its style, so the expected lists do not pin the colour
        // or size such a run carries.
        if (r.newline) {
            out.push_back("\n");
            continue;
        }
        const Color32 c = to_color32(r.color);
        // Eight hex digits and the terminating zero.
        char hex[9];
        std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
        out.push_back(r.text + "|" + hex + "|" + std::to_string(r.size) + (r.bold ? "|b" : ""));
    }
    return out;
}

// Each case carries its input and the runs expected in describe's form. GoogleTest finds PrintTo
// through the argument's type and prints just the name instead of the whole struct.
struct RichCase {
    const char* name;
    std::string text;
    std::vector<std::string> runs;
    friend void PrintTo(const RichCase& c, std::ostream* os) { *os << c.name; }
};

class RichTextTest : public testing::TestWithParam<RichCase> {};

TEST_P(RichTextTest, SplitsIntoStyledRuns) {
    // The base style is white, size 32 and not bold, with rich text on. Text outside the tags has
    // it, and closing the outermost tag returns to it.
    EXPECT_EQ(describe(parse_rich_text(GetParam().text, {1, 1, 1, 1}, 32, false, true)), GetParam().runs);
}

// Closing a tag restores the style from before it: in nesting, " big" after the inner tags is
// white and plain again but still 40. A closing tag counts only if it matches the innermost open
// one, so in the crossed case </color> stays text and </b> still closes the bold. Rejected tags
// join the text around them in one run, as the bad sizes show. In "<<b>x" the first bracket is
// text and the second opens the tag.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextTest,
    testing::Values(
        RichCase{"plain", "Wish", {"Wish|FFFFFFFF|32"}},
        RichCase{"colour", "a<color=#FF0000>red</color>b", {"a|FFFFFFFF|32", "red|FF0000FF|32", "b|FFFFFFFF|32"}},
        RichCase{"colour_with_alpha_and_quotes", "<color=\"#00ff0080\">half</color>", {"half|00FF0080|32"}},
        RichCase{"nesting",
                 "<size=40>big <b>bold <color=#0000FF>blue</color></b> big</size> end",
                 {"big |FFFFFFFF|40", "bold |FFFFFFFF|40|b", "blue|0000FFFF|40|b", " big|FFFFFFFF|40",
                  " end|FFFFFFFF|32"}},
        RichCase{"unclosed_tag_lasts_to_the_end", "<b>bold", {"bold|FFFFFFFF|32|b"}},
        RichCase{"line_break_keeps_the_style",
                 "<b>a\nb</b>",
                 {"a|FFFFFFFF|32|b", "\n", "b|FFFFFFFF|32|b"}},
        RichCase{"bad_colour_is_text", "<color=#GG0000>x</color>", {"<color=#GG0000>x</color>|FFFFFFFF|32"}},
        RichCase{"short_colour_is_text", "<color=#F00>x", {"<color=#F00>x|FFFFFFFF|32"}},
        RichCase{"bad_sizes_are_text", "<size=0>a<size=12px>b<size=>c", {"<size=0>a<size=12px>b<size=>c|FFFFFFFF|32"}},
        RichCase{"unknown_tag_is_text", "<i>x</i>", {"<i>x</i>|FFFFFFFF|32"}},
        RichCase{"comparison_signs_are_text", "1 < 2 > 0 <3", {"1 < 2 > 0 <3|FFFFFFFF|32"}},
        RichCase{"stray_closing_tag_is_text", "x</b>y", {"x</b>y|FFFFFFFF|32"}},
        RichCase{"crossed_closing_tag_is_text",
                 "<b>x</color>y</b>z",
                 {"x</color>y|FFFFFFFF|32|b", "z|FFFFFFFF|32"}},
        RichCase{"doubled_bracket_before_a_tag", "<<b>x", {"<|FFFFFFFF|32", "x|FFFFFFFF|32|b"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichText, TagsAreTextWhenRichTextIsOff) {
    // Line breaks still split the text with rich text off; only the tags lose their meaning. The
    // base style here is red, size 20 and bold, so each run shows that it was passed through.
    EXPECT_EQ(describe(parse_rich_text("<b>x</b>\ny", {1, 0, 0, 1}, 20, true, false)),
              (std::vector<std::string>{"<b>x</b>|FF0000FF|20|b", "\n", "y|FF0000FF|20|b"}));
}

TEST(RichText, StrippingLeavesWhatThePlayerReads) {
    // Known tags go, while the line break and the unknown <i> stay, matching what the parser
    // treats as text. The star and the Cyrillic word check that multi-byte characters come through
    // whole.
    EXPECT_EQ(strip_rich_text("<color=#FFD700>5</color>★ <size=20><b>Ключ</b></size>\n<i>"), "5★ Ключ\n<i>");
}

}  // namespace
}  // namespace gw
