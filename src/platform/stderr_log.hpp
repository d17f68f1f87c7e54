// The player's log: each line to standard error.
#pragma once
#include "platform/log.hpp"

namespace gw {

class StderrLog : public Log {
public:
    void write(std::string_view line) override;
};

}  // namespace gw
