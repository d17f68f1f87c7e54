// The "soon" mark on a door whose screen does not exist yet: shown while
// the door has no click handler, gone for good once one is added, so a
// door that gets its screen loses the mark by itself.
#pragma once
#include "platform/behaviour.hpp"

namespace gw {

class Button;

class SoonMark : public Behaviour {
public:
    Button* door = nullptr;

    void update() override;
    const char* class_name() const override { return "SoonMark"; }
};

}  // namespace gw
