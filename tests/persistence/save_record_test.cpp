// The save record's JSON text: the exact compact form a JSON serialiser
// gives for the record's fields in declaration order, round trips with odd
// texts in the uid, the tolerant reader's per-key fallbacks and the save
// tool's strict check.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>

#include "persistence/save.hpp"

namespace gw {
namespace {

using nlohmann::json;

// A record with every field away from its initial value.
Save busy_record(const std::string& uid) {
    std::mt19937 rng(11);
    Save s;
    Save::fields(s, [&](const char*, auto& field) {
        using T = std::decay_t<decltype(field)>;
        if constexpr (std::is_same_v<T, int32_t>) {
            field = int32_t(rng() % 100000) - 5000;
        } else if constexpr (std::is_same_v<T, bool>) {
            field = true;
        } else if constexpr (std::is_same_v<T, std::vector<int32_t>>) {
            for (int i = 0; i < 40; ++i) field.push_back(int32_t(rng()));
        } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
            for (int i = 0; i < 40; ++i) field.push_back(rng() % 2 == 1);
        } else if constexpr (std::is_same_v<T, std::string>) {
            field = uid;
        } else {
            field = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{37, -12});
        }
    });
    return s;
}

// What a general JSON serialiser writes for the same fields.
std::string reference_text(const Save& s) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    Save::fields(s, [&](const char* key, const auto& field) {
        using T = std::decay_t<decltype(field)>;
        if constexpr (std::is_same_v<T, std::shared_ptr<std::vector<int32_t>>>)
            j[key] = *field;
        else
            j[key] = field;
    });
    return j.dump();
}

TEST(SaveRecord, TextIsTheCompactJsonOfTheFieldsInDeclarationOrder) {
    for (const std::string uid : {"", "UID: 700123456", "UID: Лиса ✨🌙", "q\"b\\s/\n\t\r\b\f\x01\x1f end"}) {
        const Save s = busy_record(uid);
        const std::string text = s.to_json();
        EXPECT_EQ(text, reference_text(s)) << uid;
        EXPECT_TRUE(text.starts_with("{\"countpulls\":["));
        EXPECT_TRUE(text.ends_with(",\"bonusgleam\":" + std::to_string(s.bonusgleam) + "}"));
        EXPECT_EQ(nlohmann::ordered_json::parse(text).size(), 38u);
    }
    EXPECT_TRUE(Save{}.to_json().starts_with("{\"countpulls\":[],\"fivestargrnt\":[]"));
}

TEST(SaveRecord, ReadsBackWhatItWrote) {
    const Save s = busy_record("UID: Лиса ✨🌙 \"quoted\"");
    std::vector<std::string> wrong;
    const Save back = Save::read(json::parse(s.to_json()), Save{}, wrong);
    EXPECT_TRUE(wrong.empty());
    EXPECT_EQ(back.to_json(), s.to_json());
    EXPECT_EQ(back.uid, s.uid);
    EXPECT_EQ(*back.molwish, *s.molwish);
}

TEST(SaveRecord, AUidThatIsNotUtf8StillMakesARecordAJsonReaderTakes) {
    Save s;
    s.uid = "UID: a\xC3(b\xFF\xE2\x82 \xED\xA0\x80 ok \xF0\x9F\x8C\x99";
    const json j = json::parse(s.to_json());  // throws on a bad byte
    EXPECT_EQ(j["uid"], "UID: a\uFFFD(b\uFFFD\uFFFD\uFFFD \uFFFD\uFFFD\uFFFD ok \U0001F319");
}

TEST(SaveRecord, LargestAndSmallestIntegersSurvive) {
    Save s;
    s.gleamstones = std::numeric_limits<int32_t>::min();
    s.countpulls = {std::numeric_limits<int32_t>::max(), 0, -1};
    std::vector<std::string> wrong;
    const Save back = Save::read(json::parse(s.to_json()), Save{}, wrong);
    EXPECT_EQ(back.gleamstones, s.gleamstones);
    EXPECT_EQ(back.countpulls, s.countpulls);
    EXPECT_TRUE(wrong.empty());
}

// The game's reader: each key it cannot use is named, and keeps the
// value the record started from.
struct Tolerant {
    const char* name;
    const char* text;
    std::vector<std::string> wrong;
    std::function<void(const Save& read, const Save& initial)> expect;
    friend void PrintTo(const Tolerant& t, std::ostream* os) { *os << t.name; }
};

Save initial_record() {
    Save s;
    s.gleamstones = 8000;
    s.molwish = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{4, 9});
    s.summ = {1, 2, 3, 4};
    s.uid = "UID: from the scene";
    return s;
}

const Tolerant k_tolerant[] = {
    {"lacks_keys", R"({"gleamstones":5,"countpulls":[1,2]})", {},
     [](const Save& r, const Save& in) {
         EXPECT_EQ(r.gleamstones, 5);
         EXPECT_EQ(r.countpulls, (std::vector<int32_t>{1, 2}));
         EXPECT_EQ(r.molwish, in.molwish);  // the very array, still shared
         EXPECT_EQ(r.summ, in.summ);
         EXPECT_EQ(r.uid, in.uid);
     }},
    {"summ_short", R"({"summ":[7,8]})", {},
     [](const Save& r, const Save&) { EXPECT_EQ(r.summ, (std::vector<int32_t>{7, 8, 3, 4})); }},
    {"summ_long", R"({"summ":[7,8,9,10,11]})", {},
     [](const Save& r, const Save&) { EXPECT_EQ(r.summ, (std::vector<int32_t>{7, 8, 9, 10, 11})); }},
    {"molwish_short", R"({"molwish":[6]})", {},
     [](const Save& r, const Save& in) {
         EXPECT_EQ(*r.molwish, (std::vector<int32_t>{6, 9}));
         EXPECT_EQ(*in.molwish, (std::vector<int32_t>{4, 9}));  // the initial array is not written into
     }},
    {"wrong_scalar_types", R"({"gleamstones":"lots","isTakenRew":1,"uid":7,"n_year":2024.5,"bonusgleam":3})",
     {"isTakenRew", "n_year", "uid", "gleamstones"},
     [](const Save& r, const Save& in) {
         EXPECT_EQ(r.gleamstones, in.gleamstones);
         EXPECT_EQ(r.uid, in.uid);
         EXPECT_FALSE(r.isTakenRew);
         EXPECT_EQ(r.bonusgleam, 3);
     }},
    {"out_of_range", R"({"gleamstones":3000000000,"countpulls":[5,-2147483649,7]})", {"countpulls", "gleamstones"},
     [](const Save& r, const Save& in) {
         EXPECT_EQ(r.gleamstones, in.gleamstones);
         EXPECT_EQ(r.countpulls, (std::vector<int32_t>{5, 0, 7}));
     }},
    {"a_bad_element_keeps_its_starting_value", R"({"selectway":[true,0],"summ":[1,"x",9],"molwish":[null,3],"fivestarff":[false,true]})",
     {"selectway", "molwish", "summ"},
     [](const Save& r, const Save& in) {
         EXPECT_EQ(r.selectway, (std::vector<bool>{true, false}));
         EXPECT_EQ(r.summ, (std::vector<int32_t>{1, in.summ[1], 9, in.summ[3]}));
         EXPECT_EQ(*r.molwish, (std::vector<int32_t>{(*in.molwish)[0], 3}));
         EXPECT_EQ(r.fivestarff, (std::vector<bool>{false, true}));
     }},
    {"unknown_keys_are_ignored", R"({"future_field":{"a":1},"countminigames":4})", {},
     [](const Save& r, const Save&) { EXPECT_EQ(r.countminigames, 4); }},
};

class TolerantReadTest : public testing::TestWithParam<Tolerant> {};

TEST_P(TolerantReadTest, LoadsWhatItCanAndKeepsTheRest) {
    const Tolerant& t = GetParam();
    const Save initial = initial_record();
    std::vector<std::string> wrong;
    const Save r = Save::read(json::parse(t.text), initial, wrong);
    EXPECT_EQ(wrong, t.wrong);
    t.expect(r, initial);
}

INSTANTIATE_TEST_SUITE_P(Records, TolerantReadTest, testing::ValuesIn(k_tolerant),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaveRecordCheck, NamesTheFirstProblemOrNone) {
    const struct {
        const char* text;
        const char* problem;  // null: a record
    } cases[] = {
        {R"({})", nullptr},
        {R"({"uid":"UID: 1","molwish":[1,2],"selectway":[true],"gleamstones":-4})", nullptr},
        {R"([1,2])", "not a JSON object"},
        {R"({"gleamstones":1,"gleamstone":2})", "unknown key \"gleamstone\""},
        {R"({"gleamstones":"1"})", "\"gleamstones\" must be an integer"},
        {R"({"isTakenRew":0})", "\"isTakenRew\" must be true or false"},
        {R"({"uid":null})", "\"uid\" must be a string"},
        {R"({"countpulls":[1,2.5]})", "\"countpulls\" must be an array of integers"},
        {R"({"fourstarff":[1]})", "\"fourstarff\" must be an array of true and false"},
        {R"({"molwish":5})", "\"molwish\" must be an array of integers"},
        {R"({"bonusgleam":2147483648})", "\"bonusgleam\" must be an integer"},
    };
    for (const auto& c : cases) {
        const auto problem = Save::check(json::parse(c.text));
        if (!c.problem) {
            EXPECT_FALSE(problem) << c.text << ": " << *problem;
        } else {
            ASSERT_TRUE(problem) << c.text;
            EXPECT_NE(problem->find(c.problem), std::string::npos) << *problem;
        }
    }
}

}  // namespace
}  // namespace gw
