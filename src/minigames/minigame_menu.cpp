/*
 * Handles the buttons of a minigame's screen by playing a sound and switching panels. A start goes
 * through the game's own `start_game`, and a quit goes to the logic's `StopGame`. `show` and
 * `play` accept missing objects, so the handlers need no tests of their own for panels or sounds.
 */
#include "minigames/minigame_menu.hpp"

#include <string>

#include "minigames/minigame_logic.hpp"
#include "platform/scene_object.hpp"
#include "platform/text.hpp"
#include "ui/audio_manager.hpp"
#include "wishing/wish.hpp"

namespace gw {

void MinigameMenu::show(SceneObject* o, bool on) {
    if (o) o->set_active(on);
}

void MinigameMenu::play(int sound) const {
    if (am) am->PlaySound(sound);
}

void MinigameMenu::StartGames() {
    play(9);
    start_game();
}

void MinigameMenu::show_play_area() {
    show(youwin, false);
    show(mainm, false);
    show(menu, false);
    show(gamee, true);
}

// Only swaps the screens back; it does not end a running game, which is the work of `closeingame`.
void MinigameMenu::ExitFromGame() {
    play(7);
    show(scr, true);
    show(egame, false);
    if (wishscript) show(wishscript->bgeff, true);
}

void MinigameMenu::close(SceneObject* d) {
    play(1);
    show(d, false);
    show(mainm, true);
}

void MinigameMenu::openabout(SceneObject* d) {
    play(2);
    show(d, true);
    show(mainm, false);
}

// The numbers are filled in at each opening, as the total and its multiplier change between games.
// A panel with too few children keeps its other texts.
void MinigameMenu::openmult(SceneObject* d) {
    play(2);
    show(d, true);
    show(mainm, false);
    if (!d || !logic()) return;
    const auto set = [d](size_t child, int32_t value) {
        if (child >= d->child_count()) return;
        if (Text* t = d->child(child).get_component_in_children<Text>(true)) t->set_text(std::to_string(value));
    };
    set(1, logic()->Mult());
    set(2, logic()->totalscore);
}

void MinigameMenu::closeingame() {
    play(0);
    // The game ends first, so its parts are stopped and its saves done before the start buttons
    // return.
    if (logic()) logic()->StopGame(quit_code());
    show(mainm, true);
    if (menu_after_quit()) show(menu, true);
}

}  // namespace gw
