// The localised label: finding its manager and text, subscribing to the
// language notification for as long as it exists, and refreshing.
#include "i18n/localized_text.hpp"

#include "i18n/localization_manager.hpp"
#include "i18n/plural_forms.hpp"
#include "platform/log.hpp"
#include "platform/scene.hpp"
#include "platform/text.hpp"

namespace gw {

void LocalizedText::Key(std::string value) {
    key = std::move(value);
    UpdateText();
}

void LocalizedText::Count(int64_t value) {
    m_count = value;
    UpdateText();
}

void LocalizedText::find_links() {
    if (!localizationManager) localizationManager = LocalizationManager::instance;
    if (!text) text = object().get_component<Text>();
}

void LocalizedText::start() {
    find_links();
    if (localizationManager && !m_subscription)
        m_subscription = localizationManager->OnLanguageChanged.subscribe([this] { UpdateText(); });
    UpdateText();
}

void LocalizedText::on_enable() {
    if (!m_subscription) UpdateText();
}

void LocalizedText::on_destroy() {
    if (localizationManager && m_subscription) localizationManager->OnLanguageChanged.unsubscribe(m_subscription);
    m_subscription = 0;
}

void LocalizedText::UpdateText() {
    if (object().destroying()) return;
    find_links();
    if (!text) {
        services().log->write("LocalizedText on \"" + object().path() + "\" has no text label");
        return;
    }
    if (!localizationManager || !LocalizationManager::IsReady()) {
        text->set_text(key);
        return;
    }
    // No key yet: the label's owner fills it in later, nothing is missing.
    if (key.empty()) return;
    const std::string shown =
        m_count ? PluralForms::key(key, localizationManager->CurrentLanguage(), *m_count) : key;
    if (const std::string* value = localizationManager->GetLocalizedValue(shown)) text->set_text(*value);
}

}  // namespace gw
