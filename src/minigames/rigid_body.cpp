/*
 * Ties a Box2D body to a scene object for the component's lifetime. The constructor creates the
 * body and registers with the world, which calls sync after each step; the destructor undoes both.
 */
#include "minigames/rigid_body.hpp"

#include <cmath>
#include <numbers>

#include "minigames/physics_world.hpp"
#include "platform/scene_object.hpp"

namespace gw {

RigidBody::RigidBody(PhysicsWorld& world, SceneObject& object, b2BodyType type, float gravity_scale)
    : m_world(world), m_world_alive(world.alive()), m_owner(object) {
    b2BodyDef def;
    def.type = type;
    def.position = PhysicsWorld::to_world(object.transform().local_position);
    def.gravityScale = gravity_scale;
    // BeginContact casts this pointer back to a RigidBody, so it must stay the component's own
    // address.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    m_body = world.world().CreateBody(&def);
    world.add(*this);
}

RigidBody::~RigidBody() {
    if (m_world_alive.expired()) return;  // the world went first, its bodies with it
    m_world.remove(*this);
    m_world.world().DestroyBody(m_body);
}

void RigidBody::set_position(b2Vec2 p) {
    m_body->SetTransform(p, m_body->GetAngle());
    // Synced at once, so the object does not lag behind until the next step.
    sync();
}

void RigidBody::sync() {
    Transform& t = m_owner.transform();
    // Physics knows only x and y; the object's own z is kept.
    t.local_position = PhysicsWorld::to_canvas(m_body->GetPosition(), t.local_position.z);
    const float degrees = m_body->GetAngle() * 180.f / std::numbers::pi_v<float>;
    m_owner.set_z_turn(fmod_360(degrees));
}

}  // namespace gw
