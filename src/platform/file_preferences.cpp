#include "platform/file_preferences.hpp"

#include "platform/atomic_file.hpp"

namespace gw {

FilePreferences::FilePreferences(std::filesystem::path file, Log& log) : m_path(std::move(file)), m_log(log) {
    auto text = read_whole_file(m_path);
    if (!text) return;  // first start: no file yet
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_object()) {
        m_values = std::move(parsed);
        return;
    }
    std::filesystem::path aside = m_path;
    aside += ".bad";
    std::error_code ec;
    std::filesystem::rename(m_path, aside, ec);
    m_log.write("Preferences file " + m_path.string() + " is broken; kept as " + aside.string() +
                " and defaults are used");
}

void FilePreferences::changed() {
    std::string error;
    if (!write_file_atomically(m_path, m_values.dump(2), &error)) m_log.write("Preferences not saved: " + error);
}

}  // namespace gw
