// The log sink: one plain line per call, no level or prefix.
#pragma once
#include <string_view>

namespace gw {

class Log {
public:
    virtual ~Log() = default;
    // May be called from any thread.
    virtual void write(std::string_view line) = 0;
};

}  // namespace gw
