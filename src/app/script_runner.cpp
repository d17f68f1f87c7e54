/*
 * Turns a script into commands and plays them on the scene, frame by frame. parse() checks verbs,
 * key names and number ranges, so run() uses the stored values without testing them again. Most
 * commands queue input and then call the frame hook, which lets the game act on it; the dumps and
 * expectations look at the state as the last frame left it. The pointer's place is kept between
 * commands, so a press, a hover and a release make one drag. run() stops at the first command that
 * fails, or once the game or the script quits.
 */
#include "app/script_runner.hpp"

#include <charconv>
#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/scene_dump.hpp"
#include "platform/key.hpp"
#include "platform/recording_log.hpp"
#include "platform/rich_text.hpp"
#include "platform/scene.hpp"
#include "platform/text.hpp"

namespace gw {

namespace {
// Dropping the carriage return lets scripts with Windows line endings parse like the others.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}
// The rest of a line as text. In double quotes it may keep outer spaces
// and write \n for a line break (\" and \\ for the characters themselves).
std::string unquote(std::string_view s) {
    s = trim(s);
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    // Text not quoted at both ends is taken as it stands, backslashes included.
    if (s.size() < 2 || s.front() != '"' || s.back() != '"') return std::string(s);
    std::string out;
    s = s.substr(1, s.size() - 2);
    for (size_t i = 0; i < s.size(); ++i) {
        // Apart from n, an escaped character stands for itself: a\"b gives a"b. A backslash at the
        // very end has nothing to escape and is kept.
        if (s[i] == '\\' && i + 1 < s.size()) {
            const char n = s[++i];
            out += n == 'n' ? '\n' : n;
        } else {
            out += s[i];
        }
    }
    return out;
}
// Cuts at the first blank: "List  -3" gives "List" and "-3", and a single word gives an empty
// second part. Both parts are views into the caller's text, which must outlive them.
std::pair<std::string_view, std::string_view> split_word(std::string_view s) {
    s = trim(s);
    const size_t sp = s.find_first_of(" \t");
    if (sp == std::string_view::npos) return {s, {}};
    return {s.substr(0, sp), trim(s.substr(sp + 1))};
}
// The whole text has to be the number, so "3x" and an empty text are refused. from_chars also
// accepts "inf" and "nan", which the last test turns down.
bool parse_number(std::string_view s, double& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}
}  // namespace

// Gives up at the first bad line with the reason in `error`, so a script runs whole or not at all.
// A script with no commands gives an empty list, not a failure.
std::optional<std::vector<ScriptCommand>> ScriptRunner::parse(std::string_view text, std::string& error) {
    std::vector<ScriptCommand> out;
    int line_no = 0;
    while (!text.empty() || line_no == 0) {
        const size_t nl = text.find('\n');
        std::string_view line = trim(text.substr(0, nl));
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        // Counted before blank lines and remarks are skipped, so the number in a message matches
        // the one in an editor.
        ++line_no;
        if (line.empty() || line.front() == '#') {
            if (text.empty()) break;
            continue;
        }
        // Returns nullopt so that a branch can refuse its line in one statement; the message
        // carries the line number, the reason and the line itself.
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(line_no) + ": " + why + ": " + std::string(line);
            return std::nullopt;
        };
        auto [verb, rest] = split_word(line);
        ScriptCommand c;
        c.line = line_no;
        if (verb == "click" || verb == "hover" || verb == "press") {
            if (rest.empty()) return fail(std::string(verb) + " needs a path");
            c.verb = verb == "click" ? ScriptCommand::Verb::Click
                     : verb == "hover" ? ScriptCommand::Verb::Hover
                                       : ScriptCommand::Verb::Press;
            // The path is the whole rest of the line, so it may hold blanks. With wheel and
            // expect-text it ends at the first blank, because another argument follows.
            c.path = std::string(rest);
        } else if (verb == "wheel") {
            auto [path, notches] = split_word(rest);
            // parse_number() must run before the range tests, which read what it stored. The
            // comparison with floor refuses 2.5 and lets -3 through.
            if (path.empty() || !parse_number(notches, c.number) || c.number == 0 || std::abs(c.number) > 1000 ||
                c.number != std::floor(c.number))
                return fail("wheel needs a path and a whole number of notches from -1000 to 1000, not 0");
            c.verb = ScriptCommand::Verb::Wheel;
            c.path = std::string(path);
        } else if (verb == "release") {
            if (!rest.empty()) return fail("release takes no argument");
            c.verb = ScriptCommand::Verb::Release;
        } else if (verb == "key") {
            // Refused here, since run() looks the name up again and queues the result without a
            // test.
            if (key_from_name(rest) == Key::Unknown) return fail("unknown key name");
            c.verb = ScriptCommand::Verb::Key;
            c.text = std::string(rest);
        } else if (verb == "hold") {
            auto [name, seconds] = split_word(rest);
            if (key_from_name(name) == Key::Unknown) return fail("hold needs a key name");
            if (!parse_number(seconds, c.number) || c.number < 0 || c.number > 3600)
                return fail("hold needs seconds from 0 to 3600");
            c.verb = ScriptCommand::Verb::Hold;
            c.text = std::string(name);
        } else if (verb == "type") {
            c.verb = ScriptCommand::Verb::Type;
            c.text = unquote(rest);
        } else if (verb == "wait") {
            if (!parse_number(rest, c.number) || c.number < 0 || c.number > 3600) return fail("wait needs seconds from 0 to 3600");
            c.verb = ScriptCommand::Verb::Wait;
        } else if (verb == "frames") {
            if (!parse_number(rest, c.number) || c.number < 0 || c.number > 1e6 || c.number != std::floor(c.number))
                return fail("frames needs a whole number from 0 to 1000000");
            c.verb = ScriptCommand::Verb::Frames;
        } else if (verb == "dump") {
            c.verb = ScriptCommand::Verb::Dump;
            // Unlike layout and screenshot, dump may come without a file name; the empty text
            // makes write_json() print to the run's output.
            c.text = unquote(rest);
        } else if (verb == "layout") {
            if (rest.empty()) return fail("layout needs a file name");
            c.verb = ScriptCommand::Verb::Layout;
            c.text = unquote(rest);
        } else if (verb == "screenshot") {
            if (rest.empty()) return fail("screenshot needs a file name");
            c.verb = ScriptCommand::Verb::Screenshot;
            c.text = unquote(rest);
        } else if (verb == "expect-text") {
            auto [path, expected] = split_word(rest);
            if (path.empty()) return fail("expect-text needs a path and a text");
            c.verb = ScriptCommand::Verb::ExpectText;
            c.path = std::string(path);
            // The expected text may be left out, and the label must then read as empty.
            c.text = unquote(expected);
        } else if (verb == "expect-log") {
            if (rest.empty()) return fail("expect-log needs a text");
            c.verb = ScriptCommand::Verb::ExpectLog;
            c.text = unquote(rest);
        } else if (verb == "background" || verb == "foreground") {
            if (!rest.empty()) return fail(std::string(verb) + " takes no argument");
            c.verb = verb == "background" ? ScriptCommand::Verb::Background : ScriptCommand::Verb::Foreground;
        } else if (verb == "pick") {
            if (rest.empty()) return fail("pick needs a file path");
            c.verb = ScriptCommand::Verb::Pick;
            c.text = unquote(rest);
        } else if (verb == "wait-pictures") {
            if (!rest.empty()) return fail("wait-pictures takes no argument");
            c.verb = ScriptCommand::Verb::WaitPictures;
        } else if (verb == "wait-music") {
            if (!rest.empty()) return fail("wait-music takes no argument");
            c.verb = ScriptCommand::Verb::WaitMusic;
        } else if (verb == "pick-cancel") {
            if (!rest.empty()) return fail("pick-cancel takes no argument");
            c.verb = ScriptCommand::Verb::PickCancel;
        } else if (verb == "quit") {
            if (!rest.empty()) return fail("quit takes no argument");
            c.verb = ScriptCommand::Verb::Quit;
        } else {
            return fail("unknown command '" + std::string(verb) + "'");
        }
        out.push_back(std::move(c));
        if (text.empty()) break;
    }
    return out;
}

// Finds what a pointer command aims at. Layout runs first because the caller takes the object's
// centre from its box. A hidden object is an error, as a player could not point at it.
SceneObject* ScriptRunner::target(const ScriptCommand& c, std::string& error) {
    m_scene.layout();
    SceneObject* o = m_scene.find(c.path);
    if (!o) {
        error = "no object at " + c.path;
        return nullptr;
    }
    if (!o->active_in_hierarchy()) {
        error = c.path + " is hidden";
        return nullptr;
    }
    return o;
}

// Queues its events together, so a click's down and up reach the game in the same frame. The
// object is not touched after that frame, in which the game may have destroyed it.
bool ScriptRunner::point(const ScriptCommand& c, std::initializer_list<PointerEvent::Type> events, std::string& error) {
    SceneObject* o = target(c, error);
    if (!o) return false;
    // Real pointer events at the object's centre: whatever lies on top
    // there (an overlay, a dialog) gets them, as it would for a player.
    m_pointer = o->world_box().centre;
    for (const PointerEvent::Type type : events) m_scene.input().queue_pointer({type, m_pointer});
    m_hooks.frame();
    return true;
}

bool ScriptRunner::wheel(const ScriptCommand& c, std::string& error) {
    SceneObject* o = target(c, error);
    if (!o) return false;
    // One event a notch, as a mouse wheel sends them, all in one frame.
    m_pointer = o->world_box().centre;
    // Each event carries one notch and the direction, so -3 becomes three events of -1.
    const float notch = c.number > 0 ? 1.f : -1.f;
    for (long i = 0; i < std::lround(std::abs(c.number)); ++i)
        m_scene.input().queue_pointer({PointerEvent::Type::Wheel, m_pointer, notch});
    m_hooks.frame();
    return true;
}

// Sixty frames make a second: 0.5 gives 30, and 0.008 rounds to none at all. A quit request ends
// the wait early.
void ScriptRunner::run_frames(double seconds) {
    const long frames = std::lround(seconds * 60.0);
    for (long i = 0; i < frames && !m_scene.quit_requested(); ++i) m_hooks.frame();
}

bool ScriptRunner::write_json(const nlohmann::json& json, const std::string& file, std::ostream& out, std::string& error) {
    if (file.empty()) {
        out << json.dump(2) << "\n";
        return true;
    }
    // A stream that could not open ignores the write and stays failed, so the test after it covers
    // a bad path too.
    std::ofstream f(file);
    f << json.dump(2) << "\n";
    if (!f) error = "cannot write " + file;
    return bool(f);
}

// An empty `busy` counts as idle. The frame limit keeps stuck work from hanging the script;
// reaching it is not an error, so a later expectation has to notice. The closing frame runs in
// every case, giving the game a turn after the work has ended.
void ScriptRunner::frames_while(const std::function<bool()>& busy) {
    // The work runs on its own thread, in real time: frames go on until it is done.
    for (int i = 0; i < k_picture_wait_frames && busy && busy(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        m_hooks.frame();
    }
    m_hooks.frame();
}

// Returns 0 when the script ends or a quit cuts it short, and 1 when a command fails, with its
// line on `err`.
int ScriptRunner::run(const std::vector<ScriptCommand>& commands, std::ostream& out, std::ostream& err) {
    for (const ScriptCommand& c : commands) {
        std::string error;
        bool ok = true;
        switch (c.verb) {
            case ScriptCommand::Verb::Click:
                ok = point(c, {PointerEvent::Type::Down, PointerEvent::Type::Up}, error);
                break;
            case ScriptCommand::Verb::Hover:
                ok = point(c, {PointerEvent::Type::Move}, error);
                break;
            case ScriptCommand::Verb::Press:
                // No up is sent, so the pointer stays down until a release line.
                ok = point(c, {PointerEvent::Type::Move, PointerEvent::Type::Down}, error);
                break;
            case ScriptCommand::Verb::Release:
                // Lets go wherever the pointer was last put: after a press on A and a hover over
                // B, that is B. No object is looked up, so this works even if the pressed one is
                // gone.
                m_scene.input().queue_pointer({PointerEvent::Type::Up, m_pointer});
                m_hooks.frame();
                break;
            case ScriptCommand::Verb::Wheel:
                ok = wheel(c, error);
                break;
            case ScriptCommand::Verb::Key: {
                const Key k = key_from_name(c.text);
                m_scene.input().queue_key(k, true);
                m_hooks.frame();
                // Queued after the frame, so the key is down for that frame and the release
                // arrives with the next one, whichever command runs it.
                m_scene.input().queue_key(k, false);
                break;
            }
            case ScriptCommand::Verb::Hold: {
                // Down for the frames of that much game time, then up.
                const Key k = key_from_name(c.text);
                m_scene.input().queue_key(k, true);
                // One second makes 60 frames with the key down and one more for the release. With
                // 0 seconds both events fall into that last frame.
                run_frames(c.number);
                m_scene.input().queue_key(k, false);
                m_hooks.frame();
                break;
            }
            case ScriptCommand::Verb::Type:
                m_scene.input().queue_text(c.text);
                m_hooks.frame();
                break;
            case ScriptCommand::Verb::Wait:
                run_frames(c.number);
                break;
            case ScriptCommand::Verb::Frames:
                // The count was checked to be whole and at most a million, so the cast loses
                // nothing.
                for (long i = 0; i < long(c.number) && !m_scene.quit_requested(); ++i) m_hooks.frame();
                break;
            case ScriptCommand::Verb::Dump:
                // Runs no frame, so a dump does not move the game's time on.
                ok = write_json(dump_scene(m_scene), c.text, out, error);
                break;
            case ScriptCommand::Verb::Layout:
                // A run may come without a rasterizer; the command then fails instead of using a
                // null pointer.
                if (!m_hooks.text) {
                    ok = false;
                    error = "no text layout in this run";
                } else {
                    ok = write_json(dump_text_layout(m_scene, *m_hooks.text), c.text, out, error);
                }
                break;
            case ScriptCommand::Verb::Screenshot:
                ok = m_hooks.screenshot(c.text, error);
                break;
            case ScriptCommand::Verb::ExpectText: {
                // Looks the object up directly and not through target(), so a hidden one can be
                // checked as well.
                SceneObject* o = m_scene.find(c.path);
                const Text* t = o ? o->get_component_in_children<Text>(true) : nullptr;
                if (!o) {
                    ok = false;
                    error = "no object at " + c.path;
                } else if (!t) {
                    ok = false;
                    error = c.path + " has no label";
                } else if (strip_rich_text(t->text()) != c.text) {
                    ok = false;
                    error = c.path + " reads \"" + strip_rich_text(t->text()) + "\", expected \"" + c.text + "\"";
                }
                break;
            }
            case ScriptCommand::Verb::ExpectLog:
                if (!m_log.contains(c.text)) {
                    ok = false;
                    error = "no log line contains \"" + c.text + "\"";
                }
                break;
            case ScriptCommand::Verb::Background:
            case ScriptCommand::Verb::Foreground:
                m_scene.application_pause(c.verb == ScriptCommand::Verb::Background);
                // The game gets one frame after the change, so its effects are in place for the
                // next command.
                m_hooks.frame();
                break;
            case ScriptCommand::Verb::Pick:
            case ScriptCommand::Verb::PickCancel:
                // No value stands for a cancelled choice. Without a picker hook nothing is
                // delivered, but the frame still runs.
                if (m_hooks.pick)
                    m_hooks.pick(c.verb == ScriptCommand::Verb::Pick ? std::optional<std::string>(c.text) : std::nullopt);
                m_hooks.frame();
                break;
            case ScriptCommand::Verb::WaitPictures:
                frames_while(m_hooks.pictures_loading);
                break;
            case ScriptCommand::Verb::WaitMusic:
                frames_while(m_hooks.music_pending);
                break;
            case ScriptCommand::Verb::Quit:
                // Marks a quit asked for by the script; one requested by the game leaves through
                // the test after the switch and does not set this.
                m_quit = true;
                return 0;
        }
        if (!ok) {
            err << "script line " << c.line << ": " << error << "\n";
            return 1;
        }
        // Comes after the failure test, so a command that fails in the frame where the game quits
        // is still reported.
        if (m_scene.quit_requested()) return 0;
    }
    return 0;
}

}  // namespace gw
