// A node of the scene: name, tag, shown/hidden flag, ordered children, a
// RectTransform and components. Showing and hiding drives the lifecycle of
// its behaviours (see behaviour.hpp). Paths ("hub/UI/wishbut") are for
// tests and the script runner, not for game code.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/component.hpp"
#include "platform/transform.hpp"

namespace gw {

class Scene;
class Graphic;
class Image;
class Text;
class Canvas;
class CanvasGroup;
class Shadow;
class PointerTarget;
class RectMask;
class Behaviour;

class SceneObject {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return m_name; }
    void set_name(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void set_tag(std::string tag) { m_tag = std::move(tag); }

    bool active_self() const { return m_active_self; }
    bool active_in_hierarchy() const { return m_active_in_hierarchy; }
    void set_active(bool active);

    SceneObject* parent() const { return m_parent; }
    size_t child_count() const { return m_children.size(); }
    SceneObject& child(size_t i) const { return *m_children.at(i); }
    size_t sibling_index() const;
    void set_sibling_index(size_t index);
    void set_as_last_sibling();
    // Creates a child at the end of the children.
    SceneObject& add_child(std::string name);
    // Moves this object under another parent (null: a root), at the end.
    void set_parent(SceneObject* parent);
    // Relative lookup by child names separated by '/'.
    SceneObject* find(std::string_view path) const;
    std::string path() const;

    Transform& transform() { return m_rect; }
    RectTransform& rect() { return m_rect; }
    const RectTransform& rect() const { return m_rect; }
    // transform().local_rotation = Quaternion::around_z(degrees), keeping
    // the degrees: a physics body's spin is set every step, and the layout
    // then takes its turn on screen from them, not back from its axes. The
    // same degrees again reuse the rotation they made.
    void set_z_turn(float degrees);
    // The degrees of the last set_z_turn, while the rotation is the one it made.
    bool z_turn(float& degrees) const;

    template <class T, class... Args>
    T& add_component(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        if constexpr (std::is_base_of_v<Graphic, T>) {
            m_graphic = &ref;
            m_text = nullptr;
            m_image = nullptr;
            if constexpr (std::is_base_of_v<Text, T>)
                m_text = &ref;
            else if constexpr (std::is_base_of_v<Image, T>)
                m_image = &ref;
        }
        if constexpr (std::is_base_of_v<Canvas, T>) m_canvas = &ref;
        if constexpr (std::is_base_of_v<CanvasGroup, T>) m_group = &ref;
        if constexpr (std::is_base_of_v<Shadow, T>) m_shadow = &ref;
        if constexpr (std::is_base_of_v<PointerTarget, T>) m_pointer_target = &ref;
        if constexpr (std::is_base_of_v<RectMask, T>) m_mask = &ref;
        if constexpr (std::is_base_of_v<Behaviour, T>) behaviour_added(ref, T::template frame_hooks_of<T>());
        return ref;
    }
    template <class T>
    T* get_component() const {
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* get_component_in_children(bool include_hidden = false) const {
        if (auto* t = get_component<T>()) return t;
        for (auto& ch : m_children)
            if (include_hidden || ch->active_self())
                if (auto* t = ch->get_component_in_children<T>(include_hidden)) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }
    // Takes one component off the object at once: a behaviour gets
    // on_disable and on_destroy and loses its routines and delayed calls; a
    // click target stops catching clicks. Its memory is kept until a later
    // frame, so a handler may remove its own component while it runs.
    void destroy_component(Component& component);

    Scene& scene() const { return m_scene; }
    // Queued: the object and its children go at the frame's removal point.
    void destroy();
    bool destroying() const { return m_destroying; }
    // Expires when the object is freed (see Component::lifetime).
    std::weak_ptr<const void> lifetime() const { return m_alive; }

    // Cached for the layout, draw and hit-test passes.
    Graphic* graphic() const { return m_graphic; }
    // The graphic as the picture or the label it is, else null.
    Image* image() const { return m_image; }
    Text* text() const { return m_text; }
    Canvas* canvas() const { return m_canvas; }
    CanvasGroup* canvas_group() const { return m_group; }
    Shadow* shadow() const { return m_shadow; }
    PointerTarget* pointer_target() const { return m_pointer_target; }
    RectMask* mask() const { return m_mask; }
    // Result of the layout; a frame leaves it to be laid out when next needed.
    const WorldBox& world_box() const;
    WorldBox& world_box_for_layout() { return m_world; }

    // What the layout last placed this object from and what came of it, so
    // that an object whose rectangle and parent stayed put is not placed
    // again: the frame its children are placed in, in canvas pixels.
    struct Placement {
        unsigned long long version = 0;             // new whenever the children's frame moved
        unsigned long long parent_version = ~0ull;  // the parent's version it was placed in; never placed yet
        RectTransform rect;                         // the rectangle it was placed from
        Vec2 origin, col_x, col_y, size;
    };
    Placement& placement() { return m_placement; }

private:
    friend class Scene;
    void attach(std::unique_ptr<Component> c);
    void refresh_caches();
    void behaviour_added(Behaviour& b, uint8_t frame_hooks);

    Scene& m_scene;
    std::string m_name;
    std::string m_tag = "Untagged";
    bool m_active_self = true;
    bool m_active_in_hierarchy = true;
    bool m_destroying = false;
    SceneObject* m_parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    RectTransform m_rect;
    std::vector<std::unique_ptr<Component>> m_components;
    struct Retired {
        unsigned long long frame;
        std::unique_ptr<Component> component;
    };
    std::vector<Retired> m_retired;  // removed components, freed on a later frame
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
    Graphic* m_graphic = nullptr;
    Image* m_image = nullptr;
    Text* m_text = nullptr;
    Canvas* m_canvas = nullptr;
    CanvasGroup* m_group = nullptr;
    Shadow* m_shadow = nullptr;
    PointerTarget* m_pointer_target = nullptr;
    RectMask* m_mask = nullptr;
    WorldBox m_world;
    Placement m_placement;
    bool m_z_turn_set = false;
    float m_z_turn = 0;
    Quaternion m_z_turn_rotation;
};

}  // namespace gw
