// The detectors, driven by scripts of Range results: each case starts a
// banner in a given state and checks, after every draw, the exact ranges
// asked for, the drop code, the pool index recorded and every counter.
#include <gtest/gtest.h>

#include <memory>

#include "engine/droplogic.hpp"
#include "engine/pullsrates.hpp"
#include "platform/scene.hpp"
#include "platform/test_services.hpp"
#include "wishing/menuandui.hpp"
#include "wishing/wish.hpp"

namespace gw {
namespace {

// Pool sizes differ so that a draw into the wrong pool asks for the wrong range.
constexpr int k3 = 13, k4 = 3, k4b = 7, k5 = 2, k5b = 5;
constexpr int kBanner = 5;  // not 0, so a wrong index shows

// One expected call on the random source: the upper bound the detector must ask for and the value
// the script hands back. Values stay below max, so the highest pick from k5 = 2 entries is 1.
struct Call {
    int max;  // Range(0, max)
    int value;
};

// State of one banner, in the order the cases spell it out. Fields left out of a brace list take
// these defaults, so {0, 1} means five 0, four 1, no flag set and no points.
struct State {
    int five = 0, four = 0;
    bool ff5 = false, ff4 = false;
    bool select = false;
    int way = 0, points = 0;
};

// One draw and its full outcome. The calls are listed in the order they must be made: the roll out
// of 10000, then the coin or number if one is taken, then the pick from a pool.
struct Draw {
    std::vector<Call> calls;
    // The code names the list that receives the index: 0 and 1 are the two five-star pools, 2 and
    // 3 the two four-star pools, 4 the three-stars.
    int code, index;
    // A flag that must stay set has to be written again here, as in {2, 0, false, true}; leaving
    // it out expects it cleared.
    State after;  // select and way are checked unchanged
};

// The draws of a case run on one engine, so counters and flags carry over from one to the next;
// start is applied once, before the first.
struct Case {
    const char* name;
    int kind;
    State start;
    std::vector<Draw> draws;
};

// Wires a droplogic and a pullsrates to scripted services and one filled banner. The two public
// pointers refer to components inside the scene, so they must not outlive the Engine.
class Engine {
public:
    explicit Engine(int kind) : m_scene(m_services.services()) {
        SceneObject& items = m_scene.create("items");
        RarityGradation pools;
        // Gives a pool n objects of its own. Only the pool sizes and positions matter to the
        // checks, which compare indices and not objects.
        auto fill = [&](std::vector<SceneObject*>& pool, int n, const char* prefix) {
            for (int i = 0; i < n; ++i) pool.push_back(&items.add_child(prefix + std::to_string(i)));
        };
        fill(pools.threestar, k3, "three");
        fill(pools.fourstar, k4, "four");
        fill(pools.fourstar2, k4b, "fourb");
        fill(pools.fivestar, k5, "five");
        fill(pools.fivestar2, k5b, "fiveb");
        // Entries 0 to 4 stay without pools, so a detector that ignored idbanner would not find
        // the banner these cases expect.
        m_selection.AllBanners.resize(kBanner + 1);
        m_selection.AllBanners[kBanner] = pools;
        m_selection.idbanner = kBanner;
        SceneObject& host = m_scene.create("engine");
        rates = &host.add_component<pullsrates>();
        dl = &host.add_component<droplogic>();
        dl->wsh = &m_selection;
        // The scene start loads the character tables, so the tables of the kind have to be loaded
        // after it; the other way round, the weapon cases would run on character rates.
        m_scene.start();
        load_tables_for_kind(*rates, kind);
    }
    // Overwrites all seven per-banner values, flags included, so it also works as a reset between
    // draws. The drop code and the drop lists are left alone.
    void set(const State& s) {
        dl->fivestargrnt[kBanner] = s.five;
        dl->fourstargrnt[kBanner] = s.four;
        dl->fivestarff[kBanner] = s.ff5;
        dl->fourstarff[kBanner] = s.ff4;
        dl->selectway[kBanner] = s.select;
        dl->weaponway[kBanner] = s.way;
        dl->toway[kBanner] = s.points;
    }
    // Totals the five lists, so that an index recorded in a second list, or twice in one, shows up
    // as a wrong count.
    size_t entries() {
        size_t n = 0;
        for (int code = 0; code < 5; ++code) n += dl->droplist(code).size();
        return n;
    }
    ScriptedRandom& random() { return m_services.random; }
    BannerSelection& selection() { return m_selection; }

    droplogic* dl = nullptr;
    pullsrates* rates = nullptr;

private:
    // The services are declared before the scene because the scene is built from them and, with
    // members destroyed in reverse order, must go first.
    TestServices m_services;
    Scene m_scene;
    BannerSelection m_selection;
};

// The limits follow from the thresholds at the current counters, and a roll equal to a limit still
// counts. A character banner at zero has 60 for five-stars and 518 for four-stars: 60 is the last
// five-star, 60 + 518 = 578 the last four-star, 579 a three-star. A weapon banner has 70 and 621,
// which puts the last four-star at 691. At five-star counter 88 the limit is 9660, so 9661 misses;
// at 89 it exceeds 9999 and no roll can.
const std::vector<Case> k_cases = {
    // Character event banner.
    {"character roll 60 is the last five-star roll", 0, {},
     {{{{10000, 60}, {10, 4}, {k5, 1}}, 0, 1, {0, 1}}}},
    {"character rolls 61 and 578 are four-stars, 579 a three-star", 0, {},
     {{{{10000, 61}, {10, 4}, {k4, 2}}, 2, 2, {1, 0}},
      {{{10000, 578}, {10, 9}, {k4b, 6}}, 3, 6, {2, 0, false, true}},
      {{{10000, 579}, {k3, 12}}, 4, 12, {3, 1, false, true}}}},
    {"character coin 7 loses; the next five-star is featured without a coin", 0, {},
     {{{{10000, 0}, {10, 7}, {k5b, 3}}, 1, 3, {0, 1, true}},
      {{{10000, 0}, {k5, 0}}, 0, 0, {0, 2, false}}}},
    {"character coin 5 is the first losing coin, 4 the last winning one", 0, {},
     {{{{10000, 0}, {10, 5}, {k5b, 0}}, 1, 0, {0, 1, true}}}},
    {"character four-star guarantee takes no coin and clears", 0, {0, 0, false, true},
     {{{{10000, 100}, {k4, 1}}, 2, 1, {1, 0}}}},
    {"character four-star coin 5 loses and sets the guarantee", 0, {},
     {{{{10000, 100}, {10, 5}, {k4b, 0}}, 3, 0, {1, 0, false, true}}}},
    {"character counter 89: roll 9999 is still a five-star", 0, {89, 3},
     {{{{10000, 9999}, {10, 0}, {k5, 0}}, 0, 0, {0, 4}}}},
    {"character counter 88: roll 9661 misses the five-star", 0, {88, 0},
     {{{{10000, 9661}, {10, 0}, {k4, 0}}, 2, 0, {89, 0}}}},
    {"character four-star counter 9: roll 9999 is a four-star", 0, {0, 9},
     {{{{10000, 9999}, {10, 0}, {k4, 2}}, 2, 2, {1, 0}}}},
    {"character five-star at four-star counter 9 keeps it at 9", 0, {0, 9},
     {{{{10000, 0}, {10, 0}, {k5, 0}}, 0, 0, {0, 9}}}},
    {"character five-star at four-star counter 4 raises it to 5", 0, {0, 4},
     {{{{10000, 0}, {10, 0}, {k5, 0}}, 0, 0, {0, 5}}}},
    {"double banner: every featured five-star is the chosen one", 0, {0, 0, false, false, true, 1},
     {{{{10000, 0}, {10, 2}}, 0, 1, {0, 1, false, false, true, 1}},
      {{{10000, 0}, {10, 5}, {k5b, 4}}, 1, 4, {0, 2, true, false, true, 1}},
      {{{10000, 0}}, 0, 1, {0, 3, false, false, true, 1}}}},

    // Standard banner: no flags are read or written.
    {"standard coin 5 gives the second five-star pool", 2, {0, 0, true, true},
     {{{{10000, 0}, {10, 5}, {k5b, 2}}, 1, 2, {0, 1, true, true}},
      {{{10000, 0}, {10, 4}, {k5, 1}}, 0, 1, {0, 2, true, true}}}},
    {"standard four-star coin 5 gives the first four-star pool", 2, {},
     {{{{10000, 100}, {10, 5}, {k4, 2}}, 2, 2, {1, 0}},
      {{{10000, 100}, {10, 4}, {k4b, 3}}, 3, 3, {2, 0}}}},
    {"standard three-star", 2, {},
     {{{{10000, 9999}, {k3, 7}}, 4, 7, {1, 1}}}},

    // Weapon event banner without a path.
    {"weapon roll 70 is the last five-star roll, number 24 wins", 1, {},
     {{{{10000, 70}, {100, 24}, {k5, 1}}, 0, 1, {0, 1}}}},
    {"weapon roll 691 is a four-star (number 23 loses), 692 a three-star", 1, {},
     {{{{10000, 691}, {100, 23}, {k4b, 5}}, 3, 5, {1, 0, false, true}},
      {{{10000, 692}, {k3, 0}}, 4, 0, {2, 1, false, true}}}},
    {"weapon four-star number 24 wins", 1, {},
     {{{{10000, 100}, {100, 24}, {k4, 0}}, 2, 0, {1, 0}}}},
    {"weapon number 23 loses; the guarantee takes a featured pick", 1, {},
     {{{{10000, 0}, {100, 23}, {k5b, 4}}, 1, 4, {0, 1, true}},
      {{{10000, 0}, {k5, 1}}, 0, 1, {0, 2, false}}}},
    {"weapon counter 76 is certain", 1, {76, 0},
     {{{{10000, 9999}, {100, 99}, {k5, 0}}, 0, 0, {0, 1}}}},
    {"weapon counter 75: roll 9871 misses the five-star", 1, {75, 0},
     {{{{10000, 9871}, {100, 50}, {k4, 1}}, 2, 1, {76, 0}}}},
    {"weapon four-star counter 8: roll 9999 is a four-star", 1, {0, 8},
     {{{{10000, 9999}, {100, 50}, {k4, 1}}, 2, 1, {1, 0}}}},
    {"weapon five-star at four-star counter 8 keeps it at 8", 1, {0, 8},
     {{{{10000, 0}, {100, 99}, {k5, 1}}, 0, 1, {0, 8}}}},

    // Weapon event banner with a chosen target (entry 0).
    {"path: other weapon, then a loss, then the guarantee gives the target", 3, {0, 0, false, false, true, 0, 0},
     {{{{10000, 0}, {100, 50}, {k5, 1}}, 0, 1, {0, 1, false, false, true, 0, 1}},
      {{{10000, 0}, {100, 10}, {k5b, 2}}, 1, 2, {0, 2, true, false, true, 0, 2}},
      {{{10000, 0}, {k5, 1}}, 0, 0, {0, 3, false, false, true, 0, 0}}}},
    {"path full: a losing number still gives the target", 3, {0, 0, false, false, true, 0, 2},
     {{{{10000, 0}, {100, 0}, {k5b, 3}}, 0, 0, {0, 1, false, false, true, 0, 0}}}},
    {"path full: a winning number gives the target whatever the pick", 3, {0, 0, false, false, true, 0, 2},
     {{{{10000, 0}, {100, 99}, {k5, 1}}, 0, 0, {0, 1, false, false, true, 0, 0}}}},
    {"path: the pick hitting the target resets the points", 3, {0, 0, false, false, true, 1, 1},
     {{{{10000, 0}, {100, 30}, {k5, 1}}, 0, 1, {0, 1, false, false, true, 1, 0}}}},
    {"path: a loss with one point sets the flag and gives the second point", 3, {0, 0, false, false, true, 0, 1},
     {{{{10000, 0}, {100, 23}, {k5b, 0}}, 1, 0, {0, 1, true, false, true, 0, 2}}}},
};

class DetectorCase : public testing::TestWithParam<Case> {};

TEST_P(DetectorCase, DrawsAsScripted) {
    const Case& c = GetParam();
    Engine e(c.kind);
    e.set(c.start);
    for (size_t d = 0; d < c.draws.size(); ++d) {
        const Draw& draw = c.draws[d];
        SCOPED_TRACE("draw " + std::to_string(d));
        // The random source logs calls for the engine's whole life, so each draw is compared from
        // this offset on.
        const size_t calls_before = e.random().calls().size();
        std::vector<int> script;
        for (const Call& call : draw.calls) script.push_back(call.value);
        e.random().push(script);
        // A refused kind would leave the results of the draw before in place, so the test stops
        // here instead of comparing them.
        ASSERT_TRUE(run_detector(*e.dl, c.kind));
        EXPECT_EQ(e.random().remaining(), 0u) << "the draw took fewer values than scripted";
        // The number of calls is itself a rule: a guaranteed five-star takes no coin, and the
        // chosen one of a double banner takes no pick, which leaves the third draw of that case
        // with a single call. The assertion also keeps the indexing below in bounds.
        ASSERT_EQ(e.random().calls().size() - calls_before, draw.calls.size());
        for (size_t i = 0; i < draw.calls.size(); ++i) {
            const auto& made = e.random().calls()[calls_before + i];
            EXPECT_EQ(made.min, 0) << "call " << i;
            EXPECT_EQ(made.max, draw.calls[i].max) << "call " << i;
        }
        EXPECT_EQ(e.dl->drop, draw.code);
        // Calling back() on an empty vector is undefined, hence an assertion and not an
        // expectation.
        ASSERT_FALSE(e.dl->droplist(draw.code).empty());
        // With a chosen target the index can differ from the pick: the third draw of the first
        // path case picks 1 and must record 0.
        EXPECT_EQ(e.dl->droplist(draw.code).back(), draw.index);
        // Each draw adds one entry across the five lists together.
        EXPECT_EQ(e.entries(), d + 1);
        EXPECT_EQ(e.dl->fivestargrnt[kBanner], draw.after.five);
        // The four-star counter returns to 0 on a four-star and otherwise rises by one, except
        // that a five-star leaves it at its cap: 9 on the character banner, 8 on the weapon
        // banner.
        EXPECT_EQ(e.dl->fourstargrnt[kBanner], draw.after.four);
        EXPECT_EQ(e.dl->fivestarff[kBanner], draw.after.ff5);
        EXPECT_EQ(e.dl->fourstarff[kBanner], draw.after.ff4);
        // Two points make the path full. The first path case runs through 1 and 2, then falls to 0
        // when the target is given.
        EXPECT_EQ(e.dl->toway[kBanner], draw.after.points);
        // These two are compared with the start state, not with draw.after, because a draw must
        // not change the player's choice.
        EXPECT_EQ(e.dl->selectway[kBanner], c.start.select);
        EXPECT_EQ(e.dl->weaponway[kBanner], c.start.way);
    }
}

// GoogleTest accepts only letters, digits and underscores in these names, so the rest becomes '_'.
// Case names must still differ after that.
INSTANTIATE_TEST_SUITE_P(Detectors, DetectorCase, testing::ValuesIn(k_cases), [](const auto& info) {
    std::string name;
    // The cast matters because std::isalnum is undefined for negative char values.
    for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

TEST(Detectors, TenDrawsFillTheListsInDrawOrder) {
    Engine e(0);
    // Three-stars 0..6, a four-star, another three-star, a five-star.
    for (int i = 0; i < 7; ++i) e.random().push({9999, i});
    // Read as three draws: roll 100, coin 4, pick 1 is a featured four-star; roll 9999, pick 8 a
    // three-star; roll 0, coin 4, pick 0 a featured five-star. The four-star in eighth place
    // resets its counter before the guarantee at 9 could turn a 9999 into a four-star.
    e.random().push({100, 4, 1, 9999, 8, 0, 4, 0});
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(run_detector(*e.dl, 0));
    EXPECT_EQ(e.dl->idthreestar, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 8}));
    EXPECT_EQ(e.dl->idfourstar, (std::vector<int32_t>{1}));
    EXPECT_EQ(e.dl->idfivestar, (std::vector<int32_t>{0}));
    EXPECT_TRUE(e.dl->idfourstar2.empty());
    EXPECT_TRUE(e.dl->idfivestar2.empty());
    e.dl->clear_drop_lists();
    EXPECT_EQ(e.entries(), 0u);
}

// A rate of 100 gives a threshold of 10000, above the highest roll of 9999. The four-star counter
// of 9 makes a four-star certain as well, so the five-star has to be tested first.
TEST(Detectors, AllFiveStarTablesMakeEveryDrawAFiveStar) {
    Engine e(0);
    e.rates->droprates.fill(100.0f);
    for (int counter : {0, 40, 89}) {
        // Setting the state anew also clears the guarantee flag, so each round takes its coin and
        // uses up all three scripted values.
        e.set({counter, 9});
        e.random().push({9999, 0, 0});
        run_detector(*e.dl, 0);
        EXPECT_EQ(e.dl->drop, 0) << "counter " << counter;
    }
}

TEST(Detectors, ABannerWithoutPoolsIsRefusedBeforeAnyDraw) {
    Engine e(0);
    // One below the first index, the first index past the end, and one far past it.
    for (int bad : {-1, kBanner + 1, 1500}) {
        e.selection().idbanner = bad;
        EXPECT_THROW(run_detector(*e.dl, 0), std::out_of_range) << bad;
    }
    // Checked once after all three attempts: none of them may have reached the random source.
    EXPECT_TRUE(e.random().calls().empty());
}

// The same script resolves differently on each kind, so the dispatch shows.
TEST(Detectors, DispatchRunsTheDetectorOfTheKind) {
    struct Row {
        int kind;
        std::vector<int> script;
        bool ran;
        int code;
    };
    // Roll 100 is a four-star on both sets of tables, between 60 and 578 or between 70 and 691, so
    // the second value decides the code.
    const std::vector<Row> rows = {
        {0, {100, 5, 0}, true, 3},   // character: coin 5 loses the four-star
        {2, {100, 5, 0}, true, 2},   // standard: coin 5 is the first four-star pool
        {1, {100, 23, 0}, true, 3},  // weapon: number 23 loses
        {3, {100, 24, 0}, true, 2},
        {4, {}, false, -1},
        {-1, {}, false, -1},
    };
    for (const Row& row : rows) {
        Engine e(row.kind);
        // The value -1 is no drop code. It must survive an unknown kind, which shows that nothing
        // was written.
        e.dl->drop = -1;
        e.random().push(row.script);
        EXPECT_EQ(run_detector(*e.dl, row.kind), row.ran) << "kind " << row.kind;
        EXPECT_EQ(e.dl->drop, row.code) << "kind " << row.kind;
        // For the known kinds this shows that roll, second number and pick were all taken.
        EXPECT_EQ(e.random().remaining(), 0u) << "kind " << row.kind;
    }
}

TEST(Detectors, TypedroplogicFollowsTheHubsBannerKind) {
    TestServices services;
    Scene scene(services.services());
    SceneObject& items = scene.create("items");
    SceneObject& host = scene.create("engine");
    host.add_component<pullsrates>();
    auto& dl = host.add_component<droplogic>();
    auto& hub = scene.create("hub").add_component<menuandui>();
    auto& w = scene.create("wish").add_component<wish>();
    RarityGradation pools;
    // One object per pool is enough here, since the script's last value picks index 0.
    for (auto* pool : {&pools.threestar, &pools.fourstar, &pools.fourstar2, &pools.fivestar, &pools.fivestar2})
        pool->push_back(&items.add_child("item"));
    w.AllBanners = {pools};
    // The link runs both ways: wish starts the draw through dl, and dl reads the banner through
    // wsh.
    w.dl = &dl;
    dl.wsh = &w;
    scene.start();
    ASSERT_EQ(menuandui::instance, &hub);
    hub.typeban = 1;
    services.random.push({100, 23, 0});  // a weapon number: the coin of 0 to 9 would refuse 23
    w.typedroplogic();
    EXPECT_EQ(dl.drop, 3);
    // No detector belongs to kind 9. Nothing is scripted for this call, and the list must still
    // hold the single entry of the first draw.
    hub.typeban = 9;
    w.typedroplogic();
    EXPECT_EQ(services.random.remaining(), 0u);
    EXPECT_EQ(dl.idfourstar2.size(), 1u);
}

}  // namespace
}  // namespace gw
