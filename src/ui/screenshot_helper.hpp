// Saves what a camera sees as a PNG named after the local date and time,
// on the T or F12 key (not while typing) or from a control wired to
// MakeScrenshot. A failed write is logged; the camera always ends up
// drawing to the screen again.
#pragma once
#include <string>

#include "platform/behaviour.hpp"

namespace gw {

class Camera;

class ScreenshotHelper : public Behaviour {
public:
    ScreenshotHelper();

    Camera* captureCamera = nullptr;  // found by the "MainCamera" tag when not set
    std::string pathtofolder;         // no trailing slash; created when missing

    void awake() override;
    void update() override;
    const char* class_name() const override { return "ScreenshotHelper"; }

    void MakeScrenshot();

private:
    void report_failure(const std::string& file, const std::string& why);
};

}  // namespace gw
