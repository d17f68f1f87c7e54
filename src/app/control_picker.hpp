// The controls a player could use right now, for the monkey: shown,
// interactable, reached by a press (or a wheel turn) at their centre, and
// found again by their path, so script mode's `click PATH` (or `wheel
// PATH N`) reaches the same one.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace gw {

class Scene;
class SceneObject;
class SeededRandom;

class ControlPicker {
public:
    enum class Use {
        Press,  // buttons, toggles, sliders, text fields, click handlers
        Wheel,  // lists and sliders: what the wheel scrolls or moves
    };

    explicit ControlPicker(Scene& scene) : m_scene(scene) {}

    // The path of a random control for that use, or nothing when none
    // turned up among `tries` candidates (every other one covered, say).
    std::optional<std::string> pick(SeededRandom& random, Use use = Use::Press, int tries = 32);

private:
    // Shown objects of that use that say they are interactable.
    std::vector<SceneObject*> candidates(Use use);
    bool reachable(SceneObject& o, Use use);
    Scene& m_scene;
};

}  // namespace gw
