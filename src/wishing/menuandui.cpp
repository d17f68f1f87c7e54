// The banner hub's single instance.
#include "wishing/menuandui.hpp"

namespace gw {

void menuandui::awake() { instance = this; }

void menuandui::on_destroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace gw
