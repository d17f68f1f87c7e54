// The `gleamwish sim` command line: `simulate` runs many draws through the
// game's own detectors, `odds` computes exact chances. Returns the exit
// code: 0, 1 when the shipped content is refused, 2 for bad arguments.
#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace gw {

// args: the words after "sim".
int run_sim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace gw
