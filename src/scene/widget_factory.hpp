// Builds the common widgets of every screen in the game's look: panels,
// labels, buttons, toggles, sliders and text fields, at a position
// (centre, y up, relative to the parent's centre) and a size.
#pragma once
#include <algorithm>
#include <string>

#include "art/ui_art.hpp"
#include "platform/button.hpp"
#include "platform/input_field.hpp"
#include "platform/render_texture.hpp"
#include "platform/scene.hpp"
#include "platform/scroll_view.hpp"
#include "platform/slider.hpp"
#include "platform/text.hpp"
#include "platform/toggle.hpp"

namespace gw {

namespace palette {
inline constexpr Color32 panel_top{46, 40, 78, 240}, panel_bottom{26, 23, 48, 240};
inline constexpr Color32 button_top{236, 210, 150, 255}, button_bottom{196, 156, 88, 255};
inline constexpr Color32 quiet_top{82, 76, 124, 255}, quiet_bottom{56, 50, 96, 255};
inline constexpr Color text_light{0.96f, 0.94f, 0.9f, 1}, text_dark{0.2f, 0.15f, 0.1f, 1};
inline constexpr Color gold{1.f, 0.82f, 0.42f, 1};
inline constexpr Color text_soft{0.85f, 0.83f, 0.95f, 1};  // captions under a title
inline constexpr Color32 paper_top{252, 248, 239, 255}, paper_bottom{238, 230, 214, 255};  // the history's ledger
}  // namespace palette

enum class ButtonStyle { Gold, Quiet };

class WidgetFactory {
public:
    WidgetFactory(Scene& scene, UiArt& art) : m_scene(scene), m_art(art) {}

    SceneObject& object(SceneObject* parent, const std::string& name, Vec2 pos, Vec2 size);
    // A list area hanging from its top edge at `pos`: it clips what it holds
    // and scrolls by the wheel anywhere over it, gaps between rows included.
    ScrollView& scroll_area(SceneObject* parent, const std::string& name, Vec2 pos, Vec2 size);
    SceneObject& full_screen(SceneObject* parent, const std::string& name);
    SceneObject& panel(SceneObject& parent, const std::string& name, Vec2 pos, Vec2 size, int radius = 28);
    SceneObject& image(SceneObject& parent, const std::string& name, SpritePtr sprite, Vec2 pos, Vec2 size);
    Text& label(SceneObject& parent, const std::string& name, const std::string& text, int font_size, Vec2 pos,
                Vec2 size, Color colour = palette::text_light, TextAnchor anchor = TextAnchor::MiddleCenter);
    Button& button(SceneObject& parent, const std::string& name, const std::string& caption, Vec2 pos, Vec2 size,
                   ButtonStyle style = ButtonStyle::Gold);
    // How far a caption's box keeps from either end of a button of that
    // height: clear of its round end where the letters' tops and feet meet
    // it, so that a caption shrunk to fit (a long word at a large text size)
    // never touches the edge. A taller button's text stays in its flat part.
    static float caption_inset(float height) { return std::max(10.f, std::min(height, 64.f) / 4); }
    // A caption's box in a button of that size.
    static Vec2 caption_box(Vec2 button) { return {button.x - 2 * caption_inset(button.y), button.y - 10}; }
    Toggle& toggle(SceneObject& parent, const std::string& name, const std::string& caption, Vec2 pos);
    Slider& slider(SceneObject& parent, const std::string& name, Vec2 pos, float width);
    InputField& input_field(SceneObject& parent, const std::string& name, const std::string& placeholder, Vec2 pos,
                            Vec2 size, int limit);

    // A button's picture at its size.
    SpritePtr button_art(Vec2 size, ButtonStyle style);
    // A picture of the target's size that shows what a video player on it
    // plays into the target.
    SceneObject& video_surface(SceneObject& parent, const std::string& name, const RenderTexture& target, Vec2 at);
    // A dialog over the whole canvas: a dimmed ground on a canvas of that
    // order, faded as one group, and its panel, the child "Panel", in the centre.
    SceneObject& modal(SceneObject& parent, const std::string& name, int canvas_order, Vec2 panel_size);

    // The frame-time display, in the bottom right corner under every
    // control, over everything; F3 shows and hides it. Its text is black;
    // a pale plate keeps it readable on the night sky.
    SceneObject& frame_time_display();

    // A door to a screen that comes later: shown, faded, not clickable, and
    // marked "soon" until a click handler is added to it.
    static void not_yet(Button& button);

    UiArt& art() { return m_art; }
    Scene& scene() { return m_scene; }

private:
    Scene& m_scene;
    UiArt& m_art;
};

}  // namespace gw
