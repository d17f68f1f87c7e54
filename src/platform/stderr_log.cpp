#include "platform/stderr_log.hpp"

#include <cstdio>
#include <mutex>

namespace gw {

void StderrLog::write(std::string_view line) {
    static std::mutex mutex;  // keeps lines from two threads whole
    std::lock_guard lock(mutex);
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

}  // namespace gw
