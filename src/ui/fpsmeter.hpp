// The frame-time display: a smoothed frame duration shown bottom right as
// milliseconds and frames per second. The text lives in a member buffer,
// so a frame whose text holds allocates nothing.
#pragma once
#include <string>

#include "platform/behaviour.hpp"

namespace gw {

class fpsmeter : public Behaviour {
public:
    fpsmeter();

    float deltaTime = 0;  // seconds, smoothed

    void update() override;
    void on_gui() override;
    const char* class_name() const override { return "fpsmeter"; }

    // The text the last on-screen pass drew.
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

}  // namespace gw
