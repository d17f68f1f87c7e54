#include "app/command_line.hpp"

#include <charconv>

namespace gw {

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
            const std::string& s = i + 1 < args.size() ? args[i + 1] : std::string();
            auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
            if (s.empty() || ec != std::errc() || p != s.data() + s.size()) {
                error = "--seed needs a whole number";
                return false;
            }
            out.seed = v;
            ++i;
        } else if (a == "--demo") {
            out.demo = true;
        } else if (a == "--help" || a == "-h") {
            out.help = true;
        } else {
            error = "unknown argument '" + a + "'";
            return false;
        }
    }
    return true;
}

const char* usage_text() {
    return "usage: gleamwish [--headless] [--script FILE] [--seed N] [--demo]\n"
           "       gleamwish sim simulate --banner N --wishes COUNT [--seed S] [--threads T] [--json]\n"
           "       gleamwish sim odds --kind K [--pity P] [--four-pity Q] [--guaranteed] [--path POINTS] [--wishes N] [--json]\n"
           "       gleamwish save decode [FILE]\n"
           "       gleamwish save encode JSON_FILE [FILE]\n";
}

}  // namespace gw
