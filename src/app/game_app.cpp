#include "app/game_app.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <random>
#include <thread>

#include "app/monkey_driver.hpp"
#include "app/player_invariants.hpp"
#include "app/script_runner.hpp"
#include "art/app_icon.hpp"
#include "catalogue/content_loader.hpp"
#include "persistence/record_limits.hpp"
#include "platform/atomic_file.hpp"
#include "platform/backend.hpp"
#include "platform/camera.hpp"
#include "platform/clock.hpp"
#include "platform/draw_list.hpp"
#include "platform/file_preferences.hpp"
#include "platform/files.hpp"
#include "platform/local_ad_service.hpp"
#include "platform/recording_log.hpp"
#include "platform/renderer.hpp"
#include "platform/scene.hpp"
#include "platform/sdl/backends.hpp"
#include "platform/sdl/sdl_image_picker.hpp"
#include "platform/seeded_random.hpp"
#include "platform/stderr_log.hpp"
#include "platform/system_language.hpp"
#include "platform/url_opener.hpp"
#include "platform/usable_cores.hpp"
#include "scene/demo_screen.hpp"
#include "scene/game_assets.hpp"
#include "scene/game_scene.hpp"
#include "ui/background_music.hpp"

namespace gw {

namespace {
constexpr int k_window_icon_size = 64;  // window managers scale it to what they show
}  // namespace

struct GameApp::Parts {
    StderrLog stderr_log;
    RecordingLog log{&stderr_log};  // kept for the script runner's expect-log
    SeededRandom random;
    std::unique_ptr<FilePreferences> prefs;
    std::unique_ptr<Files> files;
    SystemClock clock;
    FixedClock set_clock;  // a scripted run's --date
    EnvironmentLanguage language;
    SpawnUrlOpener browser;
    std::unique_ptr<LoggingUrlOpener> logged_urls;  // headless: no browser
    std::unique_ptr<SdlImagePicker> pictures;
    std::unique_ptr<LocalAdService> ads;
    std::unique_ptr<Backend> backend;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<GameAssets> assets;
    LoadedContent content;
};

namespace {
// GLEAMWISH_ADS chooses how the game's own ad service behaves; scripted
// (headless) runs default to instant ads, so a script is never held up.
std::unique_ptr<LocalAdService> make_ad_service(bool headless, std::optional<uint64_t> seed, Log& log) {
    AdBehaviour behaviour = headless ? AdBehaviour::Instant : AdBehaviour::Normal;
    if (const char* name = std::getenv("GLEAMWISH_ADS"); name && *name) {
        if (auto chosen = LocalAdService::behaviour_named(name))
            behaviour = *chosen;
        else
            log.write(std::string("GLEAMWISH_ADS=") + name +
                      " is none of normal, instant, never, failing: the ads behave as without it");
    }
    return std::make_unique<LocalAdService>(behaviour, seed ? *seed : std::random_device{}(), log);
}
}  // namespace

GameApp::GameApp(CommandLine options, std::filesystem::path binary_dir)
    : m_options(std::move(options)), m_binary_dir(std::move(binary_dir)), m_parts(std::make_unique<Parts>()) {}

GameApp::~GameApp() {
    // The picker's workers end first (they post to the scene), then the
    // scene goes before the services it uses.
    if (m_parts && m_parts->pictures) m_parts->pictures->shutdown();
    if (m_parts) m_parts->scene.reset();
}

int GameApp::run() {
    Parts& p = *m_parts;
    const std::filesystem::path content = find_content_dir(m_binary_dir);
    std::error_code ec;
    if (!std::filesystem::is_directory(content / "Languages", ec)) {
        std::cerr << "gleamwish: the content folder was not found at " << content.string()
                  << " (set GLEAMWISH_CONTENT to the folder that holds Languages/)\n";
        return 1;
    }
    std::vector<ScriptCommand> script;
    if (!m_options.script.empty()) {
        auto text = read_whole_file(m_options.script);
        if (!text) {
            std::cerr << "gleamwish: cannot read the script " << m_options.script << "\n";
            return 2;
        }
        std::string error;
        auto parsed = ScriptRunner::parse(*text, error);
        if (!parsed) {
            std::cerr << "gleamwish: " << m_options.script << " " << error << "\n";
            return 2;
        }
        script = std::move(*parsed);
    }

    if (m_options.monkey) {
        // A monkey run is always seeded, so whatever it finds can be replayed.
        if (!m_options.seed) m_options.seed = (uint64_t(std::random_device{}()) << 32) | std::random_device{}();
        if (m_options.monkey_dir.empty())
            m_options.monkey_dir = (std::filesystem::temp_directory_path() /
                                    ("gleamwish-monkey-" + std::to_string(*m_options.seed) + "-" + std::to_string(::getpid())))
                                       .string();
        std::string why;
        if (!MonkeyDriver::prepare_folder(m_options.monkey_dir, *m_options.seed, content, why)) {
            std::cerr << "gleamwish: " << why << "\n";
            return 2;
        }
    }
    if (m_options.seed) p.random = SeededRandom(*m_options.seed);
    p.prefs = std::make_unique<FilePreferences>(default_config_dir() / "prefs.json", p.log);
    p.files = std::make_unique<Files>(default_data_dir(), content);
    std::string error;
    p.backend = m_options.headless ? make_headless_backend(p.log, error)
                                   : make_window_backend(*p.prefs, p.log, AppIcon::paint(k_window_icon_size), error);
    if (!p.backend) {
        std::cerr << "gleamwish: " << error << "\n";
        return 1;
    }
    p.ads = make_ad_service(p.backend->headless(), m_options.seed, p.log);
    if (m_options.date) p.set_clock.set(*m_options.date);
    Clock* clock = m_options.date ? static_cast<Clock*>(&p.set_clock) : &p.clock;
    Services services{&p.log,  &p.random, p.prefs.get(), p.files.get(), clock, &p.language, &p.backend->audio(),
                      &p.browser, p.ads.get()};
    if (m_options.headless) {
        p.logged_urls = std::make_unique<LoggingUrlOpener>(p.log);
        services.urls = p.logged_urls.get();
    }
    // A script (and the monkey) answers the picks itself; a player gets the desktop's chooser.
    const bool scripted = m_options.monkey || !script.empty();
    p.pictures = std::make_unique<SdlImagePicker>(p.log, scripted ? SdlImagePicker::Chooser::Script
                                                                  : SdlImagePicker::Chooser::Desktop);
    if (const char* picker = std::getenv("GLEAMWISH_PICKER")) p.pictures->force_in_game(std::string(picker) == "in-game");
    services.pictures = p.pictures.get();
    p.scene = std::make_unique<Scene>(services);
    Scene& scene = *p.scene;
    p.pictures->attach(scene.dispatcher());
    scene.set_renderer(&p.backend->renderer());
    TextRasterizer& text = p.backend->text_rasterizer();
    // Art is painted on worker threads, leaving the main thread one core.
    // Two at most: each holds about 7 MiB of painting buffers, and a third
    // or fourth only brings a first start's last pictures a little sooner.
    const unsigned art_workers = std::clamp(usable_cores(), 2u, 3u) - 1;
    p.assets = std::make_unique<GameAssets>(&text, default_cache_dir(), &p.log, art_workers);
    IconArt icons;
    for (size_t i = 0; i < icons.elements.size(); ++i) icons.elements[i] = p.assets->cards.element_icon(int(i));
    for (size_t i = 0; i < icons.background_icon.size(); ++i) icons.background_icon[i] = p.assets->cards.card_background(int(i));
    // Shipped data is checked whole before any screen is built.
    if (!load_content(scene, content, p.content, error, &icons)) {
        std::cerr << "gleamwish: " << error << "\n";
        return 1;
    }
    if (m_options.demo)
        build_demo_screen(scene, *p.assets);
    else
        build_game_scene(scene, *p.assets, p.content, &text);
    scene.start();

    const bool headless = p.backend->headless();
    // Scripted runs take the ad service's start-up events now, and each
    // frame's at its end: its thread then never writes to the log while
    // the script runner or the monkey print their own lines.
    if (headless) p.ads->wait_for_events();
    // What the main camera would draw now asks for its pictures; nothing is
    // drawn, so the videos on screen do not step.
    const auto ask_for_what_shows = [&](Camera& camera) {
        DrawList list;
        scene.layout();
        scene.build_draw_list(list, float(camera.pixel_width()), float(camera.pixel_height()));
    };
    bool presented = false;
    auto frame = [&] {
        if (!p.backend->pump_events(scene.input())) scene.request_quit();
        for (const bool paused : p.backend->take_pause_changes()) scene.application_pause(paused);
        for (const std::string& file : p.backend->take_dropped_files()) p.pictures->dropped(file);
        // The scene guards every call into game code; this catches what its
        // own steps or the drawing might throw, so a quit still saves.
        scene.faults().run(
            [&] {
                p.assets->interface_pictures.deliver();
                p.assets->pictures.queue().deliver();
                scene.frame(p.backend->next_step(scene.time().target_frame_rate));
                p.ads->advance(scene.time().delta_time);
                // An event is seen on the next frame whatever the machine's speed.
                if (headless) p.ads->wait_for_events();
                // Headless frames are drawn only when a screenshot asks for one,
                // a hidden window's not at all: nothing in the game depends on
                // the raster.
                if (headless || !p.backend->shown()) return;
                Camera* camera = scene.main_camera();
                if (camera && !presented) {
                    // The first picture shows the whole interface: it waits
                    // for the pieces it shows, then the rest is made before
                    // other screens need it. Items and banners come later.
                    ask_for_what_shows(*camera);
                    p.assets->interface_pictures.finish_wanted();
                    p.assets->interface_pictures.want_all();
                }
                if (camera) camera->render();
                p.backend->renderer().present();
                presented = true;
            },
            [] { return std::string("a frame"); });
    };

    auto screenshot = [&](const std::string& file, std::string& why) {
        Camera* camera = scene.main_camera();
        Bitmap shot;
        // A shot shows the art on screen, however far its painting has got:
        // what shows asks for its pictures, then the shot waits for them.
        if (camera) {
            ask_for_what_shows(*camera);
            p.assets->interface_pictures.finish_wanted();
            p.assets->pictures.queue().finish_wanted();
        }
        if (!camera || !camera->capture(shot)) {
            why = "no camera picture to save";
            return false;
        }
        const std::vector<uint8_t> png = encode_png(shot);
        return write_file_atomically(file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), &why);
    };
    auto pick = [&p](std::optional<std::string> path) { p.pictures->answer(std::move(path)); };
    auto pictures_loading = [&p] { return p.pictures->loading(); };
    const SceneObject* music_object = scene.find("Music");
    const BackgroundMusic* music = music_object ? music_object->get_component<BackgroundMusic>() : nullptr;
    auto music_pending = [music] { return music && music->pending(); };
    if (m_options.monkey) {
        ScriptRunner runner(scene, p.log, {frame, screenshot, pick, pictures_loading, music_pending, &text});
        PlayerInvariants invariants(MonkeyDriver::save_path(m_options.monkey_dir), RecordLimits::from_content(p.content));
        MonkeyDriver monkey(scene, p.log, runner, invariants,
                            {*m_options.seed, *m_options.monkey, m_options.monkey_dir, m_binary_dir / "gleamwish"});
        int code = monkey.run(std::cerr);
        // As at the end of a script: the game quits and saves.
        scene.application_pause(true);
        if (code == 0) code = monkey.finish(std::cerr);
        return code;
    }
    if (!script.empty()) {
        ScriptRunner runner(scene, p.log, {frame, screenshot, pick, pictures_loading, music_pending, &text});
        const int code = runner.run(script, std::cout, std::cerr);
        if (code != 0 || headless || runner.quit_requested() || scene.quit_requested()) {
            // The end of a script is the game quitting: the save is written as at any quit.
            scene.application_pause(true);
            return code;
        }
    } else if (headless) {
        std::cerr << "gleamwish: --headless needs --script FILE\n";
        return 2;
    }
    while (!scene.quit_requested()) frame();
    scene.application_pause(true);
    return 0;
}

}  // namespace gw
