// Each time its object is shown: plays the sound on its AudioSource (if it
// has one and a clip) and starts the named animation clip (if set). Cards
// play their sound this way, and backgrounds start their drift.
#pragma once
#include <string>

#include "platform/behaviour.hpp"

namespace gw {

class PlayOnShow : public Behaviour {
public:
    explicit PlayOnShow(std::string clip = {}) : animation_clip(std::move(clip)) {}
    const char* class_name() const override { return "PlayOnShow"; }
    void on_enable() override;
    std::string animation_clip;
};

}  // namespace gw
