// Where a pick goes when the desktop has no file chooser: a picture pick to
// the game's own chooser, a progress file pick nowhere (cancelled); and
// GLEAMWISH_PICKER=in-game sends picture picks to the game's chooser even
// when a script answers the rest.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>
#include <array>
#include <memory>
#include <vector>

#include "platform/dispatcher.hpp"
#include "platform/fault_log.hpp"
#include "platform/recording_log.hpp"
#include "platform/sdl/sdl_image_picker.hpp"

namespace gw {
namespace {

namespace fs = std::filesystem;

// For one test: PATH names an empty folder (no zenity, no kdialog) and the
// session bus is one where nothing listens (no portal).
class NoChooserOnThePath {
public:
    NoChooserOnThePath() : m_empty(fs::temp_directory_path() / ("gleamwish-no-chooser-" + std::to_string(::getpid()))) {
        fs::create_directories(m_empty);
        if (const char* v = std::getenv("PATH")) m_saved = v;
        if (const char* v = std::getenv("DBUS_SESSION_BUS_ADDRESS")) m_bus = v;
        ::setenv("PATH", m_empty.c_str(), 1);
        ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (m_empty / "no-bus").string()).c_str(), 1);
    }
    ~NoChooserOnThePath() {
        ::setenv("PATH", m_saved.c_str(), 1);
        if (m_bus)
            ::setenv("DBUS_SESSION_BUS_ADDRESS", m_bus->c_str(), 1);
        else
            ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        fs::remove_all(m_empty);
    }

private:
    fs::path m_empty;
    std::string m_saved;
    std::optional<std::string> m_bus;
};

TEST(ImagePickerFallback, APicturePickWithoutADesktopChooserGoesToTheGamesOwn) {
    struct Case {
        const char* name;
        SdlImagePicker::Chooser chooser;
        bool forced;
        bool picture;           // PickImage, else PickProgressFile
        bool reaches_in_game;   // the game's chooser is asked
        bool logs_no_chooser;   // "No file chooser ..." is logged
    };
    const Case cases[] = {
        {"desktop, picture", SdlImagePicker::Chooser::Desktop, false, true, true, true},
        {"desktop, progress file", SdlImagePicker::Chooser::Desktop, false, false, false, true},
        {"script, forced, picture", SdlImagePicker::Chooser::Script, true, true, true, false},
        {"desktop, forced, picture", SdlImagePicker::Chooser::Desktop, true, true, true, false},
    };
    const NoChooserOnThePath no_chooser;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingLog log;
        FaultLog faults(log);
        Dispatcher dispatcher(faults);
        SdlImagePicker picker(log, c.chooser);
        picker.attach(dispatcher);
        picker.force_in_game(c.forced);
        bool in_game = false;
        picker.set_in_game_chooser([&in_game](ImagePicker::Picked answer) {
            in_game = true;
            answer(std::string("/pictures/chosen.png"));
        });
        std::optional<std::optional<std::string>> answer;
        auto record = [&answer](const std::optional<std::string>& path) { answer = path; };
        if (c.picture)
            picker.PickImage(record, "", "image/*");
        else
            picker.PickProgressFile(record, true);
        for (int i = 0; i < 500 && !answer; ++i) {
            dispatcher.run_pending();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        picker.shutdown();
        ASSERT_TRUE(answer.has_value()) << "the pick was answered";
        EXPECT_EQ(in_game, c.reaches_in_game);
        EXPECT_EQ(*answer, c.reaches_in_game ? std::optional<std::string>("/pictures/chosen.png") : std::nullopt);
        EXPECT_EQ(log.contains("No file chooser (the desktop portal, zenity or kdialog) on this desktop"), c.logs_no_chooser);
    }
}

// A chooser of the test's: it answers as told and counts its questions.
class FakeChooser : public DesktopChooser {
public:
    FakeChooser(std::string name, ChooserAnswer answer, std::vector<std::string>& asked)
        : m_name(std::move(name)), m_answer(std::move(answer)), m_asked(asked) {}
    ChooserAnswer ask(const FileQuestion&, const std::atomic<bool>&) override {
        m_asked.push_back(m_name);
        return m_answer;
    }

private:
    std::string m_name;
    ChooserAnswer m_answer;
    std::vector<std::string>& m_asked;
};

// The desktop's choosers are asked in order, the portal first: one that is
// not there passes the question on; the first that is there answers, a
// path or a cancel, and no later one is asked; with none there a picture
// goes to the game's own chooser.
TEST(ImagePickerOrder, ThePortalThenZenityThenKdialogThenTheGamesOwn) {
    using K = ChooserAnswer::Kind;
    const ChooserAnswer none{K::Unavailable, "", ""}, cancel{K::Cancelled, "", ""};
    const ChooserAnswer chosen{K::Chosen, "/home/p/Pictures/a b.png", ""};
    const struct {
        const char* name;
        std::array<ChooserAnswer, 3> answers;  // portal, zenity, kdialog
        std::vector<std::string> asked;
        std::optional<std::string> path;
        bool in_game;
    } cases[] = {
        {"the portal answers", {chosen, chosen, chosen}, {"portal"}, chosen.path, false},
        {"the portal is cancelled", {cancel, chosen, chosen}, {"portal"}, std::nullopt, false},
        {"no portal: zenity", {none, chosen, cancel}, {"portal", "zenity"}, chosen.path, false},
        {"no portal, no zenity: kdialog", {none, none, chosen}, {"portal", "zenity", "kdialog"}, chosen.path, false},
        {"none of them", {none, none, none}, {"portal", "zenity", "kdialog"}, "/in-game.png", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingLog log;
        FaultLog faults(log);
        Dispatcher dispatcher(faults);
        std::vector<std::string> asked;
        std::vector<std::unique_ptr<DesktopChooser>> choosers;
        const char* names[] = {"portal", "zenity", "kdialog"};
        for (size_t i = 0; i < 3; ++i) choosers.push_back(std::make_unique<FakeChooser>(names[i], c.answers[i], asked));
        SdlImagePicker picker(log, SdlImagePicker::Chooser::Desktop, std::move(choosers));
        picker.attach(dispatcher);
        bool in_game = false;
        picker.set_in_game_chooser([&in_game](ImagePicker::Picked answer) {
            in_game = true;
            answer(std::string("/in-game.png"));
        });
        std::optional<std::optional<std::string>> answer;
        picker.PickImage([&answer](const std::optional<std::string>& path) { answer = path; }, "", "image/*");
        for (int i = 0; i < 500 && !answer; ++i) {
            dispatcher.run_pending();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        picker.shutdown();
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(*answer, c.path);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(in_game, c.in_game);
    }
}

}  // namespace
}  // namespace gw
