// The localisation manager: chooses the language (from the system
// language on the first start, or when the stored one cannot be loaded),
// loads that language's key-to-text table from "Languages/<code>.json" of
// the shipped files, and tells the labels after every completed load. A
// file that cannot be used later leaves the previous table, language and
// preferences as they were.
#pragma once
#include <optional>
#include <string>
#include <unordered_map>

#include "i18n/language_notification.hpp"
#include "links/language_hub.hpp"
#include "platform/behaviour.hpp"

namespace gw {

class LocalizationManager : public Behaviour {
public:
    // The manager of the scene, set when the scene starts.
    static LocalizationManager* instance;

    std::string currentLanguage;
    std::unordered_map<std::string, std::string> localizedText;
    // False until the first load has finished, then true for good.
    static bool isReady;
    LanguageNotification OnLanguageChanged;
    // The banner hub connects here; without it the start-up skips the hub.
    LanguageHub* mau = nullptr;

    void awake() override;
    void on_destroy() override;
    const char* class_name() const override { return "LocalizationManager"; }

    void LoadLocalizedText(const std::string& langName);
    // The text of `key`, or null after logging the missing key.
    const std::string* GetLocalizedValue(const std::string& key) const;

    const std::string& CurrentLanguage() const { return currentLanguage; }
    // Stores the language without loading anything.
    void CurrentLanguage(const std::string& value);
    static bool IsReady() { return isReady; }

private:
    using Table = std::unordered_map<std::string, std::string>;
    std::string first_start_language() const;
    // The hub's number of a language: 0 for "ru_RU", 1 for any other.
    static int language_number(const std::string& language);
    // The table of a language file, or nothing with the reason in `why`.
    std::optional<Table> read_table(const std::string& langName, std::string& why) const;
    void apply(Table table, const std::string& langName);
};

}  // namespace gw
