#pragma once

// The running app's side of the medic kits: the screen manager, the shop's products and the message bus.

#include "Core/UI/UIElement.h"
#include "Engine/Ref.h"
#include "Gameplay/Battle/MedicKitService.h"

namespace Gameplay::Battle {

class AppMedicKitEnvironment final : public IMedicKitEnvironment {
public:
    // The service's dependencies from the app: its configuration, the PvE heal amount and this environment;
    // the caller adds the player and the location manager.
    static MedicKitService::Dependencies MakeDependencies();

    bool ShowUsePopup(std::shared_ptr<UseMedicKitPopupViewModel> model) override;
    std::shared_ptr<const Shop::Configs::IProductConfig> GetProductConfig(const std::string& id) override;
    bool ShowPurchasePopup(const Shop::Configs::IProductConfig& product, const std::string& buttonId,
                           const std::string& windowId, std::function<void()> onAfterHide) override;
    // Hides the offer shown last, when it is still shown.
    void HidePurchasePopup() override;
    void PlaySound(::Core::Media::SoundId sound) override;

private:
    Engine::Ref<::Core::UI::UIElement> _purchasePopupView;
};

}  // namespace Gameplay::Battle
