// A one-shot animation at scene start: one rectangle grows while another
// shrinks, by 10 in each dimension every 0.1 s, 20 times.
#pragma once
#include "platform/behaviour.hpp"
#include "platform/transform.hpp"

namespace gw {

class RoundAnim : public Behaviour {
public:
    RectTransform* Round = nullptr;  // grows
    RectTransform* Panel = nullptr;  // shrinks

    void awake() override;
    const char* class_name() const override { return "RoundAnim"; }

private:
    Routine grow_and_shrink();
};

}  // namespace gw
