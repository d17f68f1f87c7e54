// Test generator: hands out a script of integer results in order, checking
// each against the range it is asked for. Running off the end or a value
// outside the range is a test failure, reported by throwing.
#pragma once
#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/random.hpp"

namespace gw {

class ScriptedRandom : public Random {
public:
    struct Call {
        int min, max, result;
    };
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<int> results) { push(std::move(results)); }
    void push(std::vector<int> results);
    int Range(int min, int max) override;
    float Range(float min, float max) override;  // scripted as integers too
    size_t remaining() const { return m_script.size(); }
    const std::vector<Call>& calls() const { return m_calls; }

private:
    std::deque<int> m_script;
    std::vector<Call> m_calls;
};

class ScriptError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace gw
