/*
 * Turns a save problem into two text keys and a path, writes them to the dialog's fields and then
 * asks for the dialog. Text is filled in before opening, so a request made before start() only has
 * to leave a flag behind.
 */
#include "persistence/save_notice.hpp"

#include <cstdlib>

#include "i18n/localized_text.hpp"
#include "persistence/save_file.hpp"
#include "platform/closes_on_escape.hpp"
#include "platform/scene.hpp"
#include "platform/text.hpp"
#include "ui/dialog_tweens.hpp"

namespace gw {

void SaveNotice::tell(const SaveReadOutcome& outcome, const std::filesystem::path& file) {
    using Kind = SaveReadOutcome::Kind;
    if (outcome.kind != Kind::Unreadable && outcome.kind != Kind::LoadedFromBackup) return;
    // The empty path is tested first, so a file that could not be moved gets the "Left" text even
    // when the backup was loaded. The path shown follows the same test.
    const char* key = outcome.moved_to.empty()           ? "SaveUnreadableLeft"
                      : outcome.kind == Kind::Unreadable ? "SaveUnreadableFresh"
                                                         : "SaveUnreadableBackup";
    fill("SaveUnreadableTitle", key, shown_path(outcome.moved_to.empty() ? file : outcome.moved_to));
    open();
}

void SaveNotice::tell_not_written(const std::filesystem::path& file) {
    if (m_not_written) return;
    m_not_written = true;
    fill("SaveNotWrittenTitle", "SaveNotWritten", shown_path(file));
    open();
}

void SaveNotice::tell_written() {
    if (!m_not_written) return;
    m_not_written = false;
    close();
}

void SaveNotice::fill(const char* title_key, const char* message_key, const std::string& where_text) {
    if (title) title->Key(title_key);
    if (message) message->Key(message_key);
    if (where) where->set_text(where_text);
}

std::string SaveNotice::shown_path(const std::filesystem::path& file, const std::string& home) {
    std::string folder = file.parent_path().string();
    // A home of "/" is left out: stripped of its slash it would be empty and match every absolute
    // folder.
    if (!home.empty() && home != "/") {
        const std::string h = home.back() == '/' ? home.substr(0, home.size() - 1) : home;
        // The slash test keeps home /home/me from matching /home/mel. With home /home/me/, the
        // file /home/me/saves/a.dat gives ~/saves/, then a.dat on the next line.
        if (folder == h || (folder.starts_with(h) && folder[h.size()] == '/')) folder = "~" + folder.substr(h.size());
    }
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder + "\n" + file.filename().string();
}

std::string SaveNotice::shown_path(const std::filesystem::path& file) {
    const char* home = std::getenv("HOME");
    return shown_path(file, home ? home : "");
}

// Before the first frame the dialog waits for it, so it opens over the
// finished hub.
void SaveNotice::open() {
    if (!m_started) {
        m_pending = true;
        return;
    }
    // A second notice while the dialog shows only changes its text; the pop-in does not run again.
    if (!dialog || m_open) return;
    m_open = true;
    pop_in(*dialog);
}

void SaveNotice::start() {
    // Set before open(), which would otherwise just mark the notice pending again.
    m_started = true;
    if (!m_pending) return;
    m_pending = false;
    open();
}

void SaveNotice::awake() {
    // Over everything while it shows; while it fades out it still takes Esc, so one
    // press too many does not close the disclaimer under it.
    ClosesOnEscape::attach(dialog, [this] {
        close();
        return true;
    });
}

void SaveNotice::close() {
    if (!dialog || !m_open) return;
    m_open = false;
    pop_out(*dialog);
}

}  // namespace gw
