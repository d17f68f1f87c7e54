// The key-value preference store that survives restarts: integers and
// strings by key, a presence test and clear-all.
#pragma once
#include <string>

namespace gw {

class Preferences {
public:
    virtual ~Preferences() = default;
    virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteAll() = 0;
};

}  // namespace gw
