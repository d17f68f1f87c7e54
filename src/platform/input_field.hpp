// A one-line text field. A click gives it the keyboard focus; typed text is
// inserted up to `character_limit` code points (0: no limit), Backspace
// removes one code point, Enter or Escape or a click elsewhere ends the
// edit. Pasting arrives as typed text. Control characters are dropped.
#pragma once
#include <functional>
#include <string>

#include "platform/component.hpp"
#include "platform/pointer_target.hpp"

namespace gw {

class Text;

class InputField : public Component, public PointerTarget {
public:
    bool interactable() const override { return is_interactable; }
    void click() override;

    const std::string& text() const { return m_text; }
    void set_text(std::string text);  // cut to the limit; notifies
    void insert(const std::string& utf8);
    void backspace();
    void end_edit();
    bool focused() const;

    int character_limit = 0;
    bool is_interactable = true;
    Text* text_component = nullptr;  // shows the text
    Text* placeholder = nullptr;     // shown while empty
    std::function<void(const std::string&)> on_value_changed;
    std::function<void(const std::string&)> on_end_edit;

private:
    void refresh();
    std::string m_text;
};

// UTF-8 helpers used by the field.
size_t utf8_length(const std::string& s);
std::string utf8_prefix(const std::string& s, size_t code_points);
void utf8_pop_back(std::string& s);
std::string utf8_sanitize(const std::string& s);  // drops control characters and broken sequences

}  // namespace gw
