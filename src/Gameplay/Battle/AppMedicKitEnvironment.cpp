/*
 * Connects the medic kit logic to the running app by looking up the UI manager, global
 * configuration and message bus anew on each call. MakeDependencies gathers the values the service
 * needs, while the other methods show and hide popups, find products and play sounds. A missing
 * app service is tolerated: popups report false, a product lookup gives nullptr and a sound is
 * dropped. The one piece of state is a reference to the purchase popup shown last, set by
 * ShowPurchasePopup and used up by HidePurchasePopup.
 */
#include "Gameplay/Battle/AppMedicKitEnvironment.h"

#include <exception>
#include <string>
#include <utility>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/ClientConfigOrDefault.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Debug.h"
#include "Gameplay/Battle/UI/UseMedicKitPopup.h"
#include "Gameplay/Shop/Configs/IProductConfig.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Shop/UI/AppPurchasePopupsEnvironment.h"
#include "Gameplay/Shop/UI/PurchasePopups.h"
#include "Network/GameShared/Static/Core/PveStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Battle {

MedicKitService::Dependencies AppMedicKitEnvironment::MakeDependencies() {
    MedicKitService::Dependencies dependencies;
    dependencies.environment = std::make_shared<AppMedicKitEnvironment>();
    dependencies.config = ::Core::Data::GlobalConfig::ReadClientConfigOrDefault(
        "MedicKitService", "medic_kit", [](auto& global) { return global.ClientConfigMedicKit(); });
    if (auto global = ::Core::App::GlobalConfig()) {
        // An exception from the statics lookup ends in a warning, so the medic kits still get
        // their other dependencies. The heal amount then keeps the initial value from
        // Dependencies, as it does when there is no configuration or record.
        try {
            if (const auto& statics = global->StaticConfigs())
                if (auto pve = statics->Get<GameShared::Static::Core::PveStatic>())
                    dependencies.restoreHpForAidKit = pve->RestoreHpForAidKit;
        } catch (const std::exception& error) {
            Engine::Debug::LogWarning(std::string("MedicKitService no pve record: ") + error.what());
        }
    }
    return dependencies;
}

bool AppMedicKitEnvironment::ShowUsePopup(std::shared_ptr<UseMedicKitPopupViewModel> model) {
    auto ui = ::Core::App::UIManager();
    // True means that a view was really created or found: both a missing manager and a null result
    // from ViewShow count as not shown.
    return ui && ui->ViewShow<UseMedicKitPopupView, UseMedicKitPopupViewModel>(
                     UseMedicKitPopupViewModel::ViewId, std::move(model)) != nullptr;
}

std::shared_ptr<const Shop::Configs::IProductConfig> AppMedicKitEnvironment::GetProductConfig(
    const std::string& id) {
    auto global = ::Core::App::GlobalConfig();
    auto shop = global ? global->GetConfigOfType<Shop::Configs::InAppModuleConfig>() : nullptr;
    return shop ? shop->GetProductConfig(id) : nullptr;
}

bool AppMedicKitEnvironment::ShowPurchasePopup(const Shop::Configs::IProductConfig& product,
                                               const std::string& buttonId, const std::string& windowId,
                                               std::function<void()> onAfterHide) {
    // The popup keeps the product: the configuration's own shared one.
    const std::string screen = product.PurchasePopup().empty() ? Shop::UI::InAppPurchasePopupView::ScreenId
                                                               : product.PurchasePopup();
    // The product arrives as a plain reference, so it is looked up again by its id to get a shared
    // pointer that the popup can hold.
    if (!Shop::UI::AppPurchasePopupsEnvironment::ShowInAppPurchasePopup(
            screen, GetProductConfig(product.Id()), buttonId, windowId, nullptr, std::move(onAfterHide)))
        return false;
    const auto ui = ::Core::App::UIManager();
    // The show call reports just success, so the view is fetched afterwards under the same screen
    // id for HidePurchasePopup to find.
    _purchasePopupView = ui ? ui->GetUiElement<::Core::UI::UIElement>(screen, false) : nullptr;
    return true;
}

void AppMedicKitEnvironment::HidePurchasePopup() {
    auto* view = _purchasePopupView.Get();
    // The reference is cleared before hiding, so a further call, even one made from a callback
    // while the popup closes, finds nothing to hide.
    _purchasePopupView = nullptr;
    const auto ui = ::Core::App::UIManager();
    // The visibility check leaves alone a popup that has already been closed in another way.
    if (view != nullptr && ui && view->IsVisible()) ui->ViewHide(view);
}

void AppMedicKitEnvironment::PlaySound(::Core::Media::SoundId sound) {
    if (auto bus = ::Core::App::MessageBus())
        bus->SendMessage(::Core::Media::PlaySoundMessage(sound, nullptr));
}

}  // namespace Gameplay::Battle
