// Base of every behaviour class. The scene calls the hooks:
//   awake()       once, when the object is first active in the scene (all
//                 objects at scene start, in scene order, before any start)
//   on_enable()   each time the object becomes shown (after awake)
//   start()       once, before the object's first update
//   update()      every frame while shown and enabled
//   on_gui()      every on-screen text pass
//   on_disable()  each time it is hidden; its routines stop then
//   on_destroy()  when destroyed
// plus contact and pause hooks. A class that declares no update() or
// on_gui() of its own (nor does a class between it and this one) is left
// out of that pass: the frame does not call the empty base hook.
// Behaviours also start routines and tasks
// and make delayed calls by name through a table of their own. An
// exception out of any hook is caught by the scene and logged (FaultLog).
#pragma once
#include <functional>
#include <cstdint>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "platform/component.hpp"
#include "platform/routine.hpp"

namespace gw {

class Behaviour : public Component {
public:
    virtual void awake() {}
    virtual void start() {}
    virtual void on_enable() {}
    virtual void on_disable() {}
    virtual void update() {}
    virtual void on_gui() {}
    virtual void on_destroy() {}
    virtual void on_application_pause(bool /*paused*/) {}
    virtual void on_trigger_enter(SceneObject& /*other*/) {}
    virtual void on_collision_enter(SceneObject& /*other*/) {}

    // The class name used in log lines about this behaviour.
    virtual const char* class_name() const { return "Behaviour"; }
    // "class on path/of/object": names it in log lines.
    std::string source_name() const;

    bool enabled() const { return m_enabled; }
    void set_enabled(bool on);
    bool is_active_and_enabled() const;

    // Starts a routine owned by this behaviour; its first step runs now. On a
    // hidden object nothing runs and a line is logged.
    void start_routine(Routine routine);
    void stop_all_routines();
    // Starts a task on this behaviour's behalf: unlike a routine it runs on
    // while the object is hidden, and stops once this behaviour is gone.
    void start_task(Routine task);

    // Delayed call by name: runs the handler registered under `name` after
    // `seconds` of game time. An unknown name is logged and ignored.
    void invoke(const std::string& name, double seconds);
    void cancel_invoke(const std::string& name = "");
    bool is_invoking(const std::string& name) const;
    // Runs a registered handler now (animation events use this); false if unknown.
    bool call(const std::string& name);
    bool has_handler(const std::string& name) const { return m_handlers.count(name) != 0; }

protected:
    void register_handler(const std::string& name, std::function<void()> fn) { m_handlers[name] = std::move(fn); }

    // The frame hooks a class declares, as SceneObject::add_component finds them.
    enum FrameHook : uint8_t { k_update = 1, k_on_gui = 2 };
    template <class T>
    static constexpr uint8_t frame_hooks_of() {
        // Inherited unchanged, &T::update is still a member of Behaviour.
        return (std::is_same_v<decltype(&T::update), void (Behaviour::*)()> ? 0 : k_update) |
               (std::is_same_v<decltype(&T::on_gui), void (Behaviour::*)()> ? 0 : k_on_gui);
    }

private:
    friend class Scene;
    friend class SceneObject;  // destroy_component runs the hooks
    uint8_t m_frame_hooks = k_update | k_on_gui;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enable_called = false;  // on_enable ran and on_disable has not since
    unsigned long long m_order = 0;  // creation order in the scene, from 1
    std::unordered_map<std::string, std::function<void()>> m_handlers;
};

}  // namespace gw
