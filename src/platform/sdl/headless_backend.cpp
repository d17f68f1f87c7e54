/*
 * Builds the fonts, the surface and the two renderers in order of dependence; the destructor takes
 * them down and also clears a half-built object when create() fails.
 */
#include "platform/sdl/headless_backend.hpp"

namespace gw {

std::unique_ptr<HeadlessBackend> HeadlessBackend::create(std::string& error) {
    std::unique_ptr<HeadlessBackend> b(new HeadlessBackend());
    b->m_fonts = FontLibrary::open(error);
    if (!b->m_fonts) return nullptr;
    b->m_surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (b->m_surface) b->m_sdl = SDL_CreateSoftwareRenderer(b->m_surface);
    // Without a surface m_sdl stays null as well, so this one test covers both failures.
    if (!b->m_sdl) {
        error = std::string("Cannot make the off-screen renderer: ") + SDL_GetError();
        return nullptr;
    }
    b->m_renderer = std::make_unique<SdlRenderer>(b->m_sdl, *b->m_fonts);
    return b;
}

HeadlessBackend::~HeadlessBackend() {
    m_renderer.reset();  // its textures belong to the SDL renderer
    // The software renderer draws into the surface, so it has to go first.
    if (m_sdl) SDL_DestroyRenderer(m_sdl);
    if (m_surface) SDL_FreeSurface(m_surface);
}

}  // namespace gw
