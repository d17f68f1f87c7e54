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

#include "platform/dispatcher.hpp"
#include "platform/fault_log.hpp"
#include "platform/recording_log.hpp"
#include "platform/sdl/sdl_image_picker.hpp"

namespace gw {
namespace {

namespace fs = std::filesystem;

// PATH names an empty folder for one test: no zenity, no kdialog.
class NoChooserOnThePath {
public:
    NoChooserOnThePath() : m_empty(fs::temp_directory_path() / ("gleamwish-no-chooser-" + std::to_string(::getpid()))) {
        fs::create_directories(m_empty);
        if (const char* v = std::getenv("PATH")) m_saved = v;
        ::setenv("PATH", m_empty.c_str(), 1);
    }
    ~NoChooserOnThePath() {
        ::setenv("PATH", m_saved.c_str(), 1);
        fs::remove_all(m_empty);
    }

private:
    fs::path m_empty;
    std::string m_saved;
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
        EXPECT_EQ(log.contains("No file chooser (zenity or kdialog) on this desktop"), c.logs_no_chooser);
    }
}

}  // namespace
}  // namespace gw
