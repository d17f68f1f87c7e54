// The collection screen: every item of the catalogue as a tile, owned ones
// bright with a copy label ("C0".."C6 + n" for characters, "P1".."P5 + n"
// for weapons), the rest dimmed; content pages the player switches between;
// a tap on an owned tile opens the detail view. Its item list is also the
// order the save record's copy counts follow.
#pragma once
#include <vector>

#include "platform/behaviour.hpp"

namespace gw {

class audioManager;
class SceneObject;

class Collection : public Behaviour {
public:
    std::vector<SceneObject*> collect;       // every item, in the fixed catalogue order
    SceneObject* invent = nullptr;           // the scrolling view
    SceneObject* contentinvent = nullptr;    // the content page shown
    audioManager* am = nullptr;
    SceneObject* aboutOverview = nullptr;    // the first-visit hint

    const char* class_name() const override { return "Collection"; }
};

}  // namespace gw
