// On a minigame's menu panel: each showing of the panel runs its menu's
// on-show step.
#pragma once
#include "minigames/minigame_menu.hpp"

namespace gw {

class MenuShown : public Behaviour {
public:
    explicit MenuShown(MinigameMenu& menu) : m_menu(menu) {}
    const char* class_name() const override { return "MenuShown"; }
    void on_enable() override { m_menu.shown(); }

private:
    MinigameMenu& m_menu;
};

}  // namespace gw
