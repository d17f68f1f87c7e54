#include "persistence/save_notice.hpp"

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
    const char* key = outcome.moved_to.empty()           ? "SaveUnreadableLeft"
                      : outcome.kind == Kind::Unreadable ? "SaveUnreadableFresh"
                                                         : "SaveUnreadableBackup";
    fill("SaveUnreadableTitle", key, outcome.moved_to.empty() ? file.string() : outcome.moved_to.string());
    open();
}

void SaveNotice::tell_not_written(const std::filesystem::path& file) {
    if (m_not_written) return;
    m_not_written = true;
    fill("SaveNotWrittenTitle", "SaveNotWritten", file.string());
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

// Before the first frame the dialog waits for it, so it opens over the
// finished hub.
void SaveNotice::open() {
    if (!m_started) {
        m_pending = true;
        return;
    }
    if (!dialog || m_open) return;
    m_open = true;
    pop_in(*dialog);
}

void SaveNotice::start() {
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
