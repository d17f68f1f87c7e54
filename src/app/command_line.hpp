// The game binary's options.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.hpp"

namespace gw {

struct CommandLine {
    bool headless = false;
    bool help = false;
    bool version = false;
    bool demo = false;  // the widget demo screen instead of the game
    std::string script;
    std::optional<uint64_t> seed;  // repeatable draws, for scripted runs
    // The monkey: that many random presses of controls and keys, in a
    // scratch folder of its own (empty or new) that keeps the reproducer.
    std::optional<long> monkey;
    std::string monkey_dir;
    // The local date and time the game believes in, for scripted runs that
    // start on a given day; the clock stands still at it.
    std::optional<LocalTime> date;
};

// "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM:SS", a real date of the years 1 to 9999.
std::optional<LocalTime> parse_date(const std::string& text);

// False (with a one-line reason) for arguments the game does not take.
bool parse_command_line(const std::vector<std::string>& args, CommandLine& out, std::string& error);
// What --help prints: every form of the command line and what each option does.
const char* help_text();
// What --version prints: "gleamwish 1.0.0", and git's description of the
// checkout it was built from, when it was.
std::string version_text();

}  // namespace gw
