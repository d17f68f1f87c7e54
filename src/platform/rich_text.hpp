// Splits a label's string into runs by its rich-text tags: <color=#RRGGBB>
// (or #RRGGBBAA) ... </color>, <size=N> ... </size>, <b> ... </b>. Tags
// nest; a malformed or unknown tag is kept as plain text, as is everything
// when rich text is off. '\n' ends a line and is its own run.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.hpp"

namespace gw {

struct TextRun {
    std::string text;
    Color color;
    int size = 0;
    bool bold = false;
    bool newline = false;  // a line break, text empty
};

std::vector<TextRun> parse_rich_text(std::string_view text, Color color, int size, bool bold, bool rich);
// The string without its tags (what a player reads; dumps and tests use it).
std::string strip_rich_text(std::string_view text);

}  // namespace gw
