// Reading language file texts: what becomes an entry, and that every bad
// file or bad entry is exactly one log line naming the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "i18n/localization_data.hpp"
#include "platform/recording_log.hpp"

namespace gw {
namespace {

// An entry needs a string key and a string value, and nothing more. Members such as "version" and
// "note" are passed over without a log line.
TEST(LocalizationData, KeepsEntriesInFileOrderAndIgnoresExtraMembers) {
    RecordingLog log;
    const auto data = LocalizationData::parse(
        R"({"version":2,"items":[{"key":"b","value":"Bee","note":"x"},{"key":"a","value":""},{"key":"","value":"Blank"}]})",
        "t.json", log);
    // Stops the test before an empty result is dereferenced.
    ASSERT_TRUE(data);
    ASSERT_EQ(data->items.size(), 3u);
    EXPECT_EQ(data->items[0].key, "b");
    EXPECT_EQ(data->items[0].value, "Bee");
    EXPECT_EQ(data->items[1].key, "a");
    EXPECT_EQ(data->items[1].value, "");
    EXPECT_EQ(data->items[2].key, "");
    EXPECT_TRUE(log.lines().empty());
}

// A text that must be refused as a whole, with the part of the log line that tells its reason from
// the others.
struct BadFile {
    const char* what;
    std::string text;
    const char* logged;
};

class LocalizationDataBadFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(LocalizationDataBadFile, GivesNothingAndOneLineNamingTheFile) {
    RecordingLog log;
    // A file that fails as a whole gives no data at all, which differs from a valid file whose
    // entries were all skipped.
    EXPECT_FALSE(LocalizationData::parse(GetParam().text, "Languages/xx.json", log));
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    // The name is searched for with its quotes, so a longer or cut path would not match.
    EXPECT_NE(lines[0].find("\"Languages/xx.json\""), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(GetParam().logged), std::string::npos) << lines[0];
    // One of the texts holds a raw line break inside a string; quoting it unchanged in the message
    // would split the log line in two.
    EXPECT_EQ(lines[0].find('\n'), std::string::npos) << lines[0];
}

// The cases follow the order in which a text can fail: nothing in it, not valid JSON, then valid
// JSON without an "items" array. An array or a string at the top level ends up in the last group.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalizationDataBadFile,
    ::testing::Values(BadFile{"empty", "", "is empty"}, BadFile{"blank", " \r\n\t", "is empty"},
                      BadFile{"cut short", R"({"items":[{"key":"a","value":"b"})", "is not valid JSON"},
                      BadFile{"raw line break in a string", "{\"items\":[\"one\ntwo\"]}", "is not valid JSON"},
                      BadFile{"bad UTF-8", "{\"items\":[{\"key\":\"a\",\"value\":\"\xff\"}]}", "is not valid JSON"},
                      BadFile{"trailing text", R"({"items":[]} {})", "is not valid JSON"},
                      BadFile{"an array", "[]", "has no \"items\" array"},
                      BadFile{"a string", R"("items")", "has no \"items\" array"},
                      BadFile{"no items", R"({"entries":[]})", "has no \"items\" array"},
                      BadFile{"items not an array", R"({"items":{"key":"a","value":"b"}})", "has no \"items\" array"}),
    [](const auto& info) {
        // Test names may not hold spaces or hyphens, so "bad UTF-8" becomes "bad_UTF_8".
        std::string name = info.param.what;
        for (char& c : name)
            if (c == ' ' || c == '-') c = '_';
        return name;
    });

// Faulty entries cost only themselves. The two good ones stand first and second to last, so
// reading has to go on past a fault to reach the second.
TEST(LocalizationData, SkipsEachMalformedEntryWithOneLineAndKeepsTheRest) {
    RecordingLog log;
    const auto data = LocalizationData::parse(R"({"items":[
        {"key":"first","value":"One"},
        {"value":"no key"},
        {"key":null,"value":"null key"},
        {"key":4,"value":"number key"},
        "loose",
        {"key":"novalue"},
        {"key":"numbervalue","value":7},
        {"key":"listvalue","value":["x"]},
        {"key":"last","value":"Two"},
        {"key":"two\nlines","value":false}]})",
                                              "t.json", log);
    ASSERT_TRUE(data);
    ASSERT_EQ(data->items.size(), 2u);
    EXPECT_EQ(data->items[0].key, "first");
    EXPECT_EQ(data->items[1].key, "last");

    // The numbers are positions in the file, counted from 0 and including skipped entries, so
    // items[8], the good "last", is the gap in the list. An absent value is reported like one of
    // the wrong type. In the final line the break inside the key appears as a backslash and an n,
    // which keeps the message on one line.
    const std::vector<std::string> expected = {
        R"(Language file "t.json": items[1] skipped, it has no string "key")",
        R"(Language file "t.json": items[2] skipped, it has no string "key")",
        R"(Language file "t.json": items[3] skipped, it has no string "key")",
        R"(Language file "t.json": items[4] skipped, it has no string "key")",
        R"(Language file "t.json": items[5] skipped, the "value" of key "novalue" is not a string)",
        R"(Language file "t.json": items[6] skipped, the "value" of key "numbervalue" is not a string)",
        R"(Language file "t.json": items[7] skipped, the "value" of key "listvalue" is not a string)",
        R"(Language file "t.json": items[9] skipped, the "value" of key "two\nlines" is not a string)",
    };
    // Comparing the whole list fixes the order and wording of the messages and rules out extra
    // ones.
    EXPECT_EQ(log.lines(), expected);
}

}  // namespace
}  // namespace gw
