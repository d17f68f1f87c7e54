/*
 * Builds the guess game's play area and hands the menu, the logic and the reveal pointers to the
 * parts they work on. The menu and the logic point at each other, and one animator on the play
 * area serves both the logic and the reveal. A press on an answer goes straight to the logic with
 * that button's index. The picture starts empty and the labels hold placeholder text.
 */
#include "scene/guess_game_screen.hpp"

#include "minigames/fog_logic.hpp"
#include "minigames/fog_menu.hpp"
#include "minigames/guess_reveal.hpp"
#include "platform/animator.hpp"
#include "platform/image.hpp"
#include "scene/minigame_shell_screen.hpp"
#include "scene/scene_context.hpp"

namespace gw {

FoG_Menu& build_guess_game_screen(SceneContext& ctx) {
    WidgetFactory& f = ctx.widgets;
    auto [menu, logic, play] = build_game_parts<FoG_Menu, FoG_Logic>(
        ctx, "GuessGameSystems", "GuessGamePlay", {"guessgame", "MinigameGuessGame", "GgAbout", f.art().backdrop(1920, 1080), false, 4});
    Animator& animator = play.add_component<Animator>();
    menu.FoGL = &logic;
    logic.FoGM = &menu;
    logic.animator = &animator;
    // Every character and weapon of the catalogue, with its picture and name.
    logic.tObj = ctx.content.catalogue;

    Text& record = f.label(*menu.mainm, "Record", "", 32, {0, 196}, {600, 46}, palette::text_light);
    record.block.set_rich(false);
    menu.record = &record;

    const PlayHud hud = build_play_hud(ctx, play, menu, "5");
    logic.tScore = hud.score;
    logic.tTime = hud.timer;
    Text& level = f.label(*hud.score->object().parent(), "Level", "lvl: 1", 40, {-20, 0}, {200, 80}, palette::text_light);
    level.block.set_rich(false);
    // The level label shares the score's parent, so the score moves left to make room for it.
    hud.score->object().rect().local_position.x = -330;
    logic.lvl = &level;

    SceneObject& frame = f.panel(play, "Picture", {-420, -20}, {580, 640}, 36);
    SceneObject& picture = f.image(frame, "Item", nullptr, {0, 20}, {520, 560});
    // Items differ in shape; each keeps its own proportions inside the 520 by 560 box.
    picture.get_component<Image>()->preserve_aspect = true;
    logic.currentImage = picture.get_component<Image>();
    Text& label = f.label(play, "Picked", "???", 44, {-420, -400}, {700, 70}, palette::gold);
    label.block.set_rich(false);
    logic.currentLabel = &label;

    SceneObject& buttons = f.object(&play, "Answers", {430, -20}, {600, 600});
    logic.select_buttons = &buttons;
    for (int i = 0; i < 4; ++i) {
        // The centres fall at 225, 75, -75 and -225, so buttons 120 high leave gaps of 30.
        Button& b = ctx.localized_button(buttons, "Answer" + std::to_string(i), "MinigameGuessGame", {0, 225.f - 150.f * float(i)},
                                         {600, 120}, ButtonStyle::Quiet);
        // The index is copied because i ends with the loop, while the logic is held by reference
        // and must outlive the button. The logic counts answers from 0; the label below shows 1 to
        // 4.
        b.add_listener([&logic, i] { logic.SelectButt(i); });
        Text& number = f.label(b.object(), "Key", std::to_string(i + 1), 28, {-262, 0}, {40, 40}, palette::gold);
        number.block.set_rich(false);
    }

    GuessReveal& reveal = play.add_component<GuessReveal>();
    reveal.animator = &animator;
    reveal.game = &logic;
    // The verdict on a dark plate over the picture.
    const auto sign = [&](const char* name, const char* key, Color colour) {
        SceneObject& plate = f.panel(frame, name, {0, 0}, {500, 140}, 30);
        ctx.localized_label(plate, "Text", key, 72, {0, 0}, {480, 120}, colour);
        // Both verdicts start hidden; the reveal gets the plate, so its text goes with it.
        plate.set_active(false);
        return &plate;
    };
    reveal.right_sign = sign("Right", "GgRight", {0.45f, 1, 0.5f, 1});
    reveal.wrong_sign = sign("Wrong", "GgWrong", {1, 0.45f, 0.45f, 1});
    return menu;
}

}  // namespace gw
