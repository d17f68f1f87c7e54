// The scene: owns the objects, the clock, the scheduler, input, the
// dispatcher, and runs one frame at a time.
//
// Frame order (Scene::frame), the one order every behaviour can rely on:
//   1. time advances by the step the back end passes (headless: 1/60 s)
//   2. input: key changes, then pointer events (hit-testing on the last
//      layout; clicks fire their handlers), then typed text to the focus,
//      then Esc to the topmost open screen (EscapeStack)
//   3. physics step and contact callbacks (when a physics step is attached)
//   4. start() of behaviours shown since the last frame, in the order shown
//   5. update() of every shown, enabled, started behaviour, creation order
//   6. animations advance and fire their events
//   7. routines and tasks that are due resume; due delayed calls run
//   8. the main-thread dispatcher's queue runs
//   9. destroyed objects are removed (on_destroy), at this one point
//  10. on_gui() of every shown behaviour
//  11. the layout is left to do: it runs once, when first needed (the back
//      end rendering the main camera with render_camera, which first draws
//      every playing video into its render texture; a world box read; at
//      the latest the start of the next frame, before anything changes)
//
// Every call from these steps into game code (hooks, handlers, listeners,
// animation events, routines, tasks, delayed calls, dispatcher actions) is
// guarded: an exception is logged once with its source and the frame goes
// on (FaultLog). Services the scene was given none of are stand-ins
// (NullServices), never null.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dispatcher.hpp"
#include "platform/draw_list.hpp"
#include "platform/escape_stack.hpp"
#include "platform/fault_log.hpp"
#include "platform/gui.hpp"
#include "platform/input.hpp"
#include "platform/null_services.hpp"
#include "platform/scheduler.hpp"
#include "platform/scene_object.hpp"
#include "platform/services.hpp"
#include "platform/time.hpp"

namespace gw {

class Animation;
class Behaviour;
class Camera;
class Renderer;
class VideoPlayer;

class Scene {
public:
    explicit Scene(Services services);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Objects. A null parent makes a root object.
    SceneObject& create(std::string name, SceneObject* parent = nullptr);
    size_t root_count() const { return m_roots.size(); }
    SceneObject& root(size_t i) const { return *m_roots.at(i); }
    SceneObject* find(std::string_view path) const;  // "root/child/grandchild"
    SceneObject* find_with_tag(std::string_view tag) const;
    // Depth-first, parents before children, roots in order.
    void for_each_object(const std::function<void(SceneObject&)>& fn) const;

    // Scene start: awake() then on_enable() of every shown behaviour in
    // scene order; their start() runs at the first frame.
    void start();
    bool started() const { return m_started; }

    // One frame, in the order written at the top of this file.
    void frame(double step_seconds);

    Time& time() { return m_time; }
    const Time& time() const { return m_time; }
    Scheduler& scheduler() { return m_scheduler; }
    Input& input() { return m_input; }
    Dispatcher& dispatcher() { return m_dispatcher; }
    Services& services() { return m_services; }
    Gui& gui() { return m_gui; }
    FaultLog& faults() { return m_faults; }
    EscapeStack& escape_stack() { return m_escapes; }

    // Physics joins here: called at step 3 with the frame's game-time step.
    void set_physics_step(std::function<void(float)> step) { m_physics_step = std::move(step); }

    // Rendering.
    void set_renderer(Renderer* r) { m_renderer = r; }
    Renderer* renderer() const { return m_renderer; }
    Camera* main_camera() const;  // the camera on the object tagged "MainCamera"
    void render_camera(Camera& camera);
    // Computes every shown object's world box; hit-testing and drawing use it.
    void layout();
    // Builds the draw list of the UI (and the on_gui labels) from the layout.
    void build_draw_list(DrawList& out, float screen_w, float screen_h);

    // Input routing, also used by the script runner.
    PointerTarget* target_at(Vec2 position);
    // The object that a press at position lands on (null: nothing catches it).
    SceneObject* hit_object_at(Vec2 position);

    void request_quit() { m_quit = true; }
    bool quit_requested() const { return m_quit; }

    // Notifies every behaviour (the app going to the background and back).
    void application_pause(bool paused);

    // Internal: used by SceneObject and components.
    void object_activation_changed(SceneObject& object);
    void behaviour_added(Behaviour& b, uint8_t frame_hooks);
    void queue_destroy(SceneObject& object);
    void register_animation(Animation* a) { m_animations.push_back(a); }
    void register_video(VideoPlayer* v) { m_videos.push_back(v); }
    void unregister_video(VideoPlayer* v) { std::erase(m_videos, v); }
    void unregister_animation(Animation* a);
    // Runs one of b's hooks under the fault log.
    void call_hook(Behaviour& b, void (Behaviour::*hook)(), const char* name);
    // Between on_enable and on_disable a behaviour is live: the frame's
    // update and on_gui passes look only at the live ones.
    void set_enable_called(Behaviour& b, bool called);

private:
    friend class SceneObject;
    void activate_behaviour(Behaviour& b);
    void deactivate_behaviour(Behaviour& b);
    void apply_input();
    void apply_pointer(const PointerEvent& e, PointerTarget*& reached);
    static std::string pointer_source(const PointerEvent& e, PointerTarget* reached);
    void run_pending_starts();
    void run_live(void (Behaviour::*hook)(), uint8_t hook_bit, const char* name, unsigned long long created_before);
    void remove_destroyed();
    void destroy_now(SceneObject& object);
    void layout_children(SceneObject& parent, const WorldBox& box, float parent_w, float parent_h);
    void collect(SceneObject& o, int sorting, float alpha, const Rect& clip, bool blocks, bool interactable);

    NullServices m_null_services;
    Services m_services;
    FaultLog m_faults{*m_services.log};
    Time m_time;
    Scheduler m_scheduler{m_time, m_faults};
    Input m_input;
    Dispatcher m_dispatcher{m_faults};
    EscapeStack m_escapes{m_faults};
    Gui m_gui;
    std::vector<std::unique_ptr<SceneObject>> m_roots;
    std::vector<Behaviour*> m_behaviours;  // creation order; null once destroyed
    std::vector<Behaviour*> m_pending_start;
    // A live behaviour with what the passes read of it, side by side, so a
    // pass steps over those without its hook without reaching into them.
    struct Live {
        unsigned long long order;
        Behaviour* behaviour;
        uint8_t frame_hooks;
    };
    std::vector<Live> m_live;  // live behaviours, in creation order
    unsigned long long m_behaviours_made = 0;
    unsigned long long m_live_changes = 0;  // how often m_live changed
    std::vector<SceneObject*> m_destroy_queue;
    std::vector<Animation*> m_animations;
    std::vector<VideoPlayer*> m_videos;
    std::function<void(float)> m_physics_step;
    Renderer* m_renderer = nullptr;
    bool m_started = false;
    bool m_quit = false;
    bool m_in_frame = false;
    bool m_behaviour_holes = false;  // removed components left nulls in m_behaviours

    // Hit-testing and drawing share one collected list of drawables.
    struct Drawable {
        SceneObject* object;
        int sorting;
        float alpha;
        Rect clip;
        bool catches;  // catches clicks
        bool interactable;
        size_t order;
    };
    std::vector<Drawable> m_drawables;
    unsigned long long m_layout_versions = 0;  // the last version the layout gave out
    bool m_layout_stale = false;               // a frame ran since the last layout
    DrawList m_draw_list;
    PointerTarget* m_pressed = nullptr;
    PointerTarget* m_hovered = nullptr;
};

}  // namespace gw
