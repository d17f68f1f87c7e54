// The wish controller's single instance and its detector dispatch, which
// shares run_detector with the simulator.
#include "wishing/wish.hpp"

#include "engine/droplogic.hpp"
#include "wishing/menuandui.hpp"

namespace gw {

void wish::awake() { instance = this; }

void wish::on_destroy() {
    if (instance == this) instance = nullptr;
}

void wish::typedroplogic() {
    // Without a hub or an engine there is no kind to dispatch on.
    if (menuandui::instance && dl) run_detector(*dl, menuandui::instance->typeban);
}

}  // namespace gw
