/*
 * Builds a run's character from the hidden template, which itself stays unchanged. The object and
 * its drawn parts are made first, then the physics body with its box and joint, and last the
 * moveobj that controls it.
 */
#include "minigames/runner_template.hpp"

#include "minigames/moveobj.hpp"
#include "minigames/physics_world.hpp"
#include "minigames/rigid_body.hpp"
#include "platform/image.hpp"
#include "platform/scene.hpp"

namespace gw {

SceneObject& RunnerTemplate::copy(SceneObject& parent, PhysicsWorld& physics, b2Body& rail, b2Vec2 at) const {
    const SceneObject& from = object();
    Scene& scene = from.scene();
    SceneObject& o = scene.create(from.name(), &parent);
    o.rect().size = from.rect().size;
    // Set before the RigidBody is added, because its constructor reads the body's starting point
    // from here.
    o.transform().local_position = PhysicsWorld::to_canvas(at, 1);
    for (size_t i = 0; i < from.child_count(); ++i) {
        const SceneObject& part = from.child(i);
        SceneObject& made = scene.create(part.name(), &o);
        made.rect().size = part.rect().size;
        made.transform().local_position = part.rect().local_position;
        made.transform().local_scale = part.rect().local_scale;
        if (const Image* image = part.get_component<Image>()) {
            Image& copied = made.add_component<Image>(image->sprite, image->color());
            copied.preserve_aspect = image->preserve_aspect;
        }
    }
    RigidBody& body = o.add_component<RigidBody>(physics, o, b2_dynamicBody, gravity_scale);
    body.body().SetFixedRotation(true);
    // With k_runner as both category and mask, the box meets only fixtures that are in the runner
    // category and accept it.
    PhysicsWorld::add_box(body.body(), half_size, PhysicsWorld::k_runner, PhysicsWorld::k_runner, density);
    // Barriers run into the character; they never push it back.
    b2PrismaticJointDef slide;
    // The axis {0, 1} leaves only vertical movement free, relative to the rail.
    slide.Initialize(&rail, &body.body(), body.body().GetPosition(), {0, 1});
    slide.collideConnected = true;  // it stands on the rail
    physics.world().CreateJoint(&slide);
    moveobj& m = o.add_component<moveobj>();
    m.jumpForce = jumpForce;
    m.AC = AC;
    return o;
}

}  // namespace gw
