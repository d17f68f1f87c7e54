// The banner hub, for now only what the wish engine's dispatch reads.
// A later issue builds the hub itself (start-up, banner choice, pity texts).
#pragma once
#include <cstdint>
#include <vector>

#include "platform/behaviour.hpp"

namespace gw {

class menuandui : public Behaviour {
public:
    static inline menuandui* instance = nullptr;

    int32_t typeban = 0;
    std::vector<int32_t> doubleBanners;

    void awake() override;
    void on_destroy() override;
    const char* class_name() const override { return "menuandui"; }
};

}  // namespace gw
