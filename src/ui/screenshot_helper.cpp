// Renders the capture camera into a temporary texture, encodes it as PNG
// and writes it atomically into the screenshot folder.
#include "ui/screenshot_helper.hpp"

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "platform/atomic_file.hpp"
#include "platform/bitmap.hpp"
#include "platform/camera.hpp"
#include "platform/clock.hpp"
#include "platform/files.hpp"
#include "platform/input.hpp"
#include "platform/log.hpp"
#include "platform/scene.hpp"

namespace gw {

namespace {
// "screenshot_yyyyMMdd_HHmmss.png" from one reading of the clock, so a shot
// at midnight never pairs one day's date with the next day's time.
std::string file_name(const LocalTime& t) {
    char name[64];
    std::snprintf(name, sizeof name, "screenshot_%04d%02d%02d_%02d%02d%02d.png", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return name;
}
}  // namespace

ScreenshotHelper::ScreenshotHelper() : pathtofolder(default_screenshot_dir().string()) {}

void ScreenshotHelper::awake() {
    if (!captureCamera) captureCamera = scene().main_camera();
}

void ScreenshotHelper::update() {
    const Input& input = scene().input();
    if (input.key_down(Key::T) || input.key_down(Key::F12)) MakeScrenshot();
}

void ScreenshotHelper::MakeScrenshot() {
    const std::string file = (std::filesystem::path(pathtofolder) / file_name(services().clock->now())).string();
    if (!captureCamera) return report_failure(file, "there is no camera to capture");

    Bitmap picture;
    const bool captured = captureCamera->capture(picture);
    // Whatever happened, the camera draws to the screen again.
    captureCamera->target_texture = nullptr;
    if (!captured) return report_failure(file, "the camera's picture could not be read back");

    const std::vector<uint8_t> png = encode_png(picture);
    if (png.empty()) return report_failure(file, "the picture could not be encoded as PNG");

    std::string why;
    const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
    if (!write_file_atomically(file, bytes, &why)) return report_failure(file, why);
    services().log->write("Done");
}

void ScreenshotHelper::report_failure(const std::string& file, const std::string& why) {
    services().log->write("Could not save the screenshot " + file + ": " + why);
}

}  // namespace gw
