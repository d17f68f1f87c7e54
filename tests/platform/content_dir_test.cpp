// Where the game finds its shipped content: a build tree's content/ next to
// the binary, an installed prefix's share/gleamwish, the folder named by
// GLEAMWISH_CONTENT before either, and ./content when there is neither.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "platform/files.hpp"

namespace gw {
namespace {

namespace fs = std::filesystem;

// Sets or clears GLEAMWISH_CONTENT for one test and puts it back after.
class ContentVariable {
public:
    explicit ContentVariable(const char* value) {
        if (const char* v = std::getenv("GLEAMWISH_CONTENT")) m_saved = v;
        if (value)
            ::setenv("GLEAMWISH_CONTENT", value, 1);
        else
            ::unsetenv("GLEAMWISH_CONTENT");
    }
    ~ContentVariable() {
        if (m_saved)
            ::setenv("GLEAMWISH_CONTENT", m_saved->c_str(), 1);
        else
            ::unsetenv("GLEAMWISH_CONTENT");
    }

private:
    std::optional<std::string> m_saved;
};

TEST(ContentDir, FoundInTheBuildTreeTheInstalledPrefixOrTheVariable) {
    const fs::path root = fs::temp_directory_path() / ("gleamwish-content-dir-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path build = root / "build", prefix = root / "prefix", bare = root / "bare" / "bin";
    fs::create_directories(build / "content");
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "share" / "gleamwish" / "Languages");
    fs::create_directories(root / "half" / "bin");
    fs::create_directories(root / "half" / "share" / "gleamwish");  // no Languages/: not the game's
    fs::create_directories(bare);
    struct Row {
        const char* what;
        fs::path binary_dir;
        const char* variable;
        fs::path expected;
    };
    const std::vector<Row> rows = {
        {"build tree", build, nullptr, build / "content"},
        {"installed prefix", prefix / "bin", nullptr, prefix / "bin" / ".." / "share" / "gleamwish"},
        {"variable first", prefix / "bin", "/elsewhere/content", "/elsewhere/content"},
        {"empty variable is unset", build, "", build / "content"},
        {"share folder without languages", root / "half" / "bin", nullptr, fs::current_path() / "content"},
        {"neither", bare, nullptr, fs::current_path() / "content"},
    };
    for (const Row& row : rows) {
        ContentVariable variable(row.variable);
        EXPECT_EQ(fs::path(find_content_dir(row.binary_dir)).lexically_normal(), row.expected.lexically_normal())
            << row.what;
    }
    fs::remove_all(root);
}

}  // namespace
}  // namespace gw
