#include "platform/scene_object.hpp"

#include <algorithm>

#include "platform/behaviour.hpp"
#include "platform/scene.hpp"

namespace gw {

SceneObject::SceneObject(Scene& scene, std::string name) : m_scene(scene), m_name(std::move(name)) {}
SceneObject::~SceneObject() = default;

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

void SceneObject::attach(std::unique_ptr<Component> c) {
    c->m_object = this;
    m_components.push_back(std::move(c));
}

void SceneObject::behaviour_added(Behaviour& b) { m_scene.behaviour_added(b); }

}  // namespace gw
