// A back end: where frames are drawn and events come from. The SDL window
// back end is what players run; the headless one (no window, no audio
// device, exact 1/60 s steps) runs tests, scripts and benchmarks.
#pragma once
#include <string>
#include <vector>

namespace gw {

class Renderer;
class AudioOutput;
class Input;
class TextRasterizer;

class Backend {
public:
    virtual ~Backend() = default;
    virtual Renderer& renderer() = 0;
    virtual AudioOutput& audio() = 0;
    // Moves the OS events that arrived since the last call into input.
    // Returns false once the player has closed the window.
    virtual bool pump_events(Input& input) = 0;
    // The game-time step of the next frame; a window back end also paces
    // frames to the target rate here. Headless: exactly 1/60 s.
    virtual double next_step(int target_frame_rate) = 0;
    virtual bool headless() const = 0;
    // False while nobody can see the frames (a minimised or hidden window):
    // then the game steps on but draws nothing.
    virtual bool shown() const { return true; }
    // The pause changes seen by the last pump_events, in order: true when
    // the window was minimised or lost focus, false when it came back.
    virtual std::vector<bool> take_pause_changes() { return {}; }
    // The files dropped on the window since the last call, in order.
    virtual std::vector<std::string> take_dropped_files() { return {}; }
    // Lays out text into pictures outside the frame (banner art).
    virtual TextRasterizer& text_rasterizer() = 0;
};

}  // namespace gw
