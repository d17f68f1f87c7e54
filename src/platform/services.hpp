// The services a scene's behaviours may use. The app (or a test) owns the
// implementations; the scene only holds these pointers. A pointer left null
// is filled by the scene with a stand-in that does nothing (NullServices),
// so inside a scene none is ever null. Physics and video join here as
// those features arrive.
#pragma once

namespace gw {

class Log;
class Random;
class Preferences;
class Files;
class Clock;
class SystemLanguage;
class AudioOutput;
class UrlOpener;
class AdService;
class ImagePicker;

struct Services {
    Log* log = nullptr;
    Random* random = nullptr;
    Preferences* prefs = nullptr;
    Files* files = nullptr;
    Clock* clock = nullptr;
    SystemLanguage* language = nullptr;
    AudioOutput* audio = nullptr;
    UrlOpener* urls = nullptr;
    AdService* ads = nullptr;
    ImagePicker* pictures = nullptr;
};

}  // namespace gw
