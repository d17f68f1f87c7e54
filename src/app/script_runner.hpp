// Script mode: drives the game like a player, one command a line.
//   click PATH            press and release the pointer on the object's centre
//   hover PATH            the pointer moves onto the object's centre
//   press PATH            the pointer moves there and goes down, and stays down
//   release               the pointer goes up where it is (a click if still on what it pressed)
//   key NAME              the key goes down for one frame (T, F12, Escape...)
//   hold NAME SECONDS     the key is held down for that much game time, then let go
//   wheel PATH NOTCHES    turns the wheel over the object's centre (positive: up)
//   type TEXT             text typed into the focused field
//   wait SECONDS          run frames for that much game time
//   frames N              run N frames
//   dump [FILE]           the object tree as JSON (standard output if no file):
//                         names, active flags, boxes, label texts, sprite names
//   layout FILE           every shown label's path, text, box and laid-out lines as JSON
//   screenshot FILE       a PNG of the main camera
//   expect-text PATH TEXT the label on PATH (or its first label) reads TEXT
//   expect-log TEXT       some log line so far contains TEXT
//   background            the game goes to the background (minimised, focus lost), then one frame
//   foreground            it comes back, then one frame
//   pick FILE             answers the picture picker's pick that waits (or the next one) with FILE, then one frame
//   pick-cancel           answers it as the player cancelling, then one frame
//   wait-pictures         runs frames until the pictures being loaded are in (at most 20 s)
//   quit                  stop here
// Blank lines and lines starting with # are skipped. A line that cannot be
// read fails the parse (exit code 2); a failed expectation stops the run
// (exit code 1). Both messages name the line.
#pragma once
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input.hpp"

namespace gw {

class Scene;
class SceneObject;
class RecordingLog;
class TextRasterizer;

struct ScriptCommand {
    enum class Verb {
        Click,
        Hover,
        Press,
        Release,
        Wheel,
        Key,
        Hold,
        Type,
        Wait,
        Frames,
        Dump,
        Layout,
        Screenshot,
        ExpectText,
        ExpectLog,
        Background,
        Foreground,
        Pick,
        PickCancel,
        WaitPictures,
        WaitMusic,
        Quit
    } verb;
    int line = 0;
    std::string path;  // click, hover, press, wheel, expect-text
    std::string text;  // type, expect-text, expect-log, dump/screenshot file, key name (key, hold)
    double number = 0; // wait and hold seconds, frames, wheel notches
};

class ScriptRunner {
public:
    static constexpr int k_picture_wait_frames = 4000;  // 5 ms each; the music's wait too
    struct Hooks {
        std::function<void()> frame;  // one whole frame of the game
        std::function<bool(const std::string& file, std::string& error)> screenshot;
        // Answers the picture picker: a path, or nothing for a cancel.
        std::function<void(std::optional<std::string> path)> pick;
        std::function<bool()> pictures_loading;  // a picture load is still running
        std::function<bool()> music_pending;     // the music is still being made
        TextRasterizer* text = nullptr;  // lays out the labels for the layout command
    };
    static std::optional<std::vector<ScriptCommand>> parse(std::string_view text, std::string& error);

    ScriptRunner(Scene& scene, const RecordingLog& log, Hooks hooks) : m_scene(scene), m_log(log), m_hooks(std::move(hooks)) {}
    // 0 when every command ran and every expectation held, else 1.
    int run(const std::vector<ScriptCommand>& commands, std::ostream& out, std::ostream& err);
    bool quit_requested() const { return m_quit; }

private:
    void frames_while(const std::function<bool()>& busy);
    // Frames for that much game time (1/60 s each), unless the game quits.
    void run_frames(double seconds);
    // The shown object at the command's path, or null with the error set.
    SceneObject* target(const ScriptCommand& c, std::string& error);
    // The pointer's events at the centre of that object, then one frame.
    bool point(const ScriptCommand& c, std::initializer_list<PointerEvent::Type> events, std::string& error);
    bool wheel(const ScriptCommand& c, std::string& error);
    // Into the file, or onto out when the name is empty.
    static bool write_json(const nlohmann::json& json, const std::string& file, std::ostream& out, std::string& error);
    Scene& m_scene;
    const RecordingLog& m_log;
    Hooks m_hooks;
    bool m_quit = false;
    Vec2 m_pointer;  // where the last pointer command left the pointer
};

}  // namespace gw
