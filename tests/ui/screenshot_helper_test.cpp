// Screenshots: the file name from the clock, what the PNG holds, the camera
// found by tag, the keys, the default folder, and failures that are logged
// while the camera goes back to drawing on the screen.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fake_renderer.hpp"
#include "platform/atomic_file.hpp"
#include "platform/camera.hpp"
#include "platform/input_field.hpp"
#include "platform/scene.hpp"
#include "platform/test_services.hpp"
#include "ui/screenshot_helper.hpp"

namespace fs = std::filesystem;

namespace gw {
namespace {

// The tests take pictures of a scene drawn by a fake renderer, then decode the PNG from disk and
// compare it with the renderer's own pixels. The fixture ties together the scene, a tagged camera,
// the helper, a temporary folder and a clock that stands still, so the file name is known
// beforehand. Starting the scene is left to each test, because some change the helper or the
// renderer first. Shots are then asked for directly or through queued keys and frames, and the
// outcome is read from the folder, the log and the camera's target. The default-folder test builds
// its own scene, since the environment must be set before the helper exists.
struct Png {
    int width = 0, height = 0;
    std::vector<Color32> pixels;
    // Pixels lie row by row, so in a 64 wide picture (17, 5) is index 5 * 64 + 17 = 337. The
    // caller keeps x and y inside the picture.
    Color32 at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

std::optional<Png> load_png(const fs::path& path) {
    const auto bytes = read_whole_file(path);
    if (!bytes) return std::nullopt;
    int w = 0, h = 0, channels = 0;
    // The last argument asks for four channels whatever the file stores, which the cast to Color32
    // below depends on.
    stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()), int(bytes->size()), &w, &h,
                                          &channels, 4);
    if (!data) return std::nullopt;
    Png png{w, h, {}};
    // The pixels are copied out because stb owns the buffer and it is freed on the next line.
    png.pixels.assign(reinterpret_cast<const Color32*>(data), reinterpret_cast<const Color32*>(data) + size_t(w) * size_t(h));
    stbi_image_free(data);
    return png;
}

std::vector<fs::path> files_in(const fs::path& dir) {
    std::vector<fs::path> out;
    std::error_code ec;
    // With an error code, a missing folder gives an empty list instead of an exception, so
    // "nothing written" holds whether or not the folder was made.
    for (const auto& e : fs::directory_iterator(dir, ec)) out.push_back(e.path());
    return out;
}

class ScreenshotTest : public ::testing::Test {
protected:
    explicit ScreenshotTest(int screen_w = 64, int screen_h = 48) : screen(screen_w, screen_h), scene(ts.services()) {
        scene.set_renderer(&screen);
        SceneObject& eye = scene.create("Main Camera");
        eye.set_tag("MainCamera");
        camera = &eye.add_component<Camera>();
        helper = &scene.create("shots").add_component<ScreenshotHelper>();
        folder = ts.temp_dir / "shots";
        helper->pathtofolder = folder.string();
        ts.clock.set({2024, 1, 31, 23, 59, 59});
    }
    size_t done_lines() const {
        size_t n = 0;
        // Only a line that is exactly "Done" counts; the comparison adds 0 or 1.
        for (const auto& l : ts.log.lines()) n += l == "Done";
        return n;
    }
    fs::path shot_path() const { return folder / "screenshot_20240131_235959.png"; }

    // Members are built in this order: the scene takes its services from ts, so ts has to come
    // before it.
    TestServices ts;
    FakeRenderer screen;
    Scene scene;
    Camera* camera;
    ScreenshotHelper* helper;
    fs::path folder;
};

TEST_F(ScreenshotTest, WritesThePictureAsAPngNamedByTheClockAndLogsDone) {
    scene.start();
    helper->MakeScrenshot();
    EXPECT_EQ(files_in(folder), std::vector<fs::path>{shot_path()});
    const auto png = load_png(shot_path());
    ASSERT_TRUE(png);
    ASSERT_EQ(png->width, 64);
    ASSERT_EQ(png->height, 48);
    EXPECT_EQ(png->at(0, 0), screen.pixel_at(0, 0));
    // The last pixel, index 3071 of 3072, shows that no row or column is lost.
    EXPECT_EQ(png->at(63, 47), screen.pixel_at(63, 47));
    EXPECT_EQ(png->at(17, 5), screen.pixel_at(17, 5));
    EXPECT_EQ(ts.log.lines(), std::vector<std::string>{"Done"});
    // Drawn once into a texture of the camera's size, then back to the screen.
    ASSERT_EQ(screen.renders.size(), 1u);
    EXPECT_NE(screen.renders[0].target, nullptr);
    EXPECT_EQ(screen.renders[0].width, 64);
    EXPECT_EQ(screen.renders[0].height, 48);
    EXPECT_EQ(camera->target_texture, nullptr);
    EXPECT_EQ(screen.released, 1);
}

TEST_F(ScreenshotTest, TwoShotsInOneSecondLeaveOneFileHoldingTheSecond) {
    scene.start();
    screen.shade = 10;
    helper->MakeScrenshot();
    screen.shade = 200;
    helper->MakeScrenshot();
    EXPECT_EQ(files_in(folder), std::vector<fs::path>{shot_path()});
    const auto png = load_png(shot_path());
    ASSERT_TRUE(png);
    // Blue is 200 and not 10, so the second shot replaced the first under the same name.
    EXPECT_EQ(png->at(3, 4).b, 200);
    EXPECT_EQ(done_lines(), 2u);

    // Single-digit day, hour, minute and second show the zero padding: 1 8:05:03 becomes
    // 01_080503.
    ts.clock.set({2025, 12, 1, 8, 5, 3});
    helper->MakeScrenshot();
    EXPECT_TRUE(fs::exists(folder / "screenshot_20251201_080503.png"));
    EXPECT_EQ(files_in(folder).size(), 2u);
}

// A picture taller than it is wide would expose width and height being swapped.
class PortraitScreenshotTest : public ScreenshotTest {
protected:
    PortraitScreenshotTest() : ScreenshotTest(1080, 1920) {}
};

TEST_F(PortraitScreenshotTest, APortraitCameraGivesAPortraitPng) {
    scene.start();
    helper->MakeScrenshot();
    const auto png = load_png(shot_path());
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 1080);
    EXPECT_EQ(png->height, 1920);
    EXPECT_EQ(png->at(1079, 1919), screen.pixel_at(1079, 1919));
}

TEST_F(ScreenshotTest, WithoutACameraSetTheOneTaggedMainCameraIsUsed) {
    scene.start();
    EXPECT_EQ(helper->captureCamera, camera);
}

TEST_F(ScreenshotTest, ACameraSetInTheSceneIsKept) {
    Camera& other = scene.create("other").add_component<Camera>();
    // Set before start, because start is when an empty captureCamera gets filled; the tagged
    // camera is still there to be passed over.
    helper->captureCamera = &other;
    scene.start();
    EXPECT_EQ(helper->captureCamera, &other);
}

TEST_F(ScreenshotTest, TAndF12TakeAShotOnTheFrameTheyGoDownUnlessATextFieldHasFocus) {
    scene.start();
    scene.input().queue_key(Key::T, true);
    scene.frame(1.0 / 60);
    EXPECT_EQ(done_lines(), 1u);
    scene.frame(1.0 / 60);  // still held
    EXPECT_EQ(done_lines(), 1u);
    scene.input().queue_key(Key::T, false);
    // T's release and F12's press arrive in the same frame, and that frame takes one shot.
    scene.input().queue_key(Key::F12, true);
    scene.frame(1.0 / 60);
    EXPECT_EQ(done_lines(), 2u);
    // F12 has to come up first, or the press below would be a held key and prove nothing about
    // focus.
    scene.input().queue_key(Key::F12, false);
    scene.frame(1.0 / 60);

    InputField& field = scene.create("uid").add_component<InputField>();
    scene.input().set_focus(&field);
    scene.input().queue_key(Key::T, true);
    scene.input().queue_key(Key::F12, true);
    scene.frame(1.0 / 60);
    EXPECT_EQ(done_lines(), 2u);
}

TEST_F(ScreenshotTest, AFolderThatCannotBeMadeIsLoggedWithTheFileAndTheCameraDrawsToTheScreenAgain) {
    // A plain file stands where a parent folder is needed, so making the folder fails even for a
    // user with full permissions.
    ASSERT_TRUE(write_file_atomically(ts.temp_dir / "blocker", "not a folder"));
    helper->pathtofolder = (ts.temp_dir / "blocker" / "shots").string();
    scene.start();
    helper->MakeScrenshot();
    ASSERT_EQ(ts.log.lines().size(), 1u);
    const std::string line = ts.log.lines()[0];
    EXPECT_NE(line.find("Could not save the screenshot"), std::string::npos) << line;
    EXPECT_NE(line.find((ts.temp_dir / "blocker" / "shots" / "screenshot_20240131_235959.png").string()), std::string::npos)
        << line;
    EXPECT_NE(line.find("Not a directory"), std::string::npos) << line;
    EXPECT_EQ(done_lines(), 0u);
    // The picture was drawn before saving failed, so the null target below means the camera was
    // really switched back.
    EXPECT_EQ(screen.renders.size(), 1u);
    EXPECT_EQ(camera->target_texture, nullptr);
}

TEST_F(ScreenshotTest, APictureThatCannotBeReadBackIsLoggedAndNothingIsWritten) {
    screen.fail_reads = true;
    scene.start();
    helper->MakeScrenshot();
    EXPECT_TRUE(files_in(folder).empty());
    EXPECT_TRUE(ts.log.contains("Could not save the screenshot"));
    EXPECT_EQ(done_lines(), 0u);
    EXPECT_EQ(camera->target_texture, nullptr);
}

TEST(ScreenshotFolderTest, DefaultsToTheScreenshotsFolderInPicturesAndMakesIt) {
    TestServices ts;
    const char* old = std::getenv("XDG_PICTURES_DIR");
    // The value is copied, since setenv may invalidate the pointer that getenv returned.
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv("XDG_PICTURES_DIR", (ts.temp_dir / "Pictures").c_str(), 1);
    {
        FakeRenderer screen(8, 8);
        Scene scene(ts.services());
        scene.set_renderer(&screen);
        SceneObject& eye = scene.create("eye");
        eye.set_tag("MainCamera");
        eye.add_component<Camera>();
        ScreenshotHelper& helper = scene.create("shots").add_component<ScreenshotHelper>();
        // The path is there before start, so the variable has to be set before the component is
        // added.
        EXPECT_EQ(fs::path(helper.pathtofolder), ts.temp_dir / "Pictures" / "Screenshots");
        scene.start();
        helper.MakeScrenshot();
        EXPECT_EQ(files_in(ts.temp_dir / "Pictures" / "Screenshots").size(), 1u);
    }
    // An unset variable is removed again, not left as an empty string.
    if (saved)
        ::setenv("XDG_PICTURES_DIR", saved->c_str(), 1);
    else
        ::unsetenv("XDG_PICTURES_DIR");
}

}  // namespace
}  // namespace gw
