// The game's tween runner: static starters that move, turn, fade, recolour,
// scale or resize a widget in equal steps, one step per frame, optionally
// hiding an object at the end. Steps are counted from the target frame rate
// once, never timed, so a slow device makes a tween longer, never shorter.
// Every tween is a routine owned by the one runner, not by the widget.
#pragma once
#include <functional>
#include <memory>

#include "platform/behaviour.hpp"
#include "platform/math.hpp"
#include "platform/transform.hpp"

namespace gw {

class CanvasGroup;
class Image;
class SceneObject;

class Kinetra : public Behaviour {
public:
    // The runner of the scene, set when the scene starts.
    static Kinetra* instance;

    void awake() override;
    void on_destroy() override;
    const char* class_name() const override { return "Kinetra"; }

    // Interpolates the local y to `to`; ends exactly there.
    static void MoveVerticalTo(RectTransform& rect, float to, float duration, SceneObject* toClose = nullptr);
    // Fixed steps along x toward `to`.
    static void MoveHorizontalTo(RectTransform& rect, float to, float duration, SceneObject* toClose = nullptr);
    // Fixed steps per axis from the current position toward `to`.
    static void MoveTo(RectTransform& rect, Vec3 to, float duration, SceneObject* toClose = nullptr);
    // Fixed steps per axis from `from` toward `to`; axes already there stay.
    static void Move(RectTransform& rect, Vec3 from, Vec3 to, float duration, SceneObject* toClose = nullptr);
    static void Move(Transform& transform, Vec3 from, Vec3 to, float duration, SceneObject* toClose = nullptr);
    // Turns between two sets of Euler angles in degrees; ends exactly at `to`.
    static void Rotate(RectTransform& rect, Vec3 from, Vec3 to, float duration, SceneObject* toClose = nullptr);
    // Fixed steps of the group's opacity from `from` toward `to`.
    static void TransparentObj(CanvasGroup& group, float from, float to, float duration, SceneObject* toClose = nullptr);
    // Interpolates the image's colour; without `from` it starts from the current colour.
    static void EditColor(Image& image, Color32 from, Color32 to, float duration, SceneObject* toClose = nullptr);
    static void EditColor(Image& image, Color32 to, float duration, SceneObject* toClose = nullptr);
    // A new random opaque colour every frame for the duration.
    static void EditColor(Image& image, float duration);
    // Fixed steps of the local scale per axis; axes already there stay.
    static void ScaleObj(RectTransform& rect, Vec3 from, Vec3 to, float duration, SceneObject* toClose = nullptr);
    // Interpolates the size.
    static void EditSize(RectTransform& rect, Vec2 from, Vec2 to, float duration, SceneObject* toClose = nullptr);

    // Actions of the shape of Move and MoveTo, to be run after a wait.
    using MoveAction = std::function<void(RectTransform&, Vec3, Vec3, float, SceneObject*)>;
    using MoveToAction = std::function<void(RectTransform&, Vec3, float, SceneObject*)>;
    // Only waits `wait` seconds of game time: the call carries no rectangle
    // or values to run the action with, so the action is never called.
    // Nothing in the game uses these.
    static void WaitBeforeAnimation(const MoveAction& action, float wait);
    static void WaitBeforeAnimation(const MoveToAction& action, float wait);

private:
    // When a tween is done: fixed-increment tweens after countStep steps,
    // interpolating ones after countStep + 1 (t = 0 and t = 1 both written).
    enum class Count { Steps, StepsAndEnd };

    static Kinetra& runner();
    int count_steps(float duration) const;
    // The frame loop every tween shares: one `apply(t)` per frame, t going
    // 0, 1/countStep, ... (clamped to 0..1), then `snap()` and toClose hidden.
    // A target taken off the scene ends the tween where it is, and a
    // toClose that is gone is not touched.
    template <class Apply, class Snap>
    static Routine steps(std::weak_ptr<const void> target, int countStep, Count count, SceneObject* toClose, Apply apply,
                         Snap snap);

    Routine MoveV(RectTransform& rect, float to, float duration, SceneObject* toClose);
    Routine MoveH(RectTransform& rect, float to, float duration, SceneObject* toClose);
    Routine MoveT(RectTransform& rect, Vec3 to, float duration, SceneObject* toClose);
    Routine Move_(Transform& transform, Vec3 from, Vec3 to, float duration, SceneObject* toClose);
    Routine RotateRT(RectTransform& rect, Vec3 from, Vec3 to, float duration, SceneObject* toClose);
    Routine TransparentCG(CanvasGroup& group, float from, float to, float duration, SceneObject* toClose);
    Routine EdColor(Image& image, Color32 from, Color32 to, float duration, SceneObject* toClose);
    Routine wtf(Image& image, float duration);
    Routine Scale(RectTransform& rect, Vec3 from, Vec3 to, float duration, SceneObject* toClose);
    Routine Size(RectTransform& rect, Vec2 from, Vec2 to, float duration, SceneObject* toClose);
    Routine WBA(float wait);
};

}  // namespace gw
