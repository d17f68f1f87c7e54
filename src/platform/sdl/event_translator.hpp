// Turns SDL events into the game's input: physical keys into gw::Key
// (repeats dropped), mouse and the first finger into pointer events at
// reference-canvas positions (through the window's letterbox), typed text.
// What only the window can do (quit, fullscreen, paste) is handed back.
#pragma once
#include <SDL2/SDL.h>

#include "platform/input.hpp"
#include "platform/sdl/letterbox.hpp"

namespace gw {

class EventTranslator {
public:
    enum class Action { None, Quit, ToggleFullscreen, Paste };

    // window: the size SDL reports mouse positions in; output: the pixels
    // drawn (larger on high-density screens); canvas: the reference space.
    void set_view(Vec2 window, Vec2 output, Vec2 canvas = {1920, 1080});
    Action translate(const SDL_Event& event, Input& input);
    Vec2 to_canvas(Vec2 window_point) const;

private:
    Vec2 m_window{1920, 1080}, m_output{1920, 1080};
    Letterbox m_box{1920, 1080, 1920, 1080};
    Vec2 m_pointer{-1, -1};
    SDL_FingerID m_finger = 0;
    bool m_finger_down = false;
};

}  // namespace gw
