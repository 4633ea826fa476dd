/*
 * Picks the game's language and looks up texts through the engine's localization package.
 * Initialize must run first, because it fills the list that the later choices are checked against.
 * SetLanguage and its fallback SetDefaultLanguage both end in SetLanguageInternal, which applies
 * the choice to the package, the stored preferences and, for a logged-in player, the server.
 */
#include "Services/Localization/L2Service/L2LocalizationService.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Debug.h"
#include "Engine/Localization.h"
#include "Gameplay/Interfaces/GameplayModuleConfig.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/NetworkManager/NetworkManager.h"

namespace Services::Localization {

namespace {

// Cuts the name at the first space: "English (Canada)" gives "English". Without a space, find
// returns npos and the whole name is kept.
std::string BaseName(const std::string& language) {
    return language.substr(0, language.find(' '));
}

}  // namespace

Tasks::Task<void> L2LocalizationService::Initialize() {
    try {
        auto gameplay =
            Core::App::RequireGlobalConfig()->GetConfigOfType<Gameplay::GameplayFlow::GameplayModuleConfig>();
        if (!gameplay) throw std::logic_error("there is no GameplayModuleConfig");
        // The configured list takes precedence; only when it is empty are the package's own
        // languages offered.
        _supportedLanguages = gameplay->supportedLanguages;
        if (_supportedLanguages.empty())
            _supportedLanguages = Engine::LocalizationManager::GetAllLanguages(true);
        Engine::LocalizationManager::InitializeIfNeeded();
    } catch (const std::exception& e) {
        // Swallowing the failure lets start-up go on. If the configuration could not be read, the
        // list keeps its earlier content, which is empty on a first run.
        Engine::Debug::LogError(std::string("L2LocalizationService Initialize catch error ") + e.what() +
                                "\n" + Engine::StackTrace());
    }
    co_return;
}

std::string L2LocalizationService::DefaultLanguage() {
    return Engine::LocalizationManager::GetCurrentDeviceLanguage();
}

std::string L2LocalizationService::Language() {
    return Engine::LocalizationManager::CurrentLanguage();
}

// Compares the base name only, so "English (Canada)" is accepted when the list holds "English".
bool L2LocalizationService::IsSupportedLanguage(const std::string& language) const {
    const std::string base = BaseName(language);
    return std::find(_supportedLanguages.begin(), _supportedLanguages.end(), base) !=
           _supportedLanguages.end();
}

void L2LocalizationService::SetLanguage(const std::string& language) {
    if (language.empty()) {
        // An empty name counts as a request for the default, so unlike an unsupported one it logs
        // no error.
        SetDefaultLanguage();
    } else if (IsSupportedLanguage(language)) {
        SetLanguageInternal(language);
    } else {
        Engine::Debug::LogError("[L2LocalizationService SetLanguage] not supported language: " + language);
        SetDefaultLanguage();
    }
}

// With "English" and "German" offered, a device set to "English (Canada)" keeps that full name,
// while one set to "Korean" gets "English", the first entry.
void L2LocalizationService::SetDefaultLanguage() {
    const std::string device = DefaultLanguage();
    if (IsSupportedLanguage(device)) {
        SetLanguageInternal(device);
    } else if (!_supportedLanguages.empty()) {
        SetLanguageInternal(_supportedLanguages.front());
    } else {
        Engine::Debug::LogWarning(
            "[L2LocalizationService SetLanguage] no language is offered, the current language stays: " +
            Language());
    }
}

void L2LocalizationService::SetLanguageInternal(const std::string& language) {
    // The package and the preferences receive the full name, region included. Both are updated
    // before the login check, so a choice made before login is kept locally.
    Engine::LocalizationManager::SetCurrentLanguage(language);
    Meta::AccountManager::AccountPrefsManager::SetPreferredLanguage(language);
    if (!Meta::AccountManager::AccountPrefsManager::IsPlayerLogined()) return;
    // The server knows languages by their base names only.
    if (auto network = Core::App::NetworkManager())
        network->SetUserDeviceSettingsAsync(BaseName(language)).Forget();
}

std::optional<std::string> L2LocalizationService::GetTranslation(const std::string& term) {
    return Engine::LocalizationManager::GetTranslation(term, true, 0);
}

std::optional<std::string> L2LocalizationService::GetTranslation(const std::string& term,
                                                                 const std::string& language) {
    return Engine::LocalizationManager::GetTranslation(term, true, 0, language);
}

}  // namespace Services::Localization
