/*
 * Describes a scene as JSON in two shapes. dump_scene() gives the whole tree, hidden objects
 * included, by recursing through dump_object(); dump_text_layout() gives a flat list of visible
 * labels, gathered by add_text_layouts() and measured by the rasterizer. Both lay the scene out
 * first, since the boxes they read are only as fresh as the last layout.
 */
#include "app/scene_dump.hpp"

#include <cmath>

#include "platform/audio_source.hpp"
#include "platform/button.hpp"
#include "platform/image.hpp"
#include "platform/rich_text.hpp"
#include "platform/scene.hpp"
#include "platform/text.hpp"
#include "platform/text_rasterizer.hpp"

namespace gw {

// Leaves out what is usual or absent: an untagged object has no tag, a full picture no fill, a
// leaf no children. It runs no layout itself, so a direct caller must have done that. Recursion
// keeps the children in their order.
nlohmann::json dump_object(const SceneObject& o) {
    nlohmann::json j;
    j["name"] = o.name();
    if (o.tag() != "Untagged") j["tag"] = o.tag();
    j["active"] = o.active_self();
    // A hidden object is still listed, with its children, but gets no position or size.
    if (o.active_in_hierarchy()) {
        const WorldBox& b = o.world_box();
        // Kept to one decimal, so 12.34 becomes 12.3 and tiny float differences do not show up
        // between two dumps.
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
    // A source without a clip is left out. The volume is widened to double before rounding, so 0.8
    // is written as 0.8 and not with a float's stray digits.
    if (const AudioSource* a = o.get_component<AudioSource>(); a && a->clip)
        j["sound"] = {{"clip", a->clip->name},
                      {"playing", a->is_playing()},
                      {"volume", std::round(double(a->heard_volume()) * 1000) / 1000}};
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

namespace {
// The canvas scale, and that of a 1280x720 window, the smallest the game opens in.
constexpr float kLayoutScales[] = {1.f, 720.f / 1080.f};

// Only the column matters, so the three rows of each side fold together; every other anchor counts
// as centred.
const char* horizontal_alignment(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft: case TextAnchor::MiddleLeft: case TextAnchor::LowerLeft: return "left";
        case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight: return "right";
        default: return "centre";
    }
}

// Adds a label before those of its children, which keeps the list in tree order. A hidden object
// ends its branch: nothing below it is visited.
void add_text_layouts(const SceneObject& o, TextRasterizer& text, nlohmann::json& out) {
    if (!o.active_in_hierarchy()) return;
    // Tested after the markup is stripped, so a label left with nothing to read is skipped, though
    // its children are still visited.
    if (const Text* t = o.get_component<Text>(); t && !strip_rich_text(t->text()).empty()) {
        const WorldBox& b = o.world_box();
        nlohmann::json layouts = nlohmann::json::array();
        for (const float scale : kLayoutScales) {
            // The box goes in as whole canvas units, the same for both scales: one 300.4 wide is
            // passed as 300 at scale 1 and again at 0.667. Differences between the two entries
            // therefore come from the scale alone.
            const TextLayout laid = text.layout(t->block, int(std::lround(b.width())), int(std::lround(b.height())), scale);
            layouts.push_back({{"scale", scale},
                               {"lines", laid.lines},
                               {"width", std::round(laid.width * 10) / 10},
                               {"height", std::round(laid.height * 10) / 10},
                               {"font_size", laid.font_size},
                               {"complete", laid.complete}});
        }
        // This font size is the label's own setting; the one inside each layout is what the
        // rasterizer reports for that scale.
        out.push_back({{"path", o.path()},
                       {"text", strip_rich_text(t->text())},
                       {"box", {std::round(b.width() * 10) / 10, std::round(b.height() * 10) / 10}},
                       {"centre", {std::round(b.centre.x * 10) / 10, std::round(b.centre.y * 10) / 10}},
                       {"font_size", t->font_size()},
                       {"wrap", t->block.wrap()},
                       {"layouts", layouts}});
        // A button's caption: where its text lines up in its box, and the
        // button's box, which the text keeps clear of.
        if (const SceneObject* parent = o.parent(); parent && parent->get_component<Button>()) {
            const WorldBox& pb = parent->world_box();
            // Extends the entry just pushed, so it must come before the loop over the children,
            // which push entries of their own.
            out.back()["button"] = {{"box", {std::round(pb.width() * 10) / 10, std::round(pb.height() * 10) / 10}},
                                    {"centre", {std::round(pb.centre.x * 10) / 10, std::round(pb.centre.y * 10) / 10}},
                                    {"aligned", horizontal_alignment(t->block.alignment())}};
        }
    }
    for (size_t i = 0; i < o.child_count(); ++i) add_text_layouts(o.child(i), text, out);
}
}  // namespace

nlohmann::json dump_text_layout(Scene& scene, TextRasterizer& text) {
    scene.layout();
    nlohmann::json labels = nlohmann::json::array();
    for (size_t i = 0; i < scene.root_count(); ++i) add_text_layouts(scene.root(i), text, labels);
    return {{"frame", scene.time().frame_count}, {"labels", labels}};
}

}  // namespace gw
