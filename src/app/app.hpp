// Entry point of the game binary: command line, back end choice, the loop.
#pragma once

namespace gw {

int run_app(int argc, char** argv);

}  // namespace gw
