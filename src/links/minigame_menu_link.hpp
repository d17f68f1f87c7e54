// What the side menu needs of a minigame's menu to open the game: its
// screen. A null link leaves the game's door shut.
#pragma once

namespace gw {

class SceneObject;

// Each minigame menu fills this in.
class MinigameMenuLink {
public:
    virtual ~MinigameMenuLink() = default;
    virtual SceneObject* egame() const = 0;
};

}  // namespace gw
