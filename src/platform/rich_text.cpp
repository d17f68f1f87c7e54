/*
 * Splits text into runs of one style, with each newline as a run of its own. parse_rich_text
 * gathers plain characters in pending and asks match_tag at each '<'; an opening tag saves the
 * current style on a stack, and its closing tag brings that style back. Whatever is not accepted
 * as a tag stays in the text. strip_rich_text uses the same parser, so both agree on what a tag
 * is.
 */
#include "platform/rich_text.hpp"

#include <charconv>

namespace gw {

namespace {
struct Style {
    Color color;
    int size;
    bool bold;
};
enum class TagKind { None, Color, Size, Bold };

// Recognises a tag at text[0] ('<'); returns its length or 0.
size_t match_tag(std::string_view text, TagKind& kind, bool& closing, Style& style) {
    const size_t end = text.find('>');
    if (end == std::string_view::npos) return 0;
    std::string_view body = text.substr(1, end - 1);
    closing = !body.empty() && body[0] == '/';
    if (closing) body.remove_prefix(1);
    if (body == "b") {
        kind = TagKind::Bold;
        // Also set for a closing tag, where the caller ignores it and restores the saved style.
        style.bold = true;
        return end + 1;
    }
    if (closing && body == "color") { kind = TagKind::Color; return end + 1; }
    if (closing && body == "size") { kind = TagKind::Size; return end + 1; }
    if (closing) return 0;
    if (body.rfind("color=", 0) == 0) {
        std::string_view v = body.substr(6);
        // The size test keeps a lone quote mark, which is both front and back, from counting as a
        // pair.
        if (!v.empty() && v.front() == '"' && v.back() == '"' && v.size() >= 2) v = v.substr(1, v.size() - 2);
        Color c;
        if (!parse_hex_color(v.data(), int(v.size()), c)) return 0;
        kind = TagKind::Color;
        style.color = c;
        return end + 1;
    }
    if (body.rfind("size=", 0) == 0) {
        std::string_view v = body.substr(5);
        int n = 0;
        auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
        // The whole value must be a number from 1 to 500, so "20px" leaves the tag as text.
        if (ec != std::errc() || p != v.data() + v.size() || n <= 0 || n > 500) return 0;
        kind = TagKind::Size;
        style.size = n;
        return end + 1;
    }
    return 0;
}
}  // namespace

std::vector<TextRun> parse_rich_text(std::string_view text, Color color, int size, bool bold, bool rich) {
    std::vector<TextRun> runs;
    // Each entry pairs a tag with the style in force before it. Only the top one can close: in
    // "<b><size=20>x</b>" the "</b>" stays text.
    std::vector<std::pair<TagKind, Style>> stack;
    Style current{color, size, bold};
    std::string pending;
    // Must run before current changes, as the pending characters belong to the old style.
    auto flush = [&] {
        if (pending.empty()) return;
        runs.push_back({std::move(pending), current.color, current.size, current.bold, false});
        pending.clear();
    };
    for (size_t i = 0; i < text.size();) {
        const char ch = text[i];
        if (ch == '\n') {
            flush();
            runs.push_back({"", current.color, current.size, current.bold, true});
            ++i;
            continue;
        }
        if (rich && ch == '<') {
            TagKind kind = TagKind::None;
            bool closing = false;
            // match_tag writes into a copy, so current changes only once a tag is accepted.
            Style next = current;
            if (const size_t len = match_tag(text.substr(i), kind, closing, next)) {
                if (closing) {
                    // Only close what is open; a stray closing tag stays text.
                    if (!stack.empty() && stack.back().first == kind) {
                        flush();
                        current = stack.back().second;
                        stack.pop_back();
                        i += len;
                        continue;
                    }
                } else {
                    flush();
                    stack.emplace_back(kind, current);
                    current = next;
                    i += len;
                    continue;
                }
            }
        }
        // A refused '<' is added alone and the scan resumes right after it, so "<<b>x" gives a
        // plain "<" and then a bold "x".
        pending.push_back(ch);
        ++i;
    }
    flush();
    return runs;
}

std::string strip_rich_text(std::string_view text) {
    std::string out;
    // Colour, size and weight are arbitrary here because only the text is used.
    for (const auto& r : parse_rich_text(text, {}, 1, false, true)) out += r.newline ? std::string("\n") : r.text;
    return out;
}

}  // namespace gw
