// What the hub needs of the collection screen when it opens it: the content
// page to put back at the top, and the screen's own opening step.
#pragma once

namespace gw {

class SceneObject;

// The collection screen fills this in.
class CollectionLink {
public:
    virtual ~CollectionLink() = default;
    virtual SceneObject* contentinvent() const = 0;
    virtual void open() = 0;
};

}  // namespace gw
