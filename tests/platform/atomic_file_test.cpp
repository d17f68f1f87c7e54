// Leftovers of writes that were killed half-way: the temporary files of
// ended processes, of other programs and of this process id go; those of a
// running copy of this program, the files themselves and every other name
// stay.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <string>

#include "platform/atomic_file.hpp"
#include "platform/test_services.hpp"

namespace gw {
namespace {

namespace fs = std::filesystem;

// A child that runs `program` (or, when null, this test program) until killed.
class Child {
public:
    explicit Child(const char* program) {
        m_pid = fork();
        if (m_pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (program) execlp(program, program, "60", static_cast<char*>(nullptr));
            pause();
            _exit(0);
        }
    }
    ~Child() { end(); }
    void end() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    pid_t pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
};

TEST(StaleTemporaries, OnlyOursOfProcessesThatCannotBeWritingAreRemoved) {
    TestServices ts;
    const fs::path dir = ts.temp_dir / "data";
    fs::create_directories(dir);
    const fs::path save = dir / "saves.morrowkin";

    Child ended(nullptr);
    ended.end();  // its id names no process now
    Child other_program("sleep");
    Child same_program(nullptr);
    // Give the exec a moment, so that the child's name is the other program's.
    for (int i = 0; i < 200; ++i) {
        const auto comm = read_whole_file("/proc/" + std::to_string(other_program.pid()) + "/comm");
        if (comm && comm->starts_with("sleep")) break;
        usleep(5000);
    }
    const auto id = [](pid_t pid) { return std::to_string(pid); };

    struct Planted {
        std::string name;
        bool removed;
    };
    const Planted planted[] = {
        {"saves.morrowkin.tmp" + id(ended.pid()), true},
        {"saves.morrowkin.bak.tmp" + id(ended.pid()), true},
        {"saves.morrowkin.tmp" + id(other_program.pid()), true},
        {"saves.morrowkin.tmp" + id(getpid()), true},
        {"saves.morrowkin.tmp" + id(same_program.pid()), false},
        {"saves.morrowkin", false},
        {"saves.morrowkin.bak", false},
        {"saves.morrowkin.tmp", false},
        {"saves.morrowkin.tmpnotes", false},
        {"saves.morrowkin.tmp12x", false},
        {"saves.morrowkin.tmp-5", false},
        {"notes.tmp" + id(ended.pid()), false},
        {"saves.morrowkin.unreadable-20260101-120000", false},
    };
    // Planted by plain writes: an atomic write of ours would pass through
    // the very name of this process's temporary file.
    for (const Planted& p : planted) ASSERT_TRUE(std::ofstream(dir / p.name) << "bytes of " + p.name);
    const fs::path folder = dir / "saves.morrowkin.tmp99999999";  // no process has that id, but a folder is not ours
    fs::create_directory(folder);

    auto removed = remove_stale_temporaries(save, ts.log);
    const auto more = remove_stale_temporaries(dir / "saves.morrowkin.bak", ts.log);
    removed.insert(removed.end(), more.begin(), more.end());

    std::set<std::string> removed_names;
    for (const fs::path& p : removed) removed_names.insert(p.filename().string());
    for (const Planted& p : planted) {
        EXPECT_EQ(removed_names.count(p.name), p.removed ? 1u : 0u) << p.name;
        EXPECT_EQ(fs::exists(dir / p.name), !p.removed) << p.name;
        if (!p.removed) {
            EXPECT_EQ(read_whole_file(dir / p.name), "bytes of " + p.name) << p.name;
        }
    }
    EXPECT_TRUE(fs::is_directory(folder));
    const auto lines = ts.log.lines();
    ASSERT_EQ(lines.size(), 2u) << "one line for each file that had leftovers";
    EXPECT_NE(lines[0].find("saves.morrowkin.tmp" + id(ended.pid())), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("saves.morrowkin.bak.tmp" + id(ended.pid())), std::string::npos) << lines[1];

    EXPECT_TRUE(remove_stale_temporaries(save, ts.log).empty()) << "nothing is left to remove";
    EXPECT_EQ(ts.log.lines().size(), 2u);
}

}  // namespace
}  // namespace gw
