/*
 * Runs the enable and disable side of a behaviour and hands its routines, tasks and delayed calls
 * to the scene's scheduler. Delayed and direct calls find their handler by name in the same table,
 * so a handler must be registered before either is used.
 */
#include "platform/behaviour.hpp"

#include "platform/log.hpp"
#include "platform/scene.hpp"

namespace gw {

void Behaviour::set_enabled(bool on) {
    if (m_enabled == on) return;
    m_enabled = on;
    // The new flag is kept even when the scene has not started or the object is hidden; only the
    // hooks are skipped.
    if (!scene().started() || !object().active_in_hierarchy()) return;
    if (on) {
        scene().object_activation_changed(object());
    } else if (m_enable_called) {
        // on_disable runs only to match an earlier enable call, and the mark is cleared first, so
        // it is already down while the hook runs.
        scene().set_enable_called(*this, false);
        scene().call_hook(*this, &Behaviour::on_disable, "on_disable");
    }
}

bool Behaviour::is_active_and_enabled() const { return m_enabled && object().active_in_hierarchy(); }

std::string Behaviour::source_name() const { return std::string(class_name()) + " on " + object().path(); }

void Behaviour::start_routine(Routine routine) {
    // Routines live while their object is shown, so a hidden one runs none.
    if (!object().active_in_hierarchy()) {
        services().log->write(std::string("Routine not started: ") + class_name() + " is on hidden object " +
                              object().name());
        return;
    }
    scene().scheduler().start(std::move(routine), this);
}

void Behaviour::stop_all_routines() { scene().scheduler().stop_owned_by(this); }

// Unlike a routine, a task also starts on a hidden object; it is tied to lifetime() instead.
void Behaviour::start_task(Routine task) {
    scene().scheduler().start_task(std::move(task), lifetime(), "a task of " + source_name());
}

// The name is looked up now, not when the delay ends, so an unknown one is logged at once and
// nothing is scheduled.
void Behaviour::invoke(const std::string& name, double seconds) {
    auto it = m_handlers.find(name);
    if (it == m_handlers.end()) {
        services().log->write(std::string("Invoke: ") + class_name() + " has no method " + name);
        return;
    }
    scene().scheduler().invoke(this, name, it->second, seconds);
}

void Behaviour::cancel_invoke(const std::string& name) { scene().scheduler().cancel_invoke(this, name); }

bool Behaviour::is_invoking(const std::string& name) const { return scene().scheduler().is_invoking(this, name); }

bool Behaviour::call(const std::string& name) {
    auto it = m_handlers.find(name);
    if (it == m_handlers.end()) return false;
    auto fn = it->second;  // the handler may register others
    fn();
    return true;
}

}  // namespace gw
