/*
 * Sends the process's arguments to one of three runs, whose result becomes the exit code: the sim
 * tool, the save tool or the game. Only the first argument can pick a tool; anywhere else the same
 * word reaches the game's parser, which refuses it as unknown.
 */
#include "app/app.hpp"

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/game_app.hpp"
#include "persistence/save_command.hpp"
#include "platform/files.hpp"
#include "sim/sim_command.hpp"

namespace gw {

namespace {
std::filesystem::path binary_dir(const char* argv0) {
    std::error_code ec;
    // The link names the running binary even when argv[0] is a bare name found through PATH;
    // argv[0] against the current folder is the fallback.
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return self.parent_path();
    return std::filesystem::absolute(argv0, ec).parent_path();
}
}  // namespace

int run_app(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "sim") return run_sim({args.begin() + 1, args.end()}, std::cout, std::cerr);
    if (!args.empty() && args[0] == "save")
        return run_save({args.begin() + 1, args.end()}, find_content_dir(binary_dir(argv[0])), std::cout, std::cerr);
    CommandLine options;
    std::string error;
    if (!parse_command_line(args, options, error)) {
        std::cerr << "gleamwish: " << error << " (see gleamwish --help)\n";
        return 2;
    }
    if (options.help) {
        std::cout << help_text();
        return 0;
    }
    if (options.version) {
        std::cout << version_text();
        return 0;
    }
    return GameApp(options, binary_dir(argv[0])).run();
}

}  // namespace gw
