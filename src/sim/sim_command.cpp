// Argument parsing and the text and JSON reports of both sim commands.
// Every bad argument becomes one usage line and exit code 2.
#include "sim/sim_command.hpp"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iomanip>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "catalogue/content_loader.hpp"
#include "engine/banner_kind.hpp"
#include "engine/banner_selection.hpp"
#include "platform/files.hpp"
#include "platform/scene.hpp"
#include "sim/odds.hpp"
#include "sim/simulation.hpp"

namespace gw {

namespace {

// Turns the words after "sim" into a sampling run or an exact calculation and writes the result as
// text or JSON. run_sim picks the handler; each handler reads its arguments through Options into a
// plain struct, calls the simulator or the odds code, and only then prints. Argument errors travel
// as UsageError to the one catch in run_sim, so they must be thrown before any output is written.
// Refused content takes another route: a message on err and return code 1.
constexpr const char* k_simulate_usage =
    "gleamwish sim simulate --banner N --wishes COUNT [--seed S] [--threads T] [--json] [--content DIR]";
constexpr const char* k_odds_usage =
    "gleamwish sim odds --kind K [--pity P] [--four-pity Q] [--guaranteed] [--path POINTS] [--wishes N] [--obtained K] [--json]";
// The help text spells this limit out as 10^12, so the two have to change together.
constexpr uint64_t k_max_sim_wishes = 1'000'000'000'000ull;
// A high value is harmless: simulate never starts more threads than it has chunks to draw.
constexpr int k_max_threads = 1024;
constexpr int k_max_odds_wishes = 1'000'000;
// The five-star count of a run is worked out wish by wish.
constexpr int k_max_count_wishes = 100'000;

// A type of its own, so that run_sim turns only argument problems into exit code 2; other
// exceptions pass through to its caller.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Options after the subcommand: flags, and options that take one value.
class Options {
public:
    // Reads left to right and keeps each option under its full name, dashes included. For example
    // {"odds", "--kind", "3", "--json"} stores "--kind" as "3" and "--json" as an empty string.
    Options(const std::vector<std::string>& args, const std::set<std::string>& valued,
            const std::set<std::string>& flags) {
        // Starts at 1 because args[0] is the subcommand.
        for (size_t i = 1; i < args.size(); ++i) {
            const std::string& a = args[i];
            if (flags.count(a)) {
                // Repeating a flag changes nothing, so unlike a valued option it is not refused.
                m_values[a] = "";
            } else if (valued.count(a)) {
                if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
                if (m_values.count(a)) throw UsageError(a + " given twice");
                // The next word is taken whatever it looks like: in "--seed --json" the seed
                // becomes "--json", which number() then rejects. The increment keeps the loop from
                // reading the value as an option.
                m_values[a] = args[++i];
            } else {
                throw UsageError("unknown argument \"" + a + "\"");
            }
        }
    }
    bool has(const std::string& name) const { return m_values.count(name) != 0; }
    // Parses the stored text as a T within low to high, both included. An absent option gives the
    // fallback, which is not checked against the range, or an error when there is none.
    template <class T>
    T number(const std::string& name, T low, T high, std::optional<T> fallback = std::nullopt) const {
        auto it = m_values.find(name);
        if (it == m_values.end()) {
            if (!fallback) throw UsageError(name + " is required");
            return *fallback;
        }
        const std::string& text = it->second;
        T value{};
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars stops at the first character it cannot use, so the end check is what refuses
        // "12x". Empty text, a leading space or plus sign, and values too large for T come back as
        // an error code; a minus sign does too when T is unsigned.
        if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
            throw UsageError(name + " must be a whole number from " + std::to_string(low) + " to " +
                             std::to_string(high) + ", not \"" + text + "\"");
        return value;
    }
    std::optional<std::string> text(const std::string& name) const {
        auto it = m_values.find(name);
        return it == m_values.end() ? std::nullopt : std::optional<std::string>(it->second);
    }

private:
    std::map<std::string, std::string> m_values;
};

// An explicit --content is returned as given, leaving load_content to report a bad one. Otherwise
// the search starts at the executable's own directory, so the result does not depend on where the
// command is run; the current directory is used only if the link cannot be read.
std::filesystem::path content_dir(const Options& options) {
    if (auto dir = options.text("--content")) return *dir;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return find_content_dir(ec ? std::filesystem::current_path() : exe.parent_path());
}

void print_distribution(std::ostream& out, const char* label, const Distribution& d, const char* mean_word) {
    // std::fixed and the precision stay set on the stream after this returns. Later lines in both
    // reports change only the precision and rely on fixed notation still being on.
    out << label << ": " << mean_word << " " << std::fixed << std::setprecision(3) << d.mean << " wishes; ";
    for (size_t i = 0; i < d.percentiles.size(); ++i)
        out << (i ? ", " : "") << Distribution::percentile_levels[i] << "th " << d.percentiles[i];
    out << "\n";
}

int simulate_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const Options options(args, {"--banner", "--wishes", "--seed", "--threads", "--content"}, {"--json"});
    SimulateOptions o;
    // This only bounds the slot number; whether the content has a banner there is known after
    // loading.
    o.banner = options.number<int32_t>("--banner", 0, banner_slot_count - 1);
    o.wishes = options.number<uint64_t>("--wishes", 1, k_max_sim_wishes);
    o.seed = options.number<uint64_t>("--seed", 0, UINT64_MAX, 1);
    o.threads = options.number<int>("--threads", 1, k_max_threads, 1);

    Scene scene{Services{}};
    LoadedContent content;
    std::string error;
    if (!load_content(scene, content_dir(options), content, error)) {
        err << error << "\n";
        return 1;
    }
    const ContentBanner* banner = content.banner(o.banner);
    // Must come before AllBanners is indexed below: a number within the slot range can still have
    // no banner.
    if (!banner) throw UsageError("--banner " + std::to_string(o.banner) + " is not a banner of the content");
    o.kind = banner->kind;
    const bool is_double =
        std::count(content.doubleBanners.begin(), content.doubleBanners.end(), o.banner) != 0;
    // With a target, only pool entry 0 counts as the featured five-star; without one, every drop
    // of code 0 does.
    o.has_target = is_double || o.kind == 3;
    const SimulateResult r = simulate(content.AllBanners[size_t(o.banner)], o);

    if (options.has("--json")) {
        nlohmann::json j = {{"banner", o.banner},
                            {"kind", o.kind},
                            {"seed", o.seed},
                            {"threads", o.threads},
                            {"draws", r.draws},
                            {"by_code", r.by_code},
                            {"by_rarity", r.by_rarity},
                            {"four_star_rate", r.four_star_rate},
                            {"longest_dry_run", r.longest_dry_run}};
        j["five_star"] = r.five_star.to_json("mean");
        j["five_star"]["count"] = r.five_star.samples;
        // Empty on kinds without a featured five-star, so the key is left out rather than written
        // as zeros.
        if (r.featured) {
            j["featured"] = r.featured->to_json("mean");
            j["featured"]["count"] = r.featured->samples;
        }
        out << j.dump(2) << "\n";
        return 0;
    }
    out << "banner " << o.banner << " (kind " << o.kind << "), " << r.draws << " wishes, seed " << o.seed << ", "
        << o.threads << (o.threads == 1 ? " thread" : " threads") << "\n";
    out << "by drop code:";
    for (size_t i = 0; i < r.by_code.size(); ++i) out << "  " << i << ": " << r.by_code[i];
    out << "\nfive-star " << r.by_rarity[0] << ", four-star " << r.by_rarity[1] << ", three-star " << r.by_rarity[2]
        << "\n";
    print_distribution(out, "wishes per five-star", r.five_star, "mean");
    if (r.featured) print_distribution(out, "wishes per featured five-star", *r.featured, "mean");
    // Fixed notation is still on from print_distribution, so a rate of 0.13 prints as 0.13000.
    out << "four-star rate: " << std::setprecision(5) << r.four_star_rate << "\n";
    out << "longest dry run: " << r.longest_dry_run << " wishes\n";
    return 0;
}

int odds_command(const std::vector<std::string>& args, std::ostream& out) {
    const Options options(args, {"--kind", "--pity", "--four-pity", "--path", "--wishes", "--obtained"},
                          {"--guaranteed", "--json"});
    OddsQuery q;
    // Has to be read first, because the upper bounds of both counters below depend on the kind.
    q.kind = options.number<int>("--kind", 0, banner_kind_count - 1);
    q.pity = options.number<int>("--pity", 0, five_star_cap(q.kind), 0);
    q.four_pity = options.number<int>("--four-pity", 0, four_star_cap(q.kind), 0);
    q.path = options.number<int>("--path", 0, 2, 0);
    q.wishes = options.number<int>("--wishes", 1, k_max_odds_wishes, 10);
    q.guaranteed = options.has("--guaranteed");
    // Tests whether the option was given, not its value, so even "--path 0" is refused on other
    // kinds.
    if (options.has("--path") && q.kind != 3) throw UsageError("--path is for kind 3 only");
    // The ranges above check each value alone; this checks the state as a whole before
    // compute_odds sees it.
    if (const std::string problem = check_query(q); !problem.empty()) throw UsageError(problem);
    // Kept optional because 0 is a valid question: how unlucky it is to get no five-star at all.
    std::optional<int> obtained;
    if (options.has("--obtained")) {
        // Checked after the wider --wishes range, so 500000 wishes are accepted for plain odds but
        // not together with --obtained.
        if (q.wishes > k_max_count_wishes)
            throw UsageError("--obtained needs --wishes of at most " + std::to_string(k_max_count_wishes));
        // Each wish gives at most one five-star, so the count cannot exceed the wishes.
        obtained = options.number<int>("--obtained", 0, q.wishes);
    }
    const OddsResult r = compute_odds(q);
    std::optional<FiveStarCount> count;
    // Only kind, five-star counter and wishes go in; the guarantee and path points do not affect
    // how many five-stars arrive.
    if (obtained) count = compute_five_star_count(q.kind, q.pity, q.wishes);

    if (options.has("--json")) {
        // Adds the chance within the asked number of wishes to the common fields, so each
        // distribution in the JSON has the same shape.
        auto object = [&](const Distribution& d) {
            nlohmann::json j = d.to_json("expected");
            j["within"] = d.within(q.wishes);
            return j;
        };
        nlohmann::json j = {{"kind", q.kind},       {"pity", q.pity},       {"four_pity", q.four_pity},
                            {"guaranteed", q.guaranteed}, {"path", q.path}, {"wishes", q.wishes}};
        j["five_star"] = object(r.five_star);
        if (r.featured) j["featured"] = object(*r.featured);
        j["four_star"] = object(r.four_star);
        if (count)
            j["five_star_count"] = {{"expected", count->expected()},
                                    {"first", count->first},
                                    {"pmf", count->pmf},
                                    {"obtained", *obtained},
                                    {"luck_percentile", count->luck_percentile(*obtained)}};
        out << j.dump(2) << "\n";
        return 0;
    }
    auto line = [&](const char* label, const Distribution& d) {
        print_distribution(out, label, d, "expected");
        // The precision set here does not leak into the next distribution, since
        // print_distribution sets its own again.
        out << "  within " << q.wishes << " wishes: " << std::setprecision(6) << d.within(q.wishes) << "\n";
    };
    out << "kind " << q.kind << ", five-star counter " << q.pity << ", four-star counter " << q.four_pity
        << (q.guaranteed ? ", guaranteed" : "") << (q.kind == 3 ? ", path points " + std::to_string(q.path) : "")
        << "\n";
    line("next five-star", r.five_star);
    if (r.featured) line(q.kind == 3 ? "next chosen weapon" : "next featured five-star", *r.featured);
    line("next four-star", r.four_star);
    if (count)
        out << "five-stars in " << q.wishes << " wishes: expected " << std::setprecision(6) << count->expected()
            << "; luck percentile of " << *obtained << ": " << count->luck_percentile(*obtained)
            << " (the share with fewer, half of those with as many)\n";
    return 0;
}

// The ranges and defaults are typed out here, not taken from the constants and cap functions, so a
// change to those needs an edit here too.
std::string help_text() {
    return std::string("usage: ") + k_simulate_usage + "\n       " + k_odds_usage +
           "\n"
           "\n"
           "The game's own drop engine, without a window.\n"
           "\n"
           "simulate draws COUNT wishes (1 to 10^12) on banner N of the shipped content and\n"
           "prints the counts by drop code and rarity and the wishes per five-star and per\n"
           "featured five-star. A seed (default 1) gives the same output for any thread count.\n"
           "\n"
           "odds works out the exact chances from a banner state, without sampling:\n"
           "  --kind K        0 character event, 1 weapon event, 2 standard, 3 weapon path\n"
           "  --pity P        five-star counter (0 to 89; 0 to 76 on kinds 1 and 3)\n"
           "  --four-pity Q   four-star counter (0 to 9; 0 to 8 on kinds 1 and 3)\n"
           "  --guaranteed    the next five-star is featured (not on kind 2)\n"
           "  --path POINTS   path points 0 to 2, kind 3 only\n"
           "  --wishes N      the horizon of the chance `within` (default 10)\n"
           "  --obtained K    also how lucky K five-stars in those N wishes are\n"
           "  --json          print JSON instead of text (both commands)\n";
}

}  // namespace

int run_sim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::string command = args.empty() ? "" : args[0];
    // Help is recognised only as the first word; "odds --help" reaches Options and ends as an
    // unknown argument.
    if (command == "--help" || command == "-h") {
        out << help_text();
        return 0;
    }
    // Falls back to the simulate usage for unknown commands too, but the handler below prints it
    // only for the two known ones.
    const char* usage = command == "odds" ? k_odds_usage : k_simulate_usage;
    try {
        if (command == "simulate") return simulate_command(args, out, err);
        if (command == "odds") return odds_command(args, out);
        throw UsageError(command.empty() ? "no command" : "unknown command \"" + command + "\"");
    } catch (const UsageError& e) {
        if (command == "simulate" || command == "odds")
            err << "gleamwish sim: " << e.what() << "; usage: " << usage << "\n";
        else
            err << "gleamwish sim: " << e.what() << "; usage: gleamwish sim simulate|odds ...\n";
        return 2;
    }
}

}  // namespace gw
