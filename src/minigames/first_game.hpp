// The food catcher's menu.
#pragma once
#include "minigames/minigame_menu.hpp"

namespace gw {

class FirstGameLogic;

class FirstGame : public MinigameMenu {
public:
    FirstGameLogic* FGL = nullptr;
    const char* class_name() const override { return "FirstGame"; }
    MinigameLogic* logic() const override;

protected:
    // Hides the result panels and the buttons; the logic shows the play area.
    void start_game() override;
    int quit_code() const override { return 2; }
};

}  // namespace gw
