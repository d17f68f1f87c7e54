// The bare side of the idle-CPU figure (bench/idle_cpu): the least a game
// window can do a frame. A 1280x720 window, the renderer the game's window
// asks for, and each frame one 1920x1080 texture drawn over the whole
// window and presented, paced to 60 frames a second like the game's. It
// runs until the window is closed (or the process is sent SIGTERM).
#include <SDL2/SDL.h>

#include <cstdio>
#include <vector>

#include "platform/sdl/frame_pacer.hpp"
#include "platform/sdl/sdl_window_backend.hpp"

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_quad_loop: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare quad", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? gw::SdlWindowBackend::create_renderer(window) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bare_quad_loop: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Texture* quad = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1920, 1080);
    std::vector<uint32_t> pixels(size_t(1920) * 1080);
    for (int y = 0; y < 1080; ++y)
        for (int x = 0; x < 1920; ++x) pixels[size_t(y) * 1920 + size_t(x)] = 0xFF000000u | uint32_t(x / 8) << 16 | uint32_t(y / 5) << 8 | 0x40;
    SDL_UpdateTexture(quad, nullptr, pixels.data(), 1920 * 4);
    SDL_SetTextureScaleMode(quad, SDL_ScaleModeLinear);
    gw::FramePacer pacer;
    for (bool open = true; open;) {
        for (SDL_Event e; SDL_PollEvent(&e);)
            if (e.type == SDL_QUIT) open = false;
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, quad, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        pacer.wait_next(60, 0.1);
    }
    SDL_DestroyTexture(quad);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
