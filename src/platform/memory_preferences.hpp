// Preferences held in memory only: the test implementation, and the base
// that the file-backed store persists. A value of the wrong type (a hand
// edit) reads as the fallback and is dropped at the next write, so the
// store repairs itself.
#pragma once
#include <nlohmann/json.hpp>

#include <set>

#include "platform/preferences.hpp"

namespace gw {

class MemoryPreferences : public Preferences {
public:
    int GetInt(const std::string& key, int fallback = 0) const override;
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteAll() override;

protected:
    virtual void changed() {}
    // Once per key, when a read finds a value of another type.
    virtual void misread(const std::string& /*key*/, const char* /*wanted*/) const {}
    nlohmann::json m_values = nlohmann::json::object();

private:
    void set(const std::string& key, nlohmann::json value);
    void note_misread(const std::string& key, const char* wanted) const;
    mutable std::set<std::string> m_misread;
};

}  // namespace gw
