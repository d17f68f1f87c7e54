/*
 * Plays one clip at a time: play() picks it and poses its first moment, then each advance() moves
 * the time, poses the object and calls the handlers of the events passed. The object registers
 * with the scene at its first successful play.
 */
#include "platform/animation.hpp"

#include <cmath>

#include "platform/behaviour.hpp"
#include "platform/log.hpp"
#include "platform/scene.hpp"
#include "platform/services.hpp"

namespace gw {

Animation::Animation() = default;

Animation::~Animation() {
    if (m_registered) scene().unregister_animation(this);
}

void Animation::register_with_scene() {
    if (m_registered) return;
    scene().register_animation(this);
    m_registered = true;
}

// An unknown name leaves the current clip running. Events at time 0 do not fire here but in the
// next advance().
bool Animation::play(const std::string& name) {
    for (size_t i = 0; i < m_clips.size(); ++i) {
        if (m_clips[i].name != name) continue;
        register_with_scene();
        m_current = int(i);
        m_time = 0;
        if (m_clips[i].pose) m_clips[i].pose(object(), 0);
        return true;
    }
    return false;
}

void Animation::stop() { m_current = -1; }

const std::string& Animation::current_clip() const {
    static const std::string none;
    return m_current >= 0 ? m_clips[size_t(m_current)].name : none;
}

void Animation::advance(float dt) {
    if (m_current < 0 || !object().active_in_hierarchy()) return;
    const int playing = m_current;
    const AnimationClip& clip = m_clips[size_t(playing)];
    float before = m_time;
    if (clip.loop && m_time + dt >= clip.length) {
        // The overshoot carries into the new lap: length 2, time 1.9 and a step of 0.3 give 0.2.
        m_time = std::fmod(m_time + dt, clip.length);
        before = 0;
    } else {
        m_time = std::min(m_time + dt, clip.length);
    }
    if (clip.pose) clip.pose(object(), m_time);
    // Cleared before the events run, so a clip started by a handler is not stopped here. An event
    // at the very end still fires, as the time was capped at the length.
    if (!clip.loop && m_time >= clip.length) m_current = -1;
    // Copy: an event handler may play another clip.
    const auto events = clip.events;
    for (const auto& e : events) {
        // The start of the step is excluded and its end included: from 0.2 to 0.3, an event at 0.3
        // fires and one at 0.2 does not. Time 0 needs its own case, having no earlier step.
        if (!(e.time > before || (before == 0 && e.time == 0)) || e.time > m_time) continue;
        bool handled = false;
        for (auto& c : object().components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->has_handler(e.handler)) {
                handled = true;
                scene().faults().run([&] { b->call(e.handler); },
                                     [&] { return "the animation event " + e.handler + " of " + b->source_name(); });
            }
        if (!handled) services().log->write("Animation event " + e.handler + " has no handler on " + object().name());
    }
}

}  // namespace gw
