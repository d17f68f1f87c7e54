// The weapon path section: a panel over the hub, opened from the hub's path
// box on weapon banners with a path, with the choice view (the banner's two
// featured five-star weapons as a radio pair and a confirm button) and the
// chosen-target view (the target, its points and a give-up button).
#pragma once

namespace gw {

struct SceneContext;
class WeaponWay;

void build_weapon_path_screen(SceneContext& ctx);

// The candidate toggles act as a radio pair: turning one on turns the other
// off and highlights its candidate, whether a click or the section's code
// switched it, so `selweap` always names the candidate whose toggle is on.
// A click on the toggle that is on leaves it on.
void wire_candidate_toggles(WeaponWay& section);

}  // namespace gw
