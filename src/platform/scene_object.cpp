/*
 * Keeps a scene object's place in the tree, its components and its shown state in step while game
 * code changes them. Objects own their children and components through unique_ptr and the scene
 * owns the roots, so moving an object hands that pointer from one list to another. Changes of
 * visibility are passed to the scene, which drives the behaviours' lifecycle. A whole object is
 * only queued for removal, while a single component leaves at once and its memory is parked in
 * m_retired.
 */
#include "platform/scene_object.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "platform/behaviour.hpp"
#include "platform/canvas.hpp"
#include "platform/canvas_group.hpp"
#include "platform/graphic.hpp"
#include "platform/image.hpp"
#include "platform/input_field.hpp"
#include "platform/pointer_target.hpp"
#include "platform/rect_mask.hpp"
#include "platform/scene.hpp"
#include "platform/shadow.hpp"
#include "platform/text.hpp"

namespace gw {

SceneObject::SceneObject(Scene& scene, std::string name) : m_scene(scene), m_name(std::move(name)) {
    // The rectangle points back at its object; objects cannot be copied or moved in memory, so the
    // address holds for life.
    m_rect.owner = this;
}
SceneObject::~SceneObject() = default;

// Though const, this may lay out the whole scene first; only the first read after a frame pays for
// it.
const WorldBox& SceneObject::world_box() const {
    if (m_scene.m_layout_stale) m_scene.layout();
    return m_world;
}

// The rotation is built only for new degrees but assigned on every call: 90 set twice computes
// once, yet still replaces a rotation written in between. m_z_turn_set is needed because m_z_turn
// starts at 0, and a first call with 0 would otherwise look like a repeat.
void SceneObject::set_z_turn(float degrees) {
    // Compared as bits: -0 turns by a quaternion of its own.
    if (!m_z_turn_set || std::bit_cast<uint32_t>(degrees) != std::bit_cast<uint32_t>(m_z_turn)) {
        m_z_turn_set = true;
        m_z_turn = degrees;
        m_z_turn_rotation = Quaternion::around_z(degrees);
    }
    m_rect.local_rotation = m_z_turn_rotation;
}

bool SceneObject::z_turn(float& degrees) const {
    // Once local_rotation was written directly, the stored degrees no longer describe it; the
    // output is then left untouched.
    if (!m_z_turn_set || !(m_rect.local_rotation == m_z_turn_rotation)) return false;
    degrees = m_z_turn;
    return true;
}

void SceneObject::set_active(bool active) {
    if (m_active_self == active) return;
    m_active_self = active;
    if (m_parent && !m_parent->m_active_in_hierarchy) return;  // still hidden by an ancestor
    m_scene.object_activation_changed(*this);
}

size_t SceneObject::sibling_index() const {
    if (!m_parent) {
        for (size_t i = 0; i < m_scene.root_count(); ++i)
            if (&m_scene.root(i) == this) return i;
        return 0;
    }
    for (size_t i = 0; i < m_parent->m_children.size(); ++i)
        if (m_parent->m_children[i].get() == this) return i;
    return 0;
}

// The index is the final position, counted after the object was taken out: in A B C D, moving A to
// 2 gives B C A D. Too large an index is clamped to the last place, so 9 among four children means
// 3. Roots are not reordered.
void SceneObject::set_sibling_index(size_t index) {
    if (!m_parent) return;
    auto& v = m_parent->m_children;
    const size_t from = sibling_index();
    index = std::min(index, v.size() - 1);
    auto owned = std::move(v[from]);
    v.erase(v.begin() + long(from));
    v.insert(v.begin() + long(index), std::move(owned));
}

void SceneObject::set_as_last_sibling() {
    if (m_parent) set_sibling_index(m_parent->m_children.size() - 1);
}

SceneObject& SceneObject::add_child(std::string name) { return m_scene.create(std::move(name), this); }

// Ownership is taken out of the old list before the slot is erased, or the erase would free this
// object. The scene hears of a change only after the move is complete and only if the effective
// visibility differs. The local rectangle is kept as it is.
void SceneObject::set_parent(SceneObject* parent) {
    if (parent == m_parent) return;
    std::unique_ptr<SceneObject> owned;
    if (m_parent) {
        auto& v = m_parent->m_children;
        auto it = std::find_if(v.begin(), v.end(), [this](auto& c) { return c.get() == this; });
        owned = std::move(*it);
        v.erase(it);
    } else {
        auto& v = m_scene.m_roots;
        auto it = std::find_if(v.begin(), v.end(), [this](auto& c) { return c.get() == this; });
        owned = std::move(*it);
        v.erase(it);
    }
    const bool was_active = m_active_in_hierarchy;
    m_parent = parent;
    if (parent)
        parent->m_children.push_back(std::move(owned));
    else
        m_scene.m_roots.push_back(std::move(owned));
    const bool now_active = m_active_self && (!parent || parent->m_active_in_hierarchy);
    if (now_active != was_active) m_scene.object_activation_changed(*this);
}

// Walks one name per turn: "a/b" looks for a child "a", then for "b" below it. The first match in
// child order wins, hidden objects included. An empty path gives this object itself, and a missing
// name ends the loop with null.
SceneObject* SceneObject::find(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty() && at) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (auto& c : at->m_children)
            if (c->m_name == part) {
                next = c.get();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(at);
}

std::string SceneObject::path() const { return m_parent ? m_parent->path() + "/" + m_name : m_name; }

void SceneObject::destroy() {
    if (!m_destroying) m_scene.queue_destroy(*this);
}

void SceneObject::destroy_component(Component& component) {
    // An object on its way out takes its components with it.
    for (const SceneObject* o = this; o; o = o->m_parent)
        if (o->m_destroying) return;
    auto it = std::find_if(m_components.begin(), m_components.end(), [&](auto& c) { return c.get() == &component; });
    // A component that is not on this object, or was already taken off, is ignored.
    if (it == m_components.end()) return;
    std::unique_ptr<Component> owned = std::move(*it);
    m_components.erase(it);
    // The caches are rebuilt before the hooks below run, so on_disable and on_destroy no longer
    // find the component on its object.
    refresh_caches();
    owned->m_alive.reset();  // off the object now, though its memory waits

    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        m_scene.deactivate_behaviour(*b);
        // A behaviour that never got awake() gets no on_destroy() either.
        if (b->m_awoken) m_scene.call_hook(*b, &Behaviour::on_destroy, "on_destroy");
        // The empty name cancels all delayed calls of this behaviour.
        m_scene.m_scheduler.cancel_invoke(b, "");
        // The slot is nulled, not erased, so the other entries keep their positions; whoever reads
        // these lists has to skip nulls.
        std::replace(m_scene.m_behaviours.begin(), m_scene.m_behaviours.end(), b, static_cast<Behaviour*>(nullptr));
        m_scene.m_behaviour_holes = true;  // closed at the frame's removal point
        std::replace(m_scene.m_pending_start.begin(), m_scene.m_pending_start.end(), b, static_cast<Behaviour*>(nullptr));
    }
    if (auto* t = dynamic_cast<PointerTarget*>(&component)) {
        // The scene and the input hold plain pointers, which would dangle once the memory is
        // freed.
        if (m_scene.m_pressed == t) m_scene.m_pressed = nullptr;
        if (m_scene.m_hovered == t) m_scene.m_hovered = nullptr;
        if (auto* f = dynamic_cast<InputField*>(&component); f && m_scene.m_input.focused_field() == f)
            m_scene.m_input.set_focus(nullptr);
    }

    // Nothing removed on an earlier frame can still be running.
    const unsigned long long now = m_scene.time().frame_count;
    // With now at 12, a component removed on frame 11 is freed here and one removed on 12 stays.
    std::erase_if(m_retired, [now](const Retired& r) { return r.frame < now; });
    m_retired.push_back({now, std::move(owned)});
}

void SceneObject::refresh_caches() {
    m_graphic = nullptr;
    m_image = nullptr;
    m_text = nullptr;
    m_canvas = nullptr;
    m_group = nullptr;
    m_shadow = nullptr;
    m_pointer_target = nullptr;
    m_mask = nullptr;
    // Later components win, as they do when added.
    for (auto& c : m_components) {
        if (auto* x = dynamic_cast<Graphic*>(c.get())) {
            m_graphic = x;
            // A graphic that is neither text nor image clears both pointers, so they never
            // describe an earlier graphic than m_graphic.
            m_text = dynamic_cast<Text*>(x);
            m_image = m_text ? nullptr : dynamic_cast<Image*>(x);
        }
        if (auto* x = dynamic_cast<Canvas*>(c.get())) m_canvas = x;
        if (auto* x = dynamic_cast<CanvasGroup*>(c.get())) m_group = x;
        if (auto* x = dynamic_cast<Shadow*>(c.get())) m_shadow = x;
        if (auto* x = dynamic_cast<PointerTarget*>(c.get())) m_pointer_target = x;
        if (auto* x = dynamic_cast<RectMask*>(c.get())) m_mask = x;
    }
}

void SceneObject::attach(std::unique_ptr<Component> c) {
    // The back pointer must be set before add_component reports a behaviour to the scene.
    c->m_object = this;
    m_components.push_back(std::move(c));
}

// Lives here because the add_component template sees Scene only as a forward declaration.
void SceneObject::behaviour_added(Behaviour& b, uint8_t frame_hooks) { m_scene.behaviour_added(b, frame_hooks); }

}  // namespace gw
