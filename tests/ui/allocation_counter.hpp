// Counts the heap allocations of the whole test program, so a test can
// check that a steady frame allocates nothing.
#pragma once
#include <cstddef>

namespace gw {

size_t allocations_so_far();

}  // namespace gw
