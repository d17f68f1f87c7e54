/*
 * Takes the first usable locale variable and trims it to a language and country code.
 */
#include "platform/system_language.hpp"

#include <cctype>
#include <cstdlib>

namespace gw {

std::string EnvironmentLanguage::code() const {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (!v || !*v) continue;
        std::string s(v);
        // "de_DE.UTF-8" becomes "de_DE"; with neither mark present, the search gives npos and the
        // whole string stays.
        s = s.substr(0, s.find_first_of(".@"));
        if (s.empty() || s == "C" || s == "POSIX") continue;
        if (s.size() == 2) {
            // A bare language ("ru") names its main country ("ru_RU").
            for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
            const char country[] = {'_', char(std::toupper(static_cast<unsigned char>(s[0]))),
                                    char(std::toupper(static_cast<unsigned char>(s[1])))};
            // The array has no terminating null, so the length is passed: exactly three
            // characters.
            s.append(country, sizeof country);
        }
        return s;
    }
    return "en_US";
}

}  // namespace gw
