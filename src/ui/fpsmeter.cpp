// Smooths the unscaled frame time and draws it as "20.0 ms (50 fps)".
#include "ui/fpsmeter.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/camera.hpp"
#include "platform/gui.hpp"
#include "platform/scene.hpp"

namespace gw {

namespace {
constexpr float kSmoothing = 0.1f;
constexpr size_t kTextCapacity = 64;

// Rounds half away from zero to steps of 1 / scale, as the display format
// does. A float times 10 is exact in a double, so ties are real ties.
double round_display(float value, double scale) { return std::round(double(value) * scale) / scale; }
}  // namespace

fpsmeter::fpsmeter() { m_text.reserve(kTextCapacity); }

void fpsmeter::update() { deltaTime += (scene().time().unscaled_delta_time - deltaTime) * kSmoothing; }

void fpsmeter::on_gui() {
    const Camera* camera = scene().main_camera();
    const int w = camera ? camera->pixel_width() : 1920;
    const int h = camera ? camera->pixel_height() : 1080;
    GuiStyle style;
    style.font_size = h * 2 / 100;
    style.alignment = TextAnchor::LowerRight;
    style.color = {0, 0, 0, 1};

    const float ms = deltaTime * 1000.0f;
    const float fps = 1.0f / deltaTime;
    char buffer[kTextCapacity];
    const int n = std::snprintf(buffer, sizeof buffer, "%.1f ms (%.0f fps)", round_display(ms, 10), round_display(fps, 1));
    m_text.assign(buffer, size_t(std::max(0, std::min(n, int(sizeof buffer) - 1))));
    // The bottom right corner, under the lowest controls of every screen.
    scene().gui().label({0, float(h - style.font_size), float(w), float(style.font_size)}, m_text, style);
}

}  // namespace gw
