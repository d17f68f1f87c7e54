#include "platform/sdl/sdl_window_backend.hpp"

#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

namespace gw {

namespace {
constexpr int kMinWidth = 320, kMinHeight = 180, kMaxSide = 16384;
constexpr double kMaxStep = 0.1;  // after a stall the game skips, it does not race
constexpr const char* k_wm_class = "gleamwish";              // the binary's name, as in StartupWMClass
constexpr const char* k_app_id = "org.gleamwish.Gleamwish";  // the desktop file's name

// SDL copies the pixels into the window's icon property.
void set_window_icon(SDL_Window* window, const Bitmap& icon) {
    if (icon.width() <= 0 || icon.height() <= 0) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color32*>(icon.data()), icon.width(), icon.height(), 32, icon.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}
// A hidden window steps the game this often: its routines and timers go on
// in game time, well under kMaxStep a step so that none of it is lost.
constexpr int kHiddenFrameRate = 20;

bool centred(const SDL_Rect& r) { return r.x == int(SDL_WINDOWPOS_CENTERED) || r.y == int(SDL_WINDOWPOS_CENTERED); }

std::string describe(const SDL_Rect& r) {
    const std::string size = std::to_string(r.w) + "x" + std::to_string(r.h);
    return centred(r) ? size + ", centred" : size + " at " + std::to_string(r.x) + ", " + std::to_string(r.y);
}

void store(Preferences& prefs, const char* key, int value) {
    // Each change rewrites the preference file, so unchanged values are skipped.
    if (!prefs.HasKey(key) || prefs.GetInt(key) != value) prefs.SetInt(key, value);
}
}  // namespace

SDL_Rect SdlWindowBackend::fit_to_displays(SDL_Rect saved, const std::vector<SDL_Rect>& usable) {
    saved.w = std::clamp(saved.w, kMinWidth, kMaxSide);
    saved.h = std::clamp(saved.h, kMinHeight, kMaxSide);
    if (usable.empty()) return saved;
    if (!centred(saved)) {
        // Far beyond any display, and no sum with the size can overflow.
        constexpr int kFar = 1 << 24;
        saved.x = std::clamp(saved.x, -kFar, kFar);
        saved.y = std::clamp(saved.y, -kFar, kFar);
    }
    // The display under its top left corner, where it is grabbed; else the
    // one it is most on, when enough of it shows there to grab it.
    size_t on = 0;
    long long most = 0;
    const SDL_Point corner{saved.x, saved.y};
    for (size_t i = 0; !centred(saved) && i < usable.size(); ++i) {
        SDL_Rect overlap;
        if (SDL_PointInRect(&corner, &usable[i])) {
            most = std::numeric_limits<long long>::max();
            on = i;
            break;
        }
        if (!SDL_IntersectRect(&saved, &usable[i], &overlap) || overlap.w < 64 || overlap.h < 32) continue;
        if (const long long area = (long long)overlap.w * overlap.h; area > most) {
            most = area;
            on = i;
        }
    }
    const SDL_Rect& area = usable[on];
    // The display wins over the smallest size: a window must fit.
    saved.w = std::clamp(saved.w, std::min(kMinWidth, area.w), area.w);
    saved.h = std::clamp(saved.h, std::min(kMinHeight, area.h), area.h);
    if (most == 0) {
        saved.x = saved.y = int(SDL_WINDOWPOS_CENTERED);
    } else {
        saved.x = std::clamp(saved.x, area.x, area.x + area.w - saved.w);
        saved.y = std::clamp(saved.y, area.y, area.y + area.h - saved.h);
    }
    return saved;
}

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::create(Preferences& prefs, Log& log, const Bitmap& icon,
                                                           std::string& error) {
    std::unique_ptr<SdlWindowBackend> b(new SdlWindowBackend(prefs));
    if (!b->open_window(log, icon, error)) return nullptr;
    b->m_fonts = FontLibrary::open(error);
    if (!b->m_fonts) return nullptr;
    b->m_renderer = std::make_unique<SdlRenderer>(b->m_sdl, *b->m_fonts);
    b->m_audio = std::make_unique<SdlAudio>(log);
    b->update_view();
    SDL_StartTextInput();  // always on: typed text only matters to a focused field
    return b;
}

bool SdlWindowBackend::open_window(Log& log, const Bitmap& icon, std::string& error) {
    const char* suggestion = " Run with --headless (and --script FILE) to play without a window.";
    // The names docks and task switchers match against the installed
    // desktop file (its StartupWMClass, and its own name on Wayland). SDL
    // reads them from the environment when the video starts; a name the
    // user set is kept.
    ::setenv("SDL_VIDEO_X11_WMCLASS", k_wm_class, 0);
    ::setenv("SDL_VIDEO_WAYLAND_WMCLASS", k_app_id, 0);
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("No display could be opened (") + SDL_GetError() + ")." + suggestion;
        return false;
    }
    m_video_started = true;
    // Without DISPLAY or WAYLAND_DISPLAY SDL quietly falls back to drivers
    // that show nothing; a window nobody sees is worse than a clear error.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
        error = std::string("No display available (SDL chose the \"") + (driver ? driver : "none") +
                "\" video driver; is DISPLAY or WAYLAND_DISPLAY set?)." + suggestion;
        return false;
    }

    SDL_Rect saved = m_windowed;
    saved.w = m_prefs.GetInt("window_width", saved.w);
    saved.h = m_prefs.GetInt("window_height", saved.h);
    if (m_prefs.HasKey("window_x") && m_prefs.HasKey("window_y")) {
        saved.x = m_prefs.GetInt("window_x", saved.x);
        saved.y = m_prefs.GetInt("window_y", saved.y);
    }
    std::vector<SDL_Rect> usable;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i)
        if (SDL_Rect r; SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) usable.push_back(r);
    m_windowed = fit_to_displays(saved, usable);
    if (!SDL_RectEquals(&m_windowed, &saved))
        log.write("The window of " + describe(saved) + " does not fit the displays; it opens " + describe(m_windowed));
    m_fullscreen = m_prefs.GetInt("window_fullscreen", 0) != 0;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (m_fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    m_window = SDL_CreateWindow("Gleamwish", m_windowed.x, m_windowed.y, m_windowed.w, m_windowed.h, flags);
    if (!m_window) {
        error = std::string("The window could not be opened (") + SDL_GetError() + ")." + suggestion;
        return false;
    }
    SDL_SetWindowMinimumSize(m_window, kMinWidth, kMinHeight);
    set_window_icon(m_window, icon);
    m_sdl = create_renderer(m_window);
    if (!m_sdl) {
        error = std::string("No renderer for the window (") + SDL_GetError() + ")." + suggestion;
        return false;
    }
    if (!m_fullscreen) SDL_GetWindowPosition(m_window, &m_windowed.x, &m_windowed.y);
    return true;
}

SDL_Renderer* SdlWindowBackend::create_renderer(SDL_Window* window) {
    SDL_Renderer* r =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    return r;
}

SdlWindowBackend::~SdlWindowBackend() {
    if (m_window) save_geometry();
    m_audio.reset();
    m_renderer.reset();  // its textures belong to the SDL renderer
    if (m_sdl) SDL_DestroyRenderer(m_sdl);
    if (m_window) SDL_DestroyWindow(m_window);
    m_fonts.reset();
    if (m_video_started) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindowBackend::save_geometry() {
    store(m_prefs, "window_width", m_windowed.w);
    store(m_prefs, "window_height", m_windowed.h);
    if (m_windowed.x != int(SDL_WINDOWPOS_CENTERED)) {
        store(m_prefs, "window_x", m_windowed.x);
        store(m_prefs, "window_y", m_windowed.y);
    }
    store(m_prefs, "window_fullscreen", m_fullscreen ? 1 : 0);
}

void SdlWindowBackend::toggle_fullscreen() {
    m_fullscreen = !m_fullscreen;
    SDL_SetWindowFullscreen(m_window, m_fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    save_geometry();
}

void SdlWindowBackend::update_view() {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(m_window, &ww, &wh);
    SDL_GetRendererOutputSize(m_sdl, &ow, &oh);
    m_events.set_view({float(ww), float(wh)}, {float(ow), float(oh)});
}

bool SdlWindowBackend::pump_events(Input& input) {
    SDL_Event e;
    while (m_open && SDL_PollEvent(&e)) {
        if (e.type == SDL_WINDOWEVENT) {
            // The windowed size and place are what a restart restores.
            const bool windowed = !(SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN);
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && windowed) {
                m_windowed.w = e.window.data1;
                m_windowed.h = e.window.data2;
            } else if (e.window.event == SDL_WINDOWEVENT_MOVED && windowed) {
                m_windowed.x = e.window.data1;
                m_windowed.y = e.window.data2;
            }
            const bool away = e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED;
            const bool back = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED;
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)
                m_hidden = true;
            else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                     e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
                m_hidden = false;
                m_renderer->redraw();
            }
            if ((away && !m_paused) || (back && m_paused)) {
                m_paused = away;
                m_pause_changes.push_back(away);
            }
            update_view();
        }
        if (e.type == SDL_DROPFILE && e.drop.file) {
            m_dropped.emplace_back(e.drop.file);
            SDL_free(e.drop.file);
            continue;
        }
        switch (m_events.translate(e, input)) {
            case EventTranslator::Action::Quit:
                m_open = false;
                break;
            case EventTranslator::Action::ToggleFullscreen:
                toggle_fullscreen();
                update_view();
                break;
            case EventTranslator::Action::Paste:
                if (char* text = SDL_GetClipboardText()) {
                    if (*text) input.queue_text(text);
                    SDL_free(text);
                }
                break;
            case EventTranslator::Action::None:
                break;
        }
    }
    return m_open;
}

double SdlWindowBackend::next_step(int target_frame_rate) {
    // Vsync may or may not hold frames back (a virtual display has none),
    // so the rate is kept here too, by sleeping.
    return m_pacer.wait_next(m_hidden ? kHiddenFrameRate : target_frame_rate, kMaxStep);
}

}  // namespace gw
