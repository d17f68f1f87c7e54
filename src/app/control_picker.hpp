// The controls a player could press right now, for the monkey: shown,
// interactable, the first thing a press at their centre reaches, and found
// again by their path, so script mode's `click PATH` presses the same one.
#pragma once
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace gw {

class Scene;
class SceneObject;
class SeededRandom;

class ControlPicker {
public:
    explicit ControlPicker(Scene& scene) : m_scene(scene) {}

    // Never picks the control at this path.
    void skip(std::string path) { m_skipped.insert(std::move(path)); }

    // The path of a random pressable control, or nothing when none turned up
    // among `tries` candidates (every other one covered, say).
    std::optional<std::string> pick(SeededRandom& random, int tries = 32);
    // Every pressable control's path, in scene order.
    std::vector<std::string> all();

private:
    // Shown objects that take clicks and say they are interactable.
    std::vector<SceneObject*> candidates();
    bool pressable(SceneObject& o);
    Scene& m_scene;
    std::set<std::string, std::less<>> m_skipped;
};

}  // namespace gw
