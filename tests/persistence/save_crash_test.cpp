// Crash safety: a child process saves changing records in a loop and is
// killed with SIGKILL at random moments, 200 times. After every kill the
// save file (and the backup, when there is one) decodes to a whole record
// of those written, and the file never goes back to an older one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "persistence/save_file.hpp"
#include "platform/test_services.hpp"
#include "save_test_support.hpp"

namespace gw {
namespace {

using namespace std::chrono;

// Record number `seq`: its length changes from one to the next (up to about
// 4 KB of text, 16 KB of file), so a torn or mixed file cannot pass for a
// whole one.
std::string record(int seq) {
    std::string fill;
    for (int i = seq * 7919 % 1000; i > 0; --i) fill += std::to_string(seq % 1000) + ",";
    return "{\"seq\":" + std::to_string(seq) + ",\"uid\":\"UID: Лиса\",\"fill\":[" + fill + "0]}";
}

// The number of the record the file holds; -1 when it holds none whole.
int record_in(const std::filesystem::path& path, const SaveCodec& codec) {
    const auto decoded = codec.decode(save_test::file_text(path), [](const std::string&) { return std::nullopt; });
    const std::string_view head = "{\"seq\":";
    if (!decoded.text || !decoded.text->starts_with(head)) return -1;
    const int seq = std::atoi(decoded.text->c_str() + head.size());
    return *decoded.text == record(seq) ? seq : -1;
}

TEST(SaveCrashTest, EveryKillLeavesAWholeRecordThatWasWritten) {
    TestServices ts;
    SaveFile file(*ts.files, save_test::build_cipher(), ts.clock, ts.log);
    const SaveCodec codec(save_test::build_cipher());

    // Kill moments are spread over a few writes' time, measured here.
    const auto start = steady_clock::now();
    for (int seq = 0; seq < 10; ++seq) ASSERT_TRUE(file.write(record(seq)));
    const auto one_write = (steady_clock::now() - start) / 10;
    const auto spread = duration_cast<microseconds>(std::min<steady_clock::duration>(4 * one_write, 20ms));

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<long> pause(0, spread.count());
    const pid_t parent = getpid();
    int last = 9, advanced = 0;
    for (int kill_number = 0; kill_number < 200; ++kill_number) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive a failed test
            for (int seq = last + 1; getppid() == parent; ++seq) file.write(record(seq));
            _exit(0);
        }
        std::this_thread::sleep_for(microseconds(pause(rng)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        const int now = record_in(file.path(), codec);
        ASSERT_GE(now, last) << "after kill " << kill_number << " the file holds " << now << ", before " << last;
        const int backup = record_in(file.backup_path(), codec);
        ASSERT_TRUE(backup >= 0 && backup <= now) << "after kill " << kill_number << " the backup holds " << backup;
        advanced += now > last;
        last = now;
    }
    // Most children get some saves done; without that the kills test nothing.
    EXPECT_GE(advanced, 20) << "one write took " << duration_cast<microseconds>(one_write).count() << " us";
    EXPECT_TRUE(ts.log.lines().empty());
}

}  // namespace
}  // namespace gw
