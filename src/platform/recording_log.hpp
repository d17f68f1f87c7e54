// A log that keeps every line (for tests and the script runner's
// expect-log) and optionally passes each line on to another log.
#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "platform/log.hpp"

namespace gw {

class RecordingLog : public Log {
public:
    explicit RecordingLog(Log* forward = nullptr) : m_forward(forward) {}
    void write(std::string_view line) override;
    std::vector<std::string> lines() const;
    bool contains(std::string_view text) const;  // any line containing text
    void clear();

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    Log* m_forward;
};

}  // namespace gw
