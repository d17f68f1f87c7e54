// `gleamwish save decode` and `save encode` on the command line: a JSON
// record made into a save file and read back, values at the edge of the
// rules accepted, and every kind of bad input (values the rules never
// produce, endless input, a folder for a file) refused with one line and
// exit code 2, leaving the save as it was.
#include <nlohmann/json.hpp>

#include "binary_test.hpp"
#include "platform/atomic_file.hpp"

namespace gw::test {
namespace {

// The files a test writes and the default save share one folder, dir, so the command's effect on
// the save can be read straight from disk without asking the tool itself.
class SaveToolTest : public BinaryTest {
protected:
    // Writes text to dir/name, replacing a file of that name, and returns the path so the call can
    // sit inside a command line. Callers wrap the path in single quotes for the shell.
    fs::path put(const std::string& name, const std::string& text) {
        const fs::path p = dir / name;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before a command reads it.
        std::ofstream(p) << text;
        return p;
    }
    // An unreadable file compares as "<missing>", so a lost save differs from a real one. Two
    // missing files would compare equal, which is why the tests first assert that an encode
    // succeeded.
    std::string content(const fs::path& p) const { return read_whole_file(p).value_or("<missing>"); }
    // Where encode writes when it is given no second path.
    fs::path save() const { return dir / "data" / "gleamwish" / "saves.morrowkin"; }
};

TEST_F(SaveToolTest, EncodeWritesAFileDecodeReadsBackKeepingTheReplacedOneAsBackup) {
    // The uid holds Cyrillic letters, so the round trip also covers text beyond ASCII.
    const fs::path record = put("record.json", R"({"gleamstones":77,"uid":"UID: Лиса","molwish":[3,4]})");
    const Outcome encoded = command("save encode '" + record.string() + "'");
    ASSERT_EQ(encoded.code, 0) << encoded.output;
    const Outcome decoded = command("save decode");
    ASSERT_EQ(decoded.code, 0) << decoded.output;
    // ordered_json keeps the keys in the order they were printed; plain json would sort them and
    // the first-key check below would say nothing about the output.
    const auto j = nlohmann::ordered_json::parse(decoded.output);
    EXPECT_EQ(j["gleamstones"], 77);
    EXPECT_EQ(j["uid"], "UID: Лиса");
    EXPECT_EQ(j["molwish"], nlohmann::ordered_json::array({3, 4}));
    EXPECT_EQ(j.size(), 38u);  // the keys it lacked, at their initial values
    // The record starts with gleamstones, so the order printed is the tool's own and not that of
    // the input.
    EXPECT_EQ(j.begin().key(), "countpulls");
    // Parsing accepts any layout, so the raw text is searched as well: one key to a line, indented
    // by two spaces.
    EXPECT_NE(decoded.output.find("\n  \"gleamstones\": 77,\n"), std::string::npos) << decoded.output;

    // Taken before the encode of second.json replaces this save, to be compared with the backup
    // afterwards.
    const std::string first = content(save());
    const fs::path other = dir / "elsewhere.morrowkin";
    // With a second path the save goes there instead, and the same record must give the same
    // bytes.
    ASSERT_EQ(command("save encode '" + record.string() + "' '" + other.string() + "'").code, 0);
    EXPECT_EQ(content(other), first);
    ASSERT_EQ(command("save encode '" + put("second.json", R"({"gleamstones":78})").string() + "'").code, 0);
    EXPECT_EQ(content(save().string() + ".bak"), first);
}

// The highest values the rules reach, banner by banner of the shipped
// content (0 standard, 1 to 4 character, 3 and 4 double, 5 weapon, 6 and 7
// path), are a save like any other.
TEST_F(SaveToolTest, ValuesAtTheEdgeOfTheRulesAreWritten) {
    // A position in a list is a banner index: fivestargrnt has 89 for banners 0 to 4 and 76 for 5
    // to 7. countpulls has a single entry, so a list may be shorter than the number of banners.
    // 2147483647 is the largest signed 32-bit value, and 29 February exists in 2024 because it is
    // a leap year.
    const fs::path record = put("edge.json", R"({"countpulls":[2147483647],"fivestargrnt":[89,89,89,89,89,76,76,76],)"
                                             R"("fourstargrnt":[9,9,9,9,9,8,8,8],"fivestarcount":[89,89,0,0,0,76,0,76],)"
                                             R"("selectway":[false,false,false,true,true,false,true,true],)"
                                             R"("weaponway":[0,0,0,1,1,0,1,1],"toway":[0,0,0,0,0,0,2,2],)"
                                             R"("fivestarff":[false,true,true,true,true,true,true,true],)"
                                             R"("fourstarff":[false,true,true,true,true,true,true,true],)"
                                             R"("n_year":2024,"n_month":2,"n_day":29,"bonusgleam":150,)"
                                             R"("gleamstones":2147483647,"molwish":[2147483647,0]})");
    const Outcome r = command("save encode '" + record.string() + "'");
    EXPECT_EQ(r.code, 0) << r.output;
}

TEST_F(SaveToolTest, BadInputGetsOneLineAndCodeTwoAndTheSaveIsUntouched) {
    // A good save has to exist first, or there would be nothing for a refused command to damage.
    ASSERT_EQ(command("save encode '" + put("good.json", R"({"gleamstones":5})").string() + "'").code, 0);
    const std::string before = content(save());
    // Builds the inside of a JSON list: ones(3) gives "1,1,1". The cases use ones(1000), far over
    // the 55 entries allowed.
    const auto ones = [](size_t n) {
        std::string list = "1";
        for (size_t i = 1; i < n; ++i) list += ",1";
        return list;
    };
    // The put calls run while this array is built, so all the input files exist before the first
    // command. Each therefore needs its own name, or a later case would overwrite an earlier one's
    // input.
    const struct {
        std::string args;
        // A part of the message that must appear, not the whole of it.
        const char* says;
    } cases[] = {
        {"save encode '" + put("a.json", "{\"gleamstones\":").string() + "'", "is not JSON"},
        {"save encode '" + put("b.json", R"({"gleamstone":5})").string() + "'", "unknown key \"gleamstone\""},
        {"save encode '" + put("c.json", R"({"countpulls":[1,true]})").string() + "'", "\"countpulls\" must be"},
        {"save encode '" + put("d.json", R"([1])").string() + "'", "not a JSON object"},
        {"save encode '" + (dir / "missing.json").string() + "'", "cannot read"},
        {"save encode '" + dir.string() + "'", "is a folder"},
        // Values the rules never produce, refused with the range allowed.
        {"save encode '" + put("g.json", R"({"fivestargrnt":[0,95]})").string() + "'",
         "\"fivestargrnt\" of banner 1 is 95; allowed: 0 to 89 on a banner of kind 0"},
        {"save encode '" + put("h.json", R"({"fourstargrnt":[0,0,0,0,0,9]})").string() + "'",
         "\"fourstargrnt\" of banner 5 is 9; allowed: 0 to 8 on a banner of kind 1"},
        {"save encode '" + put("i.json", R"({"toway":[0,0,0,0,0,1]})").string() + "'",
         "\"toway\" of banner 5 is 1; allowed: only 0 on a banner of kind 1"},
        {"save encode '" + put("j.json", R"({"fivestarff":[true]})").string() + "'",
         "\"fivestarff\" of banner 0 is true; allowed: only false on a banner of kind 2"},
        {"save encode '" + put("k.json", R"({"gleamstones":-1})").string() + "'", "\"gleamstones\" is -1; allowed: 0 to"},
        {"save encode '" + put("l.json", R"({"molwish":[1,2,3]})").string() + "'",
         "\"molwish\" is 3 entries; allowed: at most 2 entries"},
        {"save encode '" + put("m.json", R"({"summ":[)" + ones(1000) + "]}").string() + "'",
         "\"summ\" is 1000 entries; allowed: at most 55 entries, one per collection item"},
        {"save decode '" + put("e.morrowkin", "{\"data\":[1,2,3]}").string() + "'", "not a readable save"},
        {"save decode '" + put("f.morrowkin", "").string() + "'", "is empty"},
        {"save decode '" + (dir / "none.morrowkin").string() + "'", "cannot read"},
        {"save decode /dev/zero", "larger than any save"},
        {"save decode '" + dir.string() + "'", "is a folder"},
        {"save encode '" + put("n.json", "{}").string() + "' '" + dir.string() + "'", "is a folder"},
        {"save", "usage"},
        {"save decode a b", "usage"},
        {"save recode", "usage"},
    };
    for (const auto& c : cases) {
        const Outcome r = command(c.args);
        EXPECT_EQ(r.code, 2) << c.args << ": " << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << ": " << r.output;
        // Counting newlines holds the tool to a single, finished line: a second line or a missing
        // line end both fail.
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
        // Compared after each command and not once at the end, so a failure names the arguments
        // that changed the save.
        EXPECT_EQ(content(save()), before) << c.args;
    }
    EXPECT_FALSE(fs::exists(dir.string() + ".bak"));  // the folder was not taken for an old save
}

}  // namespace
}  // namespace gw::test
