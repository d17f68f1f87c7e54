// A save written by the game decodes with the openssl command line given
// the build's key and initialisation vector, and the tool's encryption of
// the record is byte for byte the file's ciphertext.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "persistence/save_file.hpp"
#include "platform/test_services.hpp"
#include "save_test_support.hpp"

namespace gw {
namespace {

namespace fs = std::filesystem;

// Checks the save format against a second implementation: SaveFile writes a record, openssl
// decrypts the bytes taken from that file, then encrypts its own output again. find_on_path
// returns the first PATH entry holding an executable of that name; without one the test is
// skipped. Files in the temporary directory carry the data between steps, so decryption must run
// first.
std::optional<fs::path> find_on_path(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    // With "/a:/b", 5 characters long, start goes 0, 3, 6 and the loop ends; `<=` lets an empty
    // last entry count too.
    for (size_t start = 0; start <= dirs.size();) {
        const size_t end = std::min(dirs.find(':', start), dirs.size());
        const fs::path candidate = fs::path(dirs.substr(start, end - start)) / program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return std::nullopt;
}

// Runs the program without a shell; its exit code, or -1.
int run(const std::vector<std::string>& args) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        // execv finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv fails; _exit skips the exit handlers and buffered output copied
        // from the parent.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code and gives -1, so it cannot pass for success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(OpensslToolTest, DecodesASavedRecordAndEncryptsItToTheSameBytes) {
    const auto openssl = find_on_path("openssl");
    if (!openssl) GTEST_SKIP() << "no openssl command on PATH";
    TestServices ts;
    SaveFile file(*ts.files, save_test::build_cipher(), ts.clock, ts.log);
    const std::string record = save_test::record_text(1234);
    ASSERT_TRUE(file.write(record));
    const auto data = save_test::data_of(save_test::file_text(file.path()));
    ASSERT_FALSE(data.empty());

    const fs::path cipher = ts.temp_dir / "cipher.bin", plain = ts.temp_dir / "plain.json",
                   again = ts.temp_dir / "again.bin";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // openssl opens it.
    std::ofstream(cipher, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), long(data.size()));
    const SaveKey& key = build_save_key();
    const SaveIv& iv = build_save_iv();
    // -K passes the raw key in hex, so no password derivation or salt header alters the output.
    const std::vector<std::string> common{openssl->string(), "enc", "-aes-256-cbc",
                                          "-K", save_test::hex(key.data(), key.size()),
                                          "-iv", save_test::hex(iv.data(), iv.size())};
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = common;
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    };
    ASSERT_EQ(run(with({"-d", "-in", cipher.string(), "-out", plain.string()})), 0);
    EXPECT_EQ(save_test::file_text(plain), record);
    ASSERT_EQ(run(with({"-e", "-in", plain.string(), "-out", again.string()})), 0);
    const std::string tool_bytes = save_test::file_text(again);
    // CBC with the same key, vector and text is deterministic, so equality also covers the
    // padding.
    EXPECT_EQ(std::vector<uint8_t>(tool_bytes.begin(), tool_bytes.end()), data);
}

}  // namespace
}  // namespace gw
