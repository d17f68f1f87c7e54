// The guess game's reveal, driven by the animator's "Ready" and "Answer":
// once a pick is made the right answer's button lights green and a verdict
// shows for a moment; then the game goes on with ContinueGame.
#pragma once
#include "platform/behaviour.hpp"

namespace gw {

class Animator;
class FoG_Logic;

class GuessReveal : public Behaviour {
public:
    static constexpr double k_seconds = 0.9;
    Animator* animator = nullptr;
    FoG_Logic* game = nullptr;
    SceneObject* right_sign = nullptr;  // shown on a right pick
    SceneObject* wrong_sign = nullptr;  // shown on a wrong one

    const char* class_name() const override { return "GuessReveal"; }
    void update() override;
    void on_disable() override;

private:
    Routine reveal();
    void light(bool on);
    bool m_playing = false;
};

}  // namespace gw
