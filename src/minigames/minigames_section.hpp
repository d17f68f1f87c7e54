// The side menu's minigames section: its launchers open a game's screen in
// place of the main screen. Until the side menu switches its own sections,
// this one answers the hub's fast-open (showing itself) and its door.
#pragma once
#include "links/side_menu_link.hpp"
#include "platform/behaviour.hpp"

namespace gw {

class audioManager;
class MinigameMenu;
class wish;

class MinigamesSection : public Behaviour, public SideMenuLink {
public:
    SceneObject* section = nullptr;
    gw::wish* wishscript = nullptr;  // its main screen and background effect
    audioManager* am = nullptr;      // the hub's sounds

    const char* class_name() const override { return "MinigamesSection"; }
    void settingsel(SceneObject* sel) override;
    void setingsbut(SceneObject* but) override;
    // A launcher: the game's screen in place of the main screen.
    void open(MinigameMenu& game);
};

}  // namespace gw
