/*
 * Translates between keys and their names through one table indexed by the enum value.
 */
#include "platform/key.hpp"

#include <array>

namespace gw {

namespace {
// The order must match the Key enum exactly, since a key's position is its value. A name too many
// fails to compile, but a missing one shifts the names after it and leaves an empty one at the
// end.
constexpr std::array<std::string_view, size_t(Key::Count)> names = {
    "Unknown", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T",
    "U", "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Space", "Enter", "Escape",
    "Backspace", "Tab", "Delete", "Home", "End", "Left", "Right", "Up", "Down", "F1", "F2", "F3", "F4", "F5", "F6",
    "F7", "F8", "F9", "F10", "F11", "F12", "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt",
    "RightAlt"};
}

std::string_view key_name(Key key) { return names[size_t(key)]; }

Key key_from_name(std::string_view name) {
    for (size_t i = 1; i < names.size(); ++i)
        if (names[i] == name) return Key(i);
    // Lower-case letters are accepted too, relying on A to Z being consecutive in Key: 'c' is A
    // plus 2, which is C.
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return Key(size_t(Key::A) + size_t(name[0] - 'a'));
    if (name == "Return") return Key::Enter;
    if (name == "Esc") return Key::Escape;
    return Key::Unknown;
}

}  // namespace gw
