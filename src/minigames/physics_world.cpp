/*
 * Turns frame time into fixed Box2D steps and carries the contacts found in a step to the
 * behaviours of the objects that met. The scene calls advance through the callback installed in
 * awake; each step moves the bodies, syncs their objects, then delivers what BeginContact queued.
 * A queued contact is delivered only while both its bodies are still registered in m_bodies.
 */
#include "minigames/physics_world.hpp"

#include <algorithm>

#include "minigames/rigid_body.hpp"
#include "platform/scene.hpp"

namespace gw {

Vec3 PhysicsWorld::to_canvas(b2Vec2 world, float z) {
    return {world.x * k_pixels_per_unit, world.y * k_pixels_per_unit, z};
}

b2Vec2 PhysicsWorld::to_world(Vec3 local) { return {local.x / k_pixels_per_unit, local.y / k_pixels_per_unit}; }

void PhysicsWorld::add_box(b2Body& body, b2Vec2 half, uint16_t category, uint16_t mask, float density, bool sensor) {
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = density;
    fixture.friction = 0;
    fixture.isSensor = sensor;
    fixture.filter.categoryBits = category;
    fixture.filter.maskBits = mask;
    body.CreateFixture(&fixture);
}

PhysicsWorld::PhysicsWorld() { m_world.SetContactListener(this); }

PhysicsWorld::~PhysicsWorld() { m_world.SetContactListener(nullptr); }

void PhysicsWorld::awake() {
    scene().set_physics_step([this](float seconds) { advance(seconds); });
}

// The installed callback holds a raw this, so it has to be cleared before the component goes.
void PhysicsWorld::on_destroy() { scene().set_physics_step(nullptr); }

// Drops the body's queued contacts as well, since they hold raw pointers that would outlive it.
void PhysicsWorld::remove(RigidBody& body) {
    std::erase(m_bodies, &body);
    std::erase_if(m_began, [&body](const Began& b) { return b.a == &body || b.b == &body; });
}

void PhysicsWorld::advance(float seconds) {
    // A long stall (a debugger, a dragged window) is not caught up in one frame.
    m_carried = std::min(m_carried + seconds, 5 * k_step);
    // The small allowance keeps a 1/60 s frame at exactly one step.
    while (m_carried >= k_step * 0.999f) {
        m_carried -= k_step;
        step();
    }
    // The allowance lets a step start with slightly less than k_step carried, which leaves a tiny
    // negative rest; zeroing it keeps that debt out of the next frame.
    if (m_carried < 0) m_carried = 0;
}

// Objects are synced before contacts go out, so handlers see the positions this step produced.
void PhysicsWorld::step() {
    m_world.Step(k_step, 8, 3);
    for (RigidBody* b : m_bodies) b->sync();
    dispatch_contacts();
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    // Bodies cannot be moved inside the step: the contacts reach the game after it.
    m_began.push_back({reinterpret_cast<RigidBody*>(a->GetBody()->GetUserData().pointer),
                       reinterpret_cast<RigidBody*>(b->GetBody()->GetUserData().pointer), a->IsSensor() || b->IsSensor()});
}

void PhysicsWorld::dispatch_contacts() {
    std::vector<Began> began;
    // Handlers run over a local list, so changes they cause to m_began cannot disturb the loop. As
    // remove() cannot reach this copy, each pair is looked up in m_bodies below.
    began.swap(m_began);
    for (const Began& c : began) {
        // A handler may have destroyed a body of a later contact.
        if (std::find(m_bodies.begin(), m_bodies.end(), c.a) == m_bodies.end() ||
            std::find(m_bodies.begin(), m_bodies.end(), c.b) == m_bodies.end())
            continue;
        SceneObject& oa = c.a->object();
        SceneObject& ob = c.b->object();
        const auto tell = [trigger = c.trigger](SceneObject& self, SceneObject& other) {
            if (!self.active_in_hierarchy() || self.destroying()) return;
            for (const auto& comp : self.components()) {
                auto* beh = dynamic_cast<Behaviour*>(comp.get());
                if (!beh || !beh->is_active_and_enabled()) continue;
                if (trigger) beh->on_trigger_enter(other);
                else beh->on_collision_enter(other);
            }
        };
        // The first object's handlers may destroy the second, so its lifetime is checked before ob
        // is used again.
        const auto alive_b = ob.lifetime();
        tell(oa, ob);
        if (!alive_b.expired()) tell(ob, oa);
    }
}

}  // namespace gw
