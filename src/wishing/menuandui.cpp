// The banner hub's single instance, set when the scene starts and
// cleared when the hub goes away.
#include "wishing/menuandui.hpp"

namespace gw {

void menuandui::awake() { instance = this; }

void menuandui::on_destroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace gw
