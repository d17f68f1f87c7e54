// Base of everything attached to a scene object.
#pragma once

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

private:
    friend class SceneObject;
    SceneObject* m_object = nullptr;
};

}  // namespace gw
