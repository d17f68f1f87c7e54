// On each of the runner's barriers: at the left edge's trigger the barrier
// leaves the play area and goes back to the pool.
#pragma once
#include "platform/behaviour.hpp"

namespace gw {

class barObj : public Behaviour {
public:
    const char* class_name() const override { return "barObj"; }
    void on_trigger_enter(SceneObject& other) override;

    // A barrier is in use while it is shown; a hidden one has no body in
    // the world, so nothing runs into it.
    static void set_in_use(SceneObject& barrier, bool on);
};

}  // namespace gw
