// What a label draws: the string and its style. Every change bumps the
// revision, which is what the renderer's text cache compares, so an
// unchanged label is never rasterised again.
#pragma once
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/math.hpp"

namespace gw {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class TextBlock {
public:
    // Far more than a screen of text shows; a longer text (a broken language
    // file) is cut at a code point, so that no measure of it can overflow.
    static constexpr size_t kMaxTextBytes = 8192;
    static constexpr int kReadableFloor = 16;

    TextBlock();
    const std::string& text() const { return m_text; }
    int font_size() const { return m_size; }
    // The size a label is first tried at on the screen: its own times the
    // player's text scale. Where that does not fit its box, it shrinks as
    // any label does, never below the floor of its own size.
    int shown_font_size() const;
    // The most the shown size may be (0: no most): labels that stand in a
    // row share one size (TextSizeGroup). Never below the label's own size.
    int size_cap() const { return m_cap; }
    void set_size_cap(int cap);
    // The least size the label shrinks to before it wraps or runs out of
    // its box: the one set, else two thirds of its size, but not below 16
    // (still readable in a 1280x720 window).
    int min_font_size() const;
    bool bold() const { return m_bold; }
    bool rich() const { return m_rich; }
    bool wrap() const { return m_wrap; }
    TextAnchor alignment() const { return m_alignment; }
    Color color() const { return m_color; }  // before any fade
    uint64_t id() const { return m_id; }
    // Changes with the label and with the text scale: both only count up.
    uint32_t revision() const { return m_revision + s_scale_changes.load(std::memory_order_relaxed); }

    // The player's text scale for every label on the screen (1 to 2; 1.25
    // is 125 %). Pictures that carry text are painted at their own size.
    static void set_text_scale(float scale);
    static float text_scale() { return s_scale.load(std::memory_order_relaxed); }

    void set_text(std::string text);
    // set_text(prefix + std::to_string(n)), with no string made while that
    // is the text already (a score shown every frame).
    void set_text_number(std::string_view prefix, long long n);
    void set_font_size(int size);
    void set_min_font_size(int size);  // 0: the default floor
    void set_bold(bool bold);
    void set_rich(bool rich);
    void set_wrap(bool wrap);
    void set_alignment(TextAnchor a);
    void set_color(Color c);

private:
    std::string m_text;
    int m_size = 32, m_min_size = 0, m_cap = 0;
    bool m_bold = false, m_rich = true, m_wrap = true;
    TextAnchor m_alignment = TextAnchor::MiddleCenter;
    Color m_color{0.1f, 0.1f, 0.1f, 1};
    uint64_t m_id;
    uint32_t m_revision = 1;
    static std::atomic<float> s_scale;
    static std::atomic<uint32_t> s_scale_changes;
};

}  // namespace gw
