// The tween runner's routines. Each one sets itself up inside its starter
// call (so the first step lands in the caller's frame), then applies one
// step per frame through the shared loop in steps().
#include "ui/kinetra.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/canvas_group.hpp"
#include "platform/image.hpp"
#include "platform/random.hpp"
#include "platform/scene.hpp"

namespace gw {

// Null before a runner's awake() and after its on_destroy(); runner() turns that null into an
// exception.
Kinetra* Kinetra::instance = nullptr;

namespace {

// For tweens whose loop leaves nothing more to write at the end.
constexpr auto no_snap = [] {};

// The sizes carry no sign; step_toward() picks the direction. From 0.95 to 1 in 9 steps gives
// about 0.0056 per step, and an axis with equal ends gets 0.
Vec3 per_axis_step(Vec3 from, Vec3 to, int countStep) {
    Vec3 step;
    for (int a = 0; a < 3; ++a) step[a] = std::abs(from[a] - to[a]) / float(countStep);
    return step;
}

// One fixed increment per axis toward `to`. With keep_reached an axis that
// sits exactly on its target is left alone; without it, it gets the increment.
Vec3 step_toward(Vec3 current, Vec3 to, Vec3 step, bool keep_reached) {
    for (int a = 0; a < 3; ++a) {
        if (keep_reached && current[a] == to[a]) continue;
        // The side is looked up again on each call, and the increment is applied whole, not
        // shortened to land on `to`.
        current[a] = current[a] > to[a] ? current[a] - step[a] : current[a] + step[a];
    }
    return current;
}

// A free-standing transform has no object to outlive it: it never expires.
std::weak_ptr<const void> lifetime_of(const Transform& transform) {
    // Static, because callers keep only a weak pointer: a local one would expire on return and end
    // the tween at its first check.
    static const std::shared_ptr<const bool> forever = std::make_shared<const bool>(true);
    return transform.owner ? transform.owner->lifetime() : forever;
}

}  // namespace

// The runner that wakes last takes over for the starters called after it.
void Kinetra::awake() { instance = this; }

void Kinetra::on_destroy() {
    // Checked because a newer runner may have taken the slot already; clearing it then would cut
    // that one off.
    if (instance == this) instance = nullptr;
}

Kinetra& Kinetra::runner() {
    // Thrown, not asserted: a release build would go on to a null runner.
    // Inside a frame the scene logs it and the caller's step is skipped.
    if (!instance) throw std::logic_error("a tween was started with no tween runner in the scene");
    return *instance;
}

// Turns seconds into a whole number of steps, at least 1, so callers can divide by it. At 60 fps,
// 0.15 s gives 9. The fraction is dropped: 0.33 s plans 19.8 and gives 19.
int Kinetra::count_steps(float duration) const {
    // Single precision on purpose: 0.35 s at 60 fps must give 21, not 20.
    const float planned = duration * float(scene().time().target_frame_rate);
    // Under one frame there would be nothing to divide by: take one step.
    if (!(planned >= 1.f)) return 1;
    // One below the maximum, because a StepsAndEnd loop counts up to countStep + 1, which must
    // still fit an int.
    constexpr int most = std::numeric_limits<int>::max() - 1;
    return planned >= float(most) ? most : int(planned);
}

// `apply` and `snap` are taken by value so that they live in the coroutine's frame; the starter
// that made them has returned long before the last step. What they capture by reference is guarded
// by `target` alone.
template <class Apply, class Snap>
Routine Kinetra::steps(std::weak_ptr<const void> target, int countStep, Count count, SceneObject* toClose, Apply apply,
                       Snap snap) {
    // Taken before the first wait, since the raw pointer cannot tell later whether its object
    // still exists.
    const std::weak_ptr<const void> closing = toClose ? toClose->lifetime() : std::weak_ptr<const void>{};
    const float step = 1.f / float(countStep);
    float t = 0;
    // With countStep 4, Steps applies t = 0, 0.25, 0.5, 0.75 and StepsAndEnd also 1.
    // Fixed-increment tweens ignore t and need exactly countStep rounds, as one more would carry
    // them past the end.
    for (int currStep = 0; count == Count::Steps ? currStep < countStep : currStep <= countStep; ++currStep) {
        // Must come before apply(), which writes through a reference to the target.
        if (target.expired()) co_return;
        // Repeated adding can pass 1 by rounding: ten times 0.1f gives slightly more than 1.
        apply(std::clamp(t, 0.f, 1.f));
        t += step;
        co_await next_frame();
    }
    // The target may have gone during the last wait. Leaving here also skips hiding toClose.
    if (target.expired()) co_return;
    snap();
    // Reached one frame after the last apply(), so the final step is on screen for a frame before
    // the object is hidden.
    if (toClose && !closing.expired()) toClose->set_active(false);
}

// Writes the whole position from values read at the start, so x and z are held for the length of
// the tween. The snap sets the exact end, which the summed t may miss by rounding.
Routine Kinetra::MoveV(RectTransform& rect, float to, float duration, SceneObject* toClose) {
    const Vec3 rt = rect.local_position;
    const Vec3 tt{rt.x, to, rt.z};
    return steps(
        lifetime_of(rect), count_steps(duration), Count::StepsAndEnd, toClose,
        [&rect, rt, tt](float t) { rect.local_position = rt + (tt - rt) * t; },
        [&rect, tt] { rect.local_position = tt; });
}

// Steps x from its current value and holds y and z at their starting values. From 960 to -960 in
// 0.35 s at 60 fps makes 21 steps of about 91.4. The direction is fixed at the start.
Routine Kinetra::MoveH(RectTransform& rect, float to, float duration, SceneObject* toClose) {
    const int countStep = count_steps(duration);
    const Vec3 rt = rect.local_position;
    const float step = std::abs(rt.x - to) / float(countStep);
    const bool decreasing = rt.x > to;
    return steps(
        lifetime_of(rect), countStep, Count::Steps, toClose,
        [&rect, rt, step, decreasing](float) {
            const float x = rect.local_position.x;
            rect.local_position = {decreasing ? x - step : x + step, rt.y, rt.z};
        },
        no_snap);
}

// Each frame adds to the position found then, so other changes made to it meanwhile are kept. An
// axis that starts on its target has a step of 0.
Routine Kinetra::MoveT(RectTransform& rect, Vec3 to, float duration, SceneObject* toClose) {
    const int countStep = count_steps(duration);
    const Vec3 step = per_axis_step(rect.local_position, to, countStep);
    return steps(
        lifetime_of(rect), countStep, Count::Steps, toClose,
        [&rect, to, step](float) { rect.local_position = step_toward(rect.local_position, to, step, false); },
        no_snap);
}

Routine Kinetra::Move_(Transform& transform, Vec3 from, Vec3 to, float duration, SceneObject* toClose) {
    const int countStep = count_steps(duration);
    const Vec3 step = per_axis_step(from, to, countStep);
    // Set before the loop, because the steps were sized from `from` and add to the current
    // position.
    transform.local_position = from;
    return steps(
        lifetime_of(transform), countStep, Count::Steps, toClose,
        [&transform, to, step](float) { transform.local_position = step_toward(transform.local_position, to, step, true); },
        no_snap);
}

// The angles become quaternions once, and the blend runs between those. The loop stops one step
// short of t = 1; the snap supplies the end.
Routine Kinetra::RotateRT(RectTransform& rect, Vec3 from, Vec3 to, float duration, SceneObject* toClose) {
    const Quaternion s = Quaternion::from_euler(from);
    const Quaternion l = Quaternion::from_euler(to);
    return steps(
        lifetime_of(rect), count_steps(duration), Count::Steps, toClose,
        [&rect, s, l](float t) { rect.local_rotation = Quaternion::nlerp(s, l, t); },
        [&rect, l] { rect.local_rotation = l; });
}

// Starts from `from` whatever the opacity was. From 0 to 1 in 9 steps adds about 0.11 a frame.
Routine Kinetra::TransparentCG(CanvasGroup& group, float from, float to, float duration, SceneObject* toClose) {
    const int countStep = count_steps(duration);
    const float step = std::abs(from - to) / float(countStep);
    group.alpha = from;
    return steps(
        group.lifetime(), countStep, Count::Steps, toClose,
        [&group, to, step](float) { group.alpha = group.alpha > to ? group.alpha - step : group.alpha + step; },
        no_snap);
}

// Blends in float channels, alpha included. The extra round brings t to 1, so no snap is needed.
Routine Kinetra::EdColor(Image& image, Color32 from, Color32 to, float duration, SceneObject* toClose) {
    const Color a = to_color(from), b = to_color(to);
    return steps(
        image.lifetime(), count_steps(duration), Count::StepsAndEnd, toClose,
        [&image, a, b](float t) {
            image.set_color({a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t});
        },
        no_snap);
}

// Ignores t and uses the loop only as a frame counter: 60 steps give 61 colours, and the last one
// stays. Each colour takes three draws from the shared generator.
Routine Kinetra::wtf(Image& image, float duration) {
    Random& random = *services().random;
    return steps(
        image.lifetime(), count_steps(duration), Count::StepsAndEnd, nullptr,
        [&image, &random](float) {
            // Drawn one after the other: the order r, g, b is part of the result.
            const int r = random.Range(0, 256);
            const int g = random.Range(0, 256);
            const int b = random.Range(0, 256);
            image.set_color({r / 255.f, g / 255.f, b / 255.f, 1});
        },
        no_snap);
}

// Works as Move_ does, on the scale: it is set to `from` first, then stepped by equal amounts.
Routine Kinetra::Scale(RectTransform& rect, Vec3 from, Vec3 to, float duration, SceneObject* toClose) {
    const int countStep = count_steps(duration);
    const Vec3 step = per_axis_step(from, to, countStep);
    rect.local_scale = from;
    return steps(
        lifetime_of(rect), countStep, Count::Steps, toClose,
        [&rect, to, step](float) { rect.local_scale = step_toward(rect.local_scale, to, step, true); },
        no_snap);
}

// Each size is worked out from the two ends and t, not from the current size, so outside changes
// are overwritten on the next step.
Routine Kinetra::Size(RectTransform& rect, Vec2 from, Vec2 to, float duration, SceneObject* toClose) {
    return steps(
        lifetime_of(rect), count_steps(duration), Count::StepsAndEnd, toClose,
        [&rect, from, to](float t) { rect.size = from + (to - from) * t; },
        no_snap);
}

Routine Kinetra::WBA(float wait) { co_await wait_seconds(wait); }

// Like the other starters, it asks for the runner first: without one it throws before the tween's
// set-up has touched the target.
void Kinetra::MoveVerticalTo(RectTransform& rect, float to, float duration, SceneObject* toClose) {
    Kinetra& k = runner();
    k.start_routine(k.MoveV(rect, to, duration, toClose));
}

void Kinetra::MoveHorizontalTo(RectTransform& rect, float to, float duration, SceneObject* toClose) {
    Kinetra& k = runner();
    k.start_routine(k.MoveH(rect, to, duration, toClose));
}

void Kinetra::MoveTo(RectTransform& rect, Vec3 to, float duration, SceneObject* toClose) {
    Kinetra& k = runner();
    k.start_routine(k.MoveT(rect, to, duration, toClose));
}

void Kinetra::Move(RectTransform& rect, Vec3 from, Vec3 to, float duration, SceneObject* toClose) {
    // The cast picks the Transform overload; without it this function would call itself without
    // end.
    Move(static_cast<Transform&>(rect), from, to, duration, toClose);
}

void Kinetra::Move(Transform& transform, Vec3 from, Vec3 to, float duration, SceneObject* toClose) {
    Kinetra& k = runner();
    k.start_routine(k.Move_(transform, from, to, duration, toClose));
}

void Kinetra::Rotate(RectTransform& rect, Vec3 from, Vec3 to, float duration, SceneObject* toClose) {
    Kinetra& k = runner();
    k.start_routine(k.RotateRT(rect, from, to, duration, toClose));
}

void Kinetra::TransparentObj(CanvasGroup& group, float from, float to, float duration, SceneObject* toClose) {
    Kinetra& k = runner();
    k.start_routine(k.TransparentCG(group, from, to, duration, toClose));
}

void Kinetra::EditColor(Image& image, Color32 from, Color32 to, float duration, SceneObject* toClose) {
    Kinetra& k = runner();
    k.start_routine(k.EdColor(image, from, to, duration, toClose));
}

void Kinetra::EditColor(Image& image, Color32 to, float duration, SceneObject* toClose) {
    // The colour is read once, at the call, and becomes the fixed start of the blend.
    EditColor(image, to_color32(image.color()), to, duration, toClose);
}

void Kinetra::EditColor(Image& image, float duration) {
    Kinetra& k = runner();
    k.start_routine(k.wtf(image, duration));
}

void Kinetra::ScaleObj(RectTransform& rect, Vec3 from, Vec3 to, float duration, SceneObject* toClose) {
    Kinetra& k = runner();
    k.start_routine(k.Scale(rect, from, to, duration, toClose));
}

void Kinetra::EditSize(RectTransform& rect, Vec2 from, Vec2 to, float duration, SceneObject* toClose) {
    Kinetra& k = runner();
    k.start_routine(k.Size(rect, from, to, duration, toClose));
}

void Kinetra::WaitBeforeAnimation(const MoveAction& /*action*/, float wait) {
    Kinetra& k = runner();
    k.start_routine(k.WBA(wait));
}

void Kinetra::WaitBeforeAnimation(const MoveToAction& /*action*/, float wait) {
    Kinetra& k = runner();
    k.start_routine(k.WBA(wait));
}

}  // namespace gw
