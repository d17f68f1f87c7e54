// How many cores this process may run on: the affinity mask's count (a
// container or `taskset` may allow fewer than the machine has), else what
// the standard library reports, and at least 1.
#pragma once

namespace gw {

unsigned usable_cores();

}  // namespace gw
