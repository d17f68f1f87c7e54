// The character's walk: while the animator's "movex" is above 0 its picture
// steps through the walk frames, else it stands.
#pragma once
#include <vector>

#include "platform/behaviour.hpp"
#include "platform/bitmap.hpp"

namespace gw {

class Animator;
class Image;

class WalkCycle : public Behaviour {
public:
    SpritePtr stand;
    std::vector<SpritePtr> walk;
    float frame_seconds = 0.1f;
    const char* class_name() const override { return "WalkCycle"; }
    void awake() override;
    void update() override;

private:
    void show(const SpritePtr& picture);

    const Animator* m_anim = nullptr;  // the character's parts, found once
    Image* m_image = nullptr;
    float m_time = 0;
};

}  // namespace gw
