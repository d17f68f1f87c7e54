#include "platform/sdl/file_uri.hpp"

#include <cctype>

namespace gw {

namespace {
// The -1 for a non-digit makes to_path refuse the escape.
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The prefix must be given in lower case, since only s is folded.
bool starts_with_ignoring_case(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

std::optional<std::string> FileUri::to_path(std::string_view uri) {
    constexpr std::string_view scheme = "file://";
    if (!starts_with_ignoring_case(uri, scheme)) return std::nullopt;
    uri.remove_prefix(scheme.size());
    const size_t slash = uri.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string_view host = uri.substr(0, slash);
    if (!host.empty() && !starts_with_ignoring_case(host, "localhost")) return std::nullopt;
    // The test above matches only a prefix; the length rules out a host such as localhost.example.
    if (host.size() > std::string_view("localhost").size()) return std::nullopt;
    const std::string_view encoded = uri.substr(slash);
    std::string path;
    path.reserve(encoded.size());
    for (size_t i = 0; i < encoded.size(); ++i) {
        const char c = encoded[i];
        if (c == '?' || c == '#' || c == '\0') return std::nullopt;
        if (c != '%') {
            path += c;
            continue;
        }
        // Both digits must exist: in 5 bytes, a % at index 3 has only one byte after it.
        if (i + 2 >= encoded.size()) return std::nullopt;
        const int hi = hex_digit(encoded[i + 1]), lo = hex_digit(encoded[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        const char decoded = char(hi * 16 + lo);
        // An escaped NUL would end the path early; an escaped slash would make one name two.
        if (decoded == '\0' || decoded == '/') return std::nullopt;
        path += decoded;
        i += 2;
    }
    return path;
}

}  // namespace gw
