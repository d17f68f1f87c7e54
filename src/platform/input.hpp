// Input as the frame sees it. A back end (or the script runner) queues raw
// events between frames; the frame loop applies them at its input step:
// key state changes, pointer presses and releases go through hit-testing,
// typed text goes to the focused input field.
//
// key_down / key_held are what behaviours use for shortcuts, and report
// nothing while a text field has focus, nor in the frame whose keys went to
// a field (the Escape that ends an edit must not also close the menu); the
// field reads raw_key_down.
#pragma once
#include <bitset>
#include <string>
#include <vector>

#include "platform/key.hpp"
#include "platform/math.hpp"

namespace gw {

class InputField;

struct PointerEvent {
    enum class Type { Down, Move, Up, Wheel } type;
    Vec2 position;  // reference-canvas pixels, y down
    float wheel = 0;
};

class Input {
public:
    // Queued by back ends between frames.
    void queue_key(Key key, bool down);
    void queue_text(std::string utf8);
    void queue_pointer(PointerEvent e);

    bool key_down(Key key) const { return !keys_for_text() && raw_key_down(key); }
    bool key_held(Key key) const { return !keys_for_text() && raw_key_held(key); }
    bool raw_key_down(Key key) const { return m_down_now.test(size_t(key)); }
    bool raw_key_held(Key key) const { return m_held.test(size_t(key)); }
    bool alt_held() const { return raw_key_held(Key::LeftAlt) || raw_key_held(Key::RightAlt); }

    bool text_focused() const { return m_focus != nullptr; }
    InputField* focused_field() const { return m_focus; }
    void set_focus(InputField* field);

    Vec2 pointer_position() const { return m_pointer; }
    float wheel_delta() const { return m_wheel; }

    // Frame loop side: start of the input step; returns the pointer and
    // text events queued since the last frame.
    struct Batch {
        std::vector<PointerEvent> pointer;
        std::vector<std::string> text;
        std::vector<std::pair<Key, bool>> keys;
    };
    Batch begin_frame();
    void apply_key(Key key, bool down);
    void set_pointer(Vec2 p) { m_pointer = p; }
    // This frame's keys went to the focused field.
    void give_keys_to_field() { m_keys_to_field = true; }
    void add_wheel(float w) { m_wheel += w; }

private:
    bool keys_for_text() const { return text_focused() || m_keys_to_field; }
    std::bitset<size_t(Key::Count)> m_held, m_down_now;
    Batch m_queue;
    InputField* m_focus = nullptr;
    Vec2 m_pointer{-1, -1};
    float m_wheel = 0;
    bool m_keys_to_field = false;
};

}  // namespace gw
