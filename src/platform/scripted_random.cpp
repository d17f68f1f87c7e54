/*
 * Both Range overloads draw from one queue, so values must be scripted in the order the calls
 * come, whichever overload asks.
 */
#include "platform/scripted_random.hpp"

namespace gw {

void ScriptedRandom::push(std::vector<int> results) {
    m_script.insert(m_script.end(), results.begin(), results.end());
}

int ScriptedRandom::Range(int min, int max) {
    if (m_script.empty())
        throw ScriptError("random script exhausted at Range(" + std::to_string(min) + ", " + std::to_string(max) + ")");
    const int v = m_script.front();
    m_script.pop_front();
    // max is excluded: Range(0, 3) takes 0 to 2. A rejected value has already left the script.
    if (v < min || v >= max)
        throw ScriptError("scripted value " + std::to_string(v) + " outside Range(" + std::to_string(min) + ", " +
                          std::to_string(max) + ")");
    m_calls.push_back({min, max, v});
    return v;
}

float ScriptedRandom::Range(float min, float max) {
    if (m_script.empty()) throw ScriptError("random script exhausted at a float Range");
    const int v = m_script.front();
    m_script.pop_front();
    // Here max itself is accepted.
    if (float(v) < min || float(v) > max) throw ScriptError("scripted value outside a float Range");
    // Bounds are logged truncated: 0.5 to 2.5 becomes 0 to 2.
    m_calls.push_back({int(min), int(max), v});
    return float(v);
}

}  // namespace gw
