// The limits a loaded record is brought within: every state the real
// detectors reach on the shipped banners is inside them (so no save the
// game wrote is ever changed), each pity limit is exactly where the draw
// becomes certain, and a table of records outside them is corrected value
// by value with one log line each.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "catalogue/content_loader.hpp"
#include "engine/droplogic.hpp"
#include "engine/pullsrates.hpp"
#include "persistence/record_limits.hpp"
#include "persistence/save.hpp"
#include "platform/scene.hpp"
#include "platform/seeded_random.hpp"
#include "platform/test_services.hpp"

namespace gw {
namespace {

using nlohmann::json;

// The drop engine on the shipped banners, drawing with `random`.
class ShippedEngine {
public:
    explicit ShippedEngine(Random& random) : m_scene(with(random)) {
        std::string error;
        ok = load_content(m_scene, GLEAMWISH_SOURCE_DIR "/content", content, error);
        EXPECT_TRUE(ok) << error;
        SceneObject& o = m_scene.create("Engine");
        rates = &o.add_component<pullsrates>();
        dl = &o.add_component<droplogic>();
        selection.AllBanners = content.AllBanners;
        dl->wsh = &selection;
    }
    void choose(const ContentBanner& b) {
        selection.idbanner = b.index;
        load_tables_for_kind(*rates, b.kind);
    }
    bool is_double(int32_t index) const {
        return std::count(content.doubleBanners.begin(), content.doubleBanners.end(), index) != 0;
    }

    LoadedContent content;
    pullsrates* rates = nullptr;
    droplogic* dl = nullptr;
    BannerSelection selection;
    bool ok = false;

private:
    Services with(Random& random) {
        Services s = m_services.services();
        s.random = &random;
        return s;
    }
    TestServices m_services;
    Scene m_scene;
};

// The game's generator, but every other rarity roll is the highest one:
// the pity counters then climb to their limits again and again, as they
// rarely do with fair rolls.
class HighRolls : public Random {
public:
    explicit HighRolls(uint64_t seed) : m_fair(seed) {}
    int Range(int min, int max) override {
        if (max - min == 10000 && (m_high = !m_high)) return max - 1;
        return m_fair.Range(min, max);
    }
    float Range(float min, float max) override { return m_fair.Range(min, max); }

private:
    SeededRandom m_fair;
    bool m_high = false;
};

// Banner b's live state as a record that holds banners 0 to b.
Save record_of(const droplogic& dl, size_t b, int32_t since_five) {
    Save s;
    const size_t n = b + 1;
    s.countpulls.assign(dl.countpulls.begin(), dl.countpulls.begin() + std::ptrdiff_t(n));
    s.fivestargrnt.assign(dl.fivestargrnt.begin(), dl.fivestargrnt.begin() + std::ptrdiff_t(n));
    s.fourstargrnt.assign(dl.fourstargrnt.begin(), dl.fourstargrnt.begin() + std::ptrdiff_t(n));
    s.weaponway.assign(dl.weaponway.begin(), dl.weaponway.begin() + std::ptrdiff_t(n));
    s.toway.assign(dl.toway.begin(), dl.toway.begin() + std::ptrdiff_t(n));
    s.selectway.assign(dl.selectway.begin(), dl.selectway.begin() + std::ptrdiff_t(n));
    s.fivestarff.assign(dl.fivestarff.begin(), dl.fivestarff.begin() + std::ptrdiff_t(n));
    s.fourstarff.assign(dl.fourstarff.begin(), dl.fourstarff.begin() + std::ptrdiff_t(n));
    s.fivestarcount.assign(n, 0);
    s.fivestarcount[b] = since_five;
    return s;
}

// Thousands of draws on every shipped banner, with its target chosen and
// given up on the way as a player may, and a spell of the all-five-star
// tables: the state after every draw passes the check unchanged.
TEST(RecordLimitsTest, EveryStateTheDetectorsReachIsWithin) {
    HighRolls random(20261225);
    ShippedEngine engine(random);
    ASSERT_TRUE(engine.ok);
    const RecordLimits limits = RecordLimits::from_content(engine.content);
    droplogic& dl = *engine.dl;
    for (const ContentBanner& banner : engine.content.banners) {
        const size_t b = size_t(banner.index);
        engine.choose(banner);
        const bool has_choice = banner.kind == 3 || engine.is_double(banner.index);
        int32_t since_five = 0;
        for (int draw = 0; draw < 6000; ++draw) {
            if (has_choice && draw % 700 == 0) {  // give the target up, choose the other
                dl.selectway[b] = draw % 1400 == 0;
                dl.weaponway[b] = (draw / 700) % 2;
                dl.toway[b] = 0;
            }
            if (draw == 3000) engine.rates->droprates.fill(100.0f);
            if (draw == 3050) engine.choose(banner);
            ASSERT_TRUE(run_detector(dl, banner.kind));
            ++dl.countpulls[b];
            since_five = dl.drop <= 1 ? 0 : since_five + 1;
            const auto problem = limits.check(record_of(dl, b, since_five));
            ASSERT_FALSE(problem) << "banner " << b << ", draw " << draw << ": " << *problem;
        }
    }
}

// At the limit the draw is certain whatever the roll; one below it, the
// highest roll still misses. That is what makes the limit the highest
// value a counter reaches.
TEST(RecordLimitsTest, EachPityLimitIsWhereTheDrawBecomesCertain) {
    ScriptedRandom random;
    ShippedEngine engine(random);
    ASSERT_TRUE(engine.ok);
    droplogic& dl = *engine.dl;
    for (const ContentBanner& banner : engine.content.banners) {
        const size_t b = size_t(banner.index);
        engine.choose(banner);
        const int five = RecordLimits::five_star_limit(banner.kind);
        const int four = RecordLimits::four_star_limit(banner.kind);
        // three: whether the highest roll gives a three-star (-1: not asked).
        const struct {
            int five_counter, four_counter;
            bool five_star;
            int three;
        } steps[] = {
            {five, 0, true, 0},
            {five - 1, 0, false, -1},
            {0, four, false, 0},
            {0, four - 1, false, 1},
        };
        for (const auto& s : steps) {
            dl.fivestargrnt[b] = s.five_counter;
            dl.fourstargrnt[b] = s.four_counter;
            dl.fivestarff[b] = dl.fourstarff[b] = dl.selectway[b] = false;
            random.push({9999, 0, 0, 0});  // the highest roll; the rest picks pools and entries
            ASSERT_TRUE(run_detector(dl, banner.kind));
            const std::string where = "banner " + std::to_string(b) + " at " + std::to_string(s.five_counter) + "/" +
                                      std::to_string(s.four_counter);
            EXPECT_EQ(dl.drop <= 1, s.five_star) << where;
            if (s.three >= 0) {
                EXPECT_EQ(dl.drop == 4, s.three == 1) << where;
            }
            while (random.remaining() > 0) random.Range(0, 10000);
            dl.clear_drop_lists();
        }
    }
}

// A kind of -1 (a slot no banner uses) allows the most any kind allows.
TEST(RecordLimitsTest, AnUnusedSlotAllowsWhatAnyKindReaches) {
    for (int kind = 0; kind < 4; ++kind) {
        EXPECT_LE(RecordLimits::five_star_limit(kind), RecordLimits::five_star_limit(-1));
        EXPECT_LE(RecordLimits::four_star_limit(kind), RecordLimits::four_star_limit(-1));
    }
}

struct Correction {
    const char* name;
    std::string record;
    std::vector<std::string> lines;  // expected log lines, in order; each a part of its line
    std::function<void(const Save&)> expect;
    friend void PrintTo(const Correction& c, std::ostream* os) { *os << c.name; }
};

std::string ones(size_t n, const char* value) {
    std::string list = value;
    for (size_t i = 1; i < n; ++i) list += std::string(",") + value;
    return list;
}

// Limits of a small made-up content: banner 2 of kind 1, banner 4 a path
// banner with three featured weapons, banner 5 a double banner, a
// collection of three items; other slots unused.
RecordLimits small_limits() {
    RecordLimits limits;
    limits.set_banner(2, {1, 2, false});
    limits.set_banner(4, {3, 3, false});
    limits.set_banner(5, {0, 4, true});
    limits.set_collection_size(3);
    return limits;
}

const Correction k_corrections[] = {
    {"within_the_rules_nothing_changes",
     R"({"fivestargrnt":[89,0,76,0,76,89],"fourstargrnt":[9,0,8,0,8,9],"toway":[0,0,0,0,2],)"
     R"("selectway":[true,false,false,false,true,true],"weaponway":[7,0,0,0,1,1],"n_year":2024,"n_month":2,"n_day":29})",
     {}, [](const Save& s) { EXPECT_EQ(s.weaponway[0], 7); }},
    {"an_unused_slot_keeps_what_any_kind_reaches", R"({"fivestargrnt":[89,90],"fourstargrnt":[9,10]})",
     {"\"fivestargrnt\" of banner 1 was 90, now 89 (allowed: 0 to 89 on a slot no banner uses)",
      "\"fourstargrnt\" of banner 1 was 10, now 9"},
     [](const Save& s) { EXPECT_EQ(s.fivestargrnt, (std::vector<int32_t>{89, 89})); }},
    {"a_weapon_banner_stops_sooner", R"({"fivestargrnt":[0,0,77],"fourstargrnt":[0,0,9],"fivestarcount":[0,0,-1]})",
     {"\"fivestargrnt\" of banner 2 was 77, now 76 (allowed: 0 to 76 on a banner of kind 1)",
      "\"fourstargrnt\" of banner 2 was 9, now 8", "\"fivestarcount\" of banner 2 was -1, now 0"},
     [](const Save& s) { EXPECT_EQ(s.fivestargrnt[2], 76); }},
    // Checked against the pity counter as corrected, and 0 where the record has none.
    {"the_history_count_follows_the_pity", R"({"fivestargrnt":[95,3],"fivestarcount":[95,4,2]})",
     {"\"fivestargrnt\" of banner 0 was 95, now 89", "\"fivestarcount\" of banner 0 was 95, now 89",
      "\"fivestarcount\" of banner 1 was 4, now 3 (allowed: 0 to 3, the banner's \"fivestargrnt\" at most)",
      "\"fivestarcount\" of banner 2 was 2, now 0"},
     [](const Save& s) { EXPECT_EQ(s.fivestarcount, (std::vector<int32_t>{89, 3, 0})); }},
    {"a_path_target_is_one_of_the_first_two", R"({"selectway":[false,false,false,false,true],"weaponway":[0,0,0,0,2]})",
     {"\"weaponway\" of banner 4 was 2, now 1 (allowed: 0 to 1 on a banner of kind 3)"},
     [](const Save& s) { EXPECT_TRUE(s.selectway[4]); }},
    {"no_choice_no_target", R"({"selectway":[false,false,true],"weaponway":[0,0,1],"toway":[0,0,1]})",
     {"\"selectway\" of banner 2 was true, now false", "\"weaponway\" of banner 2 was 1, now 0",
      "\"toway\" of banner 2 was 1, now 0"},
     [](const Save& s) { EXPECT_FALSE(s.selectway[2]); }},
    {"a_double_banner_has_no_path_points", R"({"selectway":[false,false,false,false,false,true],"toway":[0,0,0,0,0,2]})",
     {"\"toway\" of banner 5 was 2, now 0"}, [](const Save& s) { EXPECT_TRUE(s.selectway[5]); }},
    {"banner_arrays_past_the_slots_are_cut", ("{\"countpulls\":[" + ones(1501, "1") + "],\"fourstarff\":[" +
                                              ones(1600, "false") + "]}"),
     {"\"countpulls\" was 1501 entries, now 1500 entries (allowed: at most 1500 entries, one per banner slot)",
      "\"fourstarff\" was 1600 entries, now 1500 entries"},
     [](const Save& s) { EXPECT_EQ(s.countpulls.size(), 1500u); }},
    {"copies_past_the_collection_are_cut", R"({"summ":[1,-2,3,4],"molwish":[1,2,3]})",
     {"\"molwish\" was 3 entries, now 2 entries", "\"summ\" was 4 entries, now 3 entries",
      "\"summ\" of item 1 was -2, now 0"},
     [](const Save& s) { EXPECT_EQ(s.summ, (std::vector<int32_t>{1, 0, 3})); }},
    {"a_mission_day_is_a_date", R"({"n_year":2023,"n_month":2,"n_day":29})",
     {"\"n_day\" was 29, now 28 (allowed: 1 to 28 in that month)"}, [](const Save& s) { EXPECT_EQ(s.n_month, 2); }},
    {"no_mission_day_has_no_month", R"({"n_year":0,"n_month":5,"n_day":-1})",
     {"\"n_month\" was 5, now 0 (allowed: only 0 while \"n_year\" is 0)", "\"n_day\" was -1, now 0"},
     [](const Save& s) { EXPECT_EQ(s.n_day, 0); }},
    {"scores_and_statistics_never_below_zero",
     R"({"totalscore":-1,"fogl_record":-2,"othergleamsource":-2147483648,"minigames_complete":-3,"bonusgleam":-5})",
     {"\"minigames_complete\" was -3, now 0", "\"totalscore\" was -1, now 0", "\"fogl_record\" was -2, now 0",
      "\"othergleamsource\" was -2147483648, now 0", "\"bonusgleam\" was -5, now 0 (allowed: 0 to 150)"},
     [](const Save& s) { EXPECT_EQ(s.othergleamsource, 0); }},
};

class RecordCorrectionTest : public testing::TestWithParam<Correction> {};

TEST_P(RecordCorrectionTest, OneLinePerValueAndTheCheckSaysTheFirst) {
    const Correction& c = GetParam();
    std::vector<std::string> wrong;
    Save s = Save::read(json::parse(c.record), Save{}, wrong);
    ASSERT_TRUE(wrong.empty());
    const RecordLimits limits = small_limits();
    const auto problem = limits.check(s);
    const std::string before = s.to_json();
    RecordingLog log;
    limits.correct(s, log);
    const std::vector<std::string> lines = log.lines();
    ASSERT_EQ(lines.size(), c.lines.size()) << testing::PrintToString(lines);
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_TRUE(lines[i].starts_with("Save record: ")) << lines[i];
        EXPECT_NE(lines[i].find(c.lines[i]), std::string::npos) << lines[i];
    }
    if (c.lines.empty()) {
        EXPECT_FALSE(problem) << *problem;
        EXPECT_EQ(s.to_json(), before);
    } else {
        ASSERT_TRUE(problem);
        EXPECT_NE(problem->find("allowed: "), std::string::npos) << *problem;
        EXPECT_FALSE(limits.check(s)) << *limits.check(s);  // corrected once is within
    }
    c.expect(s);
}

INSTANTIATE_TEST_SUITE_P(Records, RecordCorrectionTest, testing::ValuesIn(k_corrections),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gw
