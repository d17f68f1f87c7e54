#include "app/control_picker.hpp"

#include "platform/scene.hpp"
#include "platform/scroll_view.hpp"
#include "platform/seeded_random.hpp"

namespace gw {

namespace {
// The reference canvas a player's pointer moves on.
constexpr float k_canvas_w = 1920, k_canvas_h = 1080;
}  // namespace

std::vector<SceneObject*> ControlPicker::candidates() {
    m_scene.layout();
    std::vector<SceneObject*> out;
    m_scene.for_each_object([&out](SceneObject& o) {
        PointerTarget* t = o.pointer_target();
        // A list's background only scrolls; a press on it does nothing.
        if (o.active_in_hierarchy() && t && t->interactable() && !o.get_component<ScrollView>()) out.push_back(&o);
    });
    return out;
}

bool ControlPicker::pressable(SceneObject& o) {
    const Vec2 at = o.world_box().centre;
    if (at.x < 0 || at.y < 0 || at.x >= k_canvas_w || at.y >= k_canvas_h) return false;
    // Covered by an overlay, or swallowed by a group that is not interactable.
    if (m_scene.target_at(at) != o.pointer_target()) return false;
    // A sibling of the same name before it would take the click; a script
    // line cannot hold a line break or keep spaces at its end.
    const std::string path = o.path();
    if (path.find_first_of("\r\n") != std::string::npos || path.back() == ' ' || path.back() == '\t') return false;
    return m_scene.find(path) == &o;
}

std::optional<std::string> ControlPicker::pick(SeededRandom& random, int tries) {
    std::vector<SceneObject*> left = candidates();
    for (int i = 0; i < tries && !left.empty(); ++i) {
        const size_t k = random.below(uint32_t(left.size()));
        if (pressable(*left[k])) return left[k]->path();
        left[k] = left.back();
        left.pop_back();
    }
    return std::nullopt;
}

}  // namespace gw
