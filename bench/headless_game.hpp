// The whole game on the headless back end, for benchmarks that time a real
// screen: test services, the generated assets, the shipped content and
// the game scene, started. A benchmark derives its own steps from it.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "catalogue/content_loader.hpp"
#include "platform/camera.hpp"
#include "platform/clock.hpp"
#include "platform/files.hpp"
#include "platform/memory_preferences.hpp"
#include "platform/recording_log.hpp"
#include "platform/scene.hpp"
#include "platform/sdl/headless_backend.hpp"
#include "platform/seeded_random.hpp"
#include "platform/system_language.hpp"
#include "platform/url_opener.hpp"
#include "scene/game_assets.hpp"
#include "scene/game_scene.hpp"

namespace gw {

struct HeadlessGame {
    static constexpr double step = 1.0 / 60.0;

    // `program` names the benchmark in its messages and its scratch folder.
    explicit HeadlessGame(std::string program, LocalTime now = {})
        : name(std::move(program)),
          files(std::filesystem::temp_directory_path() / ("gleamwish-" + name), find_content_dir(".")),
          clock(now) {
        std::string error;
        backend = HeadlessBackend::create(error);
        if (!backend) fail(error);
        scene = std::make_unique<Scene>(Services{&log, &random, &prefs, &files, &clock, &language, &backend->audio(), &urls});
        scene->set_renderer(&backend->renderer());
        // No art cache, and the art made on the main thread when first drawn
        // (frame() delivers it), so that every run paints the same.
        assets = std::make_unique<GameAssets>(&backend->text_rasterizer(), std::filesystem::path(), nullptr, 0);
        if (!load_content(*scene, files.content_dir(), content, error)) fail(error);
        build_game_scene(*scene, *assets, content, &backend->text_rasterizer());
        scene->start();
    }
    ~HeadlessGame() { scene.reset(); }  // the scene goes before the services it uses
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    [[noreturn]] void fail(const std::string& why) const {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), why.c_str());
        std::exit(1);
    }
    // One frame of the game, drawn as a player would see it (or only
    // stepped, where the picture does not matter).
    void frame(bool draw = true) {
        assets->interface_pictures.deliver();
        assets->pictures.queue().deliver();
        scene->frame(step);
        if (draw) scene->main_camera()->render();
    }
    void run(double seconds, bool draw = true) {
        for (int i = 0; i < int(seconds / step); ++i) frame(draw);
    }

    std::string name;
    RecordingLog log;
    SeededRandom random{17};
    MemoryPreferences prefs;
    Files files;
    FixedClock clock;
    FixedLanguage language{"en_US"};
    RecordingUrlOpener urls;
    std::unique_ptr<HeadlessBackend> backend;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<GameAssets> assets;
    LoadedContent content;
};

}  // namespace gw
