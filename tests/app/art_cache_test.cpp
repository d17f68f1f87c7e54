// The art cache as a player meets it: the pictures are the same on a first
// start (an empty cache), on a later one (the cache full of the first's
// art) and, in English, with a cache that cannot be used (told once in the
// log); the later start paints nothing it finds, so the files the first
// left are not written again. The shots of tests/scripts/art_cache.gwscript, in either
// language, are compared pixel for pixel (as the PNG files' bytes).
#include <map>

#include "binary_test.hpp"

namespace gw::test {
namespace {

using ArtCacheTest = BinaryTest;

std::map<fs::path, fs::file_time_type> files_in(const fs::path& folder) {
    std::map<fs::path, fs::file_time_type> out;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) out[e.path()] = e.last_write_time();
    return out;
}

std::string bytes_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(ArtCacheTest, ShotsAreTheSameWithAnEmptyAFullAndAnUnusableCache) {
    const char* shots[] = {"hub.png", "burst.png", "card.png", "results.png", "russian.png"};
    const fs::path not_a_folder = dir / "not-a-folder";
    std::ofstream(not_a_folder) << "a file where the cache folder would be";
    for (const std::string lang : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(lang);
        const fs::path script = localised_script(GLEAMWISH_SOURCE_DIR "/tests/scripts/art_cache.gwscript", lang, dir);
        fs::remove_all(dir / "cache");
        std::map<std::string, std::string> first;  // each shot's PNG bytes
        std::map<fs::path, fs::file_time_type> filled;
        for (const std::string start : {"empty", "full", "unusable"}) {
            SCOPED_TRACE(start);
            // An unusable cache is told the same in either language: once is enough.
            if (start == "unusable" && lang != "en_US") continue;
            fresh_player();
            std::string env = "LANG=" + lang + ".UTF-8";
            if (start == "unusable") env += " XDG_CACHE_HOME='" + not_a_folder.string() + "'";
            const Outcome r = run(script, env, "--seed 17");
            ASSERT_EQ(r.code, 0) << r.output;
            const size_t told = r.output.find("art cache:");
            if (start == "unusable") {
                ASSERT_NE(told, std::string::npos) << r.output;
                EXPECT_NE(r.output.find("cannot be used", told), std::string::npos) << r.output;
                EXPECT_EQ(r.output.find("art cache:", told + 1), std::string::npos) << "told once: " << r.output;
            } else {
                EXPECT_EQ(told, std::string::npos) << r.output;
            }
            if (start == "empty") {
                filled = files_in(dir / "cache");
                EXPECT_GT(filled.size(), 20u) << "the first start keeps what it painted";
            }
            if (start == "full") {
                // What the first start kept is found, not painted again. (It
                // may add what the first start asked for and quit before.)
                const auto now = files_in(dir / "cache");
                for (const auto& [file, written] : filled) {
                    const auto it = now.find(file);
                    EXPECT_TRUE(it != now.end() && it->second == written) << file << " was written again";
                }
            }
            for (const char* shot : shots) {
                SCOPED_TRACE(shot);
                std::string png = bytes_of(dir / shot);
                if (start == "empty") {
                    EXPECT_TRUE(drawn_picture(dir / shot));
                    first.emplace(shot, std::move(png));
                } else {
                    // One encoder, so the same pixels give the same bytes.
                    EXPECT_TRUE(png == first.at(shot)) << "the shot differs from the first start's";
                }
            }
        }
    }
}

}  // namespace
}  // namespace gw::test
