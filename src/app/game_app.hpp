// The running game: owns the services, the back end and the scene, builds
// the screens and runs the frame loop (or a script).
#pragma once
#include <filesystem>
#include <memory>

#include "app/command_line.hpp"

namespace gw {

class GameApp {
public:
    GameApp(CommandLine options, std::filesystem::path binary_dir);
    ~GameApp();
    int run();

private:
    struct Parts;
    CommandLine m_options;
    std::filesystem::path m_binary_dir;
    std::unique_ptr<Parts> m_parts;
};

}  // namespace gw
