// Reading a language file's text. Checked by hand rather than through a
// from_json mapping so that one bad entry costs only that entry.
#include "i18n/localization_data.hpp"

#include <nlohmann/json.hpp>

#include "platform/log.hpp"

namespace gw {

std::optional<LocalizationData> LocalizationData::parse(std::string_view text, const std::string& file, Log& log) {
    const std::string named = "Language file \"" + file + "\"";
    // Whitespace alone counts as empty and gets its own message instead of a JSON syntax error.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        log.write(named + " is empty");
        return std::nullopt;
    }
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        log.write(named + " is not valid JSON: " + e.what());
        return std::nullopt;
    }
    const auto items = doc.is_object() ? doc.find("items") : doc.end();
    // The end() test must come before items is dereferenced. An empty array passes and gives data
    // without entries, not nullopt.
    if (!doc.is_object() || items == doc.end() || !items->is_array()) {
        log.write(named + " has no \"items\" array");
        return std::nullopt;
    }

    LocalizationData data;
    data.items.reserve(items->size());
    for (size_t i = 0; i < items->size(); ++i) {
        const nlohmann::json& item = (*items)[i];
        // The index is zero-based and counts skipped entries too, so it matches the position in
        // the file.
        const std::string where = named + ": items[" + std::to_string(i) + "] skipped, ";
        const auto key = item.is_object() ? item.find("key") : item.end();
        if (!item.is_object() || key == item.end() || !key->is_string()) {
            log.write(where + "it has no string \"key\"");
            continue;
        }
        // Here item is known to be an object with a string key, so the log line below can name
        // that key.
        const auto value = item.find("value");
        if (value == item.end() || !value->is_string()) {
            log.write(where + "the \"value\" of key " + quoted(key->get<std::string>()) + " is not a string");
            continue;
        }
        // Repeated keys are all kept, in file order; read_table decides which one wins.
        data.items.push_back({key->get<std::string>(), value->get<std::string>()});
    }
    return data;
}

std::string LocalizationData::quoted(const std::string& key) {
    // Indent -1 keeps the output on one line, and a"b comes out as "a\"b". The replace handler
    // matters for names from the preferences: with the default one, dump throws on invalid UTF-8.
    return nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace gw
