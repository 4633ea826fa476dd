/*
 * Serves the reward actions: it counts and gives items, shows rewards, and opens lootbox and
 * amulet purchases. Services that a call cannot do without come through Require and throw when
 * they are missing. Missing visual parts, such as the camera or the flow animation, give null or
 * false instead, so the caller can carry on without them. For lootboxes, IsLootbox tells the kind,
 * LootboxProduct finds the product, and ShowLootboxPurchasePopup takes that product.
 */
#include "Gameplay/InteractionActions/AppRewardActionsEnvironment.h"

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Debug.h"
#include "Gameplay/Amulets/PlayerAmuletsController.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Items/RewardController.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Lootboxes/AppLootboxScreensEnvironment.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Shop/Configs/InAppProductConfig.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "Meta/CameraManager/CameraManager.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::InteractionActions {

AppRewardActionsEnvironment::AppRewardActionsEnvironment(GameplayFlow::SessionServicesSource services)
    : _services(std::move(services)) {}

template <class T>
std::shared_ptr<T> AppRewardActionsEnvironment::Require() const {
    // Looked up on each call and kept alive by the returned pointer for as long as the caller
    // holds it.
    auto service = GameplayFlow::TryService<T>(_services);
    if (!service)
        throw std::logic_error(std::string("AppRewardActionsEnvironment without ") + typeid(T).name());
    return service;
}

std::int32_t AppRewardActionsEnvironment::PlayerItemCount(const std::string& itemId) {
    // The entry is dereferenced without a null test, relying on GetItemOrCreate to supply one for
    // an id the inventory does not hold yet. Asking for a count can therefore add an entry.
    return Require<Player::PlayerInfo>()->Inventory().GetItemOrCreate(itemId)->Count();
}

Engine::Camera* AppRewardActionsEnvironment::GameplayCamera() {
    auto* cameras = Core::App::CameraManager();
    return cameras ? cameras->GameplayCamera() : nullptr;
}

bool AppRewardActionsEnvironment::ShowFlowRewardFromTargetAnimation(
    const std::vector<Items::InventoryItemPair>& items, float animationDuration,
    const BloodVisuals::BloodTargetData& target, const BloodVisuals::CounterAnimationData& counter) {
    const auto ui = Core::App::UIManager();
    const auto& flows = ui ? ui->BloodFlowAnimationsService() : nullptr;
    // False means that no animation was started, either because the screens or the service are
    // missing or because the service declined. The caller must not wait for an animation then.
    return flows && flows->ShowFlowRewardFromTargetAnimation(items, animationDuration, target, counter);
}

void AppRewardActionsEnvironment::ShowRewardNotification(const std::vector<Items::InventoryItemPair>& items) {
    Require<Items::RewardController>()->ShowNotification(items);
}

Tasks::Task<void> AppRewardActionsEnvironment::GiveReward(std::vector<Items::InventoryItemPair> items,
                                                          bool notify, bool applyHealing,
                                                          bool applyEquipment) {
    // The local pointer lives in the coroutine frame and keeps the controller alive until the
    // awaited reward is done.
    const auto rewards = Require<Items::RewardController>();
    co_await rewards->GiveReward(std::move(items), notify, applyHealing, applyEquipment);
}

bool AppRewardActionsEnvironment::IsLootbox(const Items::InventoryItemPair& item) {
    // Only std::invalid_argument is turned into false; any other exception still reaches the
    // caller. An item with no visual config is no lootbox either.
    try {
        const auto visual = item.VisualConfig();
        return visual && visual->Type() == Items::ItemType::Lootbox;
    } catch (const std::invalid_argument&) {
        // An id the item storages lack is no lootbox.
        return false;
    }
}

std::shared_ptr<const Shop::Configs::InAppProductConfig> AppRewardActionsEnvironment::LootboxProduct(
    const std::string& itemId) {
    const auto global = Core::App::GlobalConfig();
    const auto shop = global ? global->GetConfigOfType<Shop::Configs::InAppModuleConfig>() : nullptr;
    // Null when the global config or its shop section is missing, so callers must test the result
    // before they use it.
    return shop ? shop->GetLootboxProductConfig(itemId) : nullptr;
}

std::string AppRewardActionsEnvironment::CurrentLocationId() {
    return Require<Location::LocationManager>()->CurrentLocationId();
}

void AppRewardActionsEnvironment::ShowLootboxPurchasePopup(
    std::shared_ptr<const Shop::Configs::InAppProductConfig> product, const std::string& buttonId,
    const std::string& windowId, const std::string& itemId, bool openForPurchase) {
    // The cast checks the kind and also gives the typed pointer for the direct popup below. It
    // shares ownership with product, which stays usable for the messages.
    auto lootbox = std::dynamic_pointer_cast<const Shop::Configs::LootboxProductConfig>(product);
    if (!lootbox) {
        Engine::Debug::LogError("AppRewardActionsEnvironment " + product->Id() + " is no lootbox (" + itemId +
                                ")");
        return;
    }
    // The two ways need different services: a sale depends on the purchasing manager, while the
    // other way goes directly to the lootbox screens and works without it.
    if (openForPurchase) {
        // A lootbox for sale goes the purchasing manager's way, which opens its popup in the selling mode.
        const auto purchasing = GameplayFlow::TryService<Shop::PurchasingManager>(_services);
        if (!purchasing) {
            Engine::Debug::LogError("AppRewardActionsEnvironment no purchasing manager for the lootbox " +
                                    product->Id() + " " + itemId + " (" + buttonId + ", " + windowId + ")");
            return;
        }
        // product is moved only here, after the error message above has had its chance to read the
        // id.
        purchasing->ShowPurchasePopup(std::move(product), buttonId, windowId, nullptr);
        return;
    }
    const auto screens = std::make_shared<Shop::Lootboxes::AppLootboxScreensEnvironment>();
    // The popup gets the inventory item for itemId, which the selling way does not pass on.
    screens->ShowLootboxPopup(std::move(lootbox), buttonId, windowId, screens->InventoryItem(itemId), false,
                              nullptr);
}

// A missing amulets controller throws here, whereas the lootbox popup only logs a missing
// purchasing manager.
void AppRewardActionsEnvironment::ShowAmuletPurchase(Core::Gameplay::ImpactType impactType,
                                                     const std::string& buttonId,
                                                     const std::string& windowId) {
    Require<Amulets::PlayerAmuletsController>()->ShowAmuletPurchase(impactType, buttonId, windowId);
}

}  // namespace Gameplay::InteractionActions
