#pragma once

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"

namespace Services::Localization {

// Texts by term in the chosen or device language; second of the six app services. Implemented by the
// localization subsystem (L2LocalizationService).
class ILocalizationService : public Core::Patterns::Factory::IFactoryProduct, public Core::IDisposable {};

}  // namespace Services::Localization
