// FilePreferences: values survive a reload; a failed write leaves the old
// file whole and no temporary file behind; a broken file is logged, kept
// aside as prefs.json.bad, and the defaults are used.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <set>

#include "platform/atomic_file.hpp"
#include "platform/file_preferences.hpp"
#include "platform/test_services.hpp"

namespace gw {
namespace {

namespace fs = std::filesystem;

class FilePreferencesTest : public testing::Test {
protected:
    std::set<std::string> folder_entries() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
        return names;
    }
    void write_raw(const std::string& bytes) { ASSERT_TRUE(write_file_atomically(file, bytes)); }

    TestServices ts;
    fs::path dir = ts.temp_dir / "config";
    fs::path file = dir / "prefs.json";
};

TEST_F(FilePreferencesTest, ValuesSurviveAReload) {
    {
        FilePreferences prefs(file, ts.log);
        prefs.SetInt("volume", 7);
        prefs.SetInt("debt", -3);
        prefs.SetString("name", "Сияние \"№1\"\n");
    }
    FilePreferences again(file, ts.log);
    EXPECT_EQ(again.GetInt("volume"), 7);
    EXPECT_EQ(again.GetInt("debt"), -3);
    EXPECT_EQ(again.GetString("name"), "Сияние \"№1\"\n");
    EXPECT_EQ(again.GetInt("missing", 42), 42);
    EXPECT_EQ(again.GetString("volume", "fallback"), "fallback");  // wrong type: the fallback

    again.DeleteAll();
    FilePreferences cleared(file, ts.log);
    EXPECT_FALSE(cleared.HasKey("volume"));
    ASSERT_EQ(ts.log.lines().size(), 1u);  // only the read of the wrong type
    EXPECT_TRUE(ts.log.contains("Preference \"volume\""));
    EXPECT_EQ(folder_entries(), std::set<std::string>{"prefs.json"});
}

TEST_F(FilePreferencesTest, BrokenUtf8InAValueIsSavedReplacedInsteadOfThrown) {
    {
        FilePreferences prefs(file, ts.log);
        EXPECT_NO_THROW(prefs.SetString("name", "Ка\xD0"));
        prefs.SetInt("volume", 4);
    }
    FilePreferences again(file, ts.log);
    EXPECT_EQ(again.GetString("name"), "Ка\xEF\xBF\xBD");
    EXPECT_EQ(again.GetInt("volume"), 4);
    EXPECT_TRUE(ts.log.lines().empty());
}

// A hand-edited file: a value of the wrong type, or a number no int holds,
// reads as the fallback with one line, and the next write leaves it out;
// a value of the right type and one never read stay as they are.
TEST_F(FilePreferencesTest, ValuesOfTheWrongTypeReadAsTheFallbackAndTheNextWriteRepairsThem) {
    write_raw(R"({"volume": "7", "name": 5, "huge": 99999999999, "past": -3000000000, "count": 4, "title": "x",
                 "untouched": [1]})");
    struct Read {
        const char* key;
        bool as_int;
        bool kept;
    };
    const Read reads[] = {{"volume", true, false}, {"name", false, false}, {"huge", true, false},
                          {"past", true, false},   {"count", true, true},  {"title", false, true}};
    {
        FilePreferences prefs(file, ts.log);
        for (const Read& r : reads) {
            if (r.as_int)
                EXPECT_EQ(prefs.GetInt(r.key, 11) == 11, !r.kept) << r.key;
            else
                EXPECT_EQ(prefs.GetString(r.key, "fallback") == "fallback", !r.kept) << r.key;
            EXPECT_EQ(ts.log.contains("Preference \"" + std::string(r.key) + "\""), !r.kept) << r.key;
        }
        prefs.GetInt("volume", 11);  // a second read says nothing more
        EXPECT_EQ(ts.log.lines().size(), 4u);
        prefs.SetInt("fresh", 1);
    }
    FilePreferences again(file, ts.log);
    for (const Read& r : reads) EXPECT_EQ(again.HasKey(r.key), r.kept) << r.key;
    EXPECT_EQ(again.GetInt("count"), 4);
    EXPECT_EQ(again.GetString("title"), "x");
    EXPECT_TRUE(again.HasKey("untouched"));
    EXPECT_EQ(again.GetInt("fresh"), 1);
}

// Runs fn in a child process (so limits and lost rights end with it) and
// returns its exit code.
int run_in_child(const std::function<int()>& fn) {
    const pid_t pid = fork();
    if (pid == 0) _exit(fn());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

struct WriteFailure {
    const char* name;
    // Runs in the child before the write; false when it could not be set up.
    std::function<bool(const fs::path& dir)> restrict;
    friend void PrintTo(const WriteFailure& w, std::ostream* os) { *os << w.name; }
};

class FailedWriteTest : public FilePreferencesTest, public testing::WithParamInterface<WriteFailure> {};

TEST_P(FailedWriteTest, KeepsTheOldFileWholeAndLeavesNoTemporaryFile) {
    {
        FilePreferences prefs(file, ts.log);
        prefs.SetInt("volume", 7);
    }
    const auto before = read_whole_file(file);
    ASSERT_TRUE(before);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    const int code = run_in_child([&] {
        if (!GetParam().restrict(dir)) return 2;
        FilePreferences prefs(file, ts.log);
        if (prefs.GetInt("volume") != 7) return 3;
        prefs.SetString("name", std::string(4096, 'x'));
        return ts.log.contains("Preferences not saved") ? 0 : 4;
    });
    fs::permissions(dir, fs::perms::owner_all);
    ASSERT_NE(code, 2) << "could not set up the failure";
    EXPECT_EQ(code, 0) << "3: old value not read, 4: the failure was not logged";
    EXPECT_EQ(read_whole_file(file), before);
    EXPECT_EQ(folder_entries(), std::set<std::string>{"prefs.json"});
}

bool read_only_folder(const fs::path& dir) {
    std::error_code ec;
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec, ec);
    // Root writes anywhere; become nobody for the write.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return false;
    return !ec;
}

bool file_size_limit(const fs::path&) {
    // The temporary file is created, then the write runs past the limit.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{64, 64};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

INSTANTIATE_TEST_SUITE_P(Failures, FailedWriteTest,
                         testing::Values(WriteFailure{"read_only_folder", read_only_folder},
                                         WriteFailure{"write_cut_short", file_size_limit}),
                         [](const auto& info) { return std::string(info.param.name); });

class BrokenFileTest : public FilePreferencesTest, public testing::WithParamInterface<std::string> {};

TEST_P(BrokenFileTest, IsLoggedKeptAsideAndDefaultsAreUsed) {
    const std::string broken = GetParam();
    write_raw(broken);
    {
        FilePreferences prefs(file, ts.log);
        EXPECT_TRUE(ts.log.contains("Preferences file " + file.string() + " is broken"));
        EXPECT_FALSE(prefs.HasKey("volume"));
        EXPECT_EQ(prefs.GetInt("volume", 5), 5);
        EXPECT_EQ(read_whole_file(dir / "prefs.json.bad"), broken);
        EXPECT_FALSE(fs::exists(file));
        prefs.SetInt("volume", 8);
    }
    FilePreferences again(file, ts.log);
    EXPECT_EQ(again.GetInt("volume"), 8);
    EXPECT_EQ(read_whole_file(dir / "prefs.json.bad"), broken);
    EXPECT_EQ(ts.log.lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenFileTest,
                         testing::Values(std::string("{\"volume\": 3,"), std::string("[1, 2]"), std::string(""),
                                         std::string("\xff\xfe{}")));

}  // namespace
}  // namespace gw
