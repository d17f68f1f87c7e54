// The back end of tests, scripts and benchmarks: no window and no sound
// device. Frames are drawn by SDL's software renderer into a 1920x1080
// surface with the same drawing code as the window; audio is recorded, not
// heard; every step is exactly 1/60 s and input comes only from the caller.
#pragma once
#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "platform/backend.hpp"
#include "platform/recording_audio.hpp"
#include "platform/sdl/sdl_renderer.hpp"

namespace gw {

class HeadlessBackend : public Backend {
public:
    static constexpr int kWidth = 1920, kHeight = 1080;
    static constexpr double kStep = 1.0 / 60.0;

    // Null, with a message, when the fonts or the surface cannot be had.
    static std::unique_ptr<HeadlessBackend> create(std::string& error);
    ~HeadlessBackend() override;

    Renderer& renderer() override { return *m_renderer; }
    TextRasterizer& text_rasterizer() override { return m_renderer->text_rasterizer(); }
    SdlRenderer& sdl_renderer() { return *m_renderer; }
    AudioOutput& audio() override { return m_audio; }
    RecordingAudio& recording_audio() { return m_audio; }
    bool pump_events(Input&) override { return true; }
    // The recorded sounds age with the frames, so is_playing ends on time.
    double next_step(int) override {
        m_audio.advance(kStep);
        return kStep;
    }
    bool headless() const override { return true; }

private:
    HeadlessBackend() = default;

    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_sdl = nullptr;
    std::unique_ptr<FontLibrary> m_fonts;
    std::unique_ptr<SdlRenderer> m_renderer;
    RecordingAudio m_audio;
};

}  // namespace gw
