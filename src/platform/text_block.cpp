/*
 * Holds a label's text and style and counts each real change. The setters go through assign, which
 * raises the revision only when the value differs, while a new text scale raises one shared
 * counter that revision() adds in. Shown and least sizes are worked out on request.
 */
#include "platform/text_block.hpp"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>

namespace gw {

namespace {
std::atomic<uint64_t> next_text_id{1};
template <class T>
void assign(T& field, T value, uint32_t& revision) {
    if (field == value) return;
    field = std::move(value);
    ++revision;
}
}  // namespace

std::atomic<float> TextBlock::s_scale{1};
std::atomic<uint32_t> TextBlock::s_scale_changes{0};

TextBlock::TextBlock() : m_id(next_text_id++) {}

void TextBlock::set_text_scale(float scale) {
    scale = std::clamp(scale, 1.f, 2.f);
    // exchange returns the old scale, so setting the same one again leaves the revisions alone.
    if (s_scale.exchange(scale) != scale) ++s_scale_changes;
}

int TextBlock::shown_font_size() const {
    const int scaled = int(std::lround(float(m_size) * text_scale()));
    // Size 32 at scale 1.5 is 48; a cap of 40 gives 40, but a cap of 20 gives 32, the label's own
    // size.
    return std::max(m_size, m_cap > 0 ? std::min(scaled, m_cap) : scaled);
}
void TextBlock::set_size_cap(int cap) { assign(m_cap, std::max(0, cap), m_revision); }

void TextBlock::set_text(std::string text) {
    if (text.size() > kMaxTextBytes) {
        size_t end = kMaxTextBytes;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;  // not inside a code point
        text.resize(end);
    }
    assign(m_text, std::move(text), m_revision);
}
void TextBlock::set_text_number(std::string_view prefix, long long n) {
    char digits[24];
    const std::string_view number(digits, size_t(std::to_chars(digits, digits + sizeof digits, n).ptr - digits));
    const std::string_view shown = m_text;
    // The length test matters: a text "5" both starts with the prefix "5" and ends with the number
    // 5, yet the result should be "55".
    if (shown.size() == prefix.size() + number.size() && shown.starts_with(prefix) && shown.ends_with(number)) return;
    set_text(std::string(prefix).append(number));
}
void TextBlock::set_font_size(int size) { assign(m_size, size, m_revision); }
void TextBlock::set_min_font_size(int size) { assign(m_min_size, size, m_revision); }
int TextBlock::min_font_size() const {
    if (m_min_size > 0) return std::min(m_min_size, m_size);
    // Size 30 gives 20, size 18 gives 16, and size 12 stays 12.
    return std::min(m_size, std::max(kReadableFloor, m_size * 2 / 3));
}
void TextBlock::set_bold(bool bold) { assign(m_bold, bold, m_revision); }
void TextBlock::set_rich(bool rich) { assign(m_rich, rich, m_revision); }
void TextBlock::set_wrap(bool wrap) { assign(m_wrap, wrap, m_revision); }
void TextBlock::set_alignment(TextAnchor a) { assign(m_alignment, a, m_revision); }
void TextBlock::set_color(Color c) { assign(m_color, c, m_revision); }

}  // namespace gw
