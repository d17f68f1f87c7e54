// A save written by someone else: every kind of counter, flag, index and
// copy count at a value the game's rules never produce (and counters at
// the 32-bit top). The game starts on it, says what it corrected, shows the
// corrected pity, and a one-wish and a ten-wish on the banner concerned go
// through (under the sanitizer build, without a report); the save written
// afterwards keeps to the rules.
#include <nlohmann/json.hpp>

#include "binary_test.hpp"
#include "catalogue/content_loader.hpp"
#include "persistence/record_limits.hpp"
#include "persistence/save.hpp"
#include "persistence/save_codec.hpp"
#include "persistence/save_key.hpp"
#include "platform/atomic_file.hpp"
#include "platform/scene.hpp"

namespace gw::test {
namespace {

using nlohmann::json;

// One case lays out-of-range values into an otherwise ordinary save, and the test body carries it
// through the whole path: the record is encoded to disk, the game runs a script over it, and the
// save left behind is decoded and measured against the limits of the shipped content. The lines in
// before run ahead of the wishes, since wishing changes the pull count and pity they look at.
struct OutsideSave {
    const char* name;
    // Used three times: to click the banner, to read its pull count afterwards, and as the index
    // the case's own at_banner values must share.
    int banner;
    json record;              // laid over a record holding 11 wishes of each kind
    std::string before;       // script lines after the banner is chosen: what it shows
    std::string after = "";   // script lines after both wishes
    json prefs = json::object();
    // Makes GoogleTest name the case in a failure instead of printing the struct's bytes.
    friend void PrintTo(const OutsideSave& c, std::ostream* os) { *os << c.name; }
};

// Copies head first, then pads with fill up to n entries: entries(1000, {-4, 2147483647}, 3) is
// -4, 2147483647 and 998 threes. A head longer than n is kept whole.
json entries(size_t n, json head, int fill) {
    json a = json::array();
    for (const auto& v : head) a.push_back(v);
    while (a.size() < n) a.push_back(fill);
    return a;
}

// The panel text that follows has four values: pulls, wishes left to the five-star, wishes left to
// the four-star, and the odds. A five-star pity of 89 on banner 1 shows 90 - 89 = 1; 76 on banner
// 5 shows 80 - 76 = 4.
const std::string k_info = "expect-text hub/UI/InfoPanel/info ";

// In these strings \n ends a script line, while \\n stays as two characters inside the quoted text
// the script expects. The lowest 32-bit value is written as -2147483647 - 1 because 2147483648
// does not fit an int. The molwish case plays on banner 0, which spends wish kind 1, so the full
// count goes from 2147483647 to 2147483636 after eleven wishes.
const OutsideSave k_cases[] = {
    {"pulls_at_the_top_stay_there", 1, {{"countpulls", at_banner(1, 2147483647)}}, k_info + "\"2147483647\\n90\\n10\\n50/50\""},
    {"pulls_below_zero", 1, {{"countpulls", at_banner(1, -7)}},
     "expect-log Save record: \"countpulls\" of banner 1 was -7, now 0\n" + k_info + "\"0\\n90\\n10\\n50/50\""},
    {"five_star_pity_past_the_table", 1, {{"fivestargrnt", at_banner(1, 500)}},
     "expect-log Save record: \"fivestargrnt\" of banner 1 was 500, now 89\n" + k_info + "\"0\\n1\\n10\\n50/50\""},
    {"five_star_pity_at_the_bottom", 2, {{"fivestargrnt", at_banner(2, -2147483647 - 1)}},
     "expect-log \"fivestargrnt\" of banner 2 was -2147483648, now 0\n" + k_info + "\"0\\n90\\n10\\n50/50\""},
    {"weapon_five_star_pity_past_certain", 5, {{"fivestargrnt", at_banner(5, 85)}},
     "expect-log \"fivestargrnt\" of banner 5 was 85, now 76 (allowed: 0 to 76 on a banner of kind 1)\n" + k_info +
         "\"0\\n4\\n9\\n75/25\""},
    {"four_star_pity_past_the_cap", 6, {{"fourstargrnt", at_banner(6, 40)}},
     "expect-log \"fourstargrnt\" of banner 6 was 40, now 8\n" + k_info + "\"0\\n80\\n1\\n75/25\""},
    {"standard_four_star_pity_below_zero", 0, {{"fourstargrnt", at_banner(0, -1)}},
     "expect-log \"fourstargrnt\" of banner 0 was -1, now 0\n" + k_info + "\"0\\n90\\n10\\n-\""},
    {"path_points_past_full", 6, {{"selectway", at_banner(6, true)}, {"weaponway", at_banner(6, 1)}, {"toway", at_banner(6, 9)}},
     "expect-log \"toway\" of banner 6 was 9, now 2\nexpect-text hub/UI/weapway/Points 2/2"},
    {"path_target_past_the_candidates", 7, {{"selectway", at_banner(7, true)}, {"weaponway", at_banner(7, 5)}},
     "expect-log \"weaponway\" of banner 7 was 5, now 1\nexpect-text hub/UI/weapway/Points 0/2"},
    {"path_points_without_a_target", 6, {{"toway", at_banner(6, 1)}},
     "expect-log \"toway\" of banner 6 was 1, now 0 (allowed: only 0 while no target is chosen)"},
    {"path_points_on_a_banner_without_a_path", 5, {{"toway", at_banner(5, 2)}}, "expect-log \"toway\" of banner 5 was 2, now 0"},
    {"target_on_a_banner_without_a_choice", 1, {{"selectway", at_banner(1, true)}, {"weaponway", at_banner(1, 3)}},
     "expect-log \"selectway\" of banner 1 was true, now false\nexpect-log \"weaponway\" of banner 1 was 3, now 0"},
    {"double_banner_target_below_zero", 3, {{"weaponway", at_banner(3, -9)}},
     "expect-log \"weaponway\" of banner 3 was -9, now 0"},
    {"guarantees_on_the_standard_banner", 0, {{"fivestarff", at_banner(0, true)}, {"fourstarff", at_banner(0, true)}},
     "expect-log \"fivestarff\" of banner 0 was true, now false\nexpect-log \"fourstarff\" of banner 0 was true, now false\n" +
         k_info + "\"0\\n90\\n10\\n-\""},
    {"history_count_past_the_pity", 2, {{"fivestarcount", at_banner(2, 100000)}, {"fivestargrnt", at_banner(2, 40)}},
     "expect-log \"fivestarcount\" of banner 2 was 100000, now 40\n" + k_info + "\"0\\n50\\n10\\n50/50\""},
    {"wish_counts_too_many_and_at_both_ends", 0, {{"molwish", entries(1000, {-4, 2147483647}, 3)}},
     "expect-log \"molwish\" was 1000 entries, now 2 entries\nexpect-log \"molwish\" of wish kind 0 was -4, now 0\n"
     "expect-text hub/UI/mol/Count 2147483647",
     "expect-text hub/UI/mol/Count 2147483636\n"},
    {"copy_counts_too_many_and_at_both_ends", 1, {{"summ", entries(100000, {-3, 2147483647}, 1)}},
     "expect-log \"summ\" was 100000 entries, now 55 entries\nexpect-log \"summ\" of item 0 was -3, now 0"},
    {"wallet_statistics_and_day_out_of_range", 1,
     {{"gleamstones", -500}, {"countminigames", -1}, {"bonusgleam", 9999}, {"n_year", 2026}, {"n_month", 13}, {"n_day", 40}},
     "expect-log \"gleamstones\" was -500, now 0\nexpect-log \"countminigames\" was -1, now 0\n"
     "expect-log \"bonusgleam\" was 9999, now 150\nexpect-log \"n_month\" was 13, now 12\n"
     "expect-log \"n_day\" was 40, now 31\nexpect-text hub/UI/gleam/Balance 0"},
    {"close_count_at_the_top", 1, json::object(), "", "", {{"countwishes", 2147483647}}},
};

class OutsideSaveTest : public BinaryTest, public testing::WithParamInterface<OutsideSave> {
protected:
    fs::path save() const { return dir / "data" / "gleamwish" / "saves.morrowkin"; }
    // Encodes the JSON directly and not through Save, so the case's values reach the file as
    // given. It returns void because ASSERT_TRUE requires that of the function it stands in.
    void write_save(const json& record) {
        static const AES cipher(build_save_key(), build_save_iv());
        ASSERT_TRUE(write_file_atomically(save(), SaveCodec(cipher).encode(record.dump())));
    }
};

TEST_P(OutsideSaveTest, LoadsWithinTheRulesAndWishesGoThrough) {
    const OutsideSave& c = GetParam();
    // Eleven wishes are exactly what the script spends, one and then ten, so no case has to buy
    // any, not even the one whose Gleamstones are corrected to 0.
    json record = {{"molwish", {11, 11}}, {"gleamstones", 8000}};
    // update replaces whole top-level keys: a case with its own molwish loses both elevens, and
    // keys named by neither side stay absent from the save.
    record.update(c.record);
    write_save(record);
    // Only a case with preferences writes this file, and it must be there before the game starts.
    if (!c.prefs.empty()) {
        ASSERT_TRUE(write_file_atomically(dir / "config" / "gleamwish" / "prefs.json", c.prefs.dump()));
    }
    const std::string banner = "hub/UI/viewportbanners/List/Banner" + std::to_string(c.banner);
    // The banner is clicked before the case's checks because the panel shows the chosen banner.
    // The case's lines have no newline at their end, so one is added here; an empty before just
    // leaves a blank line.
    const fs::path script = write_script(
        "wait 4\nclick hub/disclaimer/Panel/closediscl\nwait 0.5\nclick " + banner + "\nwait 0.3\n" + c.before +
        "\n"
        // One wish, skipped to its card, tapped away.
        "click hub/UI/OneWish\nwait 2.6\nclick wish/skip\nwait 1.2\nclick wish/globalobj\nwait 0.3\n"
        "expect-log The game has been saved\n"
        // Ten wishes, skipped to the results panel, closed.
        "click hub/UI/TenWish\nwait 2.6\nclick wish/skip\nwait 0.7\nclick wish/finalpanel/Close\nwait 0.4\n" +
        c.after + "\nquit\n");
    // The fixed seed keeps the draws the same from one run to the next.
    const Outcome r = run(script, "LANG=en_US.UTF-8", "--seed 17");
    ASSERT_EQ(r.code, 0) << r.output;

    const Outcome decoded = command("save decode");
    ASSERT_EQ(decoded.code, 0) << decoded.output;
    const json after = json::parse(decoded.output);
    std::vector<std::string> wrong;
    // Anything the reader objects to is collected in wrong, so an empty list means the game wrote
    // a record that reads back without complaint. That alone does not show the values obey the
    // banners' rules, which is why the limits are checked as well.
    const Save saved = Save::read(after, Save{}, wrong);
    EXPECT_TRUE(wrong.empty());
    // The content is loaded here a second time, apart from the game's process, because the limits
    // depend on it: the pity bounds and path targets differ from banner to banner.
    Scene scene{Services{}};
    LoadedContent content;
    std::string error;
    ASSERT_TRUE(load_content(scene, GLEAMWISH_SOURCE_DIR "/content", content, error)) << error;
    const auto problem = RecordLimits::from_content(content).check(saved);
    EXPECT_FALSE(problem) << *problem;
    // Both wishes were made: eleven draws more on the banner, or the top kept.
    const json& stored = record.contains("countpulls") ? record["countpulls"][c.banner] : json(0);
    // A negative start counts as 0, and the sum is made in 64 bits before it is capped, so it
    // cannot overflow: -7 ends at 11, a missing count at 11, and 2147483647 stays where it is.
    EXPECT_EQ(after["countpulls"][c.banner], std::min<int64_t>(std::max<int64_t>(stored.get<int64_t>(), 0) + 11, 2147483647));
    // The two closes are the tap on the single wish's card and the Close of the results panel.
    if (c.prefs.contains("countwishes")) {
        const json prefs = json::parse(read_whole_file(dir / "config" / "gleamwish" / "prefs.json").value_or("{}"));
        EXPECT_EQ(prefs["countwishes"], 2147483647);  // two closes more, at the top
    }
}

// The case names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, OutsideSaveTest, testing::ValuesIn(k_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gw::test
