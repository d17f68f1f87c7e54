// The monkey: plays the game by random presses, as a player who never
// reads the screen might. Each action clicks a random pressable control,
// presses one and lets go (perhaps after sliding off), turns the wheel
// over a list or slider, presses one of the keys the README lists, or
// sends the game to the background and back; then it waits a random,
// mostly short, game time. Every
// line is appended to a script-mode reproducer and flushed before it runs,
// so even a sanitizer's abort leaves the script that leads to it; the
// player's invariants are checked after each line, and no game code may
// have thrown.
#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>

#include "platform/seeded_random.hpp"

namespace gw {

class ControlPicker;
class PlayerInvariants;
class RecordingLog;
class Scene;
class ScriptRunner;

class MonkeyDriver {
public:
    struct Run {
        uint64_t seed = 0;
        long actions = 0;
        // Holds the game's folders, the reproducer and the tree at the end.
        std::filesystem::path dir;
        std::filesystem::path binary;  // named in the reproducer's replay line
    };

    // Makes `dir` (which must be new or empty) and points the game's
    // config, data and picture folders into it, so the run writes nothing
    // of the player's. An even seed starts a first game; an odd one starts
    // from a save, written by the save tool, rich enough in Gleamstones for
    // the monkey to go on wishing for the whole run (checked against the
    // shipped content). False, with the reason, if the folder cannot be made.
    static bool prepare_folder(const std::filesystem::path& dir, uint64_t seed, const std::filesystem::path& content,
                               std::string& error);
    static std::filesystem::path reproducer_path(const std::filesystem::path& dir) { return dir / "actions.gwscript"; }
    static std::filesystem::path start_record_path(const std::filesystem::path& dir) { return dir / "start.json"; }
    static std::filesystem::path final_tree_path(const std::filesystem::path& dir) { return dir / "final.json"; }
    static std::filesystem::path save_path(const std::filesystem::path& dir);

    // `log`: the game's log, where a failure caught at the frame boundary is told.
    MonkeyDriver(Scene& scene, const RecordingLog& log, ScriptRunner& runner, PlayerInvariants& invariants, Run run);
    ~MonkeyDriver();
    MonkeyDriver(const MonkeyDriver&) = delete;
    MonkeyDriver& operator=(const MonkeyDriver&) = delete;

    // Every action, then the final tree. 0 when every line ran and every
    // invariant held; else 1, with the seed, the action and how to replay
    // it on `err`.
    int run(std::ostream& err);
    // After the game's quit save: the last invariants. Same codes.
    int finish(std::ostream& err);

private:
    // One action: a press (a click, a held press let go, a wheel turn, a
    // key, or a trip to the background), its lines performed one by one.
    bool act(std::string& failure);
    std::string next_wait();
    // Writes the line to the reproducer, runs it, checks the invariants.
    bool perform(const std::string& line, std::string& failure);
    // Screenshots the keys took must be PNGs; they go at once, so a long
    // run does not fill the disk.
    std::string sweep_screenshots();
    // Game code that threw since the last look, caught at the frame boundary.
    std::string new_faults();
    int fail(std::ostream& err, const std::string& what) const;
    std::string replay_command() const;

    Scene& m_scene;
    const RecordingLog& m_log;
    ScriptRunner& m_runner;
    PlayerInvariants& m_invariants;
    std::unique_ptr<ControlPicker> m_picker;
    Run m_run;
    SeededRandom m_random;
    std::ofstream m_reproducer;
    long m_action = 0;
    long m_line = 0;
    long m_screenshots = 0;
    size_t m_faults = 0;
    std::set<std::string> m_pressed;  // distinct controls pressed, for the summary
};

}  // namespace gw
