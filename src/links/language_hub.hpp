// What the localisation manager needs of the banner hub at start-up: the
// language number, then the hub's own scene-start step run once more. The
// hub implements this and connects itself through the manager's `mau`.
#pragma once

namespace gw {

class LanguageHub {
public:
    virtual ~LanguageHub() = default;
    // The hub's `languagenow`: 0 for "ru_RU", 1 for "en_US".
    virtual void set_language_number(int number) = 0;
    // Frame rate, banner picture of the language, the delayed calls.
    virtual void run_scene_start() = 0;
};

}  // namespace gw
