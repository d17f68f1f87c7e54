// Start-up as a player meets it: from exec to the first frame of the hub,
// and the peak memory of the process, for the game against the bare
// SDL2 + SDL2_ttf program in bench/bare. Each iteration runs the bare
// program and then the game, so that the two take turns and the machine's
// drift cancels out of the ratios.
//
//   first_frame_headless/warm:0   a first start: an empty art cache
//   first_frame_headless/warm:1   a later start: the cache filled by a run before
//   hub_headless/warm:N           the hub drawn once with all its art (a screenshot)
//   first_present_window/warm:N, hub_window/warm:N
//                                 the same in a window (only when DISPLAY is set)
//
// Counters: game_ms and bare_ms (mean wall time), ratio (game / bare, of the
// sums), game_MiB and bare_MiB (the highest peak resident size seen), and
// memory_ratio. GLEAMWISH_GAME=path runs another build of the game instead.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {
namespace fs = std::filesystem;

struct Run {
    double seconds = 0;
    double peak_mib = 0;
};

// Runs the command to its end with the extra environment, its output thrown
// away; the process's own peak resident size comes from wait4.
Run spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    std::vector<std::string> all_env = env;
    for (char** e = environ; *e; ++e) all_env.emplace_back(*e);
    std::vector<char*> args, envp;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    for (const auto& e : all_env) envp.push_back(const_cast<char*>(e.c_str()));
    args.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) {
        std::fprintf(stderr, "startup_bench: cannot start %s\n", args[0]);
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    Run r;
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.peak_mib = double(usage.ru_maxrss) / 1024.0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "startup_bench: %s ended with status %d\n", args[0], status);
        std::exit(1);
    }
    return r;
}

const fs::path kBinaries = GLEAMWISH_BINARY_DIR;

// The game binary: this build's, or the one GLEAMWISH_GAME names (to
// measure an older build against the same bare program).
fs::path game_binary() {
    const char* other = std::getenv("GLEAMWISH_GAME");
    return other && *other ? fs::path(other) : kBinaries / "gleamwish";
}

struct Folders {
    fs::path root = fs::temp_directory_path() / ("gleamwish-startup-bench-" + std::to_string(::getpid()));
    Folders() { fs::create_directories(root); }
    ~Folders() { fs::remove_all(root); }
    fs::path script(const std::string& name, const std::string& text) const {
        const fs::path p = root / name;
        std::ofstream(p) << text;
        return p;
    }
    // A first start: no preferences, no save; the cache as given.
    std::vector<std::string> env(const fs::path& cache, bool window) const {
        for (const char* d : {"config", "data", "pictures"}) fs::remove_all(root / d);
        std::vector<std::string> out = {"LANG=en_US.UTF-8", "SDL_AUDIODRIVER=dummy", "XDG_CONFIG_HOME=" + (root / "config").string(),
                                        "XDG_DATA_HOME=" + (root / "data").string(),
                                        "XDG_PICTURES_DIR=" + (root / "pictures").string(), "XDG_CACHE_HOME=" + cache.string()};
        if (!window) out.push_back("SDL_VIDEODRIVER=dummy");
        return out;
    }
};

enum class Cache { cold, warm };

void measure(benchmark::State& state, bool window, Cache cache, const std::string& script_text) {
    Folders folders;
    const fs::path script = folders.script("startup.gwscript", script_text);
    const fs::path warm_cache = folders.root / "warm-cache";
    std::vector<std::string> game = {game_binary().string(), "--seed", "17", "--script", script.string()};
    if (!window) game.insert(game.begin() + 1, "--headless");
    std::vector<std::string> bare = {(kBinaries / "bare_first_frame").string()};
    if (window) bare.push_back("--window");
    if (cache == Cache::warm) spawn(game, folders.env(warm_cache, window));
    double game_s = 0, bare_s = 0, game_mib = 0, bare_mib = 0;
    int n = 0;
    for (auto _ : state) {
        const Run b = spawn(bare, folders.env(folders.root / "bare-cache", window));
        fs::path cache_dir = warm_cache;
        if (cache == Cache::cold) {
            cache_dir = folders.root / "cold-cache";
            fs::remove_all(cache_dir);
        }
        const Run g = spawn(game, folders.env(cache_dir, window));
        state.SetIterationTime(g.seconds);
        game_s += g.seconds;
        bare_s += b.seconds;
        game_mib = std::max(game_mib, g.peak_mib);
        bare_mib = std::max(bare_mib, b.peak_mib);
        ++n;
    }
    state.counters["game_ms"] = game_s / n * 1000;
    state.counters["bare_ms"] = bare_s / n * 1000;
    state.counters["ratio"] = game_s / bare_s;
    state.counters["game_MiB"] = game_mib;
    state.counters["bare_MiB"] = bare_mib;
    state.counters["memory_ratio"] = game_mib / bare_mib;
}

const char* kFirstFrame = "frames 1\nquit\n";
// The hub as a player sees it: drawn once, with all the art it shows.
const char* kHub = "frames 1\nscreenshot hub.png\nquit\n";

void first_frame_headless(benchmark::State& state) { measure(state, false, Cache(state.range(0)), kFirstFrame); }
void hub_headless(benchmark::State& state) { measure(state, false, Cache(state.range(0)), kHub); }
void first_present_window(benchmark::State& state) { measure(state, true, Cache(state.range(0)), kFirstFrame); }
void hub_window(benchmark::State& state) { measure(state, true, Cache(state.range(0)), kHub); }

void register_all() {
    const auto cases = [](benchmark::internal::Benchmark* b) {
        b->ArgName("warm")->Arg(int(Cache::cold))->Arg(int(Cache::warm))->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);
    };
    cases(benchmark::RegisterBenchmark("first_frame_headless", first_frame_headless));
    cases(benchmark::RegisterBenchmark("hub_headless", hub_headless));
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return;
    cases(benchmark::RegisterBenchmark("first_present_window", first_present_window));
    cases(benchmark::RegisterBenchmark("hub_window", hub_window));
}
}  // namespace

int main(int argc, char** argv) {
    register_all();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
