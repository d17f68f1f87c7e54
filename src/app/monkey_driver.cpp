#include "app/monkey_driver.hpp"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include <unistd.h>

#include "app/control_picker.hpp"
#include "app/player_invariants.hpp"
#include "app/scene_dump.hpp"
#include "app/script_runner.hpp"
#include "persistence/save_command.hpp"
#include "persistence/save_file.hpp"
#include "platform/atomic_file.hpp"
#include "platform/recording_log.hpp"
#include "platform/scene.hpp"

#if defined(__SANITIZE_ADDRESS__)
#define GLEAMWISH_MONKEY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GLEAMWISH_MONKEY_SANITIZED 1
#endif
#endif
#ifdef GLEAMWISH_MONKEY_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace gw {

namespace fs = std::filesystem;

namespace {

// One write for a whole message: the ad service logs from a thread of its
// own, and a message written piece by piece could be cut by its lines.
template <class... Parts>
void say(std::ostream& err, const Parts&... parts) {
    std::ostringstream text;
    (text << ... << parts);
    err << text.str() << std::flush;
}

// The keys of the README's control table that script mode can press.
// Screenshots are rarer: each one is a whole raster and a PNG.
struct WeightedKey {
    const char* name;
    int weight;
};
constexpr WeightedKey k_keys[] = {{"Space", 4}, {"Enter", 4}, {"Escape", 4}, {"Left", 4}, {"Right", 4}, {"Home", 4},
                                  {"End", 4},   {"F11", 4},   {"F12", 1},    {"T", 1}};
constexpr double k_longest_wait_frames = 90;  // 1.5 s of game time
constexpr int32_t k_rich_start = 100'000'000;

// What a crash prints, kept ready before each action: a dying process can
// only write bytes it already has.
char g_death_note[4096];
size_t g_death_note_length = 0;

void say_where_it_died() {
    if (g_death_note_length) {
        const ssize_t written = ::write(STDERR_FILENO, g_death_note, g_death_note_length);
        (void)written;
    }
}

#ifdef GLEAMWISH_MONKEY_SANITIZED
// The sanitizers keep the other signals for their reports and call the death
// callback after them; UBSan, with abort_on_error, ends in an abort instead.
constexpr int k_crash_signals[] = {SIGABRT};
#else
constexpr int k_crash_signals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
#endif

void on_crash_signal(int sig) {
    say_where_it_died();
    // SA_RESETHAND has put the default back: the signal kills as it would have.
    std::raise(sig);
}

void watch_for_crashes() {
#ifdef GLEAMWISH_MONKEY_SANITIZED
    __sanitizer_set_death_callback(say_where_it_died);
#endif
    struct sigaction action {};
    action.sa_handler = on_crash_signal;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int sig : k_crash_signals) sigaction(sig, &action, nullptr);
}

void stop_watching() {
    g_death_note_length = 0;
#ifdef GLEAMWISH_MONKEY_SANITIZED
    __sanitizer_set_death_callback(nullptr);
#endif
    for (const int sig : k_crash_signals) std::signal(sig, SIG_DFL);
}

std::string quoted(const std::string& s) {
    std::string out = "'";
    for (const char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace

bool MonkeyDriver::prepare_folder(const fs::path& dir, uint64_t seed, const fs::path& content, std::string& error) {
    std::error_code ec;
    if (fs::exists(dir, ec) && (!fs::is_directory(dir, ec) || !fs::is_empty(dir, ec))) {
        error = dir.string() + " is not an empty folder: the monkey starts from a fresh game";
        return false;
    }
    for (const char* sub : {"config", "data", "cache", "pictures"}) {
        fs::create_directories(dir / sub, ec);
        if (ec) {
            error = "cannot make " + (dir / sub).string() + ": " + ec.message();
            return false;
        }
    }
    const fs::path absolute = fs::absolute(dir, ec);
    setenv("XDG_CONFIG_HOME", (absolute / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (absolute / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (absolute / "cache").c_str(), 1);
    setenv("XDG_PICTURES_DIR", (absolute / "pictures").c_str(), 1);
    if (seed % 2 == 0) return true;
    // Enough for some 600,000 wishes: the wallet never runs dry in a run.
    if (!(std::ofstream(start_record_path(dir)) << "{\"gleamstones\": " << k_rich_start << "}\n")) {
        error = "cannot write " + start_record_path(dir).string();
        return false;
    }
    std::ostringstream out, err;
    fs::create_directories(save_path(dir).parent_path(), ec);
    if (run_save({"encode", start_record_path(dir).string(), save_path(dir).string()}, content, out, err) != 0) {
        error = "the starting save could not be written: " + err.str();
        return false;
    }
    return true;
}

fs::path MonkeyDriver::save_path(const fs::path& dir) { return dir / "data" / "gleamwish" / SaveFile::k_file_name; }

MonkeyDriver::MonkeyDriver(Scene& scene, const RecordingLog& log, ScriptRunner& runner, PlayerInvariants& invariants,
                           Run run)
    : m_scene(scene),
      m_log(log),
      m_runner(runner),
      m_invariants(invariants),
      m_picker(std::make_unique<ControlPicker>(scene)),
      m_run(std::move(run)),
      // A stream of its own: the game's draws are the same with or without the monkey.
      m_random(m_run.seed ^ 0x6d6f6e6b6579ull) {}

MonkeyDriver::~MonkeyDriver() { stop_watching(); }

std::string MonkeyDriver::replay_command() const {
    std::string env;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(name)) env += std::string(name) + "=" + quoted(v) + " ";
    const std::string binary = quoted(m_run.binary.string());
    std::string start;
    std::error_code ec;
    if (fs::exists(start_record_path(m_run.dir), ec))
        start = "mkdir -p $d/data/gleamwish && " + binary + " save encode " +
                quoted(fs::absolute(start_record_path(m_run.dir)).string()) + " $d/data/gleamwish/" + SaveFile::k_file_name + " && ";
    return "d=$(mktemp -d) && " + start + env + "XDG_CONFIG_HOME=$d/config XDG_DATA_HOME=$d/data XDG_CACHE_HOME=$d/cache XDG_PICTURES_DIR=$d/pictures " +
           binary + " --headless --seed " + std::to_string(m_run.seed) + " --script " +
           quoted(fs::absolute(reproducer_path(m_run.dir)).string());
}

bool MonkeyDriver::act(std::string& failure) {
    using Use = ControlPicker::Use;
    const uint32_t roll = m_random.below(100);
    // Now and then the window is minimised and restored: the game saves.
    if (roll < 3) return perform("background", failure) && perform("foreground", failure);
    // The wheel, over a list or a slider.
    if (roll < 8)
        if (const auto path = m_picker->pick(m_random, Use::Wheel)) {
            const int notches = int(m_random.below(5)) + 1;
            return perform("wheel " + *path + " " + std::to_string(m_random.below(2) ? notches : -notches), failure);
        }
    // A press held while the pointer perhaps slides off onto another
    // control, then let go: a click only if it stayed.
    if (roll >= 8 && roll < 13)
        if (const auto path = m_picker->pick(m_random)) {
            m_pressed.insert(*path);
            if (!perform("press " + *path, failure)) return false;
            if (m_random.below(2))
                if (const auto other = m_picker->pick(m_random); other && !perform("hover " + *other, failure)) return false;
            return perform("release", failure);
        }
    if (roll >= 35)
        if (const auto path = m_picker->pick(m_random)) {
            m_pressed.insert(*path);
            return perform("click " + *path, failure);
        }
    int total = 0;
    for (const WeightedKey& k : k_keys) total += k.weight;
    int at = int(m_random.below(uint32_t(total)));
    const WeightedKey* key = k_keys;
    while (at >= key->weight) at -= (key++)->weight;
    return perform(std::string("key ") + key->name, failure);
}

std::string MonkeyDriver::next_wait() {
    // Mostly short: a third of the presses follow at once, the rest after
    // up to 1.5 s, short waits far more often than long ones.
    if (m_random.below(3) == 0) return "";
    const double u = double(m_random.next() >> 11) * 0x1p-53;
    const long frames = std::lround(k_longest_wait_frames * u * u * std::sqrt(u));
    if (frames == 0) return "";
    char line[32];
    std::snprintf(line, sizeof line, "wait %.4f", double(frames) / 60.0);
    return line;
}

bool MonkeyDriver::perform(const std::string& line, std::string& failure) {
    // Written before it runs, so a crash in it still leaves it in the file.
    m_reproducer << line << '\n' << std::flush;
    ++m_line;
    std::string error;
    const auto commands = ScriptRunner::parse(line, error);
    if (!commands) {
        failure = "the monkey wrote a line script mode cannot read (" + error + ")";
        return false;
    }
    std::ostringstream out, err;
    if (m_runner.run(*commands, out, err) != 0) {
        failure = "\"" + line + "\" did not run: " + err.str();
        while (!failure.empty() && failure.back() == '\n') failure.pop_back();
        return false;
    }
    if (line.starts_with("key F12") || line.starts_with("key T")) failure = sweep_screenshots();
    if (failure.empty()) failure = new_faults();
    if (failure.empty()) failure = m_invariants.check();
    return failure.empty();
}

std::string MonkeyDriver::new_faults() {
    const size_t total = m_scene.faults().total();
    if (total == m_faults) return "";
    m_faults = total;
    // A source's first failure is logged with its message; later ones only counted.
    const std::vector<std::string> lines = m_log.lines();
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if (it->find(" failed and was skipped: ") != std::string::npos) return "game code threw: " + *it;
    return "game code threw";
}

std::string MonkeyDriver::sweep_screenshots() {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(m_run.dir / "pictures" / "Screenshots", ec)) {
        const auto bytes = read_whole_file(entry.path());
        if (!bytes || !bytes->starts_with("\x89PNG")) return "the screenshot " + entry.path().string() + " is not a PNG";
        fs::remove(entry.path(), ec);
        ++m_screenshots;
    }
    return "";
}

int MonkeyDriver::fail(std::ostream& err, const std::string& what) const {
    say(err, "monkey: seed ", m_run.seed, " failed at action ", m_action, " (line ", m_line, " of ",
        reproducer_path(m_run.dir).string(), "): ", what, "\nmonkey: replay it with\n  ", replay_command(), "\n");
    return 1;
}

int MonkeyDriver::run(std::ostream& err) {
    const fs::path script = reproducer_path(m_run.dir);
    m_reproducer.open(script);
    if (!m_reproducer) return fail(err, "cannot write the reproducer");
    m_reproducer << "# The monkey, seed " << m_run.seed << ", " << m_run.actions
                 << (fs::exists(start_record_path(m_run.dir)) ? " actions. It started from the save of start.json"
                                                              : " actions. It started from no save")
                 << " and no preferences; replay in fresh folders:\n#   "
                 << replay_command() << "\n";
    m_line = 2;
    say(err, "monkey: seed ", m_run.seed, ", ", m_run.actions, " actions; the reproducer is ", script.string(), "\n");
    watch_for_crashes();
    std::string failure = m_invariants.begin();
    if (!failure.empty()) return fail(err, failure);
    for (long action = 1; action <= m_run.actions; ++action) {
        m_action = action;
        g_death_note_length = size_t(std::max(
            0, std::snprintf(g_death_note, sizeof g_death_note, "monkey: seed %llu died at action %ld; the reproducer is %s\n",
                             static_cast<unsigned long long>(m_run.seed), m_action, script.c_str())));
        g_death_note_length = std::min(g_death_note_length, sizeof g_death_note - 1);
        if (!act(failure)) break;
        if (const std::string wait = next_wait(); !wait.empty() && !perform(wait, failure)) break;
        if (m_scene.quit_requested()) break;
    }
    // The tree where the run stopped, to compare with a replay's.
    std::ofstream(final_tree_path(m_run.dir)) << dump_scene(m_scene).dump(2) << "\n";
    if (!failure.empty()) return fail(err, failure);
    return 0;
}

int MonkeyDriver::finish(std::ostream& err) {
    if (const std::string failure = m_invariants.check_after_quit(); !failure.empty()) return fail(err, failure);
    stop_watching();
    say(err, "monkey: seed ", m_run.seed, ": ", m_action, " actions held every invariant; ", m_invariants.wishes_spent(),
        " wishes drawn, ", m_pressed.size(), " distinct controls pressed, ", m_screenshots, " screenshots\n");
    return 0;
}

}  // namespace gw
