// The sim command line: usage errors, refused content, the JSON fields,
// repeatable seeded runs, and simulate agreeing with odds over millions of
// draws through the game's own detectors.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "catalogue/content_loader.hpp"
#include "platform/scene.hpp"
#include "sim/odds.hpp"
#include "sim/sim_command.hpp"
#include "sim/simulation.hpp"

namespace gw {
namespace {

// Drives the sim command in-process: sim() runs run_sim() with string streams for its output and
// hands back the exit code with both texts. Most tests then check that code, the error line, or
// the report read back as JSON. expect_distribution() checks the shape of one distribution in a
// report, whatever its numbers. The last test skips the command line and compares simulate() with
// compute_odds() through expect_agreement(), on banners loaded from the same content folder.
const std::string k_content = std::string(GLEAMWISH_SOURCE_DIR) + "/content";

struct SimRun {
    int code;
    std::string out, err;
};

// Every call has its own streams, so the text of one run cannot leak into the checks of the next.
SimRun sim(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int code = run_sim(args, out, err);
    return {code, out.str(), err.str()};
}

TEST(SimCommand, BadArgumentsGetOneUsageLineAndCode2) {
    // Pity 90 and 77 are one past the highest counters of kinds 0 and 1. Path 0 on kind 1 is
    // refused although 0 asks for nothing: giving the option at all is the error. The simulate
    // rows carry valid content, so the code 2 comes from their arguments and not from loading.
    const std::vector<std::vector<std::string>> rows = {
        {},
        {"roll"},
        {"odds"},
        {"odds", "--kind"},
        {"odds", "--kind", "5"},
        {"odds", "--kind", "0", "--pity", "90"},
        {"odds", "--kind", "1", "--pity", "77"},
        {"odds", "--kind", "2", "--guaranteed"},
        {"odds", "--kind", "1", "--path", "0"},
        {"odds", "--kind", "3", "--path", "3"},
        {"odds", "--kind", "0", "--wishes", "-3"},
        {"odds", "--kind", "0", "--kind", "1"},
        {"odds", "--kind", "0", "--bogus"},
        {"simulate", "--banner", "0", "--content", k_content},
        {"simulate", "--banner", "x", "--wishes", "10", "--content", k_content},
        {"simulate", "--banner", "0", "--wishes", "0", "--content", k_content},
        {"simulate", "--banner", "0", "--wishes", "10", "--threads", "0", "--content", k_content},
        {"simulate", "--banner", "99", "--wishes", "10", "--content", k_content},
    };
    for (const auto& args : rows) {
        const SimRun r = sim(args);
        std::string joined;
        for (const auto& a : args) joined += a + " ";
        EXPECT_EQ(r.code, 2) << joined;
        // rfind() from position 0 can match at the start alone, so this is a prefix test.
        EXPECT_EQ(r.err.rfind("gleamwish sim: ", 0), 0u) << joined << r.err;
        EXPECT_NE(r.err.find("usage: "), std::string::npos) << joined << r.err;
        // A single newline means the problem and the usage text share one line.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << joined << r.err;
        EXPECT_TRUE(r.out.empty()) << joined;
    }
}

TEST(SimCommand, RefusedContentExitsWith1) {
    const std::string broken = std::string(GLEAMWISH_SOURCE_DIR) + "/tests/fixtures/content/invalid_json_catalogue";
    // The arguments are valid here, so a content failure is told apart from a usage error: code 1
    // instead of 2.
    const SimRun r = sim({"simulate", "--banner", "0", "--wishes", "10", "--content", broken});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("catalogue.json: invalid JSON"), std::string::npos) << r.err;
}

// The mean goes by "expected" in an odds report and by "mean" in a simulate report, hence the key
// argument. A failed ASSERT leaves this helper but not the test that called it.
void expect_distribution(const nlohmann::json& j, const char* mean_key) {
    ASSERT_TRUE(j.is_object());
    EXPECT_TRUE(j.at(mean_key).is_number());
    ASSERT_TRUE(j.at("pmf").is_array());
    EXPECT_FALSE(j.at("pmf").empty());
    for (const char* level : {"50", "90", "99"}) EXPECT_TRUE(j.at("percentiles").at(level).is_number_integer());
}

TEST(SimCommand, OddsJsonHasTheDocumentedFields) {
    for (int kind = 0; kind < 4; ++kind) {
        const SimRun r = sim({"odds", "--kind", std::to_string(kind), "--pity", "20", "--wishes", "50", "--json"});
        ASSERT_EQ(r.code, 0) << r.err;
        const auto j = nlohmann::json::parse(r.out);
        expect_distribution(j.at("five_star"), "expected");
        expect_distribution(j.at("four_star"), "expected");
        EXPECT_EQ(j.contains("featured"), kind != 2);
        if (kind != 2) expect_distribution(j.at("featured"), "expected");
        EXPECT_GT(j.at("five_star").at("within").get<double>(), 0.0);
    }
}

TEST(SimCommand, SimulateJsonHasTheDocumentedFieldsAndRepeats) {
    const std::vector<std::string> args = {"simulate", "--banner", "1",   "--wishes", "20000", "--seed",
                                           "7",        "--threads", "3", "--json",   "--content", k_content};
    const SimRun a = sim(args), b = sim(args);
    ASSERT_EQ(a.code, 0) << a.err;
    // The texts are compared whole, so the report must hold nothing that varies between runs, such
    // as a time taken.
    EXPECT_EQ(a.out, b.out);
    const auto j = nlohmann::json::parse(a.out);
    EXPECT_EQ(j.at("draws"), 20000);
    ASSERT_EQ(j.at("by_code").size(), 5u);
    // Each draw is counted under exactly one code, so the five counts add up to the number of
    // wishes.
    uint64_t sum = 0;
    for (const auto& n : j.at("by_code")) sum += n.get<uint64_t>();
    EXPECT_EQ(sum, 20000u);
    expect_distribution(j.at("five_star"), "mean");
    expect_distribution(j.at("featured"), "mean");
    // The 90th wish at the latest is a five-star on this banner, which leaves at most 89 in a row
    // without one.
    EXPECT_LE(j.at("longest_dry_run").get<int>(), 89);

    std::vector<std::string> other = args;
    // Index 6 is the value after --seed; inserting an argument before it moves it.
    other[6] = "8";
    EXPECT_NE(sim(other).out, a.out);
}

// The wishes are drawn in chunks of their own streams, shared out among the
// threads: the thread count does not change the result.
TEST(SimCommand, SimulateGivesTheSameCountsForAnyThreadCount) {
    auto run = [](const char* threads) {
        const SimRun r = sim({"simulate", "--banner", "6", "--wishes", "700000", "--seed", "3", "--threads", threads,
                              "--json", "--content", k_content});
        // EXPECT and not ASSERT: the lambda returns a value, and ASSERT needs a function returning
        // void.
        EXPECT_EQ(r.code, 0) << r.err;
        auto j = nlohmann::json::parse(r.out);
        EXPECT_EQ(j.at("threads"), std::stoi(threads));
        // This field echoes the setting and differs by design; with it gone the rest can be
        // compared as a whole.
        j.erase("threads");
        return j;
    };
    const auto one = run("1");
    EXPECT_EQ(run("3"), one);
    EXPECT_EQ(run("16"), one);

    const SimRun standard = sim({"simulate", "--banner", "0", "--wishes", "1000", "--json", "--content", k_content});
    ASSERT_EQ(standard.code, 0) << standard.err;
    EXPECT_FALSE(nlohmann::json::parse(standard.out).contains("featured"));
}

TEST(SimCommand, TextReportsNameTheirFigures) {
    const SimRun odds = sim({"odds", "--kind", "3", "--path", "1"});
    ASSERT_EQ(odds.code, 0) << odds.err;
    EXPECT_NE(odds.out.find("next chosen weapon"), std::string::npos) << odds.out;
    const SimRun s = sim({"simulate", "--banner", "6", "--wishes", "5000", "--content", k_content});
    ASSERT_EQ(s.code, 0) << s.err;
    EXPECT_NE(s.out.find("longest dry run"), std::string::npos) << s.out;
}

// Fixed-seed agreement of the sampled and the exact distributions.
void expect_agreement(const Distribution& seen, const Distribution& exact, const std::string& what) {
    // Second moment, with pmf[i] the chance of wish i + 1. For a pmf of {0.5, 0.5} the mean is
    // 1.5, the second moment 0.5 + 2 = 2.5, and the deviation sqrt(2.5 - 2.25) = 0.5.
    double second = 0;
    for (size_t i = 0; i < exact.pmf.size(); ++i) second += double((i + 1) * (i + 1)) * exact.pmf[i];
    const double sd = std::sqrt(second - exact.mean * exact.mean);
    // Also keeps the divisions by the sample count below away from zero.
    ASSERT_GT(seen.samples, 1000u) << what;
    EXPECT_NEAR(seen.mean, exact.mean, 5 * sd / std::sqrt(double(seen.samples))) << what;
    // Bin by bin, where a bin expects enough targets to judge.
    for (size_t i = 0; i < std::max(seen.pmf.size(), exact.pmf.size()); ++i) {
        // The two pmfs may differ in length; a bin past the end of either counts as 0.
        const double p = i < exact.pmf.size() ? exact.pmf[i] : 0.0;
        const double q = i < seen.pmf.size() ? seen.pmf[i] : 0.0;
        const double n = double(seen.samples);
        // With 10000 samples a bin of chance 0.004 expects 40 and is skipped. One of 0.01 expects
        // 100 and may be off by 5 * sqrt(0.0099 / 10000), about 0.005.
        if (p * n < 50) continue;
        EXPECT_NEAR(q, p, 5 * std::sqrt(p * (1 - p) / n)) << what << " wish " << i + 1;
    }
}

TEST(SimAgreement, SimulateMatchesOddsOverMillionsOfDraws) {
    Scene scene{Services{}};
    LoadedContent content;
    std::string error;
    ASSERT_TRUE(load_content(scene, k_content, content, error)) << error;
    // A character banner, a double banner, the weapon banner, the standard
    // banner and a path banner.
    for (int32_t banner : {1, 3, 5, 0, 6}) {
        const ContentBanner* b = content.banner(banner);
        ASSERT_NE(b, nullptr);
        SimulateOptions o;
        o.banner = banner;
        o.kind = b->kind;
        // The double banner and the path banner are the ones simulated with a chosen target.
        o.has_target = b->kind == 3 || banner == 3;
        o.wishes = 2'000'000;
        // The seed is fixed, so a pass or a failure repeats instead of depending on luck.
        o.seed = 20240611;
        o.threads = 4;
        const SimulateResult seen = simulate(content.AllBanners[size_t(banner)], o);
        OddsQuery q;
        q.kind = b->kind;
        const OddsResult exact = compute_odds(q);
        const std::string what = "banner " + std::to_string(banner);
        expect_agreement(seen.five_star, exact.five_star, what + " five-star");
        ASSERT_EQ(seen.featured.has_value(), exact.featured.has_value()) << what;
        if (exact.featured) expect_agreement(*seen.featured, *exact.featured, what + " featured");
    }
}

}  // namespace
}  // namespace gw
