/*
 * Turns SDL events into queued Input entries, and hands quit, fullscreen and paste back to the
 * caller as an Action instead. Mouse and finger positions both pass through to_canvas, which
 * relies on the sizes last given to set_view, so that has to run before pointer events are
 * translated and again when a size changes. The last pointer position and the finger being
 * followed are kept between events.
 */
#include "platform/sdl/event_translator.hpp"

namespace gw {

namespace {
// Scancodes, not key codes: shortcuts stay on the same physical keys
// whatever the keyboard layout (a Cyrillic layout has no Latin key codes).
Key key_of(SDL_Scancode s) {
    // Offsets within a run carry over, so Key must keep its letters, digits 1 to 9 and F1 to F12
    // consecutive too: SDL_SCANCODE_C is A + 2 and gives Key::A + 2.
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return Key(int(Key::A) + (s - SDL_SCANCODE_A));
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return Key(int(Key::Num1) + (s - SDL_SCANCODE_1));
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12) return Key(int(Key::F1) + (s - SDL_SCANCODE_F1));
    switch (s) {
        // SDL places 0 after 9, outside the run handled above.
        case SDL_SCANCODE_0: return Key::Num0;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN: case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftCtrl;
        case SDL_SCANCODE_RCTRL: return Key::RightCtrl;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        case SDL_SCANCODE_RALT: return Key::RightAlt;
        default: return Key::Unknown;
    }
}
}  // namespace

void EventTranslator::set_view(Vec2 window, Vec2 output, Vec2 canvas) {
    m_window = window;
    m_output = output;
    m_box = Letterbox(canvas.x, canvas.y, output.x, output.y);
}

Vec2 EventTranslator::to_canvas(Vec2 p) const {
    // Events come in window units while the letterbox is measured in output pixels, which differ
    // on a high-density display: with an 800x600 window and a 1600x1200 output, (400, 300) becomes
    // (800, 600) before the box is applied. A zero window size gives a scale of 1 instead of a
    // division by zero.
    const float sx = m_window.x > 0 ? m_output.x / m_window.x : 1, sy = m_window.y > 0 ? m_output.y / m_window.y : 1;
    return m_box.to_content({p.x * sx, p.y * sy});
}

EventTranslator::Action EventTranslator::translate(const SDL_Event& e, Input& input) {
    auto pointer = [&](PointerEvent::Type type, Vec2 window_point) {
        // Remembered because wheel events are queued at this position.
        m_pointer = to_canvas(window_point);
        input.queue_pointer({type, m_pointer, 0});
    };
    switch (e.type) {
        case SDL_QUIT:
            return Action::Quit;
        case SDL_WINDOWEVENT:
            return e.window.event == SDL_WINDOWEVENT_CLOSE ? Action::Quit : Action::None;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            // A held key queues one press, and holding a shortcut triggers it once.
            if (e.key.repeat) return Action::None;
            const SDL_Scancode s = e.key.keysym.scancode;
            const Uint16 mod = e.key.keysym.mod;
            // Shortcuts are tested before key_of, so their presses are returned as actions and
            // never queued as keys.
            if (down && (s == SDL_SCANCODE_F11 || (s == SDL_SCANCODE_RETURN && (mod & KMOD_ALT))))
                return Action::ToggleFullscreen;
            if (down && s == SDL_SCANCODE_V && (mod & KMOD_CTRL)) return Action::Paste;
            const Key k = key_of(s);
            if (k != Key::Unknown) input.queue_key(k, down);
            return Action::None;
        }
        case SDL_TEXTINPUT:
            // Typed characters come from here, following the keyboard layout, apart from the
            // physical keys queued above.
            input.queue_text(e.text.text);
            return Action::None;
        // SDL also reports touches as mouse events; the finger events below
        // already carry them.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                pointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Down : PointerEvent::Type::Up,
                        {float(e.button.x), float(e.button.y)});
            return Action::None;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) pointer(PointerEvent::Type::Move, {float(e.motion.x), float(e.motion.y)});
            return Action::None;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID) {
                // A flipped wheel reports the opposite sign; negating it keeps positive meaning
                // up, so a flipped -1 is queued as 1.
                const float dy = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
                input.queue_pointer({PointerEvent::Type::Wheel, m_pointer, dy});
            }
            return Action::None;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // One finger acts as the pointer; others are ignored until it lifts.
            if (e.type == SDL_FINGERDOWN && !m_finger_down) {
                m_finger_down = true;
                m_finger = e.tfinger.fingerId;
            } else if (!m_finger_down || e.tfinger.fingerId != m_finger) {
                // A second finger's events end here. If it is still down when the first lifts, it
                // stays ignored until it is pressed anew.
                return Action::None;
            }
            // SDL gives finger positions as fractions of the window: 0.5 across an 800-wide window
            // is 400, the same units as the mouse.
            const Vec2 at{e.tfinger.x * m_window.x, e.tfinger.y * m_window.y};
            if (e.type == SDL_FINGERDOWN)
                pointer(PointerEvent::Type::Down, at);
            else if (e.type == SDL_FINGERMOTION)
                pointer(PointerEvent::Type::Move, at);
            else {
                pointer(PointerEvent::Type::Up, at);
                m_finger_down = false;
            }
            return Action::None;
        }
        default:
            return Action::None;
    }
}

}  // namespace gw
