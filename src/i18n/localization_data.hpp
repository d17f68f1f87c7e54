// The contents of one language file, {"items":[{"key":..,"value":..},..]},
// and the reader that turns the file's text into it. The reader never
// throws: a bad file or a bad entry becomes a log line.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/localization_item.hpp"

namespace gw {

class Log;

struct LocalizationData {
    std::vector<LocalizationItem> items;  // file order

    // Empty text, text that is not JSON, or JSON without an "items" array
    // gives nothing and one line naming `file`. Entries without a string
    // "key" and a string "value" are left out, one line each.
    static std::optional<LocalizationData> parse(std::string_view text, const std::string& file, Log& log);

    // A key from a file as it goes into a log line: quoted and escaped, so
    // a key holding a line break still makes one line.
    static std::string quoted(const std::string& key);
};

}  // namespace gw
