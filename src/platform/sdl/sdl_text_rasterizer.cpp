#include "platform/sdl/sdl_text_rasterizer.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rich_text.hpp"

namespace gw {

namespace {

struct Style {
    TTF_Font* font;
    SDL_Color color;
};

struct Segment {
    std::string text;
    int style;
};

struct Line {
    std::vector<Segment> segments;
    int style;  // sets the height of a line with no text
};

bool is_space(char c) { return c == ' ' || c == '\t'; }

int text_width(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    return TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 ? w : 0;
}

// Bytes taken by the first `count` code points.
size_t utf8_prefix(std::string_view s, int count) {
    size_t i = 0;
    for (int n = 0; n < count && i < s.size(); ++n) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

// Code points in a UTF-8 string.
int code_point_count(std::string_view s) {
    int n = 0;
    for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// Greedy line breaking: words move to the next line when they do not fit,
// and a word wider than the box is split between code points with a hyphen
// at the break. A word of one or two letters (a preposition, a
// conjunction) keeps the space after it, so it never hangs at a line's
// end. Spaces at a break are dropped; leading spaces of a paragraph are
// kept. A label that does not wrap is cut at the width instead, and no
// line is started below the height, so a text of any length costs only
// what the box shows.
class LineBreaker {
public:
    LineBreaker(const std::vector<Style>& styles, bool wrap, int width, int height, int first_style)
        : m_styles(styles), m_wrap(wrap), m_width(width), m_height(height) {
        m_lines.push_back({{}, first_style});
    }

    void add_text(std::string_view text, int style) {
        size_t i = 0;
        while (i < text.size() && !m_full) {
            const bool space = is_space(text[i]);
            size_t j = i;
            while (j < text.size() && is_space(text[j]) == space) ++j;
            const std::string_view piece = text.substr(i, j - i);
            if (space && short_word()) {
                m_word.push_back({std::string(piece), style});  // bound to the word after it
            } else if (space) {
                flush_word();
                m_spaces.push_back({std::string(piece), style});
            } else {
                m_word.push_back({std::string(piece), style});
            }
            i = j;
        }
    }

    void add_newline(int style) {
        flush_word();
        m_spaces.clear();  // trailing spaces take no room
        new_line(style);
    }

    std::vector<Line> finish() {
        flush_word();
        return std::move(m_lines);
    }

    // Whether text was left out because no more lines fit.
    bool full() const { return m_full; }
    // Whether a line was cut at the width (a label that does not wrap).
    bool cut_at_width() const { return m_any_cut; }
    // Whether a word was split across lines.
    bool split_word() const { return m_split; }

private:
    // The word so far ends in one or two letters after any space bound to
    // it, so "at it up" binds as a whole.
    bool short_word() const {
        if (m_word.empty() || !m_wrap) return false;
        int letters = 0;
        for (auto it = m_word.rbegin(); it != m_word.rend() && !is_space(it->text.front()); ++it) {
            for (const char c : it->text)
                if (static_cast<unsigned char>(c) < 0x80 && !std::isalpha(static_cast<unsigned char>(c))) return false;
            letters += code_point_count(it->text);
        }
        return letters > 0 && letters <= 2;
    }

    int width_of(const Segment& s) const { return text_width(m_styles[size_t(s.style)].font, s.text); }

    void append(std::string_view text, int style, int width) {
        auto& segs = m_lines.back().segments;
        if (!segs.empty() && segs.back().style == style)
            segs.back().text += text;
        else
            segs.push_back({std::string(text), style});
        m_line_width += width;
    }

    void new_line(int style) {
        if (m_full) return;
        m_used_height += line_skip(m_lines.back());
        if (m_used_height >= m_height) {
            m_full = true;  // the next line would start below the box
            return;
        }
        m_lines.push_back({{}, style});
        m_line_width = 0;
        m_line_cut = false;
    }

    int line_skip(const Line& line) const {
        int h = line.segments.empty() ? TTF_FontLineSkip(m_styles[size_t(line.style)].font) : 0;
        for (const auto& s : line.segments) h = std::max(h, TTF_FontLineSkip(m_styles[size_t(s.style)].font));
        return h;
    }

    void flush_word() {
        if (m_word.empty() || m_full) return;
        int word_w = 0, spaces_w = 0;
        for (const auto& s : m_word) word_w += width_of(s);
        for (const auto& s : m_spaces) spaces_w += width_of(s);
        if (m_wrap && m_line_width > 0 && m_line_width + spaces_w + word_w > m_width) {
            new_line(m_word.front().style);
        } else {
            for (const auto& s : m_spaces) place(s);
        }
        m_spaces.clear();
        for (const auto& s : m_word) place(s);
        m_word.clear();
    }

    void place(const Segment& s) {
        if (m_full || m_line_cut) return;
        const int w = width_of(s);
        if (m_line_width + w <= m_width)
            append(s.text, s.style, w);
        else if (m_wrap && is_space(s.text.front()))
            new_line(s.style);  // a bound space that does not fit is a break
        else if (m_wrap)
            split(s);
        else
            cut(s);
    }

    // Code points of `text` that fit in what is left of the line, in bytes.
    size_t fitting_bytes(TTF_Font* font, std::string_view text) const {
        const std::string copy(text);
        int extent = 0, count = 0;
        TTF_MeasureUTF8(font, copy.c_str(), std::max(0, m_width - m_line_width), &extent, &count);
        return utf8_prefix(text, count);
    }

    // The part of an unwrapped line past the width shows nowhere.
    void cut(const Segment& s) {
        TTF_Font* font = m_styles[size_t(s.style)].font;
        const std::string head = s.text.substr(0, fitting_bytes(font, s.text));
        if (!head.empty()) append(head, s.style, text_width(font, head));
        m_line_cut = true;
        m_any_cut = true;
    }

    // A word wider than what is left: as much as fits with a hyphen after
    // it, the rest on the next lines.
    void split(const Segment& s) {
        TTF_Font* font = m_styles[size_t(s.style)].font;
        const int hyphen = text_width(font, "-");
        std::string_view rest = s.text;
        while (!rest.empty() && !m_full) {
            if (m_line_width + text_width(font, std::string(rest)) <= m_width) {
                append(rest, s.style, text_width(font, std::string(rest)));
                return;
            }
            m_line_width += hyphen;  // room for the hyphen
            size_t bytes = fitting_bytes(font, rest);
            m_line_width -= hyphen;
            if (bytes > 0 && is_space(rest[bytes - 1])) --bytes;  // a bound space is no place for a hyphen
            if (bytes == 0) {
                if (m_line_width > 0) {
                    new_line(s.style);
                    continue;
                }
                bytes = utf8_prefix(rest, 1);  // not even one fits: one a line
            }
            const std::string chunk(rest.substr(0, bytes));
            append(chunk, s.style, text_width(font, chunk));
            rest.remove_prefix(bytes);
            while (!rest.empty() && is_space(rest.front())) rest.remove_prefix(1);
            if (!rest.empty() && !is_space(chunk.back())) append("-", s.style, hyphen);
            m_split = true;
            new_line(s.style);
        }
    }

    const std::vector<Style>& m_styles;
    bool m_wrap;
    int m_width, m_height;
    std::vector<Line> m_lines;
    int m_line_width = 0, m_used_height = 0;
    bool m_line_cut = false, m_full = false, m_any_cut = false, m_split = false;
    std::vector<Segment> m_word, m_spaces;
};

// Source-over of one straight-alpha ARGB8888 surface onto another.
void blend_over(SDL_Surface* dst, const SDL_Surface* src, int at_x, int at_y) {
    const int x0 = std::max(0, -at_x), y0 = std::max(0, -at_y);
    const int x1 = std::min(src->w, dst->w - at_x), y1 = std::min(src->h, dst->h - at_y);
    for (int y = y0; y < y1; ++y) {
        const auto* s = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + y * src->pitch);
        auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + (y + at_y) * dst->pitch) + at_x;
        for (int x = x0; x < x1; ++x) {
            const uint32_t sp = s[x];
            const uint32_t sa = sp >> 24;
            if (sa == 0) continue;
            const uint32_t dp = d[x];
            const uint32_t da = dp >> 24;
            if (da == 0 || sa == 255) {
                d[x] = sp;
                continue;
            }
            // out = s*sa + d*da*(1-sa), divided by the result's alpha.
            const uint32_t dw = da * (255 - sa) / 255;
            const uint32_t oa = sa + dw;
            auto channel = [&](int shift) {
                const uint32_t sc = (sp >> shift) & 0xFF, dc = (dp >> shift) & 0xFF;
                return ((sc * sa + dc * dw) / oa) << shift;
            };
            d[x] = (oa << 24) | channel(16) | channel(8) | channel(0);
        }
    }
}

}  // namespace

Vec2 SdlTextRasterizer::anchor_point(TextAnchor a) {
    const int i = int(a);
    return {float(i % 3) * 0.5f, float(i / 3) * 0.5f};
}

struct SdlTextRasterizer::Layout {
    struct Metrics {
        int width = 0, ascent = 0, height = 0;
    };
    std::vector<Style> styles;
    std::vector<Line> lines;
    std::vector<Metrics> metrics;  // one a line kept
    int width = 0, height = 0;     // the widest line, all lines
    int font_size = 0;             // the base size, in canvas pixels
    bool cut = false;              // lines left out for want of height
    bool cut_at_width = false, split = false, any_text = false;
    bool fits(int max_width, int max_height) const {
        return !cut && !cut_at_width && width <= max_width && height <= max_height;
    }
};

SdlTextRasterizer::Layout SdlTextRasterizer::lay_out(const TextBlock& block, const std::vector<TextRun>& runs, float scale,
                                                     int font_size, bool wrap, int max_width, int max_height) {
    Layout out;
    out.font_size = font_size;
    // Every run keeps its size relative to the base when the base shrinks.
    const float k = scale * float(font_size) / float(std::max(1, block.font_size()));
    out.styles.reserve(runs.size() + 1);
    auto add_style = [&](int size, bool bold, Color c) {
        const Color32 c32 = to_color32(c);
        const int px = std::max(1, int(std::lround(float(size) * k)));
        out.styles.push_back({m_fonts.font(px, bold), SDL_Color{c32.r, c32.g, c32.b, c32.a}});
        return int(out.styles.size()) - 1;
    };
    const int base = add_style(block.font_size(), block.bold(), block.color());
    LineBreaker breaker(out.styles, wrap, max_width, max_height, base);
    for (const auto& run : runs) {
        const int style = add_style(run.size, run.bold, run.color);
        if (run.newline)
            breaker.add_newline(style);
        else
            breaker.add_text(run.text, style);
    }
    out.lines = breaker.finish();
    out.cut = breaker.full();
    out.cut_at_width = breaker.cut_at_width();
    out.split = breaker.split_word();
    for (size_t i = 0; i < out.lines.size(); ++i) {
        Layout::Metrics m;
        auto measure_font = [&](TTF_Font* f) {
            m.ascent = std::max(m.ascent, TTF_FontAscent(f));
            m.height = std::max(m.height, TTF_FontLineSkip(f));
        };
        if (out.lines[i].segments.empty()) measure_font(out.styles[size_t(out.lines[i].style)].font);
        for (const auto& seg : out.lines[i].segments) {
            measure_font(out.styles[size_t(seg.style)].font);
            m.width += text_width(out.styles[size_t(seg.style)].font, seg.text);
        }
        // The first line always shows; a later one only when it fits whole.
        if (i > 0 && out.height + m.height > max_height) {
            out.lines.resize(i);
            out.cut = true;
            break;
        }
        out.any_text = out.any_text || !out.lines[i].segments.empty();
        out.metrics.push_back(m);
        out.width = std::max(out.width, m.width);
        out.height += m.height;
    }
    return out;
}

// A label keeps its size when it fits. Else a label whose box holds one
// line (or that does not wrap) shrinks, down to its floor, before it
// wraps; a label of several lines shrinks rather than leave lines out or
// split a word. What fits nowhere is drawn at the floor: wrapped, with
// hyphens in words too long for a line, or, unwrapped, as far as
// spill_width.
SdlTextRasterizer::Layout SdlTextRasterizer::fit(const TextBlock& block, int size, float scale, int max_width,
                                                 int max_height, int spill_width) {
    const auto runs = parse_rich_text(block.text(), block.color(), block.font_size(), block.bold(), block.rich());
    const int floor = block.min_font_size();
    const int line_px = TTF_FontLineSkip(m_fonts.font(std::max(1, int(std::lround(float(size) * scale))), block.bold()));
    const bool one_line_box = !block.wrap() || max_height < 2 * line_px;
    int last_px = -1;
    auto sizes = [&](auto&& try_size) -> std::optional<Layout> {
        last_px = -1;
        for (int s = size; s >= floor; --s) {
            const int px = int(std::lround(float(s) * scale));
            if (px == last_px) continue;  // the same pixels as the size before
            last_px = px;
            if (auto l = try_size(s)) return l;
        }
        return std::nullopt;
    };
    if (one_line_box)
        if (auto l = sizes([&](int s) -> std::optional<Layout> {
                Layout l = lay_out(block, runs, scale, s, false, max_width, max_height);
                return l.fits(max_width, max_height) ? std::optional(std::move(l)) : std::nullopt;
            }))
            return std::move(*l);
    if (block.wrap()) {
        if (auto l = sizes([&](int s) -> std::optional<Layout> {
                Layout l = lay_out(block, runs, scale, s, true, max_width, max_height);
                return l.fits(max_width, max_height) && !l.split ? std::optional(std::move(l)) : std::nullopt;
            }))
            return std::move(*l);
        return lay_out(block, runs, scale, floor, true, max_width, max_height);
    }
    return lay_out(block, runs, scale, floor, false, std::max(max_width, spill_width), max_height);
}

TextRaster SdlTextRasterizer::rasterize(const TextBlock& block, float scale, int max_width, int max_height, int spill_width) {
    return rasterize(block, block.shown_font_size(), scale, max_width, max_height, spill_width);
}

TextRaster SdlTextRasterizer::rasterize(const TextBlock& block, int size, float scale, int max_width, int max_height,
                                        int spill_width) {
    max_width = std::clamp(max_width, 1, kMaxExtent);
    max_height = std::clamp(max_height, 1, kMaxExtent);
    const Layout laid = fit(block, size, scale, max_width, max_height, std::clamp(spill_width, 1, kMaxExtent));
    const std::vector<Line>& lines = laid.lines;
    const std::vector<Style>& styles = laid.styles;
    TextRaster result;
    // A label drawn smaller than its size may grow again in a taller box.
    result.cut = laid.cut || laid.font_size < size;
    result.needs_height = lines.size() > 1 || laid.font_size < size ? laid.height : 0;
    int surface_w = laid.width, surface_h = laid.height;
    if (!laid.any_text || surface_w <= 0 || surface_h <= 0) return result;
    // A glyph wider than a narrow box gets a line of its own and may stand
    // out of it; never more than the largest box.
    surface_w = std::min(surface_w, kMaxExtent);
    surface_h = std::min(surface_h, kMaxExtent);

    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, surface_w, surface_h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return result;
    SDL_FillRect(out, nullptr, 0);
    const float align_x = anchor_point(block.alignment()).x;
    int y = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        int x = int(std::lround(float(surface_w - laid.metrics[i].width) * align_x));
        for (const auto& seg : lines[i].segments) {
            const Style& st = styles[size_t(seg.style)];
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(st.font, seg.text.c_str(), st.color);
            if (glyphs && glyphs->format->format != SDL_PIXELFORMAT_ARGB8888) {
                SDL_Surface* converted = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
                SDL_FreeSurface(glyphs);
                glyphs = converted;
            }
            if (glyphs) {
                blend_over(out, glyphs, x, y + laid.metrics[i].ascent - TTF_FontAscent(st.font));
                SDL_FreeSurface(glyphs);
            }
            x += text_width(st.font, seg.text);
        }
        y += laid.metrics[i].height;
    }
    result.surface = out;
    return result;
}

TextLayout SdlTextRasterizer::layout(const TextBlock& block, int max_width, int max_height, float scale) {
    scale = std::clamp(scale, 0.05f, 8.f);
    // The box in target pixels, rounded as the renderer rounds it.
    max_width = std::clamp(int(std::lround(float(max_width) * scale)), 1, kMaxExtent);
    max_height = std::clamp(int(std::lround(float(max_height) * scale)), 1, kMaxExtent);
    const Layout laid = fit(block, block.shown_font_size(), scale, max_width, max_height, max_width);
    TextLayout out;
    for (const Line& line : laid.lines) {
        std::string text;
        for (const auto& seg : line.segments) text += seg.text;
        out.lines.push_back(std::move(text));
    }
    out.width = float(laid.width) / scale;
    out.height = float(laid.height) / scale;
    out.font_size = laid.font_size;
    out.complete = !laid.cut && !laid.cut_at_width;
    return out;
}

bool SdlTextRasterizer::rasterize(const TextBlock& block, int max_width, int max_height, Bitmap& out) {
    SDL_Surface* s = rasterize(block, block.font_size(), 1.f, max_width, max_height, max_width).surface;
    if (!s) return false;
    Bitmap pixels(s->w, s->h);
    const bool ok = SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_RGBA32,
                                      pixels.data(), s->w * 4) == 0;
    SDL_FreeSurface(s);
    if (ok) out = std::move(pixels);
    return ok;
}

}  // namespace gw
