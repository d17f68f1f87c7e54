#include "platform/system_language.hpp"

#include <cstdlib>

namespace gw {

std::string EnvironmentLanguage::code() const {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (!v || !*v) continue;
        std::string s(v);
        s = s.substr(0, s.find_first_of(".@"));
        if (s == "C" || s == "POSIX") continue;
        if (s.size() == 2) s += "_" + std::string(1, char(s[0] - 32)) + char(s[1] - 32);
        return s;
    }
    return "en_US";
}

}  // namespace gw
