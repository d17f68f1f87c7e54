/*
 * Collects raw events until begin_frame() hands them over as one batch and clears the per-frame
 * state; keys take effect only when passed to apply_key().
 */
#include "platform/input.hpp"

namespace gw {

void Input::queue_key(Key key, bool down) { m_queue.keys.emplace_back(key, down); }
void Input::queue_text(std::string utf8) { m_queue.text.push_back(std::move(utf8)); }
void Input::queue_pointer(PointerEvent e) { m_queue.pointer.push_back(e); }

void Input::set_focus(InputField* field) { m_focus = field; }

Input::Batch Input::begin_frame() {
    m_down_now.reset();
    m_wheel = 0;
    m_keys_to_field = false;
    Batch b = std::move(m_queue);
    m_queue = {};
    return b;
}

void Input::apply_key(Key key, bool down) {
    // Tested before m_held is updated, so a repeated down event for a held key is not a new press.
    if (down && !m_held.test(size_t(key))) m_down_now.set(size_t(key));
    m_held.set(size_t(key), down);
}

}  // namespace gw
