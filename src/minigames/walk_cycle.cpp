#include "minigames/walk_cycle.hpp"

#include "platform/animator.hpp"
#include "platform/image.hpp"
#include "platform/scene.hpp"

namespace gw {

void WalkCycle::update() {
    const Animator* anim = object().get_component<Animator>();
    Image* image = object().get_component<Image>();
    if (!image) return;
    if (!anim || anim->GetFloat("movex") <= 0 || walk.empty()) {
        m_time = 0;
        image->sprite = stand;
        return;
    }
    m_time += scene().time().delta_time;
    image->sprite = walk[size_t(m_time / frame_seconds) % walk.size()];
}

}  // namespace gw
