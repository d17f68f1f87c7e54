// Start-up choice of language, loading a language file into the table,
// and lookups. Every failure is one log line and leaves the game running.
#include "i18n/localization_manager.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "i18n/localization_data.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"
#include "platform/preferences.hpp"
#include "platform/scene.hpp"
#include "platform/system_language.hpp"

namespace gw {

LocalizationManager* LocalizationManager::instance = nullptr;
bool LocalizationManager::isReady = false;

namespace {

constexpr const char* language_key = "Language";
constexpr const char* language_number_key = "LanguageNum";

// Russian, Ukrainian and Belarusian players get the Russian texts.
bool reads_russian(const std::string& system_code) {
    std::string lang = system_code.substr(0, system_code.find_first_of("_-.@"));
    std::transform(lang.begin(), lang.end(), lang.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lang == "ru" || lang == "uk" || lang == "be";
}

// The name comes from the preference store, which a player can edit: keep
// it a bare file name so it cannot point outside the language folder.
bool is_file_name(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
}

std::optional<std::string> read_text(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof()) return std::nullopt;
    return text;
}

}  // namespace

void LocalizationManager::awake() {
    instance = this;
    Preferences& prefs = *services().prefs;
    if (!prefs.HasKey(language_key)) {
        const bool russian = reads_russian(services().language->code());
        prefs.SetString(language_key, russian ? "ru_RU" : "en_US");
        prefs.SetInt(language_number_key, russian ? 0 : 1);
    }
    currentLanguage = prefs.GetString(language_key);
    if (mau) {
        mau->set_language_number(prefs.GetInt(language_number_key));
        mau->run_scene_start();
    }
    LoadLocalizedText(currentLanguage);
}

void LocalizationManager::on_destroy() {
    if (instance == this) instance = nullptr;
}

void LocalizationManager::LoadLocalizedText(const std::string& langName) {
    Log& log = *services().log;
    if (!is_file_name(langName)) {
        log.write("Language " + LocalizationData::quoted(langName) + " is not a plain file name; nothing loaded");
        return;
    }
    const std::string file = services().files->content_path("Languages/" + langName + ".json").string();
    const std::optional<std::string> text = read_text(file);
    if (!text) {
        log.write("Language file \"" + file + "\" could not be read");
        return;
    }
    std::optional<LocalizationData> data = LocalizationData::parse(*text, file, log);
    if (!data) return;

    // Keys are meant to be unique; a repeat keeps the first text so the
    // rest of the language still loads.
    std::unordered_map<std::string, std::string> table;
    for (LocalizationItem& item : data->items)
        if (!table.try_emplace(item.key, std::move(item.value)).second)
            log.write("Language file \"" + file + "\" has the key " + LocalizationData::quoted(item.key) +
                      " more than once; the first is kept");
    localizedText = std::move(table);

    CurrentLanguage(langName);
    isReady = true;
    OnLanguageChanged.send();
}

const std::string* LocalizationManager::GetLocalizedValue(const std::string& key) const {
    const auto it = localizedText.find(key);
    if (it != localizedText.end()) return &it->second;
    services().log->write("Localized text with key \"" + key + "\" not found");
    return nullptr;
}

void LocalizationManager::CurrentLanguage(const std::string& value) {
    services().prefs->SetString(language_key, value);
    currentLanguage = services().prefs->GetString(language_key);
}

}  // namespace gw
