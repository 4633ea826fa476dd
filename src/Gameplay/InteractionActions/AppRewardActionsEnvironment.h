#pragma once

#include "Core/Gameplay/GameplaySystem/Actions/RewardInteractionActions.h"
#include "Gameplay/Interfaces/SessionServicesSource.h"

namespace Gameplay::InteractionActions {

// The reward and shop actions' world in the running app: the play session's player model, reward
// controller, location manager, amulets and purchasing manager (from the services source), the screen
// manager's blood flow and the gameplay camera. A service the session lacks fails the call that needs it
// (std::logic_error naming it). A lootbox for sale goes through the purchasing manager (none: logged as an
// error), a held one opens its popup in the opening mode. Main thread.
class AppRewardActionsEnvironment final
    : public Core::Gameplay::GameplaySystem::Actions::IRewardActionsEnvironment {
public:
    explicit AppRewardActionsEnvironment(GameplayFlow::SessionServicesSource services);

    std::int32_t PlayerItemCount(const std::string& itemId) override;
    Engine::Camera* GameplayCamera() override;
    bool ShowFlowRewardFromTargetAnimation(const std::vector<Items::InventoryItemPair>& items,
                                           float animationDuration,
                                           const BloodVisuals::BloodTargetData& target,
                                           const BloodVisuals::CounterAnimationData& counter) override;
    void ShowRewardNotification(const std::vector<Items::InventoryItemPair>& items) override;
    Tasks::Task<void> GiveReward(std::vector<Items::InventoryItemPair> items, bool notify, bool applyHealing,
                                 bool applyEquipment) override;
    bool IsLootbox(const Items::InventoryItemPair& item) override;
    std::shared_ptr<const Shop::Configs::InAppProductConfig> LootboxProduct(
        const std::string& itemId) override;
    std::string CurrentLocationId() override;
    void ShowLootboxPurchasePopup(std::shared_ptr<const Shop::Configs::InAppProductConfig> product,
                                  const std::string& buttonId, const std::string& windowId,
                                  const std::string& itemId, bool openForPurchase) override;
    void ShowAmuletPurchase(Core::Gameplay::ImpactType impactType, const std::string& buttonId,
                            const std::string& windowId) override;

private:
    template <class T>
    std::shared_ptr<T> Require() const;

    GameplayFlow::SessionServicesSource _services;
};

}  // namespace Gameplay::InteractionActions
