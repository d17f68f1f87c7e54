// Named boolean and real parameters that behaviours set and that an
// object's drawing or clips read.
#pragma once
#include <map>
#include <string>
#include <string_view>

#include "platform/component.hpp"

namespace gw {

class Animator : public Component {
public:
    void SetBool(const std::string& name, bool v) { m_bools[name] = v; }
    // Read by name every frame: looked up without making a string.
    bool GetBool(std::string_view name) const {
        auto it = m_bools.find(name);
        return it != m_bools.end() && it->second;
    }
    void SetFloat(const std::string& name, float v) { m_floats[name] = v; }
    float GetFloat(std::string_view name) const {
        auto it = m_floats.find(name);
        return it != m_floats.end() ? it->second : 0.f;
    }

private:
    std::map<std::string, bool, std::less<>> m_bools;
    std::map<std::string, float, std::less<>> m_floats;
};

}  // namespace gw
