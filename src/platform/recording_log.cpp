/*
 * Stores each line under a mutex shared by writers and readers, then hands it to the optional
 * second log.
 */
#include "platform/recording_log.hpp"

namespace gw {

void RecordingLog::write(std::string_view line) {
    {
        std::lock_guard lock(m_mutex);
        m_lines.emplace_back(line);
    }
    // Called after the lock is released, so a forward log may read this one without deadlock.
    if (m_forward) m_forward->write(line);
}

std::vector<std::string> RecordingLog::lines() const {
    std::lock_guard lock(m_mutex);
    return m_lines;
}

bool RecordingLog::contains(std::string_view text) const {
    std::lock_guard lock(m_mutex);
    for (const auto& l : m_lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

void RecordingLog::clear() {
    std::lock_guard lock(m_mutex);
    m_lines.clear();
}

}  // namespace gw
