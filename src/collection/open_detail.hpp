// The tap handler on every collection tile: a tap on an owned item opens
// the detail view with that item's art, icon, name key and copy count; a
// tap on an item not owned yet shows the collection's "not drawn yet" note
// over the tile.
#pragma once
#include "platform/behaviour.hpp"
#include "platform/pointer_target.hpp"

namespace gw {

class OpenDetail : public Behaviour, public PointerTarget {
public:
    void click() override;
    const char* class_name() const override { return "OpenDetail"; }
};

}  // namespace gw
