#include "platform/memory_preferences.hpp"

namespace gw {

int MemoryPreferences::GetInt(const std::string& key, int fallback) const {
    auto it = m_values.find(key);
    return (it != m_values.end() && it->is_number_integer()) ? it->get<int>() : fallback;
}

std::string MemoryPreferences::GetString(const std::string& key, const std::string& fallback) const {
    auto it = m_values.find(key);
    return (it != m_values.end() && it->is_string()) ? it->get<std::string>() : fallback;
}

void MemoryPreferences::SetInt(const std::string& key, int value) {
    m_values[key] = value;
    changed();
}

void MemoryPreferences::SetString(const std::string& key, const std::string& value) {
    m_values[key] = value;
    changed();
}

bool MemoryPreferences::HasKey(const std::string& key) const { return m_values.contains(key); }

void MemoryPreferences::DeleteAll() {
    m_values = nlohmann::json::object();
    changed();
}

}  // namespace gw
