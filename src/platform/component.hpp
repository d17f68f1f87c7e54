// Base of everything attached to a scene object.
#pragma once
#include <memory>

namespace gw {

class SceneObject;
class Scene;
struct Services;

class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& object() const { return *m_object; }
    Scene& scene() const;
    Services& services() const;
    // Expires when the component is taken off its object: lets work that outlives a frame
    // (a tween) notice that its target is gone.
    std::weak_ptr<const void> lifetime() const { return m_alive; }

private:
    friend class SceneObject;
    SceneObject* m_object = nullptr;
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
};

}  // namespace gw
