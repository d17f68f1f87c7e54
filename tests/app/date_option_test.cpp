// The --date option: a real date, with or without a time, given to a
// scripted run only; anything else stops the game before it starts with
// one line and exit code 2. A run given a date saves that date as its
// mission day.
#include "app/command_line.hpp"
#include "binary_test.hpp"

namespace gw::test {
namespace {

TEST(DateOption, ReadsRealDatesAndTimesOnly) {
    const auto leap = parse_date("2024-02-29T23:59:58");
    ASSERT_TRUE(leap);
    EXPECT_EQ(leap->year, 2024);
    EXPECT_EQ(leap->month, 2);
    EXPECT_EQ(leap->day, 29);
    EXPECT_EQ(leap->hour, 23);
    EXPECT_EQ(leap->minute, 59);
    EXPECT_EQ(leap->second, 58);
    EXPECT_EQ(leap->day_of_year, 59);
    EXPECT_EQ(parse_date("2026-12-31")->day_of_year, 364);
    for (const char* bad : {"2026-13-01", "2026-12-00", "2026-02-29", "0000-01-01", "2026-1-01", "2026-01-01T24:00:00",
                            "2026-01-01 10:00:00", "2026-01-01T10:00", "tomorrow", ""})
        EXPECT_FALSE(parse_date(bad)) << bad;
}

using DateRunTest = BinaryTest;

TEST_F(DateRunTest, GoesWithAScriptAndSetsTheMissionDay) {
    const fs::path script = write_script("wait 1\nquit\n");
    for (const std::string& bad : {"--date 2026-02-30 --script '" + script.string() + "'", std::string("--date 2026-01-05")}) {
        const Outcome r = command("--headless " + bad);
        EXPECT_EQ(r.code, 2) << bad << ": " << r.output;
        EXPECT_NE(r.output.find("--date"), std::string::npos) << r.output;
    }
    const Outcome ok = run(script, "LANG=en_US.UTF-8", "--date 2031-07-04T12:30:00");
    ASSERT_EQ(ok.code, 0) << ok.output;
    const Outcome decoded = command("save decode");
    ASSERT_EQ(decoded.code, 0) << decoded.output;
    const nlohmann::json record = nlohmann::json::parse(decoded.output);
    EXPECT_EQ(record.at("n_year"), 2031);
    EXPECT_EQ(record.at("n_month"), 7);
    EXPECT_EQ(record.at("n_day"), 4);
}

}  // namespace
}  // namespace gw::test
