/*
 * Shows the equipment popups by building each popup's model and handing it to the UI manager under
 * the model's view id. The info and upgrade popups look the equipment service up on every call,
 * the category popup takes it from the caller, and the database popup works from its list alone.
 * The shop methods look up the purchasing manager in the same way. A failed lookup ends in an
 * error line and no screen, and the caller gets no result to test.
 */
#include "Gameplay/Equipment/UI/EquipmentScreens.h"

#include <utility>

#include "Core/App.h"
#include "Engine/Debug.h"
#include "Gameplay/Equipment/IEquipmentManager.h"
#include "Gameplay/Equipment/UI/EquipmentPopups.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Equipment::UI {

// Both objects are kept only to be passed on to the upgrade popup's model; the other screens do
// without them.
EquipmentScreens::EquipmentScreens(std::shared_ptr<Player::PlayerInfo> playerInfo,
                                   std::shared_ptr<Core::MessageSystem::IMessageBus> messageBus)
    : _playerInfo(std::move(playerInfo)), _messageBus(std::move(messageBus)) {}

std::shared_ptr<IEquipmentManager> EquipmentScreens::Manager(const char* screen) {
    auto manager = GameplayFlow::TryGameplayService<IEquipmentManager>();
    if (!manager) Engine::Debug::LogError(std::string("EquipmentScreens no equipment service for ") + screen);
    return manager;
}

void EquipmentScreens::ShowEquipmentPopup(IEquipmentManager& manager, const std::string& categoryId) {
    // The popup holds the registered service; a manager that is not registered (a test's) outlives it.
    auto registered = GameplayFlow::TryGameplayService<IEquipmentManager>();
    // The second form is the aliasing constructor of shared_ptr: the pointer leads to the given
    // manager but shares ownership with the registered one, or with nothing when none is
    // registered. It therefore never deletes the caller's manager and does not keep it alive
    // either.
    std::shared_ptr<IEquipmentManager> held =
        registered.get() == &manager ? registered : std::shared_ptr<IEquipmentManager>(registered, &manager);
    Core::App::RequireUIManager()->ViewShow<EquipmentPopupView, EquipmentPopupViewModel>(
        EquipmentPopupViewModel::ViewId, std::make_shared<EquipmentPopupViewModel>(categoryId, held));
}

void EquipmentScreens::ShowEquipmentInfoPopup(EquipmentPtr equipment, bool interactable) {
    auto manager = Manager(EquipmentInfoPopupViewModel::ViewId);
    if (!manager) return;
    Core::App::RequireUIManager()->ViewShow<EquipmentInfoPopupView, EquipmentInfoPopupViewModel>(
        EquipmentInfoPopupViewModel::ViewId,
        std::make_shared<EquipmentInfoPopupViewModel>(std::move(equipment), interactable, manager));
}

// Needs no equipment service, so it also opens when none is registered.
void EquipmentScreens::ShowEquipmentDatabasePopup(std::vector<EquipmentPtr> equipments) {
    Core::App::RequireUIManager()->ViewShow<EquipmentDatabasePopupView, EquipmentDatabasePopupViewModel>(
        EquipmentDatabasePopupViewModel::ViewId,
        std::make_shared<EquipmentDatabasePopupViewModel>(std::move(equipments)));
}

void EquipmentScreens::ShowEquipmentUpgradePopup(EquipmentPtr equipment) {
    auto manager = Manager(EquipmentUpgradePopupViewModel::ViewId);
    if (!manager) return;
    // The model receives this object as its shop, through shared_from_this, so the instance must
    // already be owned by a shared_ptr when this runs; otherwise the call throws
    // std::bad_weak_ptr.
    Core::App::RequireUIManager()->ViewShow<EquipmentUpgradePopupView, EquipmentUpgradePopupViewModel>(
        EquipmentUpgradePopupViewModel::ViewId,
        std::make_shared<EquipmentUpgradePopupViewModel>(std::move(equipment), manager, _playerInfo,
                                                         shared_from_this(), _messageBus));
}

void EquipmentScreens::ShowSpecialsShop(const std::string& buttonId, const std::string& windowId) {
    if (const auto purchasing = GameplayFlow::TryGameplayService<Shop::PurchasingManager>()) {
        purchasing->OpenShop(::Core::Purchases::InAppShopCategory::Specials, buttonId, windowId);
        return;
    }
    Engine::Debug::LogError("EquipmentScreens no purchasing manager for the shop (" + buttonId + ", " +
                            windowId + ")");
}

void EquipmentScreens::ShowFuseTalismanPurchase(const std::string& buttonId, const std::string& windowId) {
    const auto purchasing = GameplayFlow::TryGameplayService<Shop::PurchasingManager>();
    // A missing purchasing manager also yields a null product, so the one test below covers both
    // cases, and a product that passes it implies that purchasing is set for the last call.
    auto talisman = purchasing ? purchasing->inAppModuleConfig()->FuseTalismanProduct() : nullptr;
    if (!talisman) {
        Engine::Debug::LogError("EquipmentScreens no fuse talisman product (" + buttonId + ", " + windowId +
                                ")");
        return;
    }
    purchasing->ShowPurchasePopup(std::move(talisman), buttonId, windowId, nullptr);
}

}  // namespace Gameplay::Equipment::UI
