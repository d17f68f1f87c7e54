/*
 * Loads both font files into memory and then serves fonts by size and weight from a cache. open()
 * fills the byte vectors and opens each face once at the fallback size, which proves the file
 * usable and also leaves a font that font() can fall back on. The cached fonts belong to the
 * library and are closed with it, so callers must neither close them nor keep them longer.
 */
#include "platform/sdl/font_library.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace gw {

namespace {
constexpr int kMinSize = 1, kMaxSize = 512, kFallbackSize = 32;

bool read_file(const std::string& path, std::vector<unsigned char>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // An empty file counts as unreadable.
    return !out.empty();
}
}  // namespace

std::string FontLibrary::font_dir() {
    const char* dir = std::getenv("GLEAMWISH_FONT_DIR");
    return dir && *dir ? std::string(dir) : std::string("/usr/share/fonts/truetype/dejavu");
}

std::unique_ptr<FontLibrary> FontLibrary::open(std::string& error) {
    std::unique_ptr<FontLibrary> lib(new FontLibrary());
    if (TTF_Init() != 0) {
        error = std::string("Cannot start the font renderer: ") + TTF_GetError();
        return nullptr;
    }
    // Set only once TTF_Init has succeeded, so that the destructor calls TTF_Quit exactly when it
    // is owed, on the early returns below too.
    lib->m_ttf_started = true;
    const std::string dir = font_dir();
    const std::pair<const char*, std::vector<unsigned char>*> faces[] = {{"DejaVuSans.ttf", &lib->m_regular},
                                                                         {"DejaVuSans-Bold.ttf", &lib->m_bold}};
    for (const auto& [name, bytes] : faces) {
        const std::string path = dir + "/" + name;
        if (!read_file(path, *bytes)) {
            error = "Font file not found or unreadable: " + path +
                    " (install fonts-dejavu-core, or set GLEAMWISH_FONT_DIR to a folder holding " + name + ")";
            return nullptr;
        }
        // A truncated or foreign file must fail here, not at the first label.
        if (!lib->font(kFallbackSize, bytes == &lib->m_bold)) {
            error = "Font file " + path + " is not a usable font: " + TTF_GetError();
            return nullptr;
        }
    }
    return lib;
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed while SDL_ttf is still running, hence before TTF_Quit.
    for (auto& [key, font] : m_fonts) TTF_CloseFont(font);
    if (m_ttf_started) TTF_Quit();
}

TTF_Font* FontLibrary::open_face(const std::vector<unsigned char>& bytes, int size) const {
    // The bytes are not copied and an open font goes on reading them, so the vectors must not
    // change while any font is cached.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The 1 hands rw over to SDL_ttf, which frees it even when opening fails.
    return rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
}

TTF_Font* FontLibrary::font(int pixel_size, bool bold) {
    const int size = std::clamp(pixel_size, kMinSize, kMaxSize);
    // Size and weight share one key: 32 regular is 64, 32 bold is 65.
    const int key = size * 2 + (bold ? 1 : 0);
    auto it = m_fonts.find(key);
    if (it != m_fonts.end()) return it->second;
    TTF_Font* f = open_face(bold ? m_bold : m_regular, size);
    if (!f) {
        // The face opened before, so only memory can run out here: draw at
        // the size opened first rather than not at all.
        auto fallback = m_fonts.find(kFallbackSize * 2 + (bold ? 1 : 0));
        // The fallback is not stored under the size that failed, so the next request for it tries
        // again.
        return fallback != m_fonts.end() ? fallback->second : nullptr;
    }
    m_fonts.emplace(key, f);
    return f;
}

}  // namespace gw
