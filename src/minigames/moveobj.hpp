// The runner's character, a copy of its template made for each run: a
// body of ten jelly parts that squash on landing and spring back, a jump
// from the ground (also each frame while Space is held), and the hits of
// the barriers, each costing a heart.
#pragma once
#include <array>

#include "minigames/hp.hpp"
#include "platform/behaviour.hpp"
#include "platform/math.hpp"
#include "platform/sound_clip.hpp"

namespace gw {

class AudioSource;
class RigidBody;
class Transform;

class moveobj : public Behaviour {
public:
    static constexpr size_t k_parts = 10;

    std::array<Vec3, k_parts> transforms{};  // the parts' rest positions; all zero until recorded
    bool isGround = false;
    float jumpForce = 0;      // the template's
    int32_t hpCounter = 3;
    std::array<hp, 3> _hp{};
    std::array<AudioSource*, 2> AS{};  // [0] jump and landing, [1] hits
    std::array<SoundClipPtr, 3> AC{};  // [0] jump, [1] landing, [2] hit

    const char* class_name() const override { return "moveobj"; }
    void awake() override;
    void update() override;
    void on_collision_enter(SceneObject& other) override;

    void jump();

private:
    Routine record_rest();
    Routine landed();
    Routine RepairJelly(Transform& part, Vec2 from, Vec2 to, float duration);
    void hit(SceneObject& barrier);
    // The landing's squash, worked from the rest positions so that landings
    // in a row never add up.
    void squash();
    void play(size_t source, size_t clip) const;
    RigidBody* m_body = nullptr;
};

}  // namespace gw
