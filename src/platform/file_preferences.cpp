/*
 * Holds preferences as one JSON object, loaded at construction and written back whole by
 * changed(). Problems with the file or a value are logged rather than thrown.
 */
#include "platform/file_preferences.hpp"

#include "platform/atomic_file.hpp"

namespace gw {

FilePreferences::FilePreferences(std::filesystem::path file, Log& log) : m_path(std::move(file)), m_log(log) {
    remove_stale_temporaries(m_path, m_log);
    auto text = read_whole_file(m_path);
    if (!text) return;  // first start: no file yet
    // With exceptions off, bad syntax yields a discarded value, which is no object. Valid JSON of
    // another kind, such as an array, is also treated as broken.
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_object()) {
        m_values = std::move(parsed);
        return;
    }
    std::filesystem::path aside = m_path;
    aside += ".bad";
    std::error_code ec;
    // Moved out of the way so that the next save does not overwrite the broken contents.
    std::filesystem::rename(m_path, aside, ec);
    const std::string kept = ec ? "could not keep it as " + aside.string() + " (" + ec.message() + ")"
                                : "kept as " + aside.string();
    m_log.write("Preferences file " + m_path.string() + " is broken; " + kept + " and defaults are used");
}

void FilePreferences::misread(const std::string& key, const char* wanted) const {
    // Dumping the key as JSON quotes and escapes it, and replaces broken UTF-8 instead of
    // throwing.
    const std::string quoted = nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    m_log.write("Preference " + quoted + " in " + m_path.string() + " is not " + wanted +
                "; the default is used and the next write leaves it out");
}

void FilePreferences::changed() {
    std::string error;
    // Broken UTF-8 in a value is written as U+FFFD rather than thrown about.
    const std::string text = m_values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!write_file_atomically(m_path, text, &error)) m_log.write("Preferences not saved: " + error);
}

}  // namespace gw
