// The card memory's menu.
#pragma once
#include "minigames/minigame_menu.hpp"

namespace gw {

class TG_Logic;

class TG_Menu : public MinigameMenu {
public:
    TG_Logic* TGL = nullptr;
    const char* class_name() const override { return "TG_Menu"; }
    MinigameLogic* logic() const override;

protected:
    // Shows the play area, whose logic starts a game when shown.
    void start_game() override;
    int quit_code() const override { return 1; }
    bool menu_after_quit() const override { return true; }
};

}  // namespace gw
