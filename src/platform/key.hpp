// Keyboard keys, independent of any back end, with the names the script
// runner accepts ("T", "F12", "Escape", "Enter", "Space", ...).
#pragma once
#include <string_view>

namespace gw {

enum class Key {
    Unknown,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Space, Enter, Escape, Backspace, Tab, Delete, Home, End,
    Left, Right, Up, Down,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    Count
};

std::string_view key_name(Key key);
Key key_from_name(std::string_view name);  // Unknown when not a key name

}  // namespace gw
