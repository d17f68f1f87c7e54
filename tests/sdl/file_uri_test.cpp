// The portal's file:// answers read as local paths, and everything else
// refused rather than guessed at.
#include <gtest/gtest.h>

#include "platform/sdl/file_uri.hpp"

namespace gw {
namespace {

TEST(FileUri, LocalAddressesBecomePathsAndTheRestIsRefused) {
    const struct {
        const char* uri;
        const char* path;  // null: refused
    } cases[] = {
        {"file:///home/p/Pictures/cat.png", "/home/p/Pictures/cat.png"},
        {"file:///home/p/My%20Pictures/%D0%BA%D0%BE%D1%82.png", "/home/p/My Pictures/кот.png"},
        {"FILE://localhost/tmp/a%2bb%25.json", "/tmp/a+b%.json"},
        {"file://LocalHost/tmp/x", "/tmp/x"},
        {"file:///", "/"},
        {"file://example.org/etc/passwd", nullptr},  // another machine's
        {"file://localhostx/tmp/x", nullptr},
        {"http://example.org/a.png", nullptr},
        {"file:/tmp/a.png", nullptr},
        {"file://", nullptr},
        {"file:///tmp/a%00.png", nullptr},    // a NUL would end the path early
        {"file:///tmp/a%2Fb.png", nullptr},   // an escaped slash
        {"file:///tmp/a%4.png", nullptr},     // a broken escape
        {"file:///tmp/a%zz.png", nullptr},
        {"file:///tmp/a.png%", nullptr},
        {"file:///tmp/a.png?x=1", nullptr},
        {"file:///tmp/a.png#top", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uri);
        const std::optional<std::string> path = FileUri::to_path(c.uri);
        if (c.path) {
            ASSERT_TRUE(path.has_value());
            EXPECT_EQ(*path, c.path);
        } else {
            EXPECT_FALSE(path.has_value()) << *path;
        }
    }
}

}  // namespace
}  // namespace gw
