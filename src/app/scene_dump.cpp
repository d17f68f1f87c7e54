#include "app/scene_dump.hpp"

#include "platform/button.hpp"
#include "platform/image.hpp"
#include "platform/rich_text.hpp"
#include "platform/scene.hpp"
#include "platform/text.hpp"

namespace gw {

nlohmann::json dump_object(const SceneObject& o) {
    nlohmann::json j;
    j["name"] = o.name();
    if (o.tag() != "Untagged") j["tag"] = o.tag();
    j["active"] = o.active_self();
    if (o.active_in_hierarchy()) {
        const WorldBox& b = o.world_box();
        j["position"] = {std::round(b.centre.x * 10) / 10, std::round(b.centre.y * 10) / 10};
        j["size"] = {std::round(b.width() * 10) / 10, std::round(b.height() * 10) / 10};
    }
    if (const Text* t = o.get_component<Text>()) j["text"] = strip_rich_text(t->text());
    if (const Button* b = o.get_component<Button>()) j["interactable"] = b->interactable();
    if (const Image* i = o.get_component<Image>()) {
        if (i->sprite) j["sprite"] = i->sprite->name;
        // A picture cut part way (a card's cover turning).
        if (i->fill_amount != 1) j["fill"] = std::round(i->fill_amount * 1000) / 1000;
    }
    if (o.child_count()) {
        auto& children = j["children"] = nlohmann::json::array();
        for (size_t i = 0; i < o.child_count(); ++i) children.push_back(dump_object(o.child(i)));
    }
    return j;
}

nlohmann::json dump_scene(Scene& scene) {
    scene.layout();
    nlohmann::json roots = nlohmann::json::array();
    for (size_t i = 0; i < scene.root_count(); ++i) roots.push_back(dump_object(scene.root(i)));
    return {{"frame", scene.time().frame_count}, {"time", scene.time().time}, {"objects", roots}};
}

}  // namespace gw
