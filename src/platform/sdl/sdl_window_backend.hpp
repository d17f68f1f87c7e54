// The back end players run: a resizable window (1280x720 at first; its size,
// place and fullscreen state remembered in the preferences), GPU rendering
// when available, else software, real sound, and the OS's keyboard, mouse
// and touch events. F11 and Alt+Enter toggle desktop fullscreen.
#pragma once
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend.hpp"
#include "platform/bitmap.hpp"
#include "platform/log.hpp"
#include "platform/preferences.hpp"
#include "platform/sdl/event_translator.hpp"
#include "platform/sdl/frame_pacer.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_renderer.hpp"

namespace gw {

class SdlWindowBackend : public Backend {
public:
    // Null, with a message that suggests --headless, when there is no
    // display; null with the font's message when a font is missing. The
    // window is the application "gleamwish" (its X11 class, its Wayland
    // app id the desktop file's name) and shows `icon`.
    static std::unique_ptr<SdlWindowBackend> create(Preferences& prefs, Log& log, const Bitmap& icon, std::string& error);
    ~SdlWindowBackend() override;

    Renderer& renderer() override { return *m_renderer; }
    TextRasterizer& text_rasterizer() override { return m_renderer->text_rasterizer(); }
    AudioOutput& audio() override { return *m_audio; }
    bool pump_events(Input& input) override;
    double next_step(int target_frame_rate) override;
    bool headless() const override { return false; }
    bool shown() const override { return !m_hidden; }
    std::vector<bool> take_pause_changes() override { return std::exchange(m_pause_changes, {}); }
    std::vector<std::string> take_dropped_files() override { return std::exchange(m_dropped, {}); }

    // Where the window opens: the saved size and place (x and y may be
    // SDL_WINDOWPOS_CENTERED), fitted into the usable area of the display
    // it is most on. One that is on none (a display since unplugged) is
    // centred on the first display. A preference file can ask for any
    // size: a window larger than the display is slow and cannot be grabbed.
    static SDL_Rect fit_to_displays(SDL_Rect saved, const std::vector<SDL_Rect>& usable);
    // The renderer a game window draws with: the GPU's when there is one,
    // else software; presents in step with the display where it can.
    static SDL_Renderer* create_renderer(SDL_Window* window);

private:
    SdlWindowBackend(Preferences& prefs) : m_prefs(prefs) {}
    bool open_window(Log& log, const Bitmap& icon, std::string& error);
    void toggle_fullscreen();
    void save_geometry();
    void update_view();

    Preferences& m_prefs;
    bool m_video_started = false;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_sdl = nullptr;
    std::unique_ptr<FontLibrary> m_fonts;
    std::unique_ptr<SdlRenderer> m_renderer;
    std::unique_ptr<SdlAudio> m_audio;
    EventTranslator m_events;
    SDL_Rect m_windowed{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720};
    bool m_fullscreen = false;
    bool m_open = true;
    bool m_paused = false;  // minimised or without focus
    bool m_hidden = false;  // minimised or hidden: nothing to draw for
    std::vector<bool> m_pause_changes;
    FramePacer m_pacer;
    std::vector<std::string> m_dropped;
};

}  // namespace gw
