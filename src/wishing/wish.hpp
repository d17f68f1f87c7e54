// The wish controller: holds the current banner index and every banner's
// pools, and dispatches each draw to the detector of the hub's banner kind.
// The wish flow's presentation fields and handlers join in a later issue.
#pragma once

#include "engine/banner_selection.hpp"
#include "platform/behaviour.hpp"

namespace gw {

class droplogic;

class wish : public Behaviour, public BannerSelection {
public:
    static inline wish* instance = nullptr;

    droplogic* dl = nullptr;

    void awake() override;
    void on_destroy() override;
    const char* class_name() const override { return "wish"; }

    // Runs the detector of the hub's current banner kind once.
    void typedroplogic();
};

}  // namespace gw
