// Tells the player, once, on the hub, that the save file could not be read:
// where the old file was kept and whether the backup was loaded in its
// place. OK or Esc closes it. Sits on the save store's object, so it is
// told at the store's start-up and shows the dialog at the first frame.
#pragma once
#include <filesystem>

#include "platform/behaviour.hpp"

namespace gw {

class LocalizedText;
class SceneObject;
struct SaveReadOutcome;
class Text;

class SaveNotice : public Behaviour {
public:
    SceneObject* dialog = nullptr;     // needs a CanvasGroup; hidden until told
    LocalizedText* message = nullptr;  // what became of the player's progress
    Text* where = nullptr;             // the file the old save is in

    // Nothing to tell for a first start or a file that loaded. `file` is
    // the save file, named when the old one could not be moved aside.
    void tell(const SaveReadOutcome& outcome, const std::filesystem::path& file);
    void close();

    void awake() override;
    void start() override;
    const char* class_name() const override { return "SaveNotice"; }

private:
    bool m_pending = false;
    bool m_closed = false;  // shown once, closed once
};

}  // namespace gw
