#pragma once

// What the customization popup and the sect screens need of the running client: the static data (prices),
// the look the server stores, the enabled sects, analytics, the UI camera, the sect information popup,
// translations, the rate-us prompt and the price button's inventory, dialog and shop.
// GameplayFlow/AppCustomizationScreens makes the app's; tests give doubles. Main thread.

#include <memory>
#include <string>
#include <vector>

#include "Network/GameShared/User/Data/RivuruvCustomization.h"
#include "Services/Analytics/AnalyticEvent.h"
#include "Tasks/Task.h"

namespace Engine {
class Camera;
}
namespace GameShared::Static {
class Statics;
}
namespace Gameplay::Customization {
struct SectConfig;
}

namespace Gameplay::Customization::UI {

class IButtonWithPriceEnvironment;
class SectInfoPopupViewModel;

class ICustomizationScreensEnvironment {
public:
    virtual ~ICustomizationScreensEnvironment() = default;

    // nullptr before the configuration root is loaded.
    virtual const GameShared::Static::Statics* Statics() = 0;
    // The customizations of the look the server stores for the player; empty when it has none.
    virtual std::vector<GameShared::User::Data::CustomizationData> StoredCustomizations() = 0;
    virtual void FireEvent(Services::Analytics::AnalyticEventId eventId,
                           const Services::Analytics::AnalyticParameters& parameters) = 0;
    virtual const Engine::Camera* UICamera() = 0;
    // The sects the server enables, in configuration order.
    virtual std::vector<std::shared_ptr<SectConfig>> AvailableSects() = 0;
    // "SectInfoPopupView" with the model.
    virtual void ShowSectInfo(std::shared_ptr<SectInfoPopupViewModel> model) = 0;
    // The translation of a term; the term itself when none is known.
    virtual std::string Translate(const std::string& term) = 0;
    virtual Tasks::Task<void> RateUsIfNeededAsync() = 0;
    // ColorCustomizationOnShowMessage (afterShow false) or ColorCustomizationAfterShowMessage on the bus.
    virtual void SendColorCustomizationShown(bool afterShow) = 0;
    virtual std::shared_ptr<IButtonWithPriceEnvironment> PriceButton() = 0;
};

}  // namespace Gameplay::Customization::UI
