// Frame cost without raster: one scene frame (update, routines, layout), a
// hit-test and the draw list, for a screen of 1000 widgets and 100 labels
// with 200 tweens kept running; against a bare loop doing the same float
// updates, box computations, hit-test and draw items over flat arrays.
// Read the ratio of the two, not the absolute figures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/behaviour.hpp"
#include "platform/button.hpp"
#include "platform/canvas_group.hpp"
#include "platform/draw_list.hpp"
#include "platform/image.hpp"
#include "platform/scene.hpp"
#include "platform/test_services.hpp"
#include "platform/text.hpp"
#include "ui/kinetra.hpp"

namespace gw {
namespace {

// Both sides are built from these counts, so they hold the same tree: one canvas, 20 panels, 1000
// widgets and 100 labels. A change here alters both, and the ratio still compares like with like.
constexpr int kPanels = 20;
constexpr int kWidgetsPerPanel = 50;  // 1000 widgets
constexpr int kLabels = 100;
constexpr int kTweens = 200;
constexpr int kButtonEvery = 10;
constexpr double kStep = 1.0 / 60;

std::string name(const char* prefix, int n) {
    std::string s = prefix;
    s += std::to_string(n);
    return s;
}

// The remainder is taken on integers, before the conversion to float, so the point stays on the
// 1920 by 1080 screen however long the run: frame 100 gives (1780, 140).
Vec2 pointer_at(uint64_t frame) { return {float(frame * 37 % 1920), float(frame * 23 % 1080)}; }

// Keeps kTweens tweens of assorted kinds running on the widgets: each slot
// starts a new tween one frame after its last one ended.
class TweenDriver : public Behaviour {
public:
    // Non-owning, in creation order. It must be filled before the first update, since target()
    // indexes into it.
    std::vector<SceneObject*> targets;

    // The slots that fade their widget, which therefore carries an opacity group.
    static bool fades(int slot) { return slot % 6 == 3; }
    // Multiplying before dividing spreads the slots evenly: with 1000 targets slot 3 gets widget
    // 15 and slot 199 widget 995. No two slots share a widget while there are at least kTweens
    // targets.
    SceneObject& target(int slot) const { return *targets[size_t(slot) * targets.size() / kTweens]; }

    void update() override {
        const uint64_t now = scene().time().frame_count;
        for (int slot = 0; slot < kTweens; ++slot)
            if (now >= m_next[size_t(slot)]) restart(slot, now);
    }

private:
    void restart(int slot, uint64_t now) {
        SceneObject& o = target(slot);
        const float duration = 0.15f + 0.05f * float(slot % 7);  // 9 to 27 frames
        const int steps = int(duration * 60.f);
        // Flips every 64 frames: up for frames 0 to 63, down for 64 to 127.
        const bool up = (now / 64) % 2 == 0;
        // The frame after the tween's last: fixed-increment kinds end on frame
        // `steps`, interpolating ones a frame later.
        const bool interpolating = slot % 6 == 1 || slot % 6 == 4;
        // Slots 0 and 7 both last 9 steps; slot 0 is due again 10 frames after its start, slot 7,
        // an interpolating one, after 11.
        m_next[size_t(slot)] = now + uint64_t(steps) + (interpolating ? 2 : 1);
        // The kind depends on the slot alone, so a widget gets the same kind of tween each time.
        switch (slot % 6) {
            case 0: Kinetra::Move(o.rect(), {-40, 0, 0}, {40, up ? 10.f : -10.f, 0}, duration); break;
            case 1: Kinetra::MoveVerticalTo(o.rect(), up ? 30.f : -30.f, duration); break;
            case 2: Kinetra::ScaleObj(o.rect(), {0.9f, 0.9f, 1}, {1, 1, 1}, duration); break;
            // The group is dereferenced unchecked, so this case number must agree with fades(),
            // which decides who gets one.
            case 3: Kinetra::TransparentObj(*o.get_component<CanvasGroup>(), 0, 1, duration); break;
            case 4: Kinetra::EditColor(*o.get_component<Image>(), Color32{255, 255, 255, 255}, Color32{40, 90, 200, 255}, duration); break;
            default: Kinetra::Rotate(o.rect(), {0, 0, 0}, {0, 0, up ? 20.f : -20.f}, duration); break;
        }
    }
    // Frame at which each slot is next due; the zeros make all of them start on the first update.
    std::vector<uint64_t> m_next = std::vector<uint64_t>(kTweens, 0);
};

struct BusyScene {
    // Declared ahead of the scene, which is built from its services and, members being destroyed
    // in reverse order, goes before them.
    TestServices ts;
    Scene scene{ts.services()};
    DrawList list;

    BusyScene() {
        scene.create("tweens").add_component<Kinetra>();
        SceneObject& canvas = scene.create("canvas");
        canvas.rect().stretch();
        auto& driver = scene.create("driver").add_component<TweenDriver>();
        auto sprite = make_sprite("tile", std::make_shared<Bitmap>(32, 32, Color32{200, 180, 255, 255}));
        for (int p = 0; p < kPanels; ++p) {
            SceneObject& panel = canvas.add_child(name("panel", p));
            panel.rect().size = {360, 200};
            // Five columns by four rows, centred on the canvas: panel 7 is column 2, row 1, at (0,
            // -110). The divisions by 5 and 10 here and below are meant to be whole-number ones.
            panel.rect().local_position = {float(p % 5) * 380 - 760, float(p / 5) * 220 - 330, 0};
            for (int w = 0; w < kWidgetsPerPanel; ++w) {
                const int index = p * kWidgetsPerPanel + w;
                SceneObject& o = panel.add_child(name("w", w));
                o.rect().size = {30, 30};
                // Ten columns by five rows inside the panel: widget 23 is column 3, row 2, at
                // (-51, 0).
                o.rect().local_position = {float(w % 10) * 34 - 153, float(w / 10) * 36 - 72, 0};
                o.add_component<Image>(sprite);
                if (index % kButtonEvery == 0) o.add_component<Button>();
                driver.targets.push_back(&o);
            }
        }
        // Must wait until all targets are in, because target() scales by their number and would
        // pick other widgets from a half-filled list.
        for (int slot = 0; slot < kTweens; ++slot)
            if (TweenDriver::fades(slot)) driver.target(slot).add_component<CanvasGroup>();
        for (int l = 0; l < kLabels; ++l) {
            SceneObject& o = canvas.add_child(name("label", l));
            o.rect().size = {180, 24};
            o.rect().local_position = {float(l % 10) * 190 - 855, float(l / 10) * 30 + 200, 0};
            o.add_component<Text>(name("label ", l), 18);
        }
        scene.start();
    }

    void frame() {
        scene.frame(kStep);
        // Asked after the scene's frame, so the hit-test sees this frame's positions;
        // DoNotOptimize keeps the unused answer from being dropped.
        benchmark::DoNotOptimize(scene.target_at(pointer_at(scene.time().frame_count)));
        scene.build_draw_list(list, 1920, 1080);
        benchmark::DoNotOptimize(list.items.data());
    }
};

void BM_SceneFrame(benchmark::State& state) {
    BusyScene busy;
    // A slot's cycle is at most 29 frames, so 120 frames take each through several restarts before
    // timing begins.
    for (int i = 0; i < 120; ++i) busy.frame();  // every tween slot has cycled
    for (auto _ : state) busy.frame();
    state.counters["tweens"] = double(busy.scene.scheduler().running_count());
    state.counters["draw_items"] = double(busy.list.items.size());
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMicrosecond);

// The same work over flat arrays: what a frame costs with no scene around it.
struct BareNode {
    BareNode(int p, Vec3 position, Vec2 size) : parent(p) {
        rect.local_position = position;
        rect.size = size;
    }
    int parent;  // -1: the reference canvas; parents come before children
    bool draws = true;  // the canvas and the panels have no graphic
    RectTransform rect;
    float alpha = 1;
    Color color;
    WorldBox box;
    Vec2 size;                  // after anchors
    // Written by the node's own layout step and read by its children later in the same pass.
    Vec2 origin, col_x, col_y;  // placement frame of the node's children
};

// Inlined like the scene's own, so the baseline pays no call overhead.
[[gnu::always_inline]] inline Vec3 rotate(const Quaternion& q, Vec3 v) {
    const Vec3 u{q.x, q.y, q.z};
    auto cross = [](Vec3 a, Vec3 b) { return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; };
    // Computes v + 2w(u x v) + 2u x (u x v), which holds for unit quaternions: a quarter turn
    // about z takes (1, 0, 0) to (0, 1, 0).
    const Vec3 t = cross(u, v) * 2.f;
    return v + t * q.w + cross(u, t);
}

struct BareScene {
    // Links are indices rather than pointers, so they survive the vector's growth.
    std::vector<BareNode> nodes;
    std::vector<float> tween_from, tween_to, tween_step;
    std::vector<int> tween_node;
    std::vector<DrawItem> items;
    uint64_t frame_count = 0;

    BareScene() {
        nodes.emplace_back(-1, Vec3{}, Vec2{});
        nodes[0].rect.stretch();
        nodes[0].draws = false;
        for (int p = 0; p < kPanels; ++p) {
            const int panel = int(nodes.size());
            nodes.emplace_back(0, Vec3{float(p % 5) * 380 - 760, float(p / 5) * 220 - 330, 0}, Vec2{360, 200});
            nodes.back().draws = false;
            for (int w = 0; w < kWidgetsPerPanel; ++w)
                nodes.emplace_back(panel, Vec3{float(w % 10) * 34 - 153, float(w / 10) * 36 - 72, 0}, Vec2{30, 30});
        }
        for (int l = 0; l < kLabels; ++l)
            nodes.emplace_back(0, Vec3{float(l % 10) * 190 - 855, float(l / 10) * 30 + 200, 0}, Vec2{180, 24});
        for (int t = 0; t < kTweens; ++t) {
            // Nodes 0 and 1 are the canvas and the first panel, hence the 2. The spacing of 5.1
            // nodes skips the panels: tween 10 lands on node 53, the first widget after the panel
            // at 52.
            tween_node.push_back(2 + t * kPanels * (kWidgetsPerPanel + 1) / kTweens);
            tween_from.push_back(-40);
            tween_to.push_back(40);
            // Crosses from -40 to 40 in 18 frames, the middle of the scene's 9 to 27.
            tween_step.push_back(80.f / 18);
        }
        // Room for all nodes up front; clear() keeps it, so the timed frames don't allocate.
        items.reserve(nodes.size());
    }

    void frame() {
        ++frame_count;
        // Tweens: three floats each, stepping toward the target.
        for (size_t t = 0; t < tween_node.size(); ++t) {
            BareNode& n = nodes[size_t(tween_node[t])];
            for (int a = 0; a < 3; ++a) {
                float& v = n.rect.local_position[a];
                v = v > tween_to[t] ? v - tween_step[t] : v + tween_step[t];
                // Also pulls in widgets whose grid place lies outside the range: x = -153 steps to
                // about -148.6, then jumps to -40.
                if (std::abs(v) > 40) v = tween_from[t];
            }
        }
        // Layout: the scene's box computation (anchors, pivot, rotation,
        // scale), parents first.
        for (BareNode& n : nodes) {
            // The root's parent is the screen: origin at its centre, y turned from up to down, so
            // local (100, 50) maps to (1060, 490).
            Vec2 origin{960, 540}, col_x{1, 0}, col_y{0, -1}, psize{1920, 1080}, ppivot{0.5f, 0.5f};
            if (n.parent >= 0) {
                const BareNode& p = nodes[size_t(n.parent)];
                origin = p.origin, col_x = p.col_x, col_y = p.col_y, psize = p.size, ppivot = p.rect.pivot;
            }
            // For points; linear, without the origin, is for directions and extents.
            auto map = [](Vec2 o, Vec2 cx, Vec2 cy, Vec2 v) { return Vec2{o.x + cx.x * v.x + cy.x * v.y, o.y + cx.y * v.x + cy.y * v.y}; };
            auto linear = [](Vec2 cx, Vec2 cy, Vec2 v) { return Vec2{cx.x * v.x + cy.x * v.y, cx.y * v.x + cy.y * v.y}; };
            const RectTransform& rt = n.rect;
            // The parent's lower corner measured from its pivot: (-180, -100) for a centred 360 by
            // 200 panel. Anchors are fractions of the parent from there.
            const Vec2 pmin{-ppivot.x * psize.x, -ppivot.y * psize.y};
            const Vec2 amin{pmin.x + rt.anchor_min.x * psize.x, pmin.y + rt.anchor_min.y * psize.y};
            const Vec2 amax{pmin.x + rt.anchor_max.x * psize.x, pmin.y + rt.anchor_max.y * psize.y};
            // Anchors that coincide add nothing, leaving the plain size; spread ones add the span
            // between them.
            n.size = {amax.x - amin.x + rt.size.x, amax.y - amin.y + rt.size.y};
            const Vec2 pivot_at{amin.x + (amax.x - amin.x) * rt.pivot.x + rt.local_position.x,
                                amin.y + (amax.y - amin.y) * rt.pivot.y + rt.local_position.y};
            const Vec3 ax = rotate(rt.local_rotation, {rt.local_scale.x, 0, 0});
            const Vec3 ay = rotate(rt.local_rotation, {0, rt.local_scale.y, 0});
            n.origin = map(origin, col_x, col_y, pivot_at);
            n.col_x = linear(col_x, col_y, {ax.x, ax.y});
            n.col_y = linear(col_x, col_y, {ay.x, ay.y});
            // The frame sits at the pivot, so the centre is offset from it: none for a pivot of
            // 0.5, 15 to the right for a pivot of 0 on a 30-wide box.
            n.box.centre = map(n.origin, n.col_x, n.col_y, {(0.5f - rt.pivot.x) * n.size.x, (0.5f - rt.pivot.y) * n.size.y});
            n.box.axis_x = linear(n.col_x, n.col_y, {n.size.x / 2, 0});
            // A half extent, negated so that it points down the screen when the node is unrotated.
            n.box.axis_y = linear(n.col_x, n.col_y, {0, -n.size.y / 2});
        }
        // Hit-test, topmost first.
        const Vec2 pointer = pointer_at(frame_count);
        int hit = -1;
        // Backwards because later nodes are drawn over earlier ones. The test precedes the
        // decrement, so the unsigned index reaches 0 and stops.
        for (size_t i = nodes.size(); i-- > 0;)
            if (nodes[i].draws && nodes[i].box.contains(pointer)) {
                hit = int(i);
                break;
            }
        benchmark::DoNotOptimize(hit);
        // Draw items.
        items.clear();
        for (const BareNode& n : nodes) {
            if (!n.draws) continue;
            DrawItem item;
            item.centre = n.box.centre;
            item.size = {n.box.width(), n.box.height()};
            item.angle = n.box.angle_degrees();
            item.flip_x = n.box.flipped();
            item.color = n.color;
            // Scales the item's copy; doing it to the node's colour would compound the fade frame
            // after frame.
            item.color.a *= n.alpha;
            items.push_back(item);
        }
        benchmark::DoNotOptimize(items.data());
    }
};

void BM_BareLoop(benchmark::State& state) {
    BareScene bare;
    for (auto _ : state) bare.frame();
    // 1100 here: the widgets and labels, without the canvas and panels.
    state.counters["draw_items"] = double(bare.items.size());
}
BENCHMARK(BM_BareLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gw

BENCHMARK_MAIN();
