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
#include "platform/recording_log.hpp"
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
    Log& log = *services().log;
    // The stored language comes from a file a player can edit: one the game
    // cannot load counts as none, and the first-start rule picks again.
    std::string why;
    std::optional<Table> table;
    if (prefs.HasKey(language_key)) {
        const std::string stored = prefs.GetString(language_key);
        table = read_table(stored, why);
        if (!table)
            log.write("The stored language " + LocalizationData::quoted(stored) + " cannot be loaded (" + why +
                      "); the language is chosen as on a first start");
    }
    if (!table) {
        const std::string chosen = first_start_language();
        prefs.SetString(language_key, chosen);
        prefs.SetInt(language_number_key, language_number(chosen));
    }
    currentLanguage = prefs.GetString(language_key);
    if (!table) table = read_table(currentLanguage, why);

    // The hub shows the banner art of the number: it must be the number of
    // the language whose texts are shown.
    const int number = language_number(currentLanguage);
    if (prefs.HasKey(language_number_key) && prefs.GetInt(language_number_key, -1) != number) {
        log.write("The stored language number does not match the language " + LocalizationData::quoted(currentLanguage) +
                  "; it is set to " + std::to_string(number));
        prefs.SetInt(language_number_key, number);
    }
    if (mau) {
        mau->set_language_number(number);
        mau->run_scene_start();
    }
    if (table)
        apply(std::move(*table), currentLanguage);
    else
        log.write(why);
}

void LocalizationManager::on_destroy() {
    if (instance == this) instance = nullptr;
}

std::string LocalizationManager::first_start_language() const {
    return reads_russian(services().language->code()) ? "ru_RU" : "en_US";
}

int LocalizationManager::language_number(const std::string& language) { return language == "ru_RU" ? 0 : 1; }

std::optional<LocalizationManager::Table> LocalizationManager::read_table(const std::string& langName,
                                                                          std::string& why) const {
    Log& log = *services().log;
    if (!is_file_name(langName)) {
        why = "Language " + LocalizationData::quoted(langName) + " is not a plain file name; nothing loaded";
        return std::nullopt;
    }
    const std::string file = services().files->content_path("Languages/" + langName + ".json").string();
    const std::optional<std::string> text = read_text(file);
    if (!text) {
        why = "Language file \"" + file + "\" could not be read";
        return std::nullopt;
    }
    // A file that cannot be used says why in one line, which the caller
    // words; skipped entries are logged as they are.
    RecordingLog problems;
    std::optional<LocalizationData> data = LocalizationData::parse(*text, file, problems);
    const std::vector<std::string> lines = problems.lines();
    if (!data) {
        why = lines.empty() ? "Language file \"" + file + "\" could not be read" : lines.front();
        return std::nullopt;
    }
    for (const std::string& line : lines) log.write(line);
    // Keys are meant to be unique; a repeat keeps the first text so the
    // rest of the language still loads.
    Table table;
    for (LocalizationItem& item : data->items)
        if (!table.try_emplace(item.key, std::move(item.value)).second)
            log.write("Language file \"" + file + "\" has the key " + LocalizationData::quoted(item.key) +
                      " more than once; the first is kept");
    return table;
}

void LocalizationManager::apply(Table table, const std::string& langName) {
    localizedText = std::move(table);
    CurrentLanguage(langName);
    isReady = true;
    OnLanguageChanged.send();
}

void LocalizationManager::LoadLocalizedText(const std::string& langName) {
    std::string why;
    if (std::optional<Table> table = read_table(langName, why))
        apply(std::move(*table), langName);
    else
        services().log->write(why);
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
