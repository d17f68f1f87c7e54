/*
 * Edits a line of text by whole UTF-8 code points and mirrors it in the attached widgets. Every
 * change goes through set_text(), which cleans, cuts, stores, refreshes and then notifies;
 * insert() and backspace() only build the new string for it. Focus is kept in the scene's Input as
 * a single pointer, so one field at most has it.
 */
#include "platform/input_field.hpp"

#include "platform/scene.hpp"
#include "platform/text.hpp"

namespace gw {

size_t utf8_length(const std::string& s) {
    size_t n = 0;
    // Continuation bytes look like 10xxxxxx, so counting the other bytes counts code points: C3 A9
    // is two bytes but one character.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string utf8_prefix(const std::string& s, size_t code_points) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            // The cut is made at the start of the next code point, so the last one kept still has
            // all its continuation bytes.
            if (n == code_points) return s.substr(0, i);
            ++n;
        }
    }
    return s;
}

void utf8_pop_back(std::string& s) {
    while (!s.empty()) {
        const unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}

std::string utf8_sanitize(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The high bits of the first byte give the sequence length; 0 means it cannot start one.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            ++i;
            continue;
        }
        bool ok = true;
        for (size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) ok = false;
        if (!ok) {
            // Only the first byte is dropped, so good text after it survives: C3 41 loses C3 and
            // keeps "A".
            ++i;
            continue;
        }
        if (!(len == 1 && (c < 0x20 || c == 0x7F))) out.append(s, i, len);
        i += len;
    }
    return out;
}

bool InputField::focused() const { return object().scene().input().focused_field() == this; }

void InputField::click() {
    if (is_interactable) object().scene().input().set_focus(this);
}

void InputField::set_text(std::string text) {
    text = utf8_sanitize(text);
    if (character_limit > 0) text = utf8_prefix(text, size_t(character_limit));
    if (text == m_text) {
        // The widgets are brought in line even when the text is unchanged, but the handler is not
        // called.
        refresh();
        return;
    }
    m_text = std::move(text);
    refresh();
    if (on_value_changed) on_value_changed(m_text);
}

void InputField::insert(const std::string& utf8) { set_text(m_text + utf8); }

void InputField::backspace() {
    if (m_text.empty()) return;
    std::string t = m_text;
    utf8_pop_back(t);
    set_text(std::move(t));
}

void InputField::end_edit() {
    auto& input = object().scene().input();
    // Focus is given up before the handler runs, so a handler that focuses another field is not
    // overruled.
    if (input.focused_field() == this) input.set_focus(nullptr);
    if (on_end_edit) on_end_edit(m_text);
}

void InputField::refresh() {
    if (text_component) text_component->set_text(m_text);
    if (placeholder) {
        Color c = placeholder->color();
        c.a = m_text.empty() ? 0.5f : 0.f;
        placeholder->set_color(c);
    }
}

}  // namespace gw
