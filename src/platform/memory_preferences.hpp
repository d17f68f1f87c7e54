// Preferences held in memory only: the test implementation, and the base
// that the file-backed store persists.
#pragma once
#include <nlohmann/json.hpp>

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
    nlohmann::json m_values = nlohmann::json::object();
};

}  // namespace gw
