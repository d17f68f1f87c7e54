/*
 * Clamps, rounds and stores the value, moves the fill to match and tells the listeners; pointer
 * and scroll input both end in set_value.
 */
#include "platform/slider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/scene.hpp"

namespace gw {

void Slider::set_value(float v, bool notify) {
    v = std::clamp(v, min_value, max_value);
    if (whole_numbers) v = std::round(v);
    // Done ahead of the equality check, so the fill is right even when the value stays the same.
    if (fill) fill->rect().anchor_max.x = max_value > min_value ? (v - min_value) / (max_value - min_value) : 0;
    if (v == m_value) return;
    m_value = v;
    if (!notify) return;
    // A copy, so that a listener may add another without upsetting this loop.
    auto listeners = m_listeners;
    for (size_t i = 0; i < listeners.size(); ++i)
        scene().faults().run([&] { listeners[i](v); },
                             [&] { return "listener " + std::to_string(i + 1) + " of the slider " + object().path(); });
}

void Slider::set_from_pointer(Vec2 p) {
    const WorldBox& box = object().world_box();
    const float w = box.width();
    if (w <= 0) return;
    const float left = box.centre.x - w / 2;
    set_value(min_value + (max_value - min_value) * std::clamp((p.x - left) / w, 0.f, 1.f));
}

bool Slider::scroll(float delta) {
    // A range of 0 to 1 moves by 0.05 a call.
    const float step = whole_numbers ? 1.f : (max_value - min_value) / 20.f;
    set_value(m_value + (delta > 0 ? step : -step));
    return true;
}

}  // namespace gw
