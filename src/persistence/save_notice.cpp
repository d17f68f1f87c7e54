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
    if (message) message->Key(key);
    if (where) where->set_text(outcome.moved_to.empty() ? file.string() : outcome.moved_to.string());
    m_pending = true;
}

void SaveNotice::start() {
    if (!m_pending || !dialog) return;
    m_pending = false;
    pop_in(*dialog);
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
    if (!dialog || !dialog->active_self() || m_closed) return;
    m_closed = true;
    pop_out(*dialog);
}

}  // namespace gw
