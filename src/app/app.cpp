#include "app/app.hpp"

namespace gw {

int run_app(int, char**) { return 0; }

}  // namespace gw
