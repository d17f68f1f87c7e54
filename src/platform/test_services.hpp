// Test implementations of every service, owned together, with temporary
// data and config folders that are removed at the end.
#pragma once
#include <filesystem>
#include <memory>

#include "platform/clock.hpp"
#include "platform/files.hpp"
#include "platform/memory_preferences.hpp"
#include "platform/recording_audio.hpp"
#include "platform/recording_log.hpp"
#include "platform/scripted_random.hpp"
#include "platform/services.hpp"
#include "platform/system_language.hpp"
#include "platform/url_opener.hpp"

namespace gw {

class TestServices {
public:
    // content: the shipped folder to use (defaults to the source tree's).
    explicit TestServices(std::filesystem::path content = {});
    ~TestServices();
    TestServices(const TestServices&) = delete;
    TestServices& operator=(const TestServices&) = delete;

    Services services();

    RecordingLog log;
    ScriptedRandom random;
    MemoryPreferences prefs;
    std::unique_ptr<Files> files;
    FixedClock clock;
    FixedLanguage language{"en_US"};
    RecordingAudio audio;
    RecordingUrlOpener urls;
    std::filesystem::path temp_dir;
};

}  // namespace gw
