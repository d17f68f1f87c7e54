// Which form of a word goes with a count, by language, for texts that show
// a number beside a word ("1 five-star", "2 five-stars"). A language file
// holds one text per form, under the word's key with the form's name after
// it: "LuckObtained_one", "LuckObtained_other". English has "one" (1) and
// "other"; Russian "one" (1, 21, 101 ...), "few" (2 to 4, 22 to 24 ...) and
// "many" (0, 5 to 20, 25 to 30 ..., 111 to 114 ...).
#pragma once
#include <cstdint>
#include <string>

namespace gw {

class PluralForms {
public:
    // The form's name for the count in the language ("ru_RU" reads Russian
    // rules, any other language English ones); a negative count is read as
    // its size.
    static const char* form(const std::string& language, int64_t count);
    // The key of the text for the count: `key`, "_" and the form's name.
    static std::string key(const std::string& key, const std::string& language, int64_t count);
};

}  // namespace gw
