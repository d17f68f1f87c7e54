// The desktop's gallery picker. Picking asks the desktop's own file
// chooser, zenity or else kdialog, started without a shell; with neither,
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

namespace gw {

class Dispatcher;
class Log;

class SdlImagePicker : public ImagePicker {
public:
    enum class Chooser { Desktop, Script };
    SdlImagePicker(Log& log, Chooser chooser) : m_log(log), m_chooser(chooser) {}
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
    // What the desktop's choosers are asked for.
    struct Question {
        std::vector<std::string> zenity, kdialog;  // their arguments after the program's name
        bool picture = false;                       // the game's own chooser can answer it
    };
    // A pick: the script's answer, or the desktop's chooser on a worker.
    void pick(Picked callback, Question question);
    // The path the desktop's chooser gave, or nothing (cancelled, or no chooser).
    static std::optional<std::string> ask_desktop(const Question& question, bool& found_chooser);

    Log& m_log;
    Chooser m_chooser;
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
