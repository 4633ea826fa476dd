#pragma once

// The localization service over the engine's localization package: the offered languages, the rules for
// choosing one (the requested one, else the device's, else the first offered one) and the persistence of
// the choice (the preferred language, and the server once the player is logged in). Main thread.

#include <optional>
#include <string>
#include <vector>

#include "Services/Localization/ILocalizationService.h"

namespace Services::Localization {

class L2LocalizationService : public ILocalizationService {
public:
    L2LocalizationService() = default;
    ~L2LocalizationService() override = default;

    // The gameplay module configuration's languages (all enabled languages of the package when that list
    // is empty), then the package is initialised. A failure is logged as "L2LocalizationService Initialize
    // catch error ..." and the offered languages stay as far as they were filled.
    Tasks::Task<void> Initialize() override;
    std::string DefaultLanguage() override;
    std::string Language() override;
    const std::vector<std::string>& SupportedLanguages() const override { return _supportedLanguages; }
    void SetSupportedLanguages(std::vector<std::string> languages) {
        _supportedLanguages = std::move(languages);
    }
    // None or empty: the default language. An offered one (compared exactly on the part before the first
    // space) is applied as given, region included. Another is logged as an error and the default applied.
    // The default is the device's language when offered, else the first offered one; with no language
    // offered at all the current language stays and a warning is logged.
    // Applying stores the language as the preferred one and, once the player is logged in, reports it to the
    // server by its base name ("Spanish (Mexico)" as "Spanish") without awaiting the answer.
    void SetLanguage(const std::string& language) override;
    std::optional<std::string> GetTranslation(const std::string& term) override;
    std::optional<std::string> GetTranslation(const std::string& term, const std::string& language) override;
    void Dispose() override {}

    bool IsSupportedLanguage(const std::string& language) const;

private:
    void SetDefaultLanguage();
    void SetLanguageInternal(const std::string& language);

    std::vector<std::string> _supportedLanguages;
};

}  // namespace Services::Localization
