// The minigames' 2D physics: one Box2D world stepped at a fixed 1/60 s from
// the game clock, so a seeded headless run repeats frame by frame. World
// units are mapped to the play area in this one place: one unit is 100
// canvas pixels, and the world's origin is the centre of the 1920x1080
// canvas, y up (the play areas fill the canvas).
#pragma once
#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "platform/behaviour.hpp"
#include "platform/math.hpp"

namespace gw {

class RigidBody;

class PhysicsWorld : public Behaviour, private b2ContactListener {
public:
    // Collision categories: food falls through the walls that keep the
    // character on the play area; the runner's bodies meet only each other.
    static constexpr uint16_t k_falling = 1, k_catcher = 2, k_wall = 4, k_runner = 8;
    static constexpr float k_step = 1.f / 60.f;
    static constexpr float k_pixels_per_unit = 100.f;
    // A play-area object's local position (pixels from the canvas centre, y up).
    static Vec3 to_canvas(b2Vec2 world, float z = 0);
    static b2Vec2 to_world(Vec3 local);

    // A box-shaped fixture on `body` (half its width and height, world
    // units) that meets the categories of `mask`; no friction.
    static void add_box(b2Body& body, b2Vec2 half, uint16_t category, uint16_t mask, float density = 1, bool sensor = false);

    PhysicsWorld();
    ~PhysicsWorld() override;
    const char* class_name() const override { return "PhysicsWorld"; }
    // Installs the fixed step as the scene's physics step.
    void awake() override;
    void on_destroy() override;

    b2World& world() { return m_world; }
    int body_count() const { return m_world.GetBodyCount(); }
    // The game clock's step: whole fixed steps are taken, the rest carried
    // to the next frame. After each step the bodies' objects follow them and
    // the contacts that began reach the behaviours of both objects: trigger
    // contacts (a sensor in them) as on_trigger_enter, the others as
    // on_collision_enter.
    void advance(float seconds);
    // One fixed step, as `advance` takes it.
    void step();

    // Kept by RigidBody for the sync after each step.
    void add(RigidBody& body) { m_bodies.push_back(&body); }
    void remove(RigidBody& body);
    // Expires with the world, for bodies that outlive it at scene teardown.
    std::weak_ptr<const void> alive() const { return m_alive; }

private:
    void BeginContact(b2Contact* contact) override;
    void dispatch_contacts();

    b2World m_world{b2Vec2(0, -9.81f)};
    std::vector<RigidBody*> m_bodies;
    struct Began {
        RigidBody* a;
        RigidBody* b;
        bool trigger;
    };
    std::vector<Began> m_began;
    float m_carried = 0;
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
};

}  // namespace gw
