#pragma once

// The interaction actions that hand out or show rewards and open purchase or building screens from a
// location object: a chest whose blood flies to the HUD, a pickup that grants items, a lootbox stand, a
// hazard that offers its protecting amulet and a lair building. Each completes at once; what it starts
// runs on by itself. Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Gameplay/Fields/Values.h"
#include "Core/Gameplay/InteractionSystem/InteractionActionBase.h"
#include "Engine/Ref.h"
#include "Gameplay/BloodVisuals/IBloodFlowAnimationsService.h"
#include "Gameplay/Facilities/Interaction/FacilityView.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Network/ClientEnums/ImpactType.h"

namespace Gameplay::Shop::Configs {
class InAppProductConfig;
}

namespace Core::Gameplay::GameplaySystem::Actions {

// What the reward and shop actions reach in the play session: the player's inventory, the reward granting
// and its toast, the HUD's blood flow, the shop's lootbox products and the amulets.
// AppRewardActionsEnvironment is the running app's.
class IRewardActionsEnvironment {
public:
    virtual ~IRewardActionsEnvironment() = default;
    // The player's count of that item (0 when he has none).
    virtual std::int32_t PlayerItemCount(const std::string& itemId) = 0;
    virtual Engine::Camera* GameplayCamera() = 0;
    // The blood flying from the target to the HUD counter; false when it cannot be shown.
    virtual bool ShowFlowRewardFromTargetAnimation(
        const std::vector<::Gameplay::Items::InventoryItemPair>& items, float animationDuration,
        const ::Gameplay::BloodVisuals::BloodTargetData& target,
        const ::Gameplay::BloodVisuals::CounterAnimationData& counter) = 0;
    // The toast of received items.
    virtual void ShowRewardNotification(const std::vector<::Gameplay::Items::InventoryItemPair>& items) = 0;
    virtual Tasks::Task<void> GiveReward(std::vector<::Gameplay::Items::InventoryItemPair> items, bool notify,
                                         bool applyHealing, bool applyEquipment) = 0;
    // The item is a lootbox by its look configuration.
    virtual bool IsLootbox(const ::Gameplay::Items::InventoryItemPair& item) = 0;
    // The lootbox product that sells that inventory item; nullptr without one.
    virtual std::shared_ptr<const ::Gameplay::Shop::Configs::InAppProductConfig> LootboxProduct(
        const std::string& itemId) = 0;
    virtual std::string CurrentLocationId() = 0;
    // "LootboxPurchasePopupView" of the product, with the player's inventory entry of itemId.
    virtual void ShowLootboxPurchasePopup(
        std::shared_ptr<const ::Gameplay::Shop::Configs::InAppProductConfig> product,
        const std::string& buttonId, const std::string& windowId, const std::string& itemId,
        bool openForPurchase) = 0;
    virtual void ShowAmuletPurchase(ImpactType impactType, const std::string& buttonId,
                                    const std::string& windowId) = 0;
};

// A base that keeps the session the action works in (std::invalid_argument without one).
class RewardInteractionActionBase : public InteractionSystem::InteractionActionBase {
public:
    explicit RewardInteractionActionBase(std::shared_ptr<IRewardActionsEnvironment> environment);

protected:
    const std::shared_ptr<IRewardActionsEnvironment>& Environment() const { return _environment; }

private:
    std::shared_ptr<IRewardActionsEnvironment> _environment;
};

// Shows the items as a reward and grants nothing: blood in them flies from the interactable to the HUD and
// the toast follows once the flight is over; without blood, or when the flight cannot be shown, the toast
// comes at once. The delayed toast is not cancelled with the interaction.
class ShowRewardAction final : public RewardInteractionActionBase {
public:
    using RewardInteractionActionBase::RewardInteractionActionBase;

    std::shared_ptr<Fields::IItemsValue> m_items;
    float animationDuration = 2.0f;

    Tasks::Task<void> Execute(InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token) override;

protected:
    // m_items is required.
    void OnValidate(Engine::GameObject* gameObject) override;
};

// Grants the items through the reward granting, which is started and left to run (its failure is not
// this action's).
class TakeRewardAction final : public RewardInteractionActionBase {
public:
    using RewardInteractionActionBase::RewardInteractionActionBase;

    std::shared_ptr<Fields::IItemsValue> m_items;
    bool m_notify = false;
    bool m_applyHealing = false;

    Tasks::Task<void> Execute(InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject* gameObject) override;
};

// Opens the purchase popup of the first lootbox among the items; a list without a lootbox, or a lootbox
// without a product, is logged and shows nothing.
class ShowLootboxPurchaseAction final : public RewardInteractionActionBase {
public:
    using RewardInteractionActionBase::RewardInteractionActionBase;

    std::shared_ptr<Fields::IItemsValue> m_items;
    bool m_notify = false;  // not read
    bool m_openForPurchase = false;

    Tasks::Task<void> Execute(InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject* gameObject) override;
};

// Offers the amulet that protects against the impact type (or the VIP notice).
class ShowAmuletPurchaseAction final : public RewardInteractionActionBase {
public:
    static constexpr const char* ButtonIdInteract = "Interact";
    static constexpr const char* WindowIdInteract = "Location";

    using RewardInteractionActionBase::RewardInteractionActionBase;

    ImpactType m_impactType = ImpactType::Common;

    Tasks::Task<void> Execute(InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject*) override {}
};

// Opens the building popup of the placed lair facility. Needs nothing of the session.
class OpenBuildingUpgradeAction final : public InteractionSystem::InteractionActionBase {
public:
    Engine::Ref<::Gameplay::Facilities::Interaction::FacilityView> _facilityView;

    // Without a view it logs and does nothing.
    Tasks::Task<void> Execute(InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token) override;

protected:
    // Takes the view from the object's children when empty; required.
    void OnValidate(Engine::GameObject* gameObject) override;
};

}  // namespace Core::Gameplay::GameplaySystem::Actions
