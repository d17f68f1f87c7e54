/*
 * Keeps integers and strings by key in one JSON object. A getter that meets a value of another
 * type returns its fallback, leaves the value in place and notes the key; the next write, to
 * whatever key, erases the noted ones. Both setters go through set, which like DeleteAll calls the
 * changed hook last, so an override sees the finished state.
 */
#include "platform/memory_preferences.hpp"

#include <limits>

namespace gw {

namespace {
// A whole number that fits an int; a larger one would be cut on reading.
bool is_int(const nlohmann::json& v) {
    // Unsigned values are tested first, since one above the int64_t maximum would wrap in the
    // signed read below.
    if (v.is_number_unsigned()) return v.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max());
    if (!v.is_number_integer()) return false;
    const int64_t n = v.get<int64_t>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}
}  // namespace

int MemoryPreferences::GetInt(const std::string& key, int fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return fallback;
    if (is_int(*it)) return it->get<int>();
    note_misread(key, "a whole number");
    return fallback;
}

std::string MemoryPreferences::GetString(const std::string& key, const std::string& fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return fallback;
    if (it->is_string()) return it->get<std::string>();
    note_misread(key, "a text");
    return fallback;
}

void MemoryPreferences::note_misread(const std::string& key, const char* wanted) const {
    if (m_misread.insert(key).second) misread(key, wanted);
}

void MemoryPreferences::SetInt(const std::string& key, int value) { set(key, value); }

void MemoryPreferences::SetString(const std::string& key, const std::string& value) { set(key, value); }

void MemoryPreferences::set(const std::string& key, nlohmann::json value) {
    m_values[key] = std::move(value);
    // The key just written holds a good value again, so it must leave the set before the loop
    // erases what the set still names.
    m_misread.erase(key);
    for (const std::string& wrong : m_misread) m_values.erase(wrong);
    m_misread.clear();
    changed();
}

bool MemoryPreferences::HasKey(const std::string& key) const { return m_values.contains(key); }

void MemoryPreferences::DeleteAll() {
    m_values = nlohmann::json::object();
    m_misread.clear();
    changed();
}

}  // namespace gw
