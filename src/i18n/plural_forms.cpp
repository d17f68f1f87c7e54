#include "i18n/plural_forms.hpp"

namespace gw {

const char* PluralForms::form(const std::string& language, int64_t count) {
    // Minus the smallest count would overflow; its last digits are what count.
    const uint64_t n = count < 0 ? 0 - uint64_t(count) : uint64_t(count);
    if (language != "ru_RU") return n == 1 ? "one" : "other";
    const uint64_t last = n % 10, last_two = n % 100;
    if (last_two >= 11 && last_two <= 14) return "many";
    if (last == 1) return "one";
    if (last >= 2 && last <= 4) return "few";
    return "many";
}

std::string PluralForms::key(const std::string& key, const std::string& language, int64_t count) {
    return key + "_" + form(language, count);
}

}  // namespace gw
