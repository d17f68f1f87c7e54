// SaveFile: writes that keep the replaced file as the backup, first starts,
// and every kind of unreadable file: kept aside under a time-stamped name,
// reported in one log line, the backup loaded in its place when it reads.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "persistence/save_file.hpp"
#include "platform/test_services.hpp"
#include "save_test_support.hpp"

namespace gw {
namespace {

namespace fs = std::filesystem;
using save_test::build_cipher;
using save_test::file_text;
using save_test::folder_entries;
using save_test::record_text;
using Kind = SaveReadOutcome::Kind;

class SaveFileTest : public testing::Test {
protected:
    SaveFileTest() { ts.clock.set({2024, 3, 5, 14, 7, 9}); }

    void put(const fs::path& path, const std::string& content) { ASSERT_TRUE(write_file_atomically(path, content)); }

    TestServices ts;
    const fs::path dir = ts.files->data_dir();
    SaveFile file{*ts.files, build_cipher(), ts.clock, ts.log};
    const fs::path aside = dir / "saves.morrowkin.unreadable-20240305-140709";
};

TEST_F(SaveFileTest, AWriteReadsBackAndTheFileItReplacesBecomesTheBackup) {
    EXPECT_EQ(file.path(), dir / "saves.morrowkin");
    EXPECT_EQ(file.backup_path(), dir / "saves.morrowkin.bak");
    ASSERT_TRUE(file.write(record_text(1)));
    EXPECT_EQ(folder_entries(dir), std::set<std::string>{"saves.morrowkin"});
    const std::string first = file_text(file.path());
    EXPECT_EQ(first, EncryptedGameCoreStruct{build_cipher().Encrypt(record_text(1))}.to_json());

    const auto loaded = file.read();
    EXPECT_EQ(loaded.kind, Kind::Loaded);
    EXPECT_EQ(loaded.text, record_text(1));

    ASSERT_TRUE(file.write(record_text(2)));
    EXPECT_EQ(folder_entries(dir), (std::set<std::string>{"saves.morrowkin", "saves.morrowkin.bak"}));
    EXPECT_EQ(file_text(file.backup_path()), first);
    EXPECT_EQ(file.read().text, record_text(2));
    EXPECT_TRUE(ts.log.lines().empty());
}

TEST_F(SaveFileTest, NoFileOrAnEmptyOneIsAFirstStart) {
    EXPECT_EQ(file.read().kind, Kind::FirstStart);
    EXPECT_TRUE(folder_entries(dir).empty());

    // The game ended between creating the file and its first save.
    put(file.path(), "");
    EXPECT_EQ(file.read().kind, Kind::FirstStart);
    EXPECT_EQ(file_text(file.path()), "");
    EXPECT_TRUE(ts.log.lines().empty());
}

TEST_F(SaveFileTest, AnEmptyFileItReplacesLeavesTheBackupAsItWas) {
    ASSERT_TRUE(file.write(record_text(1)));
    ASSERT_TRUE(file.write(record_text(2)));
    const std::string backup = file_text(file.backup_path());
    put(file.path(), "");
    ASSERT_TRUE(file.write(record_text(3)));
    EXPECT_EQ(file_text(file.backup_path()), backup);
    EXPECT_EQ(file.read().text, record_text(3));
}

TEST_F(SaveFileTest, AFailedBackupStepLeavesTheOldFileWhole) {
    ASSERT_TRUE(file.write(record_text(1)));
    const std::string before = file_text(file.path());
    // A folder in the backup's place cannot be renamed over.
    fs::create_directories(file.backup_path() / "in-the-way");
    EXPECT_FALSE(file.write(record_text(2)));
    ASSERT_EQ(ts.log.lines().size(), 1u);
    EXPECT_TRUE(ts.log.lines()[0].starts_with("Save file not written: ")) << ts.log.lines()[0];
    EXPECT_EQ(file_text(file.path()), before);
    EXPECT_EQ(folder_entries(dir), (std::set<std::string>{"saves.morrowkin", "saves.morrowkin.bak"}));
}

TEST_F(SaveFileTest, TheCallersRecordCheckDecidesWhatIsARecord) {
    ASSERT_TRUE(file.write(record_text(1)));
    const auto outcome = file.read([](const std::string& text) -> std::optional<std::string> {
        if (text.find("\"summ\"") == std::string::npos) return "the record has no \"summ\"";
        return std::nullopt;
    });
    EXPECT_EQ(outcome.kind, Kind::Unreadable);
    EXPECT_EQ(outcome.reason, "the record has no \"summ\"");
    EXPECT_EQ(outcome.moved_to, aside);
}

TEST_F(SaveFileTest, AnUnreadableFileNeverTakesTheNameOfAnEarlierOne) {
    put(aside, "older");
    put(dir / (aside.filename().string() + "-2"), "older still");
    put(file.path(), "garbage");
    const auto outcome = file.read();
    EXPECT_EQ(outcome.moved_to, dir / (aside.filename().string() + "-3"));
    EXPECT_EQ(file_text(outcome.moved_to), "garbage");
    EXPECT_EQ(file_text(aside), "older");
    EXPECT_EQ(file_text(dir / (aside.filename().string() + "-2")), "older still");
}

TEST_F(SaveFileTest, AnUnreadableBackupIsKeptAsideTooAndTheGameStartsAfresh) {
    ASSERT_TRUE(file.write(record_text(1)));
    ASSERT_TRUE(file.write(record_text(2)));
    put(file.path(), "{\"data\":[1,2,3");
    put(file.backup_path(), "{\"data\":[]}");
    const auto outcome = file.read();
    EXPECT_EQ(outcome.kind, Kind::Unreadable);
    EXPECT_EQ(outcome.moved_to, aside);
    const fs::path backup_aside = dir / "saves.morrowkin.bak.unreadable-20240305-140709";
    EXPECT_EQ(folder_entries(dir), (std::set<std::string>{aside.filename(), backup_aside.filename()}));
    EXPECT_EQ(file_text(backup_aside), "{\"data\":[]}");
    ASSERT_EQ(ts.log.lines().size(), 1u);
    const std::string line = ts.log.lines()[0];
    for (const std::string& part : {outcome.reason, aside.string(), std::string("\"data\" is empty"),
                                    backup_aside.string(), std::string("starts afresh")})
        EXPECT_NE(line.find(part), std::string::npos) << part << " not in: " << line;
}

// The bad files, each with a part of the reason it is refused for.
struct BadFile {
    const char* name;
    std::function<std::string()> content;
    const char* reason;
    friend void PrintTo(const BadFile& b, std::ostream* os) { *os << b.name; }
};

std::string encoded(const std::string& text) { return SaveCodec(build_cipher()).encode(text); }

std::string with_data(std::vector<uint8_t> data) { return EncryptedGameCoreStruct{std::move(data)}.to_json(); }

std::vector<uint8_t> good_data() { return build_cipher().Encrypt(record_text(7)); }

const BadFile k_bad_files[] = {
    {"cut_short", [] { const auto s = encoded(record_text(7)); return s.substr(0, s.size() / 2); }, "not JSON"},
    {"not_json", [] { return std::string("Gleamwish save, version 1\n"); }, "not JSON"},
    {"whitespace_only", [] { return std::string(" \r\n"); }, "not JSON"},
    {"binary_noise", [] { return std::string("\x00\xff\x10\x80", 4); }, "not JSON"},
    {"data_missing", [] { return std::string(R"({"save":[1,2,3]})"); }, "no \"data\" array"},
    {"data_empty", [] { return std::string(R"({"data":[]})"); }, "\"data\" is empty"},
    {"wrong_length", [] { auto d = good_data(); d.push_back(0); return with_data(d); }, "not a multiple of 16"},
    // Cut at a block boundary: the last block left is text, not padding.
    {"bad_padding", [] { auto d = good_data(); d.resize(d.size() - 16); return with_data(d); }, "bad padding"},
    {"byte_out_of_range", [] { return std::string(R"({"data":[1,2,300]})"); }, "data[2] is 300"},
    {"negative_byte", [] { return std::string(R"({"data":[-3]})"); }, "data[0] is -3"},
    {"non_integer", [] { return std::string(R"({"data":[12.5,3]})"); }, "data[0] is 12.5"},
    {"record_not_json", [] { return encoded("not a record"); }, "the record is not JSON"},
    {"record_not_an_object", [] { return encoded("[1,2,3]"); }, "the record is not a JSON object"},
    {"record_broken_utf8", [] { return encoded("{\"uid\":\"\xC3(\"}"); }, "the record is not JSON"},
    // Read no further than any save reaches: an endless file would never end.
    {"larger_than_any_save", [] { return std::string(SaveFile::k_largest_save + 1, '7'); }, "larger than any save"},
};

class BadFileTest : public SaveFileTest, public testing::WithParamInterface<std::tuple<BadFile, bool>> {};

TEST_P(BadFileTest, IsKeptAsideWithOneLogLineAndTheBackupTakesItsPlace) {
    const auto& [bad, with_backup] = GetParam();
    const std::string content = bad.content();
    std::string backup;
    if (with_backup) {
        ASSERT_TRUE(file.write(record_text(1)));
        ASSERT_TRUE(file.write(record_text(2)));
        backup = file_text(file.backup_path());
    }
    put(file.path(), content);

    const auto outcome = file.read();
    EXPECT_NE(outcome.reason.find(bad.reason), std::string::npos) << outcome.reason;
    EXPECT_EQ(outcome.moved_to, aside);
    EXPECT_EQ(file_text(aside), content);
    ASSERT_EQ(ts.log.lines().size(), 1u);
    const std::string line = ts.log.lines()[0];
    EXPECT_NE(line.find(outcome.reason), std::string::npos) << line;
    EXPECT_NE(line.find(aside.string()), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    const SaveKey& key = build_save_key();
    const SaveIv& iv = build_save_iv();
    EXPECT_EQ(line.find(save_test::hex(key.data(), key.size())), std::string::npos);
    EXPECT_EQ(line.find(save_test::hex(iv.data(), iv.size())), std::string::npos);

    if (with_backup) {
        EXPECT_EQ(outcome.kind, Kind::LoadedFromBackup);
        EXPECT_EQ(outcome.text, record_text(1));
        EXPECT_NE(line.find("loaded the backup"), std::string::npos) << line;
        // The backup is in the file's place, so the next start loads it too.
        EXPECT_EQ(file_text(file.backup_path()), backup);
        const auto next = file.read();
        EXPECT_EQ(next.kind, Kind::Loaded);
        EXPECT_EQ(next.text, record_text(1));
    } else {
        EXPECT_EQ(outcome.kind, Kind::Unreadable);
        EXPECT_TRUE(outcome.text.empty());
        EXPECT_EQ(folder_entries(dir), std::set<std::string>{aside.filename()});
        EXPECT_NE(line.find("starts afresh"), std::string::npos) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, BadFileTest, testing::Combine(testing::ValuesIn(k_bad_files), testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_with_backup" : "_alone");
                         });

}  // namespace
}  // namespace gw
