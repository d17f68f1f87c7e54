// The back ends around the renderer: headless stepping, the start-up
// failures the app turns into exit code 1 (no display, missing or broken
// fonts), sound with and without a device, and SDL events becoming input.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "headless_fixture.hpp"
#include "platform/memory_preferences.hpp"
#include "platform/recording_log.hpp"
#include "platform/sdl/backends.hpp"
#include "platform/sdl/event_translator.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_window_backend.hpp"

namespace gw::test {
namespace {

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    // The name is kept as a bare pointer until the destructor, so it must outlive this object;
    // string literals do.
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        // The old value is copied before setenv runs, because setenv may overwrite or free the
        // memory that getenv points into.
        if (const char* old = std::getenv(name)) m_old = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (m_old.empty())
            unsetenv(m_name);
        else
            setenv(m_name, m_old.c_str(), 1);
    }

private:
    const char* m_name;
    std::string m_old;
};

// The headless clock is fixed: next_step returns a sixtieth of a second whatever rate it is asked
// for, here 30 and then 60. Recorded sounds age by those steps and not by real time, which makes
// the result the same on a slow machine.
TEST(HeadlessBackendTest, StepsExactlyASixtiethAndAgesRecordedSound) {
    RecordingLog log;
    std::string error;
    auto backend = make_headless_backend(log, error);
    ASSERT_TRUE(backend) << error;
    EXPECT_TRUE(backend->headless());
    EXPECT_EQ(backend->renderer().screen_width(), 1920);
    EXPECT_EQ(backend->renderer().screen_height(), 1080);

    // Six samples at 60 a second make the 0.1 s.
    auto clip = std::make_shared<SoundClip>(SoundClip{"chime", 60, std::vector<int16_t>(6, 0)});  // 0.1 s
    const int source = backend->audio().create_source();
    backend->audio().play(source, clip, false, 1);
    Input input;
    // The sound is checked before each step, so the last check here comes after five steps, about
    // 0.083 s into the clip.
    for (int frame = 0; frame < 6; ++frame) {
        EXPECT_TRUE(backend->audio().is_playing(source)) << frame;
        EXPECT_TRUE(backend->pump_events(input));
        EXPECT_EQ(backend->next_step(30), 1.0 / 60.0);
    }
    // The seventh step is what takes the clip past its end; without it the check below would
    // depend on rounding.
    backend->next_step(60);  // six sixtieths sum to a hair under 0.1 s
    EXPECT_FALSE(backend->audio().is_playing(source));
    EXPECT_TRUE(log.lines().empty());
}

TEST(FontTest, MissingFontFailsWithItsPath) {
    const ScopedEnv fonts("GLEAMWISH_FONT_DIR", "/nonexistent/fonts");
    RecordingLog log;
    std::string error;
    // Creating the back end is what loads the fonts, so the variable has to be set before this
    // call.
    EXPECT_FALSE(make_headless_backend(log, error));
    // The whole path is looked for, which shows both that the folder came from the variable and
    // which file was wanted.
    EXPECT_NE(error.find("/nonexistent/fonts/DejaVuSans.ttf"), std::string::npos) << error;
}

TEST(FontTest, FileThatIsNotAFontFailsClearly) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    const auto dir = std::filesystem::temp_directory_path() / ("gw_fonts_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The regular face is a real font, so that the bold one is the only thing left to fail. The
    // copy throws, and the test fails, where DejaVu is not installed at this path.
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", dir / "DejaVuSans.ttf",
                               std::filesystem::copy_options::overwrite_existing);
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the back end opens the file.
    std::ofstream(dir / "DejaVuSans-Bold.ttf") << "not a font at all";
    const ScopedEnv fonts("GLEAMWISH_FONT_DIR", dir.c_str());
    RecordingLog log;
    std::string error;
    EXPECT_FALSE(make_headless_backend(log, error));
    EXPECT_NE(error.find("DejaVuSans-Bold.ttf"), std::string::npos) << error;
    EXPECT_NE(error.find("not a usable font"), std::string::npos) << error;
    std::filesystem::remove_all(dir);
}

TEST(WindowBackendTest, WithoutADisplaySuggestsHeadless) {
    // SDL's dummy video driver starts up but shows nothing, so SDL itself reports no failure: the
    // back end has to refuse the driver, and its message names it.
    const ScopedEnv video("SDL_VIDEODRIVER", "dummy");
    MemoryPreferences prefs;
    RecordingLog log;
    std::string error;
    EXPECT_FALSE(make_window_backend(prefs, log, Bitmap(16, 16), error));
    EXPECT_NE(error.find("--headless"), std::string::npos) << error;
    EXPECT_NE(error.find("dummy"), std::string::npos) << error;
    EXPECT_FALSE(prefs.HasKey("window_width"));  // nothing opened, nothing remembered
}

// SDL's macro is an unsigned marker and not a coordinate. As an int it fits the x and y of an
// SDL_Rect, and fit_to_displays has to hand it back unchanged.
constexpr int kCentred = int(SDL_WINDOWPOS_CENTERED);

// One saved rectangle, the displays present at start, and the rectangle the window should open
// with.
struct WindowFit {
    const char* name;
    SDL_Rect saved;
    std::vector<SDL_Rect> displays;  // usable areas
    SDL_Rect opens;
    // GoogleTest finds this by argument lookup and prints the case's name; otherwise it would dump
    // the struct's bytes.
    friend void PrintTo(const WindowFit& c, std::ostream* os) { *os << c.name; }
};

class WindowFitTest : public ::testing::TestWithParam<WindowFit> {};

TEST_P(WindowFitTest, TheWindowOpensInsideADisplay) {
    const WindowFit& c = GetParam();
    const SDL_Rect r = SdlWindowBackend::fit_to_displays(c.saved, c.displays);
    // SDL_Rect has no equality operator. Comparing vectors also prints all four numbers when a
    // case fails.
    EXPECT_EQ(std::vector<int>({r.x, r.y, r.w, r.h}), std::vector<int>({c.opens.x, c.opens.y, c.opens.w, c.opens.h}));
}

const SDL_Rect kLaptop{0, 0, 1920, 1040};  // a 1080-line screen less its panel
// It starts at x 1920, where the laptop's area ends, so a window can lie across both with no gap.
const SDL_Rect kRightOfIt{1920, 0, 2560, 1400};

// Size is limited first to the display, then the window is pushed inside: hanging_over_the_edge
// gives x 1920 - 1280 = 640 and y 1040 - 720 = 320. With its corner on no display, the window at
// 1800 shows 120 columns on the laptop and 680 on the second, and goes to the second. Ten columns
// showing are too few to keep a position, so that window is centred. The floor is 320 by 180
// unless the display is smaller still. In far_beyond_the_int_range, x plus width would overflow a
// 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    SavedGeometry, WindowFitTest,
    ::testing::Values(WindowFit{"fits", {100, 80, 1280, 720}, {kLaptop}, {100, 80, 1280, 720}},
                      WindowFit{"first_start", {kCentred, kCentred, 1280, 720}, {kLaptop}, {kCentred, kCentred, 1280, 720}},
                      WindowFit{"larger_than_any_display_centred", {kCentred, kCentred, 16384, 16384}, {kLaptop},
                                {kCentred, kCentred, 1920, 1040}},
                      WindowFit{"larger_than_any_display_placed", {50, 50, 16384, 16384}, {kLaptop, kRightOfIt},
                                {0, 0, 1920, 1040}},
                      WindowFit{"hanging_over_the_edge", {1800, 900, 1280, 720}, {kLaptop}, {640, 320, 1280, 720}},
                      WindowFit{"on_the_second_display", {2000, 300, 3000, 1200}, {kLaptop, kRightOfIt},
                                {1920, 200, 2560, 1200}},
                      WindowFit{"across_two_displays", {1500, 100, 800, 600}, {kLaptop, kRightOfIt}, {1120, 100, 800, 600}},
                      WindowFit{"corner_off_screen_mostly_on_the_second", {1800, -300, 800, 600}, {kLaptop, kRightOfIt},
                                {1920, 0, 800, 600}},
                      WindowFit{"on_no_display", {9000, -7000, 800, 600}, {kLaptop}, {kCentred, kCentred, 800, 600}},
                      WindowFit{"corner_by_the_edge", {1900, 1030, 800, 600}, {kLaptop}, {1120, 440, 800, 600}},
                      WindowFit{"only_a_sliver_shows", {-790, 500, 800, 600}, {kLaptop}, {kCentred, kCentred, 800, 600}},
                      WindowFit{"smaller_than_the_smallest", {10, 10, 1, -5}, {kLaptop}, {10, 10, 320, 180}},
                      WindowFit{"display_smaller_than_the_smallest", {kCentred, kCentred, 1280, 720}, {{0, 0, 300, 150}},
                                {kCentred, kCentred, 300, 150}},
                      WindowFit{"far_beyond_the_int_range", {2147483000, -2147483000, 16384, 800}, {kLaptop},
                                {kCentred, kCentred, 1920, 800}},
                      WindowFit{"no_display_known", {kCentred, kCentred, 99999, 99999}, {}, {kCentred, kCentred, 16384, 16384}}),
    [](const auto& info) { return std::string(info.param.name); });

// A sawtooth that repeats every 50 samples, 441 times a second, and runs from -10000 to 9600. A
// full second is long enough that a clip does not run out while a test is still checking it.
SoundClipPtr tone(const char* name) {
    auto clip = std::make_shared<SoundClip>();
    clip->name = name;
    clip->sample_rate = 22050;
    clip->samples.resize(22050);  // one second
    for (size_t i = 0; i < clip->samples.size(); ++i) clip->samples[i] = int16_t((i % 50) * 400 - 10000);
    return clip;
}

TEST(SdlAudioTest, WithoutADeviceLogsOnceAndPlaysSilently) {
    // SDL knows no driver of this name, so opening the device fails. The variable must be set
    // before SdlAudio is constructed.
    const ScopedEnv driver("SDL_AUDIODRIVER", "gleamwish_no_such_driver");
    RecordingLog log;
    SdlAudio audio(log);
    EXPECT_FALSE(audio.device_open());
    const int source = audio.create_source();
    audio.play(source, tone("click"), true, 1);
    // A second play on the same source must not log the missing device again.
    audio.play(source, tone("chime"), false, 0.5f);
    EXPECT_FALSE(audio.is_playing(source));
    audio.stop(source);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("without sound"), std::string::npos) << log.lines()[0];
}

TEST(SdlAudioTest, SourcesPlayCutOffAndStop) {
    const ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    RecordingLog log;
    SdlAudio audio(log);
    ASSERT_TRUE(audio.device_open()) << (log.lines().empty() ? "" : log.lines()[0]);
    const int a = audio.create_source(), b = audio.create_source();
    // The pointers are kept so that the same clip object can be played twice, which the conversion
    // count relies on.
    const SoundClipPtr click = tone("click"), chime = tone("chime");
    audio.play(a, click, true, 1);
    audio.play(a, click, true, 1);
    EXPECT_EQ(audio.converted_clips(), 1u);  // converted once
    audio.play(b, chime, false, 1);
    EXPECT_TRUE(audio.is_playing(a));
    EXPECT_TRUE(audio.is_playing(b));
    audio.stop(a);
    EXPECT_FALSE(audio.is_playing(a));
    EXPECT_TRUE(audio.is_playing(b));
    audio.play(b, nullptr, false, 1);  // nothing to play: the source still stops
    EXPECT_FALSE(audio.is_playing(b));
    audio.play(7, chime, false, 1);  // no such source: ignored
    // One conversion each for click and chime; neither the null clip nor the unknown source adds
    // another.
    EXPECT_EQ(audio.converted_clips(), 2u);
    EXPECT_TRUE(log.lines().empty());
}

// Only the scancode identifies the key here; no keycode is filled in.
SDL_Event key_event(SDL_Scancode code, bool down, Uint16 mod = 0, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

// A which of 0 is an ordinary mouse, while SDL_TOUCH_MOUSEID marks a mouse event that SDL made up
// from a touch.
SDL_Event mouse_button(bool down, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, unlike the window coordinates
// of a mouse event.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Window is in window units and output in pixels; click is in window units and canvas in the 1920
// by 1080 space the game draws in.
struct ViewCase {
    Vec2 window, output, click, canvas;
};

class PointerMappingTest : public ::testing::TestWithParam<ViewCase> {};

TEST_P(PointerMappingTest, ClicksLandOnTheCanvasThroughTheLetterbox) {
    const ViewCase c = GetParam();
    EventTranslator events;
    events.set_view(c.window, c.output);
    Input input;
    events.translate(mouse_button(true, int(c.click.x), int(c.click.y)), input);
    const auto batch = input.begin_frame();
    ASSERT_EQ(batch.pointer.size(), 1u);
    EXPECT_EQ(batch.pointer[0].type, PointerEvent::Type::Down);
    // Clicks are whole numbers and the scale is not, so half a canvas unit is allowed.
    EXPECT_NEAR(batch.pointer[0].position.x, c.canvas.x, 0.5f);
    EXPECT_NEAR(batch.pointer[0].position.y, c.canvas.y, 0.5f);
}

// In the square window the scale is 1000 / 1920, making the picture 562.5 high with bars of (1000
// - 562.5) / 2 = 218.75. A click at y 219 is 0.25 below the bar, or 0.48 on the canvas. In the
// wide one the picture is 1280 across, so each side bar is 360.
INSTANTIATE_TEST_SUITE_P(Views, PointerMappingTest,
                         ::testing::Values(ViewCase{{1280, 720}, {1280, 720}, {640, 360}, {960, 540}},
                                           ViewCase{{1280, 720}, {1280, 720}, {0, 0}, {0, 0}},
                                           // Square window: bars above and below (offset 218.75).
                                           ViewCase{{1000, 1000}, {1000, 1000}, {500, 219}, {960, 0.48f}},
                                           // High-density screen: twice the pixels of the window size.
                                           ViewCase{{640, 360}, {1280, 720}, {320, 180}, {960, 540}},
                                           // Wide window: bars left and right.
                                           ViewCase{{2000, 720}, {2000, 720}, {360, 360}, {0, 540}}));

TEST(EventTranslatorTest, OneFingerIsThePointerAndTouchMiceAreIgnored) {
    EventTranslator events;
    events.set_view({1280, 720}, {1280, 720});
    Input input;
    events.translate(finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f), input);
    events.translate(finger(SDL_FINGERDOWN, 6, 0.1f, 0.1f), input);  // a second finger
    // The press from the touch mouse would otherwise count the same touch twice.
    events.translate(mouse_button(true, 640, 360, SDL_TOUCH_MOUSEID), input);
    events.translate(finger(SDL_FINGERMOTION, 5, 0.25f, 0.5f), input);
    events.translate(finger(SDL_FINGERUP, 5, 0.25f, 0.5f), input);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // A flipped wheel reports the opposite sign, so -2 has to arrive as 2.
    wheel.wheel.preciseY = -2;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    events.translate(wheel, input);
    const auto batch = input.begin_frame();
    // Six events went in; the second finger and the touch mouse leave no trace.
    ASSERT_EQ(batch.pointer.size(), 4u);
    EXPECT_EQ(batch.pointer[0].type, PointerEvent::Type::Down);
    // Half of 1280 by 720 is 640, 360, and the canvas is 1.5 times as large: 960, 540.
    EXPECT_EQ(batch.pointer[0].position, (Vec2{960, 540}));
    EXPECT_EQ(batch.pointer[1].type, PointerEvent::Type::Move);
    EXPECT_EQ(batch.pointer[2].type, PointerEvent::Type::Up);
    EXPECT_EQ(batch.pointer[2].position, (Vec2{480, 540}));
    EXPECT_EQ(batch.pointer[3].type, PointerEvent::Type::Wheel);
    EXPECT_EQ(batch.pointer[3].position, (Vec2{480, 540}));  // at the pointer
    EXPECT_EQ(batch.pointer[3].wheel, 2);
}

// Plain keys go to the input and return None. Shortcuts return an action for the window and must
// not also reach the input as keys.
TEST(EventTranslatorTest, KeysTextAndWindowActions) {
    EventTranslator events;
    Input input;
    using A = EventTranslator::Action;
    EXPECT_EQ(events.translate(key_event(SDL_SCANCODE_T, true), input), A::None);
    EXPECT_EQ(events.translate(key_event(SDL_SCANCODE_T, true, 0, true), input), A::None);  // repeat
    EXPECT_EQ(events.translate(key_event(SDL_SCANCODE_T, false), input), A::None);
    EXPECT_EQ(events.translate(key_event(SDL_SCANCODE_KP_ENTER, true), input), A::None);
    EXPECT_EQ(events.translate(key_event(SDL_SCANCODE_F11, true), input), A::ToggleFullscreen);
    // Left Alt here and right Ctrl below: the modifier on one side is enough.
    EXPECT_EQ(events.translate(key_event(SDL_SCANCODE_RETURN, true, KMOD_LALT), input), A::ToggleFullscreen);
    EXPECT_EQ(events.translate(key_event(SDL_SCANCODE_V, true, KMOD_RCTRL), input), A::Paste);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "Ж");
    events.translate(text, input);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(events.translate(quit, input), A::Quit);
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    EXPECT_EQ(events.translate(close, input), A::Quit);

    const auto batch = input.begin_frame();
    // The repeat of T, F11, Alt+Return and Ctrl+V are all absent, and the keypad's Enter arrives
    // as the ordinary one.
    const std::vector<std::pair<Key, bool>> keys{{Key::T, true}, {Key::T, false}, {Key::Enter, true}};
    EXPECT_EQ(batch.keys, keys);
    ASSERT_EQ(batch.text.size(), 1u);
    EXPECT_EQ(batch.text[0], "Ж");
}

}  // namespace
}  // namespace gw::test
