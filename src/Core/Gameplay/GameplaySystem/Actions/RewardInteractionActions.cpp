/*
 * Implements interaction actions that turn the items or reference set on them into one call on the
 * environment or a facility view. None of the Execute bodies waits for anything: longer work is
 * detached with Forget, so the interaction ends while a grant or a delayed toast is still under
 * way. Lookups that find nothing end in a log entry naming the interactable's scene object. The
 * OnValidate overrides check the references that Execute depends on.
 */
#include "Core/Gameplay/GameplaySystem/Actions/RewardInteractionActions.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ObservationSystem/IViewPoint.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Gameplay/Facilities/Interaction/FacilityView.h"
#include "Gameplay/Items/ItemID.h"
#include "Tasks/Waits.h"

namespace Core::Gameplay::GameplaySystem::Actions {

using ::Gameplay::Items::InventoryItemPair;
using InteractionSystem::InteractEventArgs;

namespace {

// Gives log messages a printable name even when the interactable or its scene object is null.
std::string Describe(const InteractionSystem::IInteractable* interactable) {
    const auto* object = interactable ? interactable->SceneObject() : nullptr;
    return object ? object->Name() : std::string("<none>");
}

// Prefers the view point, then the scene object's own position, then the zero vector when neither
// exists.
Engine::Vector3 ViewPointPosition(const InteractionSystem::IInteractable* interactable) {
    if (!interactable) return {};
    if (const auto* point = interactable->ViewPoint()) return point->Position();
    const auto* object = interactable->SceneObject();
    return object ? object->GetTransform()->Position() : Engine::Vector3{};
}

// The parameters are taken by value because this task runs detached: its frame must own the items
// and share the environment after Execute has returned and its locals are gone.
Tasks::Task<void> NotifyAfter(std::shared_ptr<IRewardActionsEnvironment> environment,
                              std::vector<InventoryItemPair> items, int milliseconds) {
    co_await Tasks::Delay(std::chrono::milliseconds(milliseconds));
    environment->ShowRewardNotification(items);
}

}  // namespace

RewardInteractionActionBase::RewardInteractionActionBase(
    std::shared_ptr<IRewardActionsEnvironment> environment)
    : _environment(std::move(environment)) {
    if (!_environment) throw std::invalid_argument("a reward interaction action needs its environment");
}

// ---- ShowRewardAction

Tasks::Task<void> ShowRewardAction::Execute(InteractEventArgs data, Tasks::CancellationToken) {
    const auto& environment = Environment();
    // An unset m_items acts as an empty list, which has no blood in it and so goes straight to the
    // toast.
    auto items = m_items ? m_items->Items() : std::vector<InventoryItemPair>{};
    const std::int64_t count = ::Gameplay::Items::InventoryItemPairArrayExtensions::TotalCount(
        items, ::Gameplay::Items::ItemID::CurrencyBlood);
    if (count < 1) {
        environment->ShowRewardNotification(items);
        co_return;
    }
    const std::int32_t from = environment->PlayerItemCount(::Gameplay::Items::ItemID::CurrencyBlood);
    // The counter ends at the held amount plus the reward: with 100 held and 25 in the items it
    // runs from 100 to 125 over animationDuration seconds.
    const ::Gameplay::BloodVisuals::CounterAnimationData counter(
        0.0f, from, static_cast<std::int32_t>(from + count), animationDuration);
    ::Gameplay::BloodVisuals::BloodTargetData target;
    target.Position = ViewPointPosition(data.Interactable);
    target.ViewportCamera = environment->GameplayCamera();
    // The items are lent here and moved into NotifyAfter only once the flight has started, so the
    // fallback toast still has the full list. With the default duration of 2.0 the delayed toast
    // comes after 2000 ms.
    if (!environment->ShowFlowRewardFromTargetAnimation(items, animationDuration, target, counter)) {
        environment->ShowRewardNotification(items);
        co_return;
    }
    // The toast waits for the flight; it belongs to the reward, not to the interaction.
    NotifyAfter(environment, std::move(items), static_cast<int>(animationDuration * 1000.0f)).Forget();
}

void ShowRewardAction::OnValidate(Engine::GameObject*) {
    ValidateReferenceForConsole(m_items);
}

// ---- TakeRewardAction

Tasks::Task<void> TakeRewardAction::Execute(InteractEventArgs, Tasks::CancellationToken) {
    auto items = m_items ? m_items->Items() : std::vector<InventoryItemPair>{};
    // The last argument is applyEquipment, so a reward taken here is never equipped by this call.
    // An unset m_items still makes the call, with an empty list.
    Environment()->GiveReward(std::move(items), m_notify, m_applyHealing, false).Forget();
    co_return;
}

void TakeRewardAction::OnValidate(Engine::GameObject*) {
    ValidateReferenceForConsole(m_items);
}

// ---- ShowLootboxPurchaseAction

Tasks::Task<void> ShowLootboxPurchaseAction::Execute(InteractEventArgs data, Tasks::CancellationToken) {
    const auto& environment = Environment();
    const auto items = m_items ? m_items->Items() : std::vector<InventoryItemPair>{};
    // Points into the local items vector, so it must not be used beyond this call; the popup gets
    // the id instead.
    const InventoryItemPair* lootbox = nullptr;
    // List order decides: with several lootboxes in the items, the later ones are ignored.
    for (const auto& item : items)
        if (environment->IsLootbox(item)) {
            lootbox = &item;
            break;
        }
    if (!lootbox) {
        Engine::Debug::LogError(Engine::Format("Lootbox item not found {0}", Describe(data.Interactable)));
        co_return;
    }
    auto product = environment->LootboxProduct(lootbox->Id());
    if (!product) {
        Engine::Debug::LogError(
            Engine::Format("Product not found {0} {1}", lootbox->Id(), Describe(data.Interactable)));
        co_return;
    }
    const auto* actor = data.Interactable ? data.Interactable->Actor() : nullptr;
    // The actor's id goes in as buttonId and the location's id as windowId. Without an actor the
    // button id is an empty string, and the popup still opens.
    environment->ShowLootboxPurchasePopup(std::move(product), actor ? actor->Id() : std::string(),
                                          environment->CurrentLocationId(), lootbox->Id(), m_openForPurchase);
}

void ShowLootboxPurchaseAction::OnValidate(Engine::GameObject*) {
    ValidateReferenceForConsole(m_items);
}

// ---- ShowAmuletPurchaseAction

Tasks::Task<void> ShowAmuletPurchaseAction::Execute(InteractEventArgs, Tasks::CancellationToken) {
    Environment()->ShowAmuletPurchase(m_impactType, ButtonIdInteract, WindowIdInteract);
    co_return;
}

// ---- OpenBuildingUpgradeAction

Tasks::Task<void> OpenBuildingUpgradeAction::Execute(InteractEventArgs data, Tasks::CancellationToken) {
    if (auto* view = _facilityView.Get()) {
        view->OpenBuilding();
        co_return;
    }
    Engine::Debug::LogError("OpenBuildingUpgradeAction no facility view on " + Describe(data.Interactable));
}

void OpenBuildingUpgradeAction::OnValidate(Engine::GameObject* gameObject) {
    // A view that is already set is kept; the search only fills an empty reference. It runs before
    // the validation so that a view found among the children satisfies the check.
    if (!_facilityView && gameObject)
        _facilityView =
            gameObject->GetComponentInChildren<::Gameplay::Facilities::Interaction::FacilityView>();
    ValidateSceneObjectForConsole(_facilityView, true, true);
}

}  // namespace Core::Gameplay::GameplaySystem::Actions
