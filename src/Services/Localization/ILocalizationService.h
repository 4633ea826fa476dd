#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"
#include "Tasks/Task.h"

namespace Services::Localization {

// Texts by term in the chosen or device language; second of the six app services. Implemented by the
// localization subsystem (L2LocalizationService). Terms are an area and a key joined by a slash
// ("popup/load_config_failed"). Main thread.
class ILocalizationService : public Core::Patterns::Factory::IFactoryProduct, public Core::IDisposable {
public:
    // Fills the offered languages and initialises the localization package; all its work is done when it
    // returns, and the returned task is complete. Failures are logged, never thrown.
    virtual Tasks::Task<void> Initialize() = 0;
    // The device's language name, detected afresh.
    virtual std::string DefaultLanguage() = 0;
    // The current language of the package.
    virtual std::string Language() = 0;
    // The offered languages.
    virtual const std::vector<std::string>& SupportedLanguages() const = 0;
    // Chooses a language: the given one when offered, else the device's, else the first offered one.
    virtual void SetLanguage(const std::string& language) = 0;
    // The text of a term in the current language; no value when no language source holds the term.
    virtual std::optional<std::string> GetTranslation(const std::string& term) = 0;
    // The same in the named language.
    virtual std::optional<std::string> GetTranslation(const std::string& term,
                                                      const std::string& language) = 0;
};

}  // namespace Services::Localization
