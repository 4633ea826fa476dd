#pragma once

// The localization package: language sources with their languages and translated terms, the current
// language, and the device's language. Sources are JSON files (assets/localization/*.json):
//   { "languages": [ { "name": "English", "code": "en", "enabled": true }, ... ],
//     "terms": { "popup/load_config_failed": { "English": "...", "Russian": "..." }, ... } }
// A term missing in a language has no text there. Unless sources are added first, those files are read on
// first use (a malformed one fails that use with DataFileError). Main thread.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

struct LanguageData {
    std::string name;
    std::string code;
    bool enabled = true;
};

class LanguageSource {
public:
    // DataFileError naming the file and the field for a missing or malformed file.
    static std::shared_ptr<LanguageSource> Load(const std::filesystem::path& file);

    std::vector<LanguageData> languages;
    // Term -> language name -> text.
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> terms;
};

class LocalizationManager {
public:
    static void AddSource(std::shared_ptr<LanguageSource> source);
    // Every *.json file of the folder, in name order.
    static void LoadSources(const std::filesystem::path& folder);

    static bool IsInitialized();
    // Once: picks the device language, else the first enabled language, as the current one when none is
    // set. Later calls do nothing.
    static void InitializeIfNeeded();

    // The languages of all sources in source order, each name once; disabled ones left out when asked.
    static std::vector<std::string> GetAllLanguages(bool skipDisabled = true);
    // The device language's name ("English", "Chinese (Simplified)"), read from the device afresh.
    static std::string GetCurrentDeviceLanguage();

    // The current language's name; empty before one is set.
    static std::string CurrentLanguage();
    // Resolves the name to an enabled language of the sources: the exact name, else the one named by the
    // part before the first space ("English (United States)" -> "English"). A name it cannot resolve is
    // ignored.
    static void SetCurrentLanguage(const std::string& language);

    // The term's text in the current language, or in overrideLanguage (resolved as above) when given;
    // nothing when no source holds the term in that language. This headless package has no text shaping:
    // right-to-left texts are returned as stored whatever fixForRTL says, and parameters are never applied.
    static std::optional<std::string> GetTranslation(const std::string& term, bool fixForRTL = true,
                                                     int maxLineLengthForRTL = 0,
                                                     const std::optional<std::string>& overrideLanguage = {});

    // No sources, not initialised, no current language (tests).
    static void Reset();
};

}  // namespace Engine
