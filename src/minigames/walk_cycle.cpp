#include "minigames/walk_cycle.hpp"

#include "platform/animator.hpp"
#include "platform/image.hpp"
#include "platform/scene.hpp"

namespace gw {

void WalkCycle::awake() {
    m_anim = object().get_component<Animator>();
    m_image = object().get_component<Image>();
}

void WalkCycle::update() {
    if (!m_image) return;
    if (!m_anim || m_anim->GetFloat("movex") <= 0 || walk.empty()) {
        m_time = 0;
        show(stand);
        return;
    }
    m_time += scene().time().delta_time;
    show(walk[size_t(m_time / frame_seconds) % walk.size()]);
}

void WalkCycle::show(const SpritePtr& picture) {
    // Most frames keep the picture: no count of its owners to touch.
    if (m_image->sprite != picture) m_image->sprite = picture;
}

}  // namespace gw
