// Tells the player, on the hub, what became of their progress when the
// save file could not be read (where the old file was kept and whether the
// backup was loaded in its place), and when a save could not be written
// (once, until a save goes through again, which closes it). OK or Esc
// closes it. Sits on the save store's object, so it is told at the store's
// start-up and shows the dialog at the first frame.
#pragma once
#include <filesystem>
#include <string>

#include "platform/behaviour.hpp"

namespace gw {

class LocalizedText;
class SceneObject;
struct SaveReadOutcome;
class Text;

class SaveNotice : public Behaviour {
public:
    SceneObject* dialog = nullptr;     // needs a CanvasGroup; hidden until told
    LocalizedText* title = nullptr;
    LocalizedText* message = nullptr;  // what became of the player's progress
    Text* where = nullptr;             // the file the old save is in, or the one not written

    // Nothing to tell for a first start or a file that loaded. `file` is
    // the save file, named when the old one could not be moved aside.
    void tell(const SaveReadOutcome& outcome, const std::filesystem::path& file);
    // A save of `file` could not be written: told at once, and not again
    // until a save has gone through.
    void tell_not_written(const std::filesystem::path& file);
    // A save went through: the not-written notice, if shown, closes.
    void tell_written();
    void close();
    // A file as the notice shows it: its folder, with the home folder
    // written as ~, and the file name on a line of its own.
    static std::string shown_path(const std::filesystem::path& file, const std::string& home);
    static std::string shown_path(const std::filesystem::path& file);  // with $HOME

    void awake() override;
    void start() override;
    const char* class_name() const override { return "SaveNotice"; }

private:
    void fill(const char* title_key, const char* message_key, const std::string& where_text);
    void open();

    bool m_started = false;
    bool m_pending = false;      // told before the first frame
    bool m_open = false;         // shown and not yet closed
    bool m_not_written = false;  // a failed save told since the last good one
};

}  // namespace gw
