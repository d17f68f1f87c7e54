/*
 * Polls the animator each frame and plays one timed reveal at a time, with `m_playing` holding off
 * a second until the first has finished or the object is disabled.
 */
#include "minigames/guess_reveal.hpp"

#include "minigames/fog_logic.hpp"
#include "minigames/minigame_menu.hpp"
#include "platform/animator.hpp"
#include "platform/image.hpp"
#include "platform/scene_object.hpp"

namespace gw {

void GuessReveal::update() {
    if (m_playing || !animator || !animator->GetBool("Ready")) return;
    m_playing = true;
    start_routine(reveal());
}

// Resets the signs, the button and the flag, so a reveal cut short leaves nothing lit and a new
// one can start.
void GuessReveal::on_disable() {
    light(false);
    m_playing = false;
}

void GuessReveal::light(bool on) {
    const bool right = on && animator && animator->GetBool("Answer");
    MinigameMenu::show(right_sign, right);
    MinigameMenu::show(wrong_sign, on && !right);
    // The cast turns a negative `currentID` into a huge index, which the bounds test rejects.
    if (!game || !game->select_buttons || size_t(game->currentID) >= game->button_count()) return;
    if (Image* image = game->select_buttons->child(size_t(game->currentID)).get_component<Image>())
        image->set_color(on ? Color{0.55f, 1.4f, 0.6f, 1} : Color{1, 1, 1, 1});
}

Routine GuessReveal::reveal() {
    light(true);
    co_await wait_seconds(k_seconds);
    light(false);
    m_playing = false;
    // "Ready" is read again because it may have dropped during the wait.
    if (game && animator && animator->GetBool("Ready")) game->ContinueGame();
}

}  // namespace gw
