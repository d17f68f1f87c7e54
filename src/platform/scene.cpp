#include "platform/scene.hpp"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "platform/animation.hpp"
#include "platform/behaviour.hpp"
#include "platform/camera.hpp"
#include "platform/canvas.hpp"
#include "platform/canvas_group.hpp"
#include "platform/graphic.hpp"
#include "platform/image.hpp"
#include "platform/input_field.hpp"
#include "platform/log.hpp"
#include "platform/pointer_target.hpp"
#include "platform/rect_mask.hpp"
#include "platform/renderer.hpp"
#include "platform/shadow.hpp"
#include "platform/text.hpp"
#include "platform/video_player.hpp"

namespace gw {

namespace {
constexpr float kCanvasW = 1920, kCanvasH = 1080;

// A placement frame: where a local origin sits on screen and the linear
// map from local units (y up) to screen pixels (y down).
struct Frame {
    Vec2 origin;
    Vec2 col_x, col_y;  // images of the local unit x and y axes
    Vec2 map(Vec2 v) const { return {origin.x + col_x.x * v.x + col_y.x * v.y, origin.y + col_x.y * v.x + col_y.y * v.y}; }
    Vec2 linear(Vec2 v) const { return {col_x.x * v.x + col_y.x * v.y, col_x.y * v.x + col_y.y * v.y}; }
};

// Inlined: called out of line, its vector arguments go through the stack
// and stall on store forwarding, which cost a quarter of the layout.
[[gnu::always_inline]] inline Vec3 rotate(const Quaternion& q, Vec3 v) {
    const Vec3 u{q.x, q.y, q.z};
    auto cross = [](Vec3 a, Vec3 b) { return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; };
    const Vec3 t = cross(u, v) * 2.f;
    return v + t * q.w + cross(u, t);
}

Rect intersect(const Rect& a, const Rect& b) {
    if (a.w <= 0) return b;
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

Rect bounds(const WorldBox& b) {
    const float hw = std::abs(b.axis_x.x) + std::abs(b.axis_y.x);
    const float hh = std::abs(b.axis_x.y) + std::abs(b.axis_y.y);
    return {b.centre.x - hw, b.centre.y - hh, 2 * hw, 2 * hh};
}

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Drawables come out of collect in scene order; only canvases with an order
// of their own make the (allocating) stable sort necessary.
template <class List>
void sort_by_layer(List& list) {
    auto by_layer = [](const auto& a, const auto& b) { return a.sorting < b.sorting; };
    if (!std::is_sorted(list.begin(), list.end(), by_layer)) std::stable_sort(list.begin(), list.end(), by_layer);
}

// A turn of `degrees` counterclockwise with y up, as angle_degrees gives
// it: clockwise on screen, from -180 to 180.
float screen_turn(float degrees) {
    const float r = -fmod_360(degrees);
    if (r > 180) return r - 360;
    if (r < -180) return r + 360;
    return r;
}

// Places one object in its parent's frame: sets its world box and returns
// the frame its children are placed in, with its size.
Frame place(SceneObject& o, const Frame& parent, Vec2 parent_size, Vec2 parent_pivot, Vec2& size) {
    const RectTransform& rt = o.rect();
    const Vec2 pmin{-parent_pivot.x * parent_size.x, -parent_pivot.y * parent_size.y};
    const Vec2 amin{pmin.x + rt.anchor_min.x * parent_size.x, pmin.y + rt.anchor_min.y * parent_size.y};
    const Vec2 amax{pmin.x + rt.anchor_max.x * parent_size.x, pmin.y + rt.anchor_max.y * parent_size.y};
    size = {amax.x - amin.x + rt.size.x, amax.y - amin.y + rt.size.y};
    const Vec2 pivot_at{amin.x + (amax.x - amin.x) * rt.pivot.x + rt.local_position.x,
                        amin.y + (amax.y - amin.y) * rt.pivot.y + rt.local_position.y};
    // Most widgets are not turned: their axes are just the scale.
    const Quaternion& q = rt.local_rotation;
    const bool turned = q.x != 0 || q.y != 0 || q.z != 0;
    const Vec3 ax = turned ? rotate(q, {rt.local_scale.x, 0, 0}) : Vec3{rt.local_scale.x, 0, 0};
    const Vec3 ay = turned ? rotate(q, {0, rt.local_scale.y, 0}) : Vec3{0, rt.local_scale.y, 0};
    Frame f;
    f.origin = parent.map(pivot_at);
    f.col_x = parent.linear({ax.x, ax.y});
    f.col_y = parent.linear({ay.x, ay.y});
    WorldBox& box = o.world_box_for_layout();
    box.centre = f.map({(0.5f - rt.pivot.x) * size.x, (0.5f - rt.pivot.y) * size.y});
    box.axis_x = f.linear({size.x / 2, 0});
    box.axis_y = f.linear({0, -size.y / 2});
    // A turn in degrees inside an unturned, unmirrored frame of even scale
    // is the box's turn on screen, the other way round (y points down):
    // no arc tangent for a spinning piece.
    float degrees;
    if (turned && rt.local_scale.x > 0 && rt.local_scale.y > 0 && parent.col_x.y == 0 && parent.col_y.x == 0 &&
        parent.col_x.x > 0 && parent.col_x.x == -parent.col_y.y && o.z_turn(degrees))
        box.turn = screen_turn(degrees);
    else
        box.turn = box.angle_degrees();
    return f;
}

// Starts loading what the layout and the draw list read of an object.
void fetch_soon(const SceneObject& o) {
    const SceneObject::Placement& p = const_cast<SceneObject&>(o).placement();
    __builtin_prefetch(&o);
    __builtin_prefetch(&o.rect());
    __builtin_prefetch(&p);
    __builtin_prefetch(&p.rect.size);
}

// Whether two rectangles place an object alike: the same bits, compared
// as two runs of floats of a size known here, so the compiler inlines
// them (float by float it cost most of a layout that placed nothing).
constexpr size_t kPlacementRun = offsetof(Transform, local_scale) + sizeof(Vec3) - offsetof(Transform, local_position);
constexpr size_t kRectRun = 4 * sizeof(Vec2);  // anchor_min, anchor_max, pivot, size
static_assert(sizeof(RectTransform) == sizeof(Transform) + kRectRun, "a rectangle's own fields lie in one run");
bool same_placement(const RectTransform& a, const RectTransform& b) {
    return std::memcmp(&a.local_position, &b.local_position, kPlacementRun) == 0 &&
           std::memcmp(&a.anchor_min, &b.anchor_min, kRectRun) == 0;
}

// Places o again only when its rectangle changed or its parent's frame
// moved (a new parent version), then its shown children. A placed object
// whose children's frame came out the same keeps its version, so a
// rectangle written with the values it had moves nothing below it.
void layout_object(SceneObject& o, const Frame& parent, Vec2 parent_size, Vec2 parent_pivot,
                   unsigned long long parent_version, unsigned long long& versions) {
    SceneObject::Placement& p = o.placement();
    const RectTransform& rt = o.rect();
    if (p.parent_version != parent_version || !same_placement(p.rect, rt)) {
        Vec2 size;
        const Frame f = place(o, parent, parent_size, parent_pivot, size);
        if (p.parent_version == ~0ull || f.origin != p.origin || f.col_x != p.col_x || f.col_y != p.col_y ||
            size != p.size || rt.pivot != p.rect.pivot)
            p.version = ++versions;
        p.parent_version = parent_version;
        p.rect = rt;
        p.origin = f.origin;
        p.col_x = f.col_x;
        p.col_y = f.col_y;
        p.size = size;
    }
    const size_t n = o.child_count();
    if (!n) return;
    // The children lie apart on the heap: asking for all of them at once
    // overlaps their fetches, which the walk would otherwise wait on one
    // by one.
    for (size_t i = 0; i < n; ++i) fetch_soon(o.child(i));
    Frame f;
    f.origin = p.origin;
    f.col_x = p.col_x;
    f.col_y = p.col_y;
    for (size_t i = 0; i < n; ++i) {
        SceneObject& c = o.child(i);
        if (c.active_self()) layout_object(c, f, p.size, rt.pivot, p.version, versions);
    }
}
}  // namespace

Scene::Scene(Services services) : m_services(m_null_services.complete(services)) {}

Scene::~Scene() {
    m_scheduler.stop_owned_by(nullptr);
    for (Behaviour* b : m_behaviours)
        if (b && b->m_awoken) {
            m_scheduler.stop_owned_by(b);
            call_hook(*b, &Behaviour::on_destroy, "on_destroy");
        }
    m_behaviours.clear();
    m_live.clear();
    m_animations.clear();
    m_roots.clear();
}

SceneObject& Scene::create(std::string name, SceneObject* parent) {
    auto owned = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& o = *owned;
    o.m_parent = parent;
    o.m_active_in_hierarchy = !parent || parent->m_active_in_hierarchy;
    if (parent)
        parent->m_children.push_back(std::move(owned));
    else
        m_roots.push_back(std::move(owned));
    return o;
}

SceneObject* Scene::find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (auto& r : m_roots)
        if (r->name() == first)
            return slash == std::string_view::npos ? r.get() : r->find(path.substr(slash + 1));
    return nullptr;
}

SceneObject* Scene::find_with_tag(std::string_view tag) const {
    SceneObject* found = nullptr;
    for_each_object([&](SceneObject& o) {
        if (!found && o.tag() == tag) found = &o;
    });
    return found;
}

void Scene::for_each_object(const std::function<void(SceneObject&)>& fn) const {
    std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
        fn(o);
        for (size_t i = 0; i < o.child_count(); ++i) walk(o.child(i));
    };
    for (size_t i = 0; i < m_roots.size(); ++i) walk(*m_roots[i]);
}

void Scene::start() {
    if (m_started) return;
    m_started = true;
    // Awake and on_enable in scene order; objects and behaviours added
    // meanwhile are handled as they are added.
    std::vector<SceneObject*> order;
    for_each_object([&](SceneObject& o) {
        if (o.active_in_hierarchy()) order.push_back(&o);
    });
    for (SceneObject* o : order) {
        std::vector<Behaviour*> list;
        for (auto& c : o->components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) list.push_back(b);
        for (Behaviour* b : list)
            if (o->active_in_hierarchy()) activate_behaviour(*b);
    }
}

void Scene::behaviour_added(Behaviour& b, uint8_t frame_hooks) {
    b.m_order = ++m_behaviours_made;
    b.m_frame_hooks = frame_hooks;
    m_behaviours.push_back(&b);
    if (m_started && b.object().active_in_hierarchy()) activate_behaviour(b);
}

void Scene::call_hook(Behaviour& b, void (Behaviour::*hook)(), const char* name) {
    m_faults.run([&] { (b.*hook)(); }, [&] { return std::string(name) + " of " + b.source_name(); });
}

void Scene::activate_behaviour(Behaviour& b) {
    if (!b.m_awoken) {
        b.m_awoken = true;
        call_hook(b, &Behaviour::awake, "awake");
    }
    if (!b.m_enabled || !b.object().active_in_hierarchy()) return;
    if (!b.m_enable_called) {
        set_enable_called(b, true);
        call_hook(b, &Behaviour::on_enable, "on_enable");
    }
    if (!b.m_started && std::find(m_pending_start.begin(), m_pending_start.end(), &b) == m_pending_start.end())
        m_pending_start.push_back(&b);
}

void Scene::set_enable_called(Behaviour& b, bool called) {
    b.m_enable_called = called;
    const auto at = std::lower_bound(m_live.begin(), m_live.end(), b.m_order,
                                     [](const Live& x, unsigned long long order) { return x.order < order; });
    const bool listed = at != m_live.end() && at->behaviour == &b;
    if (called == listed) return;
    if (called)
        m_live.insert(at, {b.m_order, &b, b.m_frame_hooks});
    else
        m_live.erase(at);
    ++m_live_changes;
}

void Scene::run_live(void (Behaviour::*hook)(), uint8_t hook_bit, const char* name, unsigned long long created_before) {
    // By creation order: a hook may make others live or not, and then the
    // pass finds its place again after the last one it ran; each is looked
    // at as its turn comes.
    unsigned long long after = 0, seen = m_live_changes;
    for (size_t i = 0;; ++i) {
        if (seen != m_live_changes) {
            seen = m_live_changes;
            i = size_t(std::upper_bound(m_live.begin(), m_live.end(), after,
                                        [](unsigned long long order, const Live& x) { return order < x.order; }) -
                       m_live.begin());
        }
        if (i >= m_live.size() || m_live[i].order >= created_before) return;
        after = m_live[i].order;
        if (!(m_live[i].frame_hooks & hook_bit)) continue;
        Behaviour* b = m_live[i].behaviour;
        if (b->m_started && b->m_enabled && b->object().active_in_hierarchy()) call_hook(*b, hook, name);
    }
}

void Scene::deactivate_behaviour(Behaviour& b) {
    if (b.m_enable_called) {
        set_enable_called(b, false);
        call_hook(b, &Behaviour::on_disable, "on_disable");
    }
    m_scheduler.stop_owned_by(&b);
}

void Scene::object_activation_changed(SceneObject& object) {
    std::function<void(SceneObject&, bool)> propagate = [&](SceneObject& o, bool parent_active) {
        const bool now = parent_active && o.m_active_self;
        if (now == o.m_active_in_hierarchy) {
            // A behaviour enabled again on an object that stayed shown.
            if (now && m_started)
                for (size_t i = 0; i < o.m_components.size(); ++i)
                    if (auto* b = dynamic_cast<Behaviour*>(o.m_components[i].get()); b && b->m_enabled && !b->m_enable_called)
                        activate_behaviour(*b);
            return;
        }
        o.m_active_in_hierarchy = now;
        if (m_started)
            for (size_t i = 0; i < o.m_components.size(); ++i)
                if (auto* b = dynamic_cast<Behaviour*>(o.m_components[i].get()))
                    now ? activate_behaviour(*b) : deactivate_behaviour(*b);
        for (size_t i = 0; i < o.m_children.size(); ++i) propagate(*o.m_children[i], now);
    };
    propagate(object, !object.m_parent || object.m_parent->m_active_in_hierarchy);
    if (InputField* f = m_input.focused_field(); f && !f->object().active_in_hierarchy()) m_input.set_focus(nullptr);
}

void Scene::frame(double step_seconds) {
    if (!m_started) start();
    if (m_layout_stale) layout();
    m_in_frame = true;
    // 1. time
    m_time.unscaled_delta_time = float(step_seconds);
    m_time.delta_time = float(step_seconds * m_time.time_scale);
    m_time.unscaled_time += step_seconds;
    m_time.time += step_seconds * m_time.time_scale;
    ++m_time.frame_count;
    // 2. input
    apply_input();
    // 3. physics
    if (m_physics_step) m_faults.run([&] { m_physics_step(m_time.delta_time); }, [] { return std::string("the physics step"); });
    // 4. start
    run_pending_starts();
    // 5. update, of the behaviours there were when it began
    run_live(&Behaviour::update, Behaviour::k_update, "update", m_behaviours_made + 1);
    // 6. animations
    // Its events are guarded one by one; this catches a clip's pose.
    for (size_t i = 0; i < m_animations.size(); ++i)
        if (Animation* a = m_animations[i])
            m_faults.run([&] { a->advance(m_time.delta_time); }, [&] { return "the animation on " + a->object().path(); });
    std::erase(m_animations, nullptr);
    // 7. routines, tasks, delayed calls
    m_scheduler.tick();
    // 8. dispatcher
    m_dispatcher.run_pending();
    // 9. removals
    remove_destroyed();
    if (m_behaviour_holes) {
        std::erase(m_behaviours, nullptr);
        m_behaviour_holes = false;
    }
    // 10. on_gui
    m_gui.begin_pass();
    run_live(&Behaviour::on_gui, Behaviour::k_on_gui, "on_gui", ~0ull);
    // 11. layout, when next needed (rendering is the back end's, through render_camera)
    m_layout_stale = true;
    m_in_frame = false;
}

void Scene::run_pending_starts() {
    auto pending = std::move(m_pending_start);
    m_pending_start.clear();
    for (Behaviour* b : pending) {
        if (!b || b->m_started) continue;
        if (!b->m_enabled || !b->object().active_in_hierarchy()) continue;  // starts when shown again
        b->m_started = true;
        call_hook(*b, &Behaviour::start, "start");
    }
}

void Scene::apply_input() {
    Input::Batch batch = m_input.begin_frame();
    for (auto [key, down] : batch.keys) m_input.apply_key(key, down);
    if (InputField* f = m_input.focused_field()) {
        m_input.give_keys_to_field();
        m_faults.run(
            [&] {
                if (m_input.raw_key_down(Key::Backspace)) f->backspace();
                if (m_input.raw_key_down(Key::Enter) || m_input.raw_key_down(Key::Escape)) f->end_edit();
            },
            [&] { return "the keys of the text field " + f->object().path(); });
    }
    if (!batch.pointer.empty()) layout();
    for (const PointerEvent& e : batch.pointer) {
        // The pointer event with the target it reached, should a handler fail.
        PointerTarget* reached = nullptr;
        m_faults.run([&] { apply_pointer(e, reached); }, [&] { return pointer_source(e, reached); });
        // A handler may have changed the scene; later events need a fresh layout.
        layout();
    }
    if (InputField* f = m_input.focused_field())
        m_faults.run([&] { for (const std::string& t : batch.text) f->insert(t); },
                     [&] { return "typing into the text field " + f->object().path(); });
    // Esc goes to the topmost open screen; not while a text field has the keys.
    if (m_input.key_down(Key::Escape)) m_escapes.close_top();
}

std::string Scene::pointer_source(const PointerEvent& e, PointerTarget* reached) {
    static const char* const kinds[] = {"press", "drag", "release", "wheel"};
    std::string source = std::string("the pointer ") + kinds[int(e.type)];
    // Every pointer target is a component; its path says which widget it was.
    if (auto* c = dynamic_cast<Component*>(reached)) source += " on " + c->object().path();
    return source;
}

void Scene::apply_pointer(const PointerEvent& e, PointerTarget*& reached) {
    m_input.set_pointer(e.position);
    PointerTarget* under = target_at(e.position);
    if (m_hovered != under) {
        if (m_hovered) m_hovered->hovered = false;
        m_hovered = under;
        if (m_hovered) m_hovered->hovered = true;
    }
    switch (e.type) {
        case PointerEvent::Type::Down: {
            InputField* focus = m_input.focused_field();
            if (focus && static_cast<PointerTarget*>(focus) != under) focus->end_edit();
            m_pressed = under;
            if (under) {
                under->pressed = true;
                reached = under;
                under->pointer_down(e.position);
            }
            break;
        }
        case PointerEvent::Type::Move:
            reached = m_pressed;
            if (m_pressed) m_pressed->pointer_drag(e.position);
            break;
        case PointerEvent::Type::Up:
            if (m_pressed) {
                PointerTarget* pressed = m_pressed;
                m_pressed = nullptr;
                pressed->pressed = false;
                reached = pressed;
                pressed->pointer_up(e.position);
                if (pressed == under) pressed->click();
            }
            break;
        case PointerEvent::Type::Wheel:
            m_input.add_wheel(e.wheel);
            // The wheel goes to what lies under the pointer and up its
            // parents until something scrolls (a list behind its buttons).
            for (SceneObject* o = hit_object_at(e.position); o; o = o->parent())
                if (PointerTarget* t = o->pointer_target(); t && t->interactable() && (reached = t)->scroll(e.wheel)) break;
            break;
    }
}

void Scene::queue_destroy(SceneObject& object) {
    object.m_destroying = true;
    m_destroy_queue.push_back(&object);
}

void Scene::remove_destroyed() {
    while (!m_destroy_queue.empty()) {
        auto queue = std::move(m_destroy_queue);
        m_destroy_queue.clear();
        // An object whose ancestor also goes is removed with the ancestor.
        std::vector<SceneObject*> tops;
        for (SceneObject* o : queue) {
            bool covered = false;
            for (SceneObject* p = o->parent(); p; p = p->parent())
                if (p->m_destroying) covered = true;
            if (!covered && std::find(tops.begin(), tops.end(), o) == tops.end()) tops.push_back(o);
        }
        for (SceneObject* o : tops) destroy_now(*o);
    }
}

void Scene::destroy_now(SceneObject& object) {
    std::function<void(SceneObject&)> retire = [&](SceneObject& o) {
        for (auto& c : o.m_components) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                if (b->m_enable_called) {
                    set_enable_called(*b, false);
                    call_hook(*b, &Behaviour::on_disable, "on_disable");
                }
                if (b->m_awoken) call_hook(*b, &Behaviour::on_destroy, "on_destroy");
                m_scheduler.stop_owned_by(b);
                m_scheduler.cancel_invoke(b, "");
                std::replace(m_behaviours.begin(), m_behaviours.end(), b, static_cast<Behaviour*>(nullptr));
                std::replace(m_pending_start.begin(), m_pending_start.end(), b, static_cast<Behaviour*>(nullptr));
            }
        }
        if (o.pointer_target()) {
            if (m_pressed == o.pointer_target()) m_pressed = nullptr;
            if (m_hovered == o.pointer_target()) m_hovered = nullptr;
            if (m_input.focused_field() && &m_input.focused_field()->object() == &o) m_input.set_focus(nullptr);
        }
        for (size_t i = 0; i < o.m_children.size(); ++i) retire(*o.m_children[i]);
    };
    retire(object);
    // A hook above may have queued a part of this tree; it goes now, so the
    // queue must not keep a pointer to it.
    std::erase_if(m_destroy_queue, [&](SceneObject* queued) {
        for (SceneObject* p = queued; p; p = p->parent())
            if (p == &object) return true;
        return false;
    });
    auto& owner = object.m_parent ? object.m_parent->m_children : m_roots;
    std::erase_if(owner, [&](auto& c) { return c.get() == &object; });
    std::erase(m_behaviours, nullptr);
    std::erase(m_pending_start, nullptr);
}

void Scene::unregister_animation(Animation* a) { std::replace(m_animations.begin(), m_animations.end(), a, static_cast<Animation*>(nullptr)); }

void Scene::application_pause(bool paused) {
    for (size_t i = 0; i < m_behaviours.size(); ++i)
        if (Behaviour* b = m_behaviours[i]; b && b->m_awoken)
            m_faults.run([&] { b->on_application_pause(paused); },
                         [&] { return "on_application_pause of " + b->source_name(); });
}

void Scene::layout() {
    m_layout_stale = false;
    Frame root;
    root.origin = {kCanvasW / 2, kCanvasH / 2};
    root.col_x = {1, 0};
    root.col_y = {0, -1};
    // The canvas itself is version 0 and never moves.
    for (auto& r : m_roots)
        if (r->active_self()) layout_object(*r, root, {kCanvasW, kCanvasH}, {0.5f, 0.5f}, 0, m_layout_versions);
}

void Scene::collect(SceneObject& o, int sorting, float alpha, const Rect& clip, bool blocks, bool interactable) {
    // Adds one object under the state it inherits and updates that state for its children.
    const auto add = [this](SceneObject& x, int& layer, float& opacity, const Rect& area, bool& catching, bool& usable) {
        if (x.canvas()) layer = x.canvas()->sorting_order;
        if (CanvasGroup* g = x.canvas_group()) {
            opacity *= g->alpha;
            catching = catching && g->blocks_raycasts;
            usable = usable && g->interactable;
        }
        if (x.graphic() || x.pointer_target()) {
            const bool catches = catching && ((x.graphic() && x.graphic()->raycast_target) || x.pointer_target());
            m_drawables.push_back({&x, layer, opacity, area, catches, usable, m_drawables.size()});
        }
    };
    add(o, sorting, alpha, clip, blocks, interactable);
    if (o.m_children.empty()) return;
    const Rect child_clip = o.mask() ? intersect(clip, bounds(o.m_world)) : clip;
    for (const auto& c : o.m_children) {
        if (!c->active_self()) continue;
        if (!c->m_children.empty()) {
            collect(*c, sorting, alpha, child_clip, blocks, interactable);
            continue;
        }
        // Leaves, most widgets, are added here without a call of their own.
        int layer = sorting;
        float opacity = alpha;
        bool catching = blocks, usable = interactable;
        add(*c, layer, opacity, child_clip, catching, usable);
    }
}

SceneObject* Scene::hit_object_at(Vec2 position) {
    if (m_layout_stale) layout();
    m_drawables.clear();
    for (auto& r : m_roots)
        if (r->active_self()) collect(*r, 0, 1, {}, true, true);
    sort_by_layer(m_drawables);
    for (auto it = m_drawables.rbegin(); it != m_drawables.rend(); ++it) {
        if (!it->catches) continue;
        if (it->clip.w > 0 && !it->clip.contains(position)) continue;
        if (it->object->m_world.contains(position)) return it->object;
    }
    return nullptr;
}

PointerTarget* Scene::target_at(Vec2 position) {
    SceneObject* hit = hit_object_at(position);
    // The click goes to the nearest object, from the hit one upward, that
    // reacts to the pointer; if that one is not interactable, nothing gets it.
    for (SceneObject* o = hit; o; o = o->parent()) {
        if (PointerTarget* t = o->pointer_target()) {
            bool group_ok = true;
            for (SceneObject* p = o; p; p = p->parent())
                if (p->canvas_group() && !p->canvas_group()->interactable) group_ok = false;
            return t->interactable() && group_ok ? t : nullptr;
        }
    }
    return nullptr;
}

Camera* Scene::main_camera() const {
    SceneObject* o = find_with_tag("MainCamera");
    return o ? o->get_component<Camera>() : nullptr;
}

void Scene::build_draw_list(DrawList& out, float screen_w, float screen_h) {
    out.reset();
    out.width = kCanvasW;
    out.height = kCanvasH;
    if (m_layout_stale) layout();
    m_drawables.clear();
    for (auto& r : m_roots)
        if (r->active_self()) collect(*r, 0, 1, {}, true, true);
    sort_by_layer(m_drawables);
    for (const Drawable& d : m_drawables) {
        Graphic* g = d.object->graphic();
        if (!g || d.alpha <= 0) continue;
        Color c = g->color();
        Image* image = d.object->image();
        Text* text = d.object->text();
        // A picture not made yet, and without a stand-in, is asked for and
        // left out until it comes.
        if (image && !image->texture && image->sprite && !image->sprite->bitmap && image->sprite->pending) {
            want_picture(image->sprite);
            continue;
        }
        // A shown picture is kept wanted even while it is see-through.
        if (image && !image->texture && image->sprite && image->sprite->bitmap) want_picture(image->sprite);
        if (PointerTarget* t = d.object->pointer_target()) c = multiply(c, t->tint());
        c.a *= d.alpha;
        // What is not seen is left out before its geometry is worked out.
        if (c.a <= 0) continue;
        const WorldBox& box = d.object->m_world;
        // Made where it stays: built aside and copied in, its fields written
        // one by one were read back whole before they had landed.
        const Shadow* s = d.object->shadow();
        const bool shadowed = s && s->enabled;
        if (shadowed) out.items.emplace_back();  // under the item
        DrawItem& item = out.items.emplace_back();
        item.centre = box.centre;
        item.size = {box.width(), box.height()};
        item.angle = box.turn;
        item.flip_x = box.flipped();
        item.clip = d.clip;
        if (text) {
            item.kind = DrawItem::Kind::Text;
            item.text = &text->block;
        } else if (image) {
            item.fill = image->fill_amount;
            if (image->texture) {
                item.kind = DrawItem::Kind::Texture;
                item.texture = image->texture;
            } else if (image->sprite && image->sprite->bitmap) {
                item.kind = DrawItem::Kind::Bitmap;
                item.bitmap = image->sprite->bitmap.get();
            }
            if (image->preserve_aspect && image->sprite && image->sprite->height() > 0) {
                const float aspect = float(image->sprite->width()) / float(image->sprite->height());
                if (item.size.x / item.size.y > aspect)
                    item.size.x = item.size.y * aspect;
                else
                    item.size.y = item.size.x / aspect;
            }
        }
        if (shadowed) {
            DrawItem& shadow = out.items[out.items.size() - 2];
            shadow = item;
            shadow.centre = {item.centre.x + s->effect_distance.x, item.centre.y - s->effect_distance.y};
            shadow.color = s->effect_color;
            shadow.color.a *= c.a;
        }
        // A tint can only darken what it multiplies; what goes above 1 (a
        // hover highlight) is drawn as light added over the item
        // (not over its shadow).
        const Color above{std::max(0.f, c.r - 1), std::max(0.f, c.g - 1), std::max(0.f, c.b - 1), c.a};
        if (above.r > 0 || above.g > 0 || above.b > 0) {
            item.glow = above;
            c = {std::min(c.r, 1.f), std::min(c.g, 1.f), std::min(c.b, 1.f), c.a};
        }
        item.color = c;
    }
    m_gui.append_to(out, screen_w, screen_h);
}

void Scene::render_camera(Camera& camera) {
    if (!m_renderer) return;
    for (VideoPlayer* v : m_videos) v->draw_frame(*m_renderer);
    layout();
    build_draw_list(m_draw_list, float(camera.pixel_width()), float(camera.pixel_height()));
    m_draw_list.clear = camera.background;
    m_draw_list.bars = camera.bars;
    m_renderer->render(m_draw_list, camera.target_texture);
}

}  // namespace gw
