// Preferences kept in a JSON file (prefs.json in the config folder). Every
// change rewrites the file atomically: a temporary file, flushed, renamed
// over the old one. A broken file is logged, kept aside as prefs.json.bad
// and the defaults are used; so is a value of the wrong type, which the
// next write leaves out.
#pragma once
#include <filesystem>

#include "platform/log.hpp"
#include "platform/memory_preferences.hpp"

namespace gw {

class FilePreferences : public MemoryPreferences {
public:
    FilePreferences(std::filesystem::path file, Log& log);
    const std::filesystem::path& path() const { return m_path; }

protected:
    void changed() override;
    void misread(const std::string& key, const char* wanted) const override;

private:
    std::filesystem::path m_path;
    Log& m_log;
};

}  // namespace gw
