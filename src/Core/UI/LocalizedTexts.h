#pragma once

#include <memory>

namespace Services::Localization {
class ILocalizationService;
}

namespace Core::UI {

// Makes the localization service the translator of every localized UI text (Engine::Localize, and the
// widgets that translate their own terms). The service is held weakly: once it is gone, terms show as
// they stand. nullptr removes the translator.
void UseLocalizationService(const std::shared_ptr<Services::Localization::ILocalizationService>& service);

}  // namespace Core::UI
