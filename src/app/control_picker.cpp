#include "app/control_picker.hpp"

#include "platform/leaves_the_game.hpp"
#include "platform/scene.hpp"
#include "platform/scroll_view.hpp"
#include "platform/seeded_random.hpp"
#include "platform/slider.hpp"

namespace gw {

namespace {
// The reference canvas a player's pointer moves on.
constexpr float k_canvas_w = 1920, k_canvas_h = 1080;
}  // namespace

std::vector<SceneObject*> ControlPicker::candidates(Use use) {
    m_scene.layout();
    std::vector<SceneObject*> out;
    m_scene.for_each_object([&out, use](SceneObject& o) {
        PointerTarget* t = o.pointer_target();
        if (!o.active_in_hierarchy() || !t || !t->interactable() || o.get_component<LeavesTheGame>()) return;
        // A list's background only scrolls; a press on it does nothing.
        const bool scrolls = o.get_component<ScrollView>() || o.get_component<Slider>();
        if (use == Use::Wheel ? scrolls : !o.get_component<ScrollView>()) out.push_back(&o);
    });
    return out;
}

bool ControlPicker::reachable(SceneObject& o, Use use) {
    const Vec2 at = o.world_box().centre;
    if (at.x < 0 || at.y < 0 || at.x >= k_canvas_w || at.y >= k_canvas_h) return false;
    if (use == Use::Press) {
        // Covered by an overlay, or swallowed by a group that is not interactable.
        if (m_scene.target_at(at) != o.pointer_target()) return false;
    } else {
        // The wheel goes to what lies there and up its parents: a list's rows pass it on.
        const SceneObject* hit = m_scene.hit_object_at(at);
        while (hit && hit != &o) hit = hit->parent();
        if (!hit) return false;
    }
    // A script line cannot hold a line break or keep spaces at its end, and
    // `wheel` ends its path at the first space.
    const std::string path = o.path();
    if (path.find_first_of(use == Use::Wheel ? "\r\n \t" : "\r\n") != std::string::npos || path.back() == ' ' ||
        path.back() == '\t')
        return false;
    // A sibling of the same name before it would take the click.
    return m_scene.find(path) == &o;
}

std::optional<std::string> ControlPicker::pick(SeededRandom& random, Use use, int tries) {
    std::vector<SceneObject*> left = candidates(use);
    for (int i = 0; i < tries && !left.empty(); ++i) {
        const size_t k = random.below(uint32_t(left.size()));
        if (reachable(*left[k], use)) return left[k]->path();
        left[k] = left.back();
        left.pop_back();
    }
    return std::nullopt;
}

}  // namespace gw
