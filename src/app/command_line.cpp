/*
 * Turns the argument list into a CommandLine in one pass from left to right, where an option with
 * a value also consumes the argument after it. Checks on which options go together wait until the
 * pass is over, so the order they were typed in does not matter. The first problem ends parsing
 * with its reason, and what was read before it stays in the output. The date check, the help text
 * and the version text live here too.
 */
#include "app/command_line.hpp"

#include <charconv>

#include "app/version_config.hpp"

namespace gw {

namespace {
bool parse_whole(const std::string& s, uint64_t& out) {
    // For an unsigned type from_chars takes no sign and no leading space, and a number past 64
    // bits sets ec. The end check refuses trailing text: "12x" stops at the x, though `out`
    // already holds 12 by then.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}
// The number must fill its field exactly: in a two-digit field "1:" stops after one character and
// fails. `out` may be overwritten even when the result is false.
bool parse_number(const std::string& s, size_t from, size_t digits, int low, int high, int& out) {
    if (from + digits > s.size()) return false;
    const char* begin = s.data() + from;
    auto [p, ec] = std::from_chars(begin, begin + digits, out);
    return ec == std::errc() && p == begin + digits && out >= low && out <= high;
}

bool leap_year(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
}  // namespace

std::optional<LocalTime> parse_date(const std::string& text) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    LocalTime t;
    // The length is settled first, because the fixed positions read below exist only in texts of
    // 10 or 19 characters.
    if (text.size() != 10 && text.size() != 19) return std::nullopt;
    if (text[4] != '-' || text[7] != '-') return std::nullopt;
    if (!parse_number(text, 0, 4, 1, 9999, t.year) || !parse_number(text, 5, 2, 1, 12, t.month)) return std::nullopt;
    // The month was checked to be 1 to 12 just above, which keeps this index inside the table. For
    // 2024-02 the last day is 28 + 1 = 29; for 1900-02 it stays 28.
    const int last = days[t.month - 1] + (t.month == 2 && leap_year(t.year) ? 1 : 0);
    if (!parse_number(text, 8, 2, 1, last, t.day)) return std::nullopt;
    if (text.size() == 19 && (text[10] != 'T' || text[13] != ':' || text[16] != ':' ||
                              !parse_number(text, 11, 2, 0, 23, t.hour) || !parse_number(text, 14, 2, 0, 59, t.minute) ||
                              !parse_number(text, 17, 2, 0, 59, t.second)))
        return std::nullopt;
    // Counted from 0, so January 1 is day 0. 2024-03-01 gives 0 + 31 + 29 = 60.
    t.day_of_year = t.day - 1;
    for (int m = 1; m < t.month; ++m) t.day_of_year += days[m - 1] + (m == 2 && leap_year(t.year) ? 1 : 0);
    return t;
}

bool parse_command_line(const std::vector<std::string>& args, CommandLine& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--script") {
            if (i + 1 >= args.size()) {
                error = "--script needs a file";
                return false;
            }
            out.script = args[++i];
        } else if (a == "--seed") {
            uint64_t v = 0;
            if (i + 1 >= args.size() || !parse_whole(args[i + 1], v)) {
                error = "--seed needs a whole number";
                return false;
            }
            out.seed = v;
            ++i;
        } else if (a == "--monkey") {
            uint64_t v = 0;
            if (i + 1 >= args.size() || !parse_whole(args[i + 1], v) || v < 1 || v > 100'000'000) {
                error = "--monkey needs a number of actions from 1 to 100000000";
                return false;
            }
            // The upper bound of 100000000 also makes this cast fit where long has only 32 bits.
            out.monkey = long(v);
            ++i;
        } else if (a == "--monkey-dir") {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = "--monkey-dir needs a folder";
                return false;
            }
            out.monkey_dir = args[++i];
        } else if (a == "--date") {
            // The assignment is part of the test: a refused text leaves the date empty, and an
            // empty optional counts as false.
            if (i + 1 >= args.size() || !(out.date = parse_date(args[i + 1]))) {
                error = "--date needs a date YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS";
                return false;
            }
            ++i;
        } else if (a == "--demo") {
            out.demo = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad argument later in the line still gives an error
            // instead of the help.
            out.help = true;
        } else if (a == "--version") {
            out.version = true;
        } else {
            error = "unknown argument '" + a + "'";
            return false;
        }
    }
    // `out.monkey` is an optional: this asks whether a count was given, not what it is.
    if (out.monkey && (!out.script.empty() || out.demo)) {
        error = "--monkey plays the game by itself: it takes neither --script nor --demo";
        return false;
    }
    if (out.monkey && !out.headless) {
        // A window's clock runs on real time, and a replay would not repeat it.
        error = "--monkey needs --headless";
        return false;
    }
    if (out.date && out.script.empty()) {
        // Only a scripted run may be told another day: a player's missions follow the real calendar.
        error = "--date goes with --script";
        return false;
    }
    if (!out.monkey_dir.empty() && !out.monkey) {
        error = "--monkey-dir goes with --monkey";
        return false;
    }
    return true;
}

// Nothing ties this text to the parser: an option added to or changed in parse_command_line has to
// be edited here by hand.
const char* help_text() {
    return "usage: gleamwish [--headless] [--script FILE [--date YYYY-MM-DD[THH:MM:SS]]] [--seed N] [--demo]\n"
           "       gleamwish --headless --monkey ACTIONS [--seed N] [--monkey-dir DIR]\n"
           "       gleamwish sim simulate|odds ...   (gleamwish sim --help)\n"
           "       gleamwish save decode|encode ...  (gleamwish save --help)\n"
           "       gleamwish --help | --version\n"
           "\n"
           "Gleamwish, a simulator of the wishes of a role-playing game. Without options\n"
           "it opens the game's window.\n"
           "\n"
           "  --headless          run without a window or sound, one frame every 1/60 s\n"
           "  --script FILE       play the commands of FILE (see the README's script mode)\n"
           "  --date DATE         with --script: the local date (YYYY-MM-DD[THH:MM:SS]) it plays on\n"
           "  --seed N            make every draw repeatable\n"
           "  --demo              open the widget demo screen instead of the game\n"
           "  --monkey ACTIONS    let the monkey play that many random actions (headless)\n"
           "  --monkey-dir DIR    the monkey's folders and reproducer (new or empty)\n"
           "  --help, -h          print this help\n"
           "  --version           print the version\n"
           "\n"
           "Preferences are kept in $XDG_CONFIG_HOME/gleamwish, the save in\n"
           "$XDG_DATA_HOME/gleamwish/saves.morrowkin. See gleamwish(6).\n";
}

std::string version_text() {
    std::string text = std::string("gleamwish ") + version_config::k_version;
    // The parentheses appear only when k_git has at least one character.
    if (*version_config::k_git) text += std::string(" (git ") + version_config::k_git + ")";
    return text + "\n";
}

}  // namespace gw
