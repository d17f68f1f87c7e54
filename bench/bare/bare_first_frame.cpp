// The least a first screen of the game needs, with nothing of the game in
// it: start SDL and SDL_ttf, open the font, make one banner-sized picture
// and one line of text, draw them once and present. The start-up benchmark
// times the game against this.
//   bare_first_frame            a 1920x1080 software target, as headless
//   bare_first_frame --window   a 1280x720 window with the default renderer
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    const bool window = argc > 1 && std::strcmp(argv[1], "--window") == 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "bare_first_frame: %s\n", SDL_GetError());
        return 1;
    }
    const char* dir = SDL_getenv("GLEAMWISH_FONT_DIR");
    const std::string font_path = std::string(dir && *dir ? dir : "/usr/share/fonts/truetype/dejavu") + "/DejaVuSans.ttf";
    TTF_Font* font = TTF_OpenFont(font_path.c_str(), 32);
    if (!font) {
        std::fprintf(stderr, "bare_first_frame: %s\n", TTF_GetError());
        return 1;
    }
    SDL_Window* win = nullptr;
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (window) {
        win = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1280, 720, SDL_WINDOW_SHOWN);
        if (win) renderer = SDL_CreateRenderer(win, -1, 0);
    } else {
        target = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
        if (target) renderer = SDL_CreateSoftwareRenderer(target);
    }
    if (!renderer) {
        std::fprintf(stderr, "bare_first_frame: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RenderSetLogicalSize(renderer, 1920, 1080);
    // The banner: a picture of the size the hub shows, filled with a gradient.
    SDL_Surface* banner = SDL_CreateRGBSurfaceWithFormat(0, 1300, 660, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* pixels = static_cast<Uint32*>(banner->pixels);
    for (int y = 0; y < banner->h; ++y)
        for (int x = 0; x < banner->w; ++x)
            pixels[y * (banner->pitch / 4) + x] = 0xff000000u | Uint32(x * 255 / banner->w) << 16 | Uint32(y * 255 / banner->h) << 8 | 0x60u;
    SDL_Texture* banner_texture = SDL_CreateTextureFromSurface(renderer, banner);
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, "Wish x 10", SDL_Color{255, 255, 255, 255});
    SDL_Texture* line_texture = line ? SDL_CreateTextureFromSurface(renderer, line) : nullptr;
    SDL_SetRenderDrawColor(renderer, 20, 16, 40, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect banner_at{420, 160, 1300, 660};
    SDL_RenderCopy(renderer, banner_texture, nullptr, &banner_at);
    if (line_texture) {
        const SDL_Rect line_at{1500, 880, line->w, line->h};
        SDL_RenderCopy(renderer, line_texture, nullptr, &line_at);
    }
    SDL_RenderPresent(renderer);
    if (line_texture) SDL_DestroyTexture(line_texture);
    SDL_FreeSurface(line);
    SDL_DestroyTexture(banner_texture);
    SDL_FreeSurface(banner);
    SDL_DestroyRenderer(renderer);
    if (win) SDL_DestroyWindow(win);
    if (target) SDL_FreeSurface(target);
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
