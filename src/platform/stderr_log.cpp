#include "platform/stderr_log.hpp"

#include <cstdio>
#include <mutex>
#include <string>

namespace gw {

void StderrLog::write(std::string_view line) {
    static std::mutex mutex;  // keeps lines from two threads whole
    std::lock_guard lock(mutex);
    // One write with its end of line, so that a message written to the
    // stream at the same time cannot land between the two.
    std::string whole(line);
    whole += '\n';
    std::fwrite(whole.data(), 1, whole.size(), stderr);
}

}  // namespace gw
