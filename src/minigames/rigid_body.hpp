// A scene object's body in the minigames' physics world. The object's local
// position and rotation follow the body after every step; the body goes
// from the world when the component or its object is destroyed.
#pragma once
#include <memory>

#include <box2d/box2d.h>

#include "platform/component.hpp"
#include "platform/math.hpp"

namespace gw {

class PhysicsWorld;

class RigidBody : public Component {
public:
    // The body is made at the object's current local position.
    RigidBody(PhysicsWorld& world, SceneObject& object, b2BodyType type, float gravity_scale = 1);
    ~RigidBody() override;

    b2Body& body() { return *m_body; }
    b2Vec2 velocity() const { return m_body->GetLinearVelocity(); }
    void set_velocity(b2Vec2 v) { m_body->SetLinearVelocity(v); }
    // Moves the body (and so its object) to a world position, keeping its turn.
    void set_position(b2Vec2 p);
    b2Vec2 position() const { return m_body->GetPosition(); }
    // The object follows the body: position in canvas pixels, turn in degrees.
    void sync();

private:
    PhysicsWorld& m_world;
    std::weak_ptr<const void> m_world_alive;
    SceneObject& m_owner;
    b2Body* m_body = nullptr;
};

}  // namespace gw
