// `gleamwish save decode` and `save encode` on the command line: a JSON
// record made into a save file and read back, and every kind of bad input
// refused with one line and exit code 2, leaving the save as it was.
#include <nlohmann/json.hpp>

#include "binary_test.hpp"
#include "platform/atomic_file.hpp"

namespace gw::test {
namespace {

class SaveToolTest : public BinaryTest {
protected:
    fs::path put(const std::string& name, const std::string& text) {
        const fs::path p = dir / name;
        std::ofstream(p) << text;
        return p;
    }
    std::string content(const fs::path& p) const { return read_whole_file(p).value_or("<missing>"); }
    fs::path save() const { return dir / "data" / "gleamwish" / "saves.morrowkin"; }
};

TEST_F(SaveToolTest, EncodeWritesAFileDecodeReadsBackKeepingTheReplacedOneAsBackup) {
    const fs::path record = put("record.json", R"({"gleamstones":77,"uid":"UID: Лиса","molwish":[3,4]})");
    const Outcome encoded = command("save encode '" + record.string() + "'");
    ASSERT_EQ(encoded.code, 0) << encoded.output;
    const Outcome decoded = command("save decode");
    ASSERT_EQ(decoded.code, 0) << decoded.output;
    const auto j = nlohmann::ordered_json::parse(decoded.output);
    EXPECT_EQ(j["gleamstones"], 77);
    EXPECT_EQ(j["uid"], "UID: Лиса");
    EXPECT_EQ(j["molwish"], nlohmann::ordered_json::array({3, 4}));
    EXPECT_EQ(j.size(), 38u);  // the keys it lacked, at their initial values
    EXPECT_EQ(j.begin().key(), "countpulls");
    EXPECT_NE(decoded.output.find("\n  \"gleamstones\": 77,\n"), std::string::npos) << decoded.output;

    const std::string first = content(save());
    const fs::path other = dir / "elsewhere.morrowkin";
    ASSERT_EQ(command("save encode '" + record.string() + "' '" + other.string() + "'").code, 0);
    EXPECT_EQ(content(other), first);
    ASSERT_EQ(command("save encode '" + put("second.json", R"({"gleamstones":78})").string() + "'").code, 0);
    EXPECT_EQ(content(save().string() + ".bak"), first);
}

TEST_F(SaveToolTest, BadInputGetsOneLineAndCodeTwoAndTheSaveIsUntouched) {
    ASSERT_EQ(command("save encode '" + put("good.json", R"({"gleamstones":5})").string() + "'").code, 0);
    const std::string before = content(save());
    const struct {
        std::string args;
        const char* says;
    } cases[] = {
        {"save encode '" + put("a.json", "{\"gleamstones\":").string() + "'", "is not JSON"},
        {"save encode '" + put("b.json", R"({"gleamstone":5})").string() + "'", "unknown key \"gleamstone\""},
        {"save encode '" + put("c.json", R"({"countpulls":[1,true]})").string() + "'", "\"countpulls\" must be"},
        {"save encode '" + put("d.json", R"([1])").string() + "'", "not a JSON object"},
        {"save encode '" + (dir / "missing.json").string() + "'", "cannot read"},
        {"save decode '" + put("e.morrowkin", "{\"data\":[1,2,3]}").string() + "'", "not a readable save"},
        {"save decode '" + put("f.morrowkin", "").string() + "'", "is empty"},
        {"save decode '" + (dir / "none.morrowkin").string() + "'", "cannot read"},
        {"save", "usage"},
        {"save decode a b", "usage"},
        {"save recode", "usage"},
    };
    for (const auto& c : cases) {
        const Outcome r = command(c.args);
        EXPECT_EQ(r.code, 2) << c.args << ": " << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << ": " << r.output;
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
        EXPECT_EQ(content(save()), before) << c.args;
    }
}

}  // namespace
}  // namespace gw::test
