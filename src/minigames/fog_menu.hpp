// The guess game's menu: each showing of the menu panel brings the record
// label up to date.
#pragma once
#include "minigames/minigame_menu.hpp"

namespace gw {

class FoG_Logic;
class Text;

class FoG_Menu : public MinigameMenu {
public:
    FoG_Logic* FoGL = nullptr;
    Text* record = nullptr;  // "Record: " and the best level
    const char* class_name() const override { return "FoG_Menu"; }
    MinigameLogic* logic() const override;
    void shown() override;

protected:
    // Shows the play area, whose logic asks the first question when shown;
    // a pool too small for the buttons is refused with a log line.
    void start_game() override;
    int quit_code() const override { return 1; }
};

}  // namespace gw
