// A text label. Rich text (<color=#RRGGBB>, <size=N>, <b>) is on by
// default. Labels do not catch clicks unless told to.
#pragma once
#include <string>

#include "platform/graphic.hpp"
#include "platform/text_block.hpp"

namespace gw {

class Text : public Graphic {
public:
    Text() { raycast_target = false; }
    explicit Text(std::string s, int size = 32) : Text() {
        block.set_text(std::move(s));
        block.set_font_size(size);
    }
    const std::string& text() const { return block.text(); }
    void set_text(std::string s) { block.set_text(std::move(s)); }
    void set_text_number(std::string_view prefix, long long n) { block.set_text_number(prefix, n); }
    int font_size() const { return block.font_size(); }
    void set_font_size(int size) { block.set_font_size(size); }
    Color color() const override { return block.color(); }
    void set_color(Color c) override { block.set_color(c); }

    TextBlock block;
};

}  // namespace gw
