// The XDG desktop portal's file chooser, over D-Bus on the session bus:
// org.freedesktop.portal.FileChooser's OpenFile or SaveFile, answered by
// the Response signal of the request it makes. Not there when no session
// bus is reachable, no portal owns its name nor can be started by the bus,
// or the portal has no file chooser. The call gets its reply within k_call_timeout_ms; the player's
// answer is waited for up to k_answer_timeout_s, then the request is closed.
#pragma once
#include <string>

#include "platform/sdl/desktop_chooser.hpp"

namespace gw {

class PortalChooser : public DesktopChooser {
public:
    static constexpr const char* k_service = "org.freedesktop.portal.Desktop";
    static constexpr int k_call_timeout_ms = 10000;
    static constexpr int k_answer_timeout_s = 900;

    // answer_timeout_s: how long the player may take (tests shorten it).
    explicit PortalChooser(int answer_timeout_s = k_answer_timeout_s) : m_answer_timeout_s(answer_timeout_s) {}
    ChooserAnswer ask(const FileQuestion& question, const std::atomic<bool>& stop) override;

    // The object path of a request the portal makes for this connection
    // (its unique bus name, ":1.42") and token.
    static std::string request_path(const std::string& unique_name, const std::string& token);

private:
    int m_answer_timeout_s;
};

}  // namespace gw
