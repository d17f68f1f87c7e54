// The game binary's options.
#pragma once
#include <string>
#include <vector>

namespace gw {

struct CommandLine {
    bool headless = false;
    bool help = false;
    std::string script;
};

// False (with a one-line reason) for arguments the game does not take.
bool parse_command_line(const std::vector<std::string>& args, CommandLine& out, std::string& error);
const char* usage_text();

}  // namespace gw
