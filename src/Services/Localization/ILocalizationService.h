#pragma once

#include <optional>
#include <string>

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"

namespace Services::Localization {

// Texts by term in the chosen or device language; second of the six app services. Implemented by the
// localization subsystem (L2LocalizationService).
class ILocalizationService : public Core::Patterns::Factory::IFactoryProduct, public Core::IDisposable {
public:
    // The text of a term in the current language; no value when no language source holds the term.
    virtual std::optional<std::string> GetTranslation(const std::string& term) = 0;
};

}  // namespace Services::Localization
