// Shows and hides the frame-time readout on F3 (not while typing). The
// choice is kept in the preferences, so the readout comes back as it was
// left; a first start has it hidden.
#pragma once
#include "platform/behaviour.hpp"

namespace gw {

class SceneObject;

class FrameTimeToggle : public Behaviour {
public:
    static constexpr const char* kPreference = "ShowFrameTime";

    SceneObject* readout = nullptr;  // shown or hidden as a whole

    void start() override;
    void update() override;
    const char* class_name() const override { return "FrameTimeToggle"; }
};

}  // namespace gw
