// The services that read the outside world: the system language from the
// locale variables, and the URL opener, which hands only http(s) addresses
// to xdg-open, as one argument and without a shell.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>

#include "platform/atomic_file.hpp"
#include "platform/system_language.hpp"
#include "platform/test_services.hpp"
#include "platform/url_opener.hpp"

namespace gw {
namespace {

// Sets (or, with nullopt, unsets) environment variables and restores them.
class EnvironmentGuard {
public:
    void set(const char* name, std::optional<std::string> value) {
        // Only the first change to a name saves its value; a later one would save what the test
        // itself had set, and the original would be lost.
        if (!m_saved.count(name)) {
            const char* old = std::getenv(name);
            // The value is copied into a string at once, since the pointer from getenv may not
            // survive the setenv below. An unset variable is kept as nullopt, apart from one set
            // to an empty string.
            m_saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~EnvironmentGuard() {
        for (auto& [name, value] : m_saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> m_saved;
};

struct LocaleCase {
    std::optional<std::string> lc_all, lc_messages, lang;
    std::string expected;
};

TEST(EnvironmentLanguage, ReadsTheFirstUsableLocaleVariable) {
    using std::nullopt;
    const LocaleCase cases[] = {
        {"ru_RU.UTF-8", "en_GB.UTF-8", "de_DE.UTF-8", "ru_RU"},  // LC_ALL wins
        {nullopt, "en_GB.UTF-8", "ru_RU.UTF-8", "en_GB"},         // then LC_MESSAGES
        {"", nullopt, "ru_RU.UTF-8", "ru_RU"},                    // empty is unset
        {"C", "POSIX", "ru_RU.KOI8-R", "ru_RU"},                  // C and POSIX say nothing
        {"C.UTF-8", nullopt, nullopt, "en_US"},
        {nullopt, nullopt, "sr_RS@latin", "sr_RS"},
        {nullopt, nullopt, "ru", "ru_RU"},
        {nullopt, nullopt, "DE", "de_DE"},
        {nullopt, nullopt, ".UTF-8", "en_US"},
        {nullopt, nullopt, nullopt, "en_US"},
    };
    for (const LocaleCase& c : cases) {
        // Restores the environment after each case. Every case sets or unsets all three variables,
        // so the locale of the machine running the test cannot leak in.
        EnvironmentGuard env;
        env.set("LC_ALL", c.lc_all);
        env.set("LC_MESSAGES", c.lc_messages);
        env.set("LANG", c.lang);
        EXPECT_EQ(EnvironmentLanguage().code(), c.expected)
            << c.lc_all.value_or("-") << " / " << c.lc_messages.value_or("-") << " / " << c.lang.value_or("-");
    }
}

// A stand-in xdg-open first on PATH that writes down its arguments.
class UrlOpenerTest : public testing::Test {
protected:
    void SetUp() override {
        const auto bin = ts.temp_dir / "bin";
        // printf repeats its format for each argument, so a call writes the argument count and
        // then one line per argument. The output is appended, so several calls can be checked
        // together.
        const std::string script = "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" >> '" + record.string() + "'\n";
        ASSERT_TRUE(write_file_atomically(bin / "xdg-open", script));
        // Without the execute permission the script could not be started as a program.
        std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
        env.set("PATH", bin.string() + ":/usr/bin:/bin");
    }
    // A missing record reads as an empty string, which is how a test sees that xdg-open never ran.
    std::string recorded() const { return read_whole_file(record).value_or(""); }

    TestServices ts;
    // Uses ts in its initialiser, so it must stay declared after it.
    std::filesystem::path record = ts.temp_dir / "opened.txt";
    EnvironmentGuard env;
};

TEST_F(UrlOpenerTest, OpensWebAddressesAsOneArgumentWithoutAShell) {
    SpawnUrlOpener opener;
    // A shell would split this at the semicolon, ampersand and space and would expand the dollar
    // forms. The record must instead show a single argument, character for character.
    const std::string tricky = "https://example.org/a?b=1;touch${IFS}pwned&c=$(id) 'x'";
    EXPECT_TRUE(opener.open("http://example.org/"));
    EXPECT_TRUE(opener.open(tricky));
    EXPECT_EQ(recorded(), "1\nhttp://example.org/\n1\n" + tricky + "\n");
    // This file would appear in the working directory if a shell had run the touch command in the
    // address.
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(UrlOpenerTest, RefusesEveryOtherAddress) {
    SpawnUrlOpener opener;
    // Includes near misses: a leading space or dash before a valid address, and httpx, which
    // begins with http but is another scheme.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/", " https://example.org/",
                            "-https://example.org/", "--help", "", "httpx://example.org/", "mailto:a@b.c"})
        EXPECT_FALSE(opener.open(url)) << url;
    EXPECT_EQ(recorded(), "");
}

}  // namespace
}  // namespace gw
