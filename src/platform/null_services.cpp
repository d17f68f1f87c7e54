#include "platform/null_services.hpp"

#include "platform/ad_service.hpp"
#include "platform/audio_output.hpp"
#include "platform/clock.hpp"
#include "platform/files.hpp"
#include "platform/image_picker.hpp"
#include "platform/log.hpp"
#include "platform/memory_preferences.hpp"
#include "platform/random.hpp"
#include "platform/system_language.hpp"
#include "platform/url_opener.hpp"

namespace gw {

namespace {

class DroppingLog : public Log {
public:
    void write(std::string_view) override {}
};

// Every source is already silent: create_source gives -1, "no source".
class SilentAudio : public AudioOutput {
public:
    void play(int, const SoundClipPtr&, bool, float) override {}
    void stop(int) override {}
    bool is_playing(int) const override { return false; }

protected:
    int open_source() override { return -1; }
};

class ClosedUrlOpener : public UrlOpener {
public:
    bool open(const std::string&) override { return false; }
};

// No ad ever loads; a show fails without a word.
class EmptyAdService : public AdService {
public:
    void set_auto_cache(int, bool) override {}
    void initialize(const std::string&, int, AdInitializationListener*) override {}
    void set_rewarded_video_listener(RewardedVideoAdListener*) override {}
    void set_interstitial_listener(InterstitialAdListener*) override {}
    void clear_listeners() override {}
    bool is_loaded(int) const override { return false; }
    bool show(int) override { return false; }
};

// No chooser: every pick is cancelled, every load gives nothing.
class NoImagePicker : public ImagePicker {
public:
    void PickImage(Picked callback, const std::string&, const std::string&) override { callback(std::nullopt); }
    void PickProgressFile(Picked callback, bool) override { callback(std::nullopt); }
    void LoadImageAtPath(const std::string&, int, bool, bool, bool, Loaded loaded) override { loaded(nullptr); }
};

class LowEndRandom : public Random {
public:
    int Range(int min, int) override { return min; }
    float Range(float min, float) override { return min; }
};

// /dev/null is a file on every system this runs on, so nothing below it
// can exist: reads fail as for a missing file, writes fail and are logged.
const std::filesystem::path k_no_folder = "/dev/null/gleamwish";

}  // namespace

struct NullServices::Parts {
    DroppingLog log;
    LowEndRandom random;
    MemoryPreferences prefs;
    Files files{k_no_folder / "data", k_no_folder / "content"};
    FixedClock clock;
    FixedLanguage language{"en_US"};
    SilentAudio audio;
    ClosedUrlOpener urls;
    EmptyAdService ads;
    NoImagePicker pictures;
};

NullServices::NullServices() : m_parts(std::make_unique<Parts>()) {}
NullServices::~NullServices() = default;

Services NullServices::complete(Services s) const {
    Parts& p = *m_parts;
    if (!s.log) s.log = &p.log;
    if (!s.random) s.random = &p.random;
    if (!s.prefs) s.prefs = &p.prefs;
    if (!s.files) s.files = &p.files;
    if (!s.clock) s.clock = &p.clock;
    if (!s.language) s.language = &p.language;
    if (!s.audio) s.audio = &p.audio;
    if (!s.urls) s.urls = &p.urls;
    if (!s.ads) s.ads = &p.ads;
    if (!s.pictures) s.pictures = &p.pictures;
    return s;
}

}  // namespace gw
