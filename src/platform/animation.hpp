// Named animation clips on an object. A clip has a length, a function that
// poses the object at a time, and events: handler names called on the
// object's behaviours when playback passes their time. Playback advances
// on game time at the frame loop's animation step.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/component.hpp"

namespace gw {

struct AnimationEvent {
    float time;
    std::string handler;
};

struct AnimationClip {
    std::string name;
    float length = 1;
    std::function<void(SceneObject&, float /*seconds*/)> pose;
    std::vector<AnimationEvent> events;
    bool loop = false;  // starts over at the end (backgrounds); events fire each lap
};

class Animation : public Component {
public:
    Animation();
    ~Animation() override;
    void add_clip(AnimationClip clip) { m_clips.push_back(std::move(clip)); }
    bool play(const std::string& name);  // false when no such clip
    void stop();
    bool is_playing() const { return m_current >= 0; }
    const std::string& current_clip() const;
    float playback_time() const { return m_time; }

    // Frame loop: advance by dt seconds, posing and firing events.
    void advance(float dt);

private:
    void register_with_scene();
    std::vector<AnimationClip> m_clips;
    int m_current = -1;
    float m_time = 0;
    bool m_registered = false;
};

}  // namespace gw
