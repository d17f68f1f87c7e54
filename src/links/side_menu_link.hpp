// What the hub needs of the side menu to open it straight on a section
// (the minigames, from the not-enough-Gleamstones dialog).
#pragma once

namespace gw {

class SceneObject;

// The settings panel fills this in.
class SideMenuLink {
public:
    virtual ~SideMenuLink() = default;
    virtual void settingsel(SceneObject* sel) = 0;
    virtual void setingsbut(SceneObject* but) = 0;
};

}  // namespace gw
