// What the weapon path section asks of the banner hub after it changes a
// banner's target: redraw the pity texts and the path box. The hub
// implements this, so the section does not depend on the hub's code.
#pragma once

namespace gw {

class PathBoxHub {
public:
    virtual ~PathBoxHub() = default;
    virtual void EditUI() = 0;
};

}  // namespace gw
