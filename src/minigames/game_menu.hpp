// The runner's menu: its play is two objects (the scrolling track and the
// heads-up bar over it), and a backdrop of its own that a run hides. Each
// showing of the menu panel brings the record label up to date.
#pragma once
#include <array>

#include "minigames/minigame_menu.hpp"

namespace gw {

class Game_Logic;
class Text;

class Game_Menu : public MinigameMenu {
public:
    Game_Logic* TGL = nullptr;
    // Both play objects; the shell's single `MinigameMenu::gamee` is the first.
    std::array<SceneObject*, 2> gamee{};
    SceneObject* bg = nullptr;
    Text* record = nullptr;  // "Record: " and the best score
    const char* class_name() const override { return "Game_Menu"; }
    MinigameLogic* logic() const override;
    void shown() override;

protected:
    void start_game() override;
    int quit_code() const override { return 1; }
    bool menu_after_quit() const override { return true; }
};

}  // namespace gw
