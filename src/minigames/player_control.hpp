// The food catcher's character: moves left and right by velocity, faces the
// way it goes, and catches what falls into its trigger.
#pragma once
#include "platform/behaviour.hpp"
#include "platform/math.hpp"

namespace gw {

class Animator;
class audioManager;
class FirstGameLogic;
class RigidBody;

class player_control : public Behaviour {
public:
    RigidBody* rigi = nullptr;  // taken from the object at scene start
    Vec2 move;
    float speed = 9;            // world units a second
    Animator* anim = nullptr;   // taken from the object at scene start
    bool fr = true;             // faces right
    FirstGameLogic* FGL = nullptr;
    audioManager* am = nullptr; // its food catcher list: 0 catch, 1 bomb

    const char* class_name() const override { return "player_control"; }
    void awake() override;
    // Left/Right or A/D held steer as the direction buttons do.
    void update() override;
    void on_trigger_enter(SceneObject& other) override;

    // The direction buttons: negative left, positive right, 0 stop.
    void run(float sl);
    void NibbetStock();

private:
    void flip();
    float m_keys = 0;  // the direction the keys gave last
};

}  // namespace gw
