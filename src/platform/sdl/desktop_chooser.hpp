// One of the desktop's file choosers, asked on a worker thread. A chooser
// that is not there says so, and the next one is asked; the first that is
// there gives the answer, a path or a cancel.
#pragma once
#include <atomic>
#include <string>
#include <vector>

namespace gw {

// What a chooser is asked, in the words each kind of chooser takes.
struct FileQuestion {
    std::string title = "Gleamwish";
    bool saving = false;
    std::string suggested_name;      // saving: the file name offered
    std::string filter_name;         // the file types, as the portal shows them
    std::vector<std::string> globs;  // "*.png" ...
    std::vector<std::string> mime_types;
    std::vector<std::string> zenity, kdialog;  // their arguments after the program's name
    bool picture = false;                       // the game's own chooser can answer it
};

struct ChooserAnswer {
    enum class Kind { Unavailable, Cancelled, Chosen };
    Kind kind = Kind::Unavailable;
    std::string path;  // Chosen
    std::string note;  // a line for the log, or ""
};

class DesktopChooser {
public:
    virtual ~DesktopChooser() = default;
    // Blocks until the player answers, `stop` is set (the game quits) or
    // the chooser gives up.
    virtual ChooserAnswer ask(const FileQuestion& question, const std::atomic<bool>& stop) = 0;
    // Ends a chooser that is open, as the game quits.
    virtual void interrupt() {}
};

}  // namespace gw
