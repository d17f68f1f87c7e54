// The two faces every label uses (DejaVu Sans regular and bold, which cover
// Cyrillic), read from disk once and opened once per pixel size. The font
// folder can be moved with GLEAMWISH_FONT_DIR.
#pragma once
#include <SDL2/SDL_ttf.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace gw {

class FontLibrary {
public:
    // Null, with a message naming the file, when a face is missing or unreadable.
    static std::unique_ptr<FontLibrary> open(std::string& error);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Sizes are clamped to what a label can sensibly ask for. Null only
    // while open() probes a face that turns out unusable.
    TTF_Font* font(int pixel_size, bool bold);
    static std::string font_dir();

private:
    FontLibrary() = default;
    TTF_Font* open_face(const std::vector<unsigned char>& bytes, int size) const;

    std::vector<unsigned char> m_regular, m_bold;
    std::unordered_map<int, TTF_Font*> m_fonts;
    bool m_ttf_started = false;
};

}  // namespace gw
