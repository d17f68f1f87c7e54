// Marks a control that ends the game or wipes the player's progress (quit,
// delete everything). The monkey, which checks that progress is kept to
// the end of its run, leaves these alone; a player and a script can press
// them like any other.
#pragma once
#include "platform/component.hpp"

namespace gw {

class LeavesTheGame : public Component {};

}  // namespace gw
