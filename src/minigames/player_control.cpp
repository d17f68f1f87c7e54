/*
 * Steers the character and settles what it touches. Direction changes go through run, which turns
 * the picture, feeds the animator and sets the body's horizontal speed. A trigger contact during
 * play either scores and swaps the face picture, which NibbetStock later puts back, or ends the
 * game.
 */
#include "minigames/player_control.hpp"

#include <cmath>

#include "minigames/first_game_logic.hpp"
#include "minigames/rigid_body.hpp"
#include "platform/animator.hpp"
#include "platform/image.hpp"
#include "platform/scene.hpp"
#include "platform/saturating.hpp"
#include "ui/audio_manager.hpp"

namespace gw {

void player_control::awake() {
    rigi = object().get_component<RigidBody>();
    anim = object().get_component<Animator>();
    register_handler("NibbetStock", [this] { NibbetStock(); });
}

void player_control::update() {
    const Input& in = scene().input();
    // Opposite keys held together cancel out: 1 - 1 gives 0, which stops the character.
    const float keys = float((in.key_held(Key::Right) || in.key_held(Key::D)) ? 1 : 0) -
                       float((in.key_held(Key::Left) || in.key_held(Key::A)) ? 1 : 0);
    // Only a change of the keys moves the character, so the on-screen
    // buttons steer while no key is held.
    if (keys == m_keys) return;
    m_keys = keys;
    run(keys);
}

void player_control::run(float sl) {
    move.x = sl;
    flip();
    if (anim) anim->SetFloat("movex", std::abs(move.x));
    // Only the horizontal part is replaced; the body keeps its current vertical speed.
    if (rigi) rigi->set_velocity({speed * move.x, rigi->velocity().y});
}

void player_control::flip() {
    // Mirrors only when the direction disagrees with fr, so a stop (0) keeps the last facing.
    // Negating x preserves the scale's size.
    if ((move.x > 0 && !fr) || (move.x < 0 && fr)) {
        Vec3& s = object().transform().local_scale;
        s = {-s.x, s.y, s.z};
        fr = !fr;
    }
}

void player_control::on_trigger_enter(SceneObject& o) {
    if (!FGL || !FGL->playing()) return;
    int32_t points = 0;
    if (o.tag() == "food") points = 3;
    else if (o.tag() == "food4") points = 4;
    else if (o.tag() == "food5") points = 5;
    else {
        // Any tag other than the three foods ends the game, so a new kind of food needs its own
        // branch above.
        if (am) am->PlayFSound(1);
        FGL->StopGame(1);
        return;
    }
    FGL->move_above(o, 9, 10);
    if (FGL->Nibbet)
        if (Image* face = FGL->Nibbet->get_component<Image>()) face->sprite = FGL->NibbetStat[1];
    invoke("NibbetStock", 0.4);
    if (am) am->PlayFSound(0);
    FGL->FoodEdit(o);
    FGL->score = saturating_add(FGL->score, points);
}

void player_control::NibbetStock() {
    if (FGL && FGL->Nibbet)
        if (Image* face = FGL->Nibbet->get_component<Image>()) face->sprite = FGL->NibbetStat[0];
}

}  // namespace gw
