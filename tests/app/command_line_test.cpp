// The command line's manners, as a player meets them: --help and --version
// answer on standard output with code 0, each tool has its own --help, and
// anything the game does not take gets one line and code 2.
#include <algorithm>

#include "binary_test.hpp"

namespace gw::test {
namespace {

using CommandLineTest = BinaryTest;

TEST_F(CommandLineTest, HelpAndVersionAnswerAndBadOptionsGetOneLine) {
    struct Case {
        std::string args;
        int code;
        std::string says;
        int lines;  // 0: any number
    };
    const std::vector<Case> cases = {
        {"--help", 0, "--headless", 0},
        {"-h", 0, "gleamwish --help | --version", 0},
        {"--version", 0, "gleamwish 1.", 1},
        {"sim --help", 0, "gleamwish sim odds --kind K", 0},
        {"save --help", 0, "gleamwish save decode > my-save.json", 0},
        {"--bogus", 2, "gleamwish: unknown argument '--bogus' (see gleamwish --help)", 1},
        {"--seed", 2, "--seed needs a whole number", 1},
        {"--headless --script", 2, "--script needs a file", 1},
        {"sim --bogus", 2, "gleamwish sim: unknown command", 1},
        {"save --bogus", 2, "usage: gleamwish save", 1},
    };
    for (const Case& c : cases) {
        const Outcome r = command(c.args);
        EXPECT_EQ(r.code, c.code) << c.args << ": " << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << ": " << r.output;
        if (c.lines) {
            EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), c.lines) << c.args << ": " << r.output;
        }
    }
    // The help names every option the parser takes.
    const Outcome help = command("--help");
    for (const char* option : {"--headless", "--script", "--date", "--seed", "--demo", "--monkey", "--monkey-dir", "--version"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace gw::test
