/*
 * Assembles styled interface widgets out of plain scene objects and components. The larger widgets
 * are stacked from the smaller ones: a placed or stretched object comes first, then pictures,
 * labels and the control itself, whose links to its parts are set before its starting value.
 * Backgrounds are drawn by the shared UiArt at the widget's own size. The factory keeps no record
 * of what it makes; callers get a reference to the object or control and do the wiring themselves.
 * Decorative pictures ignore the pointer, so that clicks reach the control they lie on.
 */
#include "scene/widget_factory.hpp"

#include "platform/canvas.hpp"
#include "platform/canvas_group.hpp"
#include "platform/image.hpp"
#include "platform/rect_mask.hpp"
#include "platform/shadow.hpp"
#include "platform/video_player.hpp"
#include "i18n/localized_text.hpp"
#include "ui/fpsmeter.hpp"
#include "ui/frame_time_toggle.hpp"
#include "ui/soon_mark.hpp"

namespace gw {

SceneObject& WidgetFactory::object(SceneObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
    SceneObject& o = m_scene.create(name, parent);
    o.rect().local_position = {pos.x, pos.y, 0};
    o.rect().size = size;
    return o;
}

ScrollView& WidgetFactory::scroll_area(SceneObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
    SceneObject& view = object(parent, name, pos, size);
    // With the pivot on the top edge, `pos` is the middle of that edge and the area grows
    // downward: at y 200 with a height of 500 it covers 200 to -300.
    view.rect().pivot = {0.5f, 1};
    view.add_component<Image>(nullptr, Color{0, 0, 0, 0.001f});  // takes the wheel over the gaps
    view.add_component<RectMask>();
    return view.add_component<ScrollView>();
}

// A null parent makes a root object, as the wish screen and the frame-time display do.
SceneObject& WidgetFactory::full_screen(SceneObject* parent, const std::string& name) {
    SceneObject& o = m_scene.create(name, parent);
    o.rect().stretch();
    return o;
}

SceneObject& WidgetFactory::video_surface(SceneObject& parent, const std::string& name, const RenderTexture& target,
                                          Vec2 at) {
    // One unit for each pixel of the target, so the picture is not scaled. The image and the
    // player both keep its address, so the target must outlive them.
    SceneObject& o = object(&parent, name, at, {float(target.width()), float(target.height())});
    Image& image = o.add_component<Image>();
    image.texture = &target;
    image.raycast_target = false;
    VideoPlayer& player = o.add_component<VideoPlayer>();
    player.target_texture = &target;
    return o;
}

SceneObject& WidgetFactory::panel(SceneObject& parent, const std::string& name, Vec2 pos, Vec2 size, int radius) {
    SceneObject& o = object(&parent, name, pos, size);
    // The art is drawn at whole pixels, so a fraction in the size is cut off for the drawing but
    // kept for the layout.
    o.add_component<Image>(m_art.panel(int(size.x), int(size.y), radius, palette::panel_top, palette::panel_bottom));
    o.add_component<Shadow>(Color{0, 0, 0, 0.45f}, Vec2{0, -10});
    return o;
}

SceneObject& WidgetFactory::image(SceneObject& parent, const std::string& name, SpritePtr sprite, Vec2 pos, Vec2 size) {
    SceneObject& o = object(&parent, name, pos, size);
    // A null sprite is allowed and makes an empty slot to fill later. A picture that has to block
    // clicks must have its raycast target turned on again by the caller.
    o.add_component<Image>(std::move(sprite)).raycast_target = false;
    return o;
}

Text& WidgetFactory::label(SceneObject& parent, const std::string& name, const std::string& text, int font_size,
                           Vec2 pos, Vec2 size, Color colour, TextAnchor anchor) {
    SceneObject& o = object(&parent, name, pos, size);
    Text& t = o.add_component<Text>(text, font_size);
    t.set_color(colour);
    t.block.set_alignment(anchor);
    return t;
}

Button& WidgetFactory::button(SceneObject& parent, const std::string& name, const std::string& caption, Vec2 pos,
                              Vec2 size, ButtonStyle style) {
    SceneObject& o = object(&parent, name, pos, size);
    const bool gold = style == ButtonStyle::Gold;
    o.add_component<Image>(button_art(size, style));
    o.add_component<Shadow>(Color{0, 0, 0, 0.35f}, Vec2{0, -5});
    Button& b = o.add_component<Button>();
    // An empty caption makes no text child, which leaves room for an icon or a localized caption.
    // For a 380 by 80 button the letters are 33 high and the box is 348 wide, 16 in from each end.
    if (!caption.empty())
        label(o, "Text", caption, int(size.y * 0.42f), {0, 0}, {caption_box(size).x, size.y},
              gold ? palette::text_dark : palette::text_light);
    return b;
}

SpritePtr WidgetFactory::button_art(Vec2 size, ButtonStyle style) {
    const bool gold = style == ButtonStyle::Gold;
    // A radius of half the height makes the ends fully round, for example 40 on a button 80 high.
    return m_art.panel(int(size.x), int(size.y), int(size.y / 2), gold ? palette::button_top : palette::quiet_top,
                       gold ? palette::button_bottom : palette::quiet_bottom,
                       gold ? Color32{255, 244, 214, 200} : Color32{255, 255, 255, 70});
}

SceneObject& WidgetFactory::modal(SceneObject& parent, const std::string& name, int canvas_order, Vec2 panel_size) {
    SceneObject& d = full_screen(&parent, name);
    d.add_component<Canvas>(canvas_order);
    d.add_component<CanvasGroup>();
    d.add_component<Image>(nullptr, Color{0.02f, 0.01f, 0.06f, 0.82f});
    // The caller gets the panel, not the ground. To show, hide or fade the whole dialog, go to the
    // panel's parent, which carries the canvas and the group.
    return panel(d, "Panel", {0, 0}, panel_size, 36);
}

SceneObject& WidgetFactory::frame_time_display() {
    SceneObject& root = full_screen(nullptr, "FrameTime");
    root.add_component<Canvas>(50);
    SceneObject& readout = full_screen(&root, "Readout");
    SceneObject& plate = object(&readout, "Plate", {0, 0}, {232, 24});
    // Anchors and pivot all at the bottom right pin the plate's own corner to the screen's corner,
    // whatever the screen's size.
    plate.rect().anchor_min = plate.rect().anchor_max = plate.rect().pivot = {1, 0};
    plate.add_component<Image>(nullptr, Color{1, 1, 1, 0.6f}).raycast_target = false;
    readout.add_component<fpsmeter>();
    // The switch sits on the root and hides only the child, so it keeps running while the readout
    // is off and can bring it back.
    root.add_component<FrameTimeToggle>().readout = &readout;
    return root;
}

// Call it once for a button, as each call adds a further group and a further mark.
void WidgetFactory::not_yet(Button& button) {
    button.is_interactable = false;
    SceneObject& door = button.object();
    door.add_component<CanvasGroup>(0.45f);
    // The mark is the door's sibling, so the door's fading leaves it clear;
    // it sits on the door's top right corner.
    Scene& scene = door.scene();
    SceneObject& mark = scene.create(door.name() + "Soon", door.parent());
    const RectTransform& r = door.rect();
    // The mark copies the door's anchors so that the offsets below are measured from the same
    // point as the door's own position.
    mark.rect().anchor_min = r.anchor_min;
    mark.rect().anchor_max = r.anchor_max;
    // For a 380 by 80 door at the origin the mark's centre is at 138, 38. It ends 4 units short of
    // the right edge and stands 13 above the top.
    mark.rect().local_position = {r.local_position.x + r.size.x / 2 - 52, r.local_position.y + r.size.y / 2 - 2, 0};
    mark.rect().size = {96, 30};
    mark.add_component<SoonMark>().door = &button;
    SceneObject& plate = scene.create("Plate", &mark);
    plate.rect().stretch();
    plate.add_component<Image>(nullptr, Color{0.16f, 0.12f, 0.3f, 0.95f}).raycast_target = false;
    SceneObject& caption = scene.create("Caption", &plate);
    caption.rect().stretch();
    Text& text = caption.add_component<Text>("", 18);
    text.set_color(palette::gold);
    text.block.set_bold(true);
    caption.add_component<LocalizedText>().Key("DoorSoon");
}

Toggle& WidgetFactory::toggle(SceneObject& parent, const std::string& name, const std::string& caption, Vec2 pos) {
    SceneObject& o = object(&parent, name, pos, {560, 56});
    o.add_component<Image>(nullptr, Color{1, 1, 1, 0});  // the whole row takes the click
    Toggle& t = o.add_component<Toggle>();
    // The box's centre at -256 puts its left edge at -280, flush with the 560 wide row; the label
    // begins at -195, clear of the box.
    SceneObject& box = image(o, "Box", m_art.panel(48, 48, 12, palette::quiet_top, palette::quiet_bottom), {-256, 0}, {48, 48});
    SceneObject& check = image(box, "Checkmark", m_art.icon(Icon::Check, 40, {255, 214, 120, 255}), {0, 0}, {40, 40});
    t.checkmark = &check;
    t.set_is_on(false, false);
    label(o, "Label", caption, 30, {40, 0}, {470, 56}, palette::text_light, TextAnchor::MiddleLeft);
    return t;
}

Slider& WidgetFactory::slider(SceneObject& parent, const std::string& name, Vec2 pos, float width) {
    SceneObject& o = object(&parent, name, pos, {width, 40});
    // The invisible row is 40 high against the track's 14 and takes the pointer for the whole
    // slider, since the track, fill and knob ignore it.
    o.add_component<Image>(nullptr, Color{1, 1, 1, 0});
    Slider& s = o.add_component<Slider>();
    SceneObject& track = image(o, "Track", m_art.panel(int(width), 14, 7, {30, 26, 52, 255}, {40, 36, 66, 255}), {0, 0}, {width, 14});
    SceneObject& fill = m_scene.create("Fill", &track);
    // Anchored to the track's left edge over its full height, with no size of its own, the fill
    // starts with no width.
    fill.rect().anchor_min = {0, 0};
    fill.rect().anchor_max = {0, 1};
    fill.rect().pivot = {0, 0.5f};
    fill.rect().size = {0, 0};
    fill.add_component<Image>(nullptr, palette::gold).raycast_target = false;
    // The knob rides on the fill's end.
    SceneObject& knob = image(fill, "Knob", m_art.panel(36, 36, 18, palette::button_top, palette::button_bottom, {255, 250, 230, 255}),
                              {0, 0}, {36, 36});
    // Anchored to the right end of the fill, the knob moves with it and the slider needs to know
    // only the fill.
    knob.rect().anchor_min = knob.rect().anchor_max = {1, 0.5f};
    knob.add_component<Shadow>(Color{0, 0, 0, 0.45f}, Vec2{0, -3});
    s.fill = &fill;
    s.set_value(0.5f, false);
    return s;
}

InputField& WidgetFactory::input_field(SceneObject& parent, const std::string& name, const std::string& placeholder,
                                       Vec2 pos, Vec2 size, int limit) {
    SceneObject& o = object(&parent, name, pos, size);
    o.add_component<Image>(m_art.panel(int(size.x), int(size.y), 14, {20, 18, 38, 255}, {30, 27, 52, 255}, {255, 214, 120, 110}));
    InputField& f = o.add_component<InputField>();
    f.character_limit = limit;
    // The hint and the typed text share one box and letter size, so typing starts exactly where
    // the hint stood. In a field 64 high the letters are 28, with 16 units free at each side.
    Text& hint = label(o, "Placeholder", placeholder, int(size.y * 0.45f), {0, 0}, {size.x - 32, size.y},
                       {0.8f, 0.78f, 0.9f, 0.5f}, TextAnchor::MiddleLeft);
    hint.block.set_rich(false);
    Text& shown = label(o, "Text", "", int(size.y * 0.45f), {0, 0}, {size.x - 32, size.y}, palette::text_light,
                        TextAnchor::MiddleLeft);
    shown.block.set_rich(false);  // whatever the player types is shown as typed
    f.placeholder = &hint;
    f.text_component = &shown;
    return f;
}

}  // namespace gw
