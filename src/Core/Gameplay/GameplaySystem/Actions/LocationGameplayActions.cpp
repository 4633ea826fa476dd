/*
 * Runs the location's interactions as coroutine actions that reach the play session through the
 * environment held by their shared base. Some actions wait for the player or the server: the price
 * and skill popups are bridged into tasks through a completion source, and server calls are
 * awaited in order. The battle action instead finishes right away and receives its outcome later
 * in a callback, using the two sides it stored when it started. A refusal or a missing requirement
 * is usually passed back by asking the interactable to cancel, while broken setup throws.
 */
#include "Core/Gameplay/GameplaySystem/Actions/LocationGameplayActions.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/Impact/IImpactable.h"
#include "Core/Gameplay/InteractionSystem/InteractEventArgs.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Gameplay/Configuration/Actors/ActorConfigContainers.h"
#include "Gameplay/Location/Configuration/LocationConfig.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Tasks/TaskCompletionSource.h"

namespace Core::Gameplay::GameplaySystem::Actions {

namespace {

using ::Gameplay::Configuration::Actors::ActorInteractionPriceConfigContainer;
using ::Gameplay::Configuration::Actors::LocationActorConfigurationContainer;
using ::Gameplay::Configuration::Actors::LocationActorDtoContainer;
using ::Gameplay::Items::InventoryItemPair;
using InteractionSystem::IInteractable;
using InteractionSystem::IInteractor;
using InteractionSystem::InteractionNames;
using InteractionSystem::InteractionType;

// The id of the location the actor's configuration belongs to.
std::string LocationIdOf(ActorSystem::IActor& actor) {
    // Throws std::logic_error when the container holds no location configuration. Both callers
    // need the id before their first server call, so in that case nothing has been sent yet.
    const auto container = actor.ConfigContainer().GetConfigContainer<LocationActorConfigurationContainer>();
    if (!container->LocationConfiguration)
        throw std::logic_error("the actor " + actor.Id() + " has no location configuration");
    return container->LocationConfiguration->Id();
}

// A one-shot answer of a popup that may never come: the interaction's token ends the wait with a refusal.
Tasks::Task<bool> AwaitAnswer(Tasks::TaskCompletionSource<bool> answer, Tasks::CancellationToken token) {
    // The source is captured by copy, and every copy completes the same task. Popup and token may
    // both answer: TrySetResult lets the first one win and ignores the later one. The registration
    // stays in the coroutine frame for as long as the wait lasts.
    auto registration = token.Register([answer]() mutable { answer.TrySetResult(false); });
    co_return co_await answer.Task();
}

}  // namespace

LocationGameplayActionBase::LocationGameplayActionBase(
    std::shared_ptr<ILocationActionsEnvironment> environment)
    : _environment(std::move(environment)) {
    // Tests the member, not the parameter, which the move has already emptied. Because a null
    // environment is refused here, Environment() can dereference without a check.
    if (!_environment) throw std::invalid_argument("a location gameplay action needs its environment");
}

// ---- BattleAction

Tasks::Task<void> BattleAction::Execute(InteractEventArgs data, Tasks::CancellationToken) {
    // The battle callback gets only a result, so both sides are kept in members. The scene objects
    // are kept next to the raw pointers because only the Engine::Ref can tell later whether a side
    // still exists.
    _interactor = data.Interactor;
    _interactable = data.Interactable;
    _interactorObject = data.Interactor ? data.Interactor->SceneObject() : nullptr;
    _interactableObject = data.Interactable ? data.Interactable->SceneObject() : nullptr;
    // Both values are widened to one signed type before comparing. With a minimum of 20, health 21
    // starts the battle, 20 takes the low-health branch, and 0 matches neither branch.
    const auto health = static_cast<std::int64_t>(Environment().PlayerCurrentHealth());
    if (health > static_cast<std::int64_t>(Environment().MinHealthForBattle())) {
        if (!data.Interactable || !data.Interactable->SceneObject())
            throw std::logic_error("BattleAction without an interactable on the scene");
        auto* actor = data.Interactable->SceneObject()->GetComponent<ActorSystem::Actor>();
        if (!actor) throw std::logic_error("BattleAction on an interactable without an actor");
        if (!_characterStats || !_rewards) throw std::logic_error("BattleAction without stats or rewards");
        // Captured as a weak pointer on purpose: a shared copy inside the callback would keep the
        // flag alive after the action is gone, and the check would then pass with a dangling this.
        std::weak_ptr<bool> alive = _alive;
        Environment().StartRegularBattle(
            _characterStats->enemiesStats(), _characterStats->alliesStats(), _rewards->Items(),
            _battlePosition, actor->Id(),
            [this, alive](const ::Gameplay::NewBattle::Core::BattleResult& result) {
                if (alive.lock()) OnBattleEnded(result);
            });
    } else if (health > 0) {
        // Only the popup depends on the splash; Break runs in this branch either way, whenever
        // there is an interactable.
        if (!Environment().IsLoseSplashVisible()) Environment().ShowRestoreHealthPopup();
        if (data.Interactable)
            data.Interactable->ExecuteInteraction(InteractionNames::Break, data.Interactor);
    }
    co_return;
}

void BattleAction::OnBattleEnded(const ::Gameplay::NewBattle::Core::BattleResult& result) {
    // The sides may have left the scene while the battle ran: a destroyed one counts as missing.
    if (!_interactableObject) return;
    // The raw interactor pointer is used only while its scene object exists. A vanished interactor
    // is passed on as null, and the outcome still runs on the interactable.
    IInteractor* interactor = _interactorObject ? _interactor : nullptr;
    // Each result type other than Win leads to Lose, so a new kind of battle result would land
    // there too.
    _interactable->ExecuteInteraction(result.ResultType == ::Gameplay::NewBattle::Core::BattleResultType::Win
                                          ? InteractionNames::Win
                                          : InteractionNames::Lose,
                                      interactor);
}

// Reports the two references that Execute insists on; _battlePosition is not checked and is handed
// to the battle as it is.
void BattleAction::OnValidate(Engine::GameObject*) {
    ValidateReferenceForConsole(_rewards);
    ValidateReferenceForConsole(_characterStats);
}

// ---- ConfirmActionActivationAction

Tasks::Task<void> ConfirmActionActivationAction::Execute(InteractEventArgs data,
                                                         Tasks::CancellationToken token) {
    std::shared_ptr<ActorInteractionPriceConfigContainer> container;
    if (!(*m_actor).ConfigContainer().TryGetConfigContainer(container)) co_return;
    // Capturing data by reference holds across the awaits below, since a by-value coroutine
    // parameter lives in the coroutine frame until the run ends.
    auto cancel = [&data] {
        if (data.Interactable) data.Interactable->RequestToCancelInteractions();
    };
    auto& environment = Environment();
    bool result = true;
    // The popup is told whether the player owns the skill. Declining it cancels and ends the run
    // here, before any price is asked; with automatic confirmation on, no popup opens.
    if (container->SkillId) {
        result = environment.HasSkill(*container->SkillId);
        if (!environment.AutoConfirmUseSkillForObstacles()) {
            Tasks::TaskCompletionSource<bool> answer;
            environment.ShowSkillRequiredPopup(*container->SkillId, result, [answer](bool confirmed) mutable {
                answer.TrySetResult(confirmed);
            });
            if (!co_await AwaitAnswer(answer, token)) {
                cancel();
                co_return;
            }
        }
    }
    if (container->PriceConfig && !container->PriceConfig->Items.empty()) {
        auto price =
            ::Gameplay::Items::ItemPairArrayExtensions::ToInventoryItemPairs(container->PriceConfig->Items);
        // Affordability is checked before asking, so the confirmation popup appears only for a
        // price the inventory covers. Items leave the inventory only after a yes; the price is
        // passed by value, so this copy is still intact for the removal.
        if (environment.InventoryContainsItems(price)) {
            result = co_await GetConfirmationResult(price, token);
            if (result) environment.InventoryRemoveItems(price);
        } else {
            auto* store = &environment;
            // The dialog's outcome is not awaited. The interaction is cancelled whether or not the
            // player goes on to the store, and paying after a purchase takes a new interaction.
            environment.ShowNoCurrencyDialog([store] { store->ShowStore(StoreButtonId, StoreWindowId); });
            result = false;
        }
    }
    if (!result) cancel();
}

Tasks::Task<bool> ConfirmActionActivationAction::GetConfirmationResult(std::vector<InventoryItemPair> price,
                                                                       Tasks::CancellationToken token) {
    auto& environment = Environment();
    // With automatic confirmation on, no popup is shown, but the caller still checks the inventory
    // and removes the items.
    if (environment.AutoConfirmUseBloodForObstacles()) co_return true;
    Tasks::TaskCompletionSource<bool> answer;
    auto* remembered = &environment;
    environment.ShowConfirmPopup(
        TitleKey, BodyKey, RememberKey, ConfirmKey, price, [answer]() mutable { answer.TrySetResult(false); },
        [answer, remembered](bool remember) mutable {
            // The choice is remembered only together with a confirmation, never with a refusal,
            // and it is stored before the answer lets the waiting run go on.
            if (remember) remembered->SetAutoConfirmUseBloodForObstacles(true);
            answer.TrySetResult(true);
        });
    co_return co_await AwaitAnswer(answer, token);
}

void ConfirmActionActivationAction::OnValidate(Engine::GameObject*) {
    ValidateSceneObjectForConsole(m_actor, false, true);
}

// ---- SendInteractionCommandAction

Tasks::Task<void> SendInteractionCommandAction::Execute(InteractEventArgs data,
                                                        Tasks::CancellationToken token) {
    auto& environment = Environment();
    // The state change goes to the interactable's own actor, while the command below reports
    // _actor; the two need not be the same object.
    if (_changeState && data.Interactable && data.Interactable->SceneObject())
        if (auto* actor = data.Interactable->SceneObject()->GetComponent<ActorSystem::IActor>())
            environment.SetActorState(*actor, _state);
    ActorSystem::Actor& reported = *_actor;
    // Both ids are taken as copies before the first await, so the command names the same actor and
    // location however long the position update takes.
    const std::string actorId = reported.Id();
    const std::string locationId = LocationIdOf(reported);
    co_await environment.SetLocationPlayerPositionAsync(locationId, environment.PlayerPosition());
    // The only point where cancellation is looked at: the position has been sent but the command
    // has not. Once the command is under way, the run sees it through.
    if (token.IsCancellationRequested()) co_return;

    IInteractable* point = reported.Interactable();
    // An actor without an interactable counts as Battle, which has no case below and so ends in
    // std::out_of_range. A new interaction type needs its own case here before it can be reported.
    const auto type = point ? point->Type() : InteractionType::Battle;
    LocationInteractionCommand command{};
    switch (type) {
        case InteractionType::General:
            command = LocationInteractionCommand::UseActionPoint;
            break;
        case InteractionType::Item:
            command = LocationInteractionCommand::TakeLocationItem;
            break;
        case InteractionType::Victim:
            command = LocationInteractionCommand::BiteLocationVictim;
            break;
        case InteractionType::Animal:
        case InteractionType::Leaves:
            command = LocationInteractionCommand::UseInteractiveObject;
            break;
        case InteractionType::Destroyable:
            command = LocationInteractionCommand::DestroyActor;
            break;
        default:
            throw std::out_of_range("interactionType " + std::to_string(static_cast<std::int32_t>(type)) +
                                    " has no interaction command");
    }
    try {
        // Only ExceptionWithCode triggers the replay; other exceptions pass straight through to
        // the awaiting caller.
        co_await environment.SendInteractionCommandAsync(command, locationId, actorId);
    } catch (const GameShared::ExceptionWithCode&) {
        // The server no longer agrees with what the client shows: back to the last checkpoint.
        environment.ReplayLocation(false, true);
        // Rethrowing skips the Interacted mark below, so a refused actor is not recorded as used.
        throw;
    }
    std::shared_ptr<LocationActorDtoContainer> dto;
    // The mark is optional: an actor without this container still completes the action normally.
    if (reported.ConfigContainer().TryGetConfigContainer(dto))
        dto->Interacted = GameShared::Location::Data::InteractedStatus::Interacted;
}

void SendInteractionCommandAction::OnValidate(Engine::GameObject* gameObject) {
    // Fills the field only when it is empty, so an actor assigned by hand is kept.
    if (!_actor && gameObject) _actor = gameObject->GetComponentInChildren<ActorSystem::Actor>();
    ValidateSceneObjectForConsole(_actor, true, true);
}

// ---- UseSkillAction

Tasks::Task<void> UseSkillAction::Execute(InteractEventArgs data, Tasks::CancellationToken) {
    auto& environment = Environment();
    bool held = false;
    // Only the first PvE strategy counts, because the loop breaks after it. If the skill sits in a
    // second PvE deck alone, held stays false. The match uses StaticId only, and null strategies
    // and skills are passed over.
    for (const auto& strategy : environment.Strategies()) {
        if (!strategy || strategy->DeckType != ::Gameplay::Battle::Skills::DeckType::Pve) continue;
        for (const auto& skill : strategy->Skills())
            if (skill && skill->Id().StaticId == _skillId) held = true;
        break;
    }
    if (!held) {
        Engine::Debug::LogError("Player doesn't have skill: " + _skillId);
        if (data.Interactable) data.Interactable->RequestToCancelInteractions();
        co_return;
    }
    Engine::Debug::Log("Use skill " + _skillId + " action!");
    ActorSystem::Actor& target = *_actor;
    // The action completes only when the server call does, and an exception from that call reaches
    // whoever awaits the action.
    co_await environment.UseSkillOnLocationAsync(LocationIdOf(target),
                                                 GameShared::Config::SkillId(_skillId, 1), target.Id());
}

void UseSkillAction::OnValidate(Engine::GameObject* gameObject) {
    if (!_actor && gameObject) _actor = gameObject->GetComponentInChildren<ActorSystem::Actor>();
    ValidateSceneObjectForConsole(_actor, false);
    ValidateStringForConsole(_skillId);
}

// ---- ImpactAction

Tasks::Task<void> ImpactAction::Execute(InteractEventArgs data, Tasks::CancellationToken) {
    Engine::GameObject* object = data.Interactor ? data.Interactor->SceneObject() : nullptr;
    auto* impactable = object ? object->GetComponent<Impact::IImpactable>() : nullptr;
    // A missing interactor, scene object or impactable ends the run quietly. This comes before the
    // check for m_impactValue, so missing impacts throw only when there is something to receive
    // them.
    if (!impactable) co_return;
    if (!m_impactValue) throw std::logic_error("ImpactAction without impacts");
    for (const auto& impact : m_impactValue->impacts())
        impactable->TakeImpact(impact.Property, impact.Value, impact.ImpactType, m_sendHealthUpdateCommand);
}

void ImpactAction::OnValidate(Engine::GameObject*) {
    ValidateReferenceForConsole(m_impactValue);
}

// ---- SetPlayerControllerEnableAction

Tasks::Task<void> SetPlayerControllerEnableAction::Execute(InteractEventArgs data, Tasks::CancellationToken) {
    Engine::GameObject* object = data.Interactor ? data.Interactor->SceneObject() : nullptr;
    // The call is made even without an interactor object; the transform is then null and the
    // environment still receives the flag.
    Environment().SetPlayerControllerEnable(object ? object->GetTransform() : nullptr, _isMoveAvailabe);
    co_return;
}

}  // namespace Core::Gameplay::GameplaySystem::Actions
