// The controls a player could press right now, for the monkey: shown,
// interactable, the first thing a press at their centre reaches, and found
// again by their path, so script mode's `click PATH` presses the same one.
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
    explicit ControlPicker(Scene& scene) : m_scene(scene) {}

    // The path of a random pressable control, or nothing when none turned up
    // among `tries` candidates (every other one covered, say).
    std::optional<std::string> pick(SeededRandom& random, int tries = 32);

private:
    // Shown objects that take clicks and say they are interactable.
    std::vector<SceneObject*> candidates();
    bool pressable(SceneObject& o);
    Scene& m_scene;
};

}  // namespace gw
