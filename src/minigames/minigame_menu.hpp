// What the four minigame menus share: the screen with its menu panel, the
// info panels and the result panels, and the handlers their buttons call.
// Each game's menu names its logic and adds its own start.
#pragma once

#include "links/minigame_menu_link.hpp"
#include "platform/behaviour.hpp"

namespace gw {

class audioManager;
class bucks;
class MinigameLogic;
class SceneObject;
class wish;

class MinigameMenu : public Behaviour {
public:
    SceneObject* scr = nullptr;     // the wish flow's main screen, returned to
    SceneObject* egame = nullptr;   // the game's whole screen
    SceneObject* menu = nullptr;    // the menu panel, shown whenever no game runs
    SceneObject* gamee = nullptr;   // the play area
    SceneObject* mainm = nullptr;   // start, about, multiplier, exit
    SceneObject* youwin = nullptr;  // child 1 the score line, child 2 the formula line
    SceneObject* youlose = nullptr; // the food catcher's loss panel
    gw::wish* wishscript = nullptr; // for its background effect
    bucks* bb = nullptr;            // the wallet the logic credits
    audioManager* am = nullptr;

    void StartGames();
    void ExitFromGame();
    void close(SceneObject* d);
    void openabout(SceneObject* d);
    void openmult(SceneObject* d);
    void closeingame();

    virtual MinigameLogic* logic() const = 0;
    // What the side menu's door opens: this game's screen.
    struct Door : MinigameMenuLink {
        explicit Door(const MinigameMenu& m) : menu(m) {}
        SceneObject* egame() const override { return menu.egame; }
        const MinigameMenu& menu;
    };
    Door door{*this};
    // Each time the menu panel is shown (MenuShown calls it).
    virtual void shown() {}

    // Shows and hides what may be missing from a test's scene.
    static void show(SceneObject* o, bool on);
    void play(int sound) const;

protected:
    // The game's own start, after sound 9.
    virtual void start_game() = 0;
    // The outcome code of a quit.
    virtual int quit_code() const = 0;
    // Whether a quit also shows the menu panel (the logic has shown it already for the others).
    virtual bool menu_after_quit() const { return false; }
    // The start of the games whose logic starts when its play area shows:
    // the panels and buttons hidden, the play area shown.
    void show_play_area();
};

}  // namespace gw
