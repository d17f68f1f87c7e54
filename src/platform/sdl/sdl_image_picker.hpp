// The desktop's gallery picker. Picking asks the desktop's own file
// chooser: the desktop portal's over D-Bus when one is on the session bus,
// else zenity or else kdialog, started without a shell; with none of them,
// a picture is chosen in the game's own chooser (or dropped on the window). In script mode the
// script answers each pick. Loading runs on a worker thread (PictureFile);
// both answers reach the game through the scene's main-thread dispatcher.
#pragma once
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/image_picker.hpp"
#include "platform/sdl/desktop_chooser.hpp"

namespace gw {

class Dispatcher;
class Log;

class SdlImagePicker : public ImagePicker {
public:
    enum class Chooser { Desktop, Script };
    // The desktop's choosers in the order they are asked.
    static std::vector<std::unique_ptr<DesktopChooser>> desktop_choosers();
    SdlImagePicker(Log& log, Chooser chooser, std::vector<std::unique_ptr<DesktopChooser>> choosers = desktop_choosers())
        : m_log(log), m_chooser(chooser), m_choosers(std::move(choosers)) {}
    ~SdlImagePicker() override { shutdown(); }

    // Picture picks go straight to the game's own chooser, whatever the
    // desktop has (GLEAMWISH_PICKER=in-game); the script still answers the rest.
    void force_in_game(bool on) { m_force_in_game = on; }
    // Where the answers go; set once the scene exists.
    void attach(Dispatcher& dispatcher) { m_dispatcher = &dispatcher; }
    // Waits for the workers; nothing is posted after it.
    void shutdown();

    void PickImage(Picked callback, const std::string& title, const std::string& mime) override;
    void PickProgressFile(Picked callback, bool saving) override;
    void LoadImageAtPath(const std::string& path, int maxSize, bool markTextureNonReadable, bool generateMipmaps,
                         bool linearColorSpace, Loaded loaded) override;

    // Script mode: the answer to the pick that waits, or to the next one.
    void answer(std::optional<std::string> path);
    // Loads asked for whose answer has not reached the game yet.
    bool loading() const { return m_loads > 0; }

private:
    void run_worker(std::function<void()> work);
    void post(std::function<void()> action);
    // A pick: the script's answer, or the desktop's chooser on a worker.
    void pick(Picked callback, FileQuestion question);
    // The first answer of a chooser that is there; Unavailable when none is.
    ChooserAnswer ask_desktop(const FileQuestion& question);

    Log& m_log;
    Chooser m_chooser;
    std::vector<std::unique_ptr<DesktopChooser>> m_choosers;
    std::atomic<bool> m_stopping{false};  // the choosers give up
    Dispatcher* m_dispatcher = nullptr;
    std::mutex m_mutex;
    std::vector<std::thread> m_workers;
    bool m_stopped = false;
    bool m_force_in_game = false;
    int m_loads = 0;  // main thread only
    Picked m_waiting;                                 // script mode: a pick not answered yet
    std::optional<std::optional<std::string>> m_next;  // script mode: an answer given before its pick
};

}  // namespace gw
