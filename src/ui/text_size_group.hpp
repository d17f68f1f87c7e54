// Labels that stand together (a row of buttons, a list's titles, captions
// beside the lines of a value column) keep one size when the player's text
// scale makes them grow: each grows only as far as the one with the least
// room can, so the row does not mix sizes. Worked out again when the scale,
// a member's text or its box changes, while the group's object is shown.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/behaviour.hpp"
#include "platform/math.hpp"

namespace gw {

class Text;
class TextRasterizer;

class TextSizeGroup : public Behaviour {
public:
    std::vector<Text*> members;
    TextRasterizer* text = nullptr;  // lays the members out to find their room

    void on_enable() override { update(); }
    void update() override;
    const char* class_name() const override { return "TextSizeGroup"; }

    // What a member's size depends on: its label (text, size, the text
    // scale: its revision), whether it shows, and its box.
    struct Seen {
        uint32_t revision = 0;
        bool shown = false;
        Vec2 box;
        bool operator==(const Seen&) const = default;
    };

private:
    bool changed() const;
    std::vector<Seen> m_seen;
};

}  // namespace gw
