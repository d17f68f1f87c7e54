#include "minigames/moveobj.hpp"

#include <algorithm>

#include "minigames/bar_obj.hpp"
#include "minigames/rigid_body.hpp"
#include "platform/audio_source.hpp"
#include "platform/scene.hpp"

namespace gw {

namespace {
// How a landing squashes the body: lower by a fifth towards its feet, and
// wider by about a seventh.
constexpr float k_feet = -60, k_flatten = 0.8f, k_widen = 1.15f;
}  // namespace

void moveobj::awake() {
    m_body = object().get_component<RigidBody>();
    isGround = true;
    start_routine(record_rest());
}

Routine moveobj::record_rest() {
    co_await delay_ms(50);
    if (transforms[0] != Vec3{}) co_return;
    const size_t n = std::min(k_parts, object().child_count());
    for (size_t k = 0; k < n; ++k) transforms[k] = object().child(k).transform().local_position;
}

void moveobj::update() {
    if (scene().input().key_held(Key::Space)) jump();
}

void moveobj::jump() {
    // A run that has just ended takes its character away at the end of the
    // frame: no jump, no sound for it.
    if (!isGround || object().destroying()) return;
    play(0, 0);
    if (m_body) m_body->body().ApplyLinearImpulseToCenter({0, jumpForce}, true);
    isGround = false;
}

void moveobj::on_collision_enter(SceneObject& other) {
    if (other.tag() == "mg5_ground") start_routine(landed());
    else if (other.tag() == "bomb") hit(other);
}

Routine moveobj::landed() {
    play(0, 1);
    squash();
    co_await delay_ms(75);
    isGround = true;
    co_await delay_ms(500);
    if (!isGround) co_return;  // jumped again: this landing's repair is skipped
    const size_t n = std::min(k_parts, object().child_count());
    for (size_t k = 0; k < n; ++k) {
        Transform& part = object().child(k).transform();
        start_routine(RepairJelly(part, {part.local_position.x, part.local_position.y}, {transforms[k].x, transforms[k].y}, 0.1f));
    }
}

void moveobj::squash() {
    if (transforms[0] == Vec3{}) return;  // the rest is not recorded yet
    const size_t n = std::min(k_parts, object().child_count());
    for (size_t k = 0; k < n; ++k) {
        const Vec3 rest = transforms[k];
        object().child(k).transform().local_position = {rest.x * k_widen, k_feet + (rest.y - k_feet) * k_flatten, 0};
    }
}

Routine moveobj::RepairJelly(Transform& part, Vec2 from, Vec2 to, float duration) {
    if (hpCounter <= 0) co_return;
    const int n = int(duration * float(scene().time().target_frame_rate));
    for (int i = 0; i <= n; ++i) {
        const float t = n > 0 ? float(i) / float(n) : 1.f;
        part.local_position = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, 0};
        co_await next_frame();
    }
    part.local_position = {to.x, to.y, 0};
}

void moveobj::hit(SceneObject& barrier) {
    play(1, 2);
    --hpCounter;
    barObj::set_in_use(barrier, false);
    for (auto it = _hp.rbegin(); it != _hp.rend(); ++it)
        if (it->isActive) {
            it->HPDicr();
            break;
        }
}

void moveobj::play(size_t source, size_t clip) const {
    AudioSource* s = AS[source];
    if (!s || !AC[clip]) return;
    s->clip = AC[clip];
    s->play();
}

}  // namespace gw
