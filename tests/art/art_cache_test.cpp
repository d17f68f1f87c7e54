// The art cache: a stored picture comes back pixel for pixel; a file that
// is broken, of another art version or of another picture is not used and
// is painted again; a folder that cannot be used turns the cache off. Each
// trouble is told in one log line, however often it is met.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "art/art_cache.hpp"
#include "platform/recording_log.hpp"
#include "picture_checks.hpp"

namespace gw {
namespace {
using art_test::CacheFolder;
using art_test::same_pixels;
namespace fs = std::filesystem;

Bitmap picture(int w, int h, uint8_t seed) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.set_pixel(x, y, {uint8_t(x * 7 + seed), uint8_t(y * 3), uint8_t(x ^ y), uint8_t(255 - x)});
    return b;
}

std::string bytes_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
void write_bytes(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

TEST(ArtCache, AStoredPictureComesBackInALaterRun) {
    CacheFolder folder;
    const Bitmap stored = picture(37, 21, 5);
    {
        RecordingLog log;
        ArtCache cache(folder.dir, &log);
        EXPECT_EQ(cache.load("portrait\nEmberlyn", 37, 21), nullptr) << "nothing there yet";
        cache.store("portrait\nEmberlyn", stored);
        EXPECT_EQ(cache.stored(), 1u);
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    }
    RecordingLog log;
    ArtCache later(folder.dir, &log);
    const auto loaded = later.load("portrait\nEmberlyn", 37, 21);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(same_pixels(*loaded, stored));
    EXPECT_EQ(later.load("portrait\nSomeone else", 37, 21), nullptr);
    EXPECT_EQ(later.load("portrait\nEmberlyn", 38, 21), nullptr) << "another size is another picture";
    int painted = 0;
    const auto again = later.load_or_paint("portrait\nEmberlyn", 37, 21, [&] {
        ++painted;
        return std::make_shared<Bitmap>(37, 21);
    });
    EXPECT_EQ(painted, 0);
    EXPECT_TRUE(same_pixels(*again, stored));
    EXPECT_EQ(later.stored(), 0u);
    EXPECT_TRUE(log.lines().empty());
}

// A file spoiled in one way or another: not used, told once, and replaced
// by the picture painted again.
TEST(ArtCache, ABrokenOrForeignFileIsPaintedAgainWithOneLogLine) {
    struct Case {
        const char* name;
        std::function<std::string(std::string)> spoil;
        const char* says;
    };
    const std::string version = ArtCache::art_version();
    const Case cases[] = {
        {"cut short", [](std::string b) { return b.substr(0, b.size() - 100); }, "is broken"},
        {"a pixel changed", [](std::string b) { b[b.size() - 7] ^= 0x40; return b; }, "is broken"},
        {"longer", [](std::string b) { return b + "xx"; }, "is broken"},
        {"not a picture file", [](std::string) { return std::string("hello"); }, "is broken"},
        {"empty", [](std::string) { return std::string(); }, "is broken"},
        {"another art version",
         [version](std::string b) {
             const size_t at = b.find(version);
             b[at] = b[at] == '0' ? '1' : '0';
             return b;
         },
         "another art version"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CacheFolder folder;
        const Bitmap right = picture(16, 9, 1);
        ArtCache(folder.dir, nullptr).store("glow", right);
        const fs::path file = folder.only_file();
        write_bytes(file, c.spoil(bytes_of(file)));

        RecordingLog log;
        ArtCache cache(folder.dir, &log);
        EXPECT_EQ(cache.load("glow", 16, 9), nullptr);
        EXPECT_EQ(cache.load("glow", 16, 9), nullptr);
        ASSERT_EQ(log.lines().size(), 1u) << "told once";
        EXPECT_NE(log.lines().front().find(c.says), std::string::npos) << log.lines().front();
        const auto painted = cache.load_or_paint("glow", 16, 9, [&] { return std::make_shared<Bitmap>(right); });
        EXPECT_TRUE(same_pixels(*painted, right));
        EXPECT_EQ(cache.stored(), 1u) << "the file is replaced";
        const auto mended = ArtCache(folder.dir, nullptr).load("glow", 16, 9);
        ASSERT_NE(mended, nullptr);
        EXPECT_TRUE(same_pixels(*mended, right));
    }
}

// A folder that cannot be made, a file that cannot be read and a file that
// cannot be written: the cache is off for the run, with one line, and the
// pictures are still painted.
TEST(ArtCache, AFolderThatCannotBeUsedTurnsTheCacheOffWithOneLogLine) {
    struct Case {
        const char* name;
        std::function<fs::path(const fs::path& scratch)> prepare;  // gives the cache folder
        const char* says;
    };
    const Case cases[] = {
        {"the folder's place is a file",
         [](const fs::path& scratch) {
             std::ofstream(scratch / "plain-file") << "x";
             return scratch / "plain-file" / "gleamwish";
         },
         "cannot be used"},
        {"a picture's file is a folder",
         [](const fs::path& scratch) {
             // Where the picture would be read from and renamed to.
             ArtCache(scratch / "cache", nullptr).store("glow", picture(4, 4, 0));
             fs::path file;
             for (const auto& e : fs::directory_iterator(scratch / "cache")) file = e.path();
             fs::remove(file);
             fs::create_directories(file / "inside");
             return scratch / "cache";
         },
         "cannot be"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CacheFolder scratch;
        fs::create_directories(scratch.dir);
        const fs::path dir = c.prepare(scratch.dir);
        RecordingLog log;
        ArtCache cache(dir, &log);
        int painted = 0;
        for (int run = 0; run < 2; ++run) {
            const auto p = cache.load_or_paint("glow", 4, 4, [&] {
                ++painted;
                return std::make_shared<Bitmap>(picture(4, 4, 0));
            });
            EXPECT_TRUE(same_pixels(*p, picture(4, 4, 0)));
        }
        EXPECT_FALSE(cache.enabled());
        EXPECT_EQ(painted, 2) << "with the cache off every picture is painted";
        ASSERT_EQ(log.lines().size(), 1u) << "told once";
        EXPECT_NE(log.lines().front().find(c.says), std::string::npos) << log.lines().front();
    }
}

TEST(ArtCache, NoFolderMeansNoCacheAndNoLine) {
    RecordingLog log;
    ArtCache cache({}, &log);
    EXPECT_FALSE(cache.enabled());
    cache.store("glow", picture(4, 4, 0));
    EXPECT_EQ(cache.load("glow", 4, 4), nullptr);
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace gw
