/*
 * Holds the language sources and the current language in one shared state and looks texts up in
 * them. Calls that need the sources go through Loaded, which reads the localization folder on
 * first use, and Resolve turns a requested name into an enabled language. GetTranslation asks the
 * sources in the order they were added, and the first one with the term in that language supplies
 * the text.
 */
#include "Engine/Localization.h"

#include <algorithm>
#include <utility>

#include "Engine/AssetData.h"
#include "Engine/JsonData.h"
#include "Engine/SystemInfo.h"

namespace Engine {

namespace {

struct State {
    std::vector<std::shared_ptr<LanguageSource>> sources;
    // Set by the first load attempt or by AddSource; while it is true, Loaded does not read the
    // folder.
    bool sourcesLoaded = false;
    bool initialized = false;
    std::string current;
};

State& TheState() {
    static State state;
    return state;
}

// The built-in sources are the files under assets/localization, read on first use unless sources were
// added before.
State& Loaded() {
    State& s = TheState();
    if (!s.sourcesLoaded) {
        // Set before reading, so when a file throws, later calls go on with the sources added up
        // to then and do not read the folder again.
        s.sourcesLoaded = true;
        std::filesystem::path folder;
        try {
            folder = AssetData::PathOf("localization");
        } catch (const DataFileError&) {
            return s;  // no assets folder: no built-in sources
        }
        if (std::filesystem::is_directory(folder)) LocalizationManager::LoadSources(folder);
    }
    return s;
}

// The full name is tried first, so "Chinese (Simplified)" is cut to "Chinese" only when it is not
// enabled itself. A name without a space is searched for unchanged both times.
std::optional<std::string> Resolve(const std::string& language) {
    const auto enabled = LocalizationManager::GetAllLanguages(true);
    if (std::find(enabled.begin(), enabled.end(), language) != enabled.end()) return language;
    const std::string base = language.substr(0, language.find(' '));
    if (std::find(enabled.begin(), enabled.end(), base) != enabled.end()) return base;
    return std::nullopt;
}

}  // namespace

std::shared_ptr<LanguageSource> LanguageSource::Load(const std::filesystem::path& file) {
    nlohmann::json doc;
    const JsonNode root = JsonNode::Load(file, doc);
    auto source = std::make_shared<LanguageSource>();
    // Only the name is required: an entry without a code gets empty text, and one without the flag
    // counts as enabled.
    source->languages = root.List<LanguageData>("languages", [](const JsonNode& node) {
        return LanguageData{node["name"].As<std::string>(), node.Get<std::string>("code", ""),
                            node.Get<bool>("enabled", true)};
    });
    if (auto terms = root.Optional("terms")) {
        for (const auto& [term, texts] : terms->Members()) {
            auto& byLanguage = source->terms[term];
            for (const auto& [language, text] : texts.Members())
                byLanguage[language] = text.As<std::string>();
        }
    }
    return source;
}

void LocalizationManager::AddSource(std::shared_ptr<LanguageSource> source) {
    // Set even for a null source, so adding one also keeps the built-in files from being read.
    TheState().sourcesLoaded = true;
    if (source) TheState().sources.push_back(std::move(source));
}

void LocalizationManager::LoadSources(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory iteration has no fixed order. Since the first source with a text wins, sorting
    // makes "a.json" take precedence over "b.json" on every run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) AddSource(LanguageSource::Load(file));
}

bool LocalizationManager::IsInitialized() {
    return TheState().initialized;
}

void LocalizationManager::InitializeIfNeeded() {
    // Loading comes before the mark below, so a load that throws leaves the manager uninitialised
    // and a later call can still pick a language.
    State& s = Loaded();
    if (s.initialized) return;
    s.initialized = true;
    if (s.current.empty()) {
        if (auto device = Resolve(GetCurrentDeviceLanguage())) {
            s.current = *device;
        } else if (const auto all = GetAllLanguages(true); !all.empty()) {
            s.current = all.front();
        }
    }
}

std::vector<std::string> LocalizationManager::GetAllLanguages(bool skipDisabled) {
    std::vector<std::string> names;
    for (const auto& source : Loaded().sources) {
        for (const auto& language : source->languages) {
            // The flag is tested per source, so a language disabled in one source is still listed
            // when another has it enabled.
            if (skipDisabled && !language.enabled) continue;
            if (std::find(names.begin(), names.end(), language.name) == names.end())
                names.push_back(language.name);
        }
    }
    return names;
}

std::string LocalizationManager::GetCurrentDeviceLanguage() {
    switch (const SystemLanguage language = SystemInfo::Language()) {
        case SystemLanguage::ChineseSimplified:
            return "Chinese (Simplified)";
        case SystemLanguage::ChineseTraditional:
            return "Chinese (Traditional)";
        default:
            return std::string(ToString(language));
    }
}

// Reads the state directly and does not trigger loading of the sources.
std::string LocalizationManager::CurrentLanguage() {
    return TheState().current;
}

void LocalizationManager::SetCurrentLanguage(const std::string& language) {
    if (auto resolved = Resolve(language)) TheState().current = *resolved;
}

std::optional<std::string> LocalizationManager::GetTranslation(
    const std::string& term, bool /*fixForRTL*/, int /*maxLineLengthForRTL*/,
    const std::optional<std::string>& overrideLanguage) {
    // The current language was resolved when it was set and is not checked again; only an override
    // goes through Resolve here.
    std::string language = TheState().current;
    if (overrideLanguage) {
        auto resolved = Resolve(*overrideLanguage);
        if (!resolved) return std::nullopt;
        language = std::move(*resolved);
    }
    for (const auto& source : Loaded().sources) {
        const auto termIt = source->terms.find(term);
        if (termIt == source->terms.end()) continue;
        const auto textIt = termIt->second.find(language);
        // A source that has the term but not in this language does not end the search; a later one
        // may still supply it.
        if (textIt != termIt->second.end()) return textIt->second;
    }
    return std::nullopt;
}

void LocalizationManager::Reset() {
    // This clears sourcesLoaded as well, so the next use reads the folder again unless a source is
    // added first.
    TheState() = State{};
}

}  // namespace Engine
