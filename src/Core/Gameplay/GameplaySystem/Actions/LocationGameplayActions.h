#pragma once

// The interaction actions of the main location road: a battle with an enemy actor whose outcome runs the
// actor's Win or Lose interaction, an obstacle's price, an interaction reported to the server, a location
// skill used on an actor, impacts on the player and the player's movement switch. Each takes the play
// session it works in (ILocationActionsEnvironment) from whoever builds it. Main thread.

#include <memory>
#include <string>

#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/Fields/Values.h"
#include "Core/Gameplay/GameplaySystem/Actions/ILocationActionsEnvironment.h"
#include "Core/Gameplay/InteractionSystem/InteractionActionBase.h"
#include "Core/Gameplay/States/StateNames.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"

namespace Core::Gameplay::GameplaySystem::Actions {

using InteractionSystem::InteractEventArgs;

// A base that keeps the session the action works in (std::invalid_argument without one).
class LocationGameplayActionBase : public InteractionSystem::InteractionActionBase {
public:
    explicit LocationGameplayActionBase(std::shared_ptr<ILocationActionsEnvironment> environment);

protected:
    ILocationActionsEnvironment& Environment() const { return *_environment; }

private:
    std::shared_ptr<ILocationActionsEnvironment> _environment;
};

// Starts a location battle with the interactable's actor when the player's health is strictly above the
// battle's minimum, and completes at once. Below it (health above 0) it opens the restore-health popup
// unless the lose splash is on screen and runs the interactable's Break; with health 0 it does nothing. The
// battle's end runs Win or Lose on the interactable of the latest run, with its interactor.
class BattleAction final : public LocationGameplayActionBase {
public:
    using LocationGameplayActionBase::LocationGameplayActionBase;

    // Authored.
    bool _expandSkills = false;
    std::shared_ptr<Fields::IItemsValue> _rewards;
    std::shared_ptr<Fields::ICharacterStatsValue> _characterStats;
    std::shared_ptr<Fields::IBattlePositionValue> _battlePosition;

    Tasks::Task<void> Execute(InteractEventArgs data, Tasks::CancellationToken token) override;
    // The battle's end: Win for a won battle, else Lose, on the stored interactable (nothing without one).
    void OnBattleEnded(const ::Gameplay::NewBattle::Core::BattleResult& result);

protected:
    // _rewards and _characterStats are required.
    void OnValidate(Engine::GameObject* gameObject) override;

private:
    // The sides of the latest run; each counts as missing once its scene object is destroyed.
    InteractionSystem::IInteractor* _interactor = nullptr;
    InteractionSystem::IInteractable* _interactable = nullptr;
    Engine::Ref<Engine::GameObject> _interactorObject;
    Engine::Ref<Engine::GameObject> _interactableObject;
    // Lets a battle that outlives the action end without calling it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Asks the player to confirm, and pay, the price of an obstacle (m_actor's interaction price record): a
// required skill, and a price in items that the player confirms (or is told he cannot afford, with a way to
// the shop). A refusal or a price the player lacks cancels the interaction. Without a price record the
// interaction goes on at once.
class ConfirmActionActivationAction final : public LocationGameplayActionBase {
public:
    static constexpr const char* TitleKey = "game/dialog_break_obstacle_blood_title";
    static constexpr const char* BodyKey = "game/dialog_break_obstacle_blood_subtitle";
    static constexpr const char* RememberKey = "game/dialog_break_obstacle_blood_remember";
    static constexpr const char* ConfirmKey = "game/dialog_break_obstacle_blood_confirm";
    static constexpr const char* StoreButtonId = "Activate";
    static constexpr const char* StoreWindowId = "BreakObstacle";

    using LocationGameplayActionBase::LocationGameplayActionBase;

    // Authored.
    Engine::Ref<ActorSystem::Actor> m_actor;

    Tasks::Task<void> Execute(InteractEventArgs data, Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject* gameObject) override;

private:
    // True at once when blood is paid without asking; else the confirmation popup's answer.
    Tasks::Task<bool> GetConfirmationResult(std::vector<::Gameplay::Items::InventoryItemPair> price,
                                            Tasks::CancellationToken token);
};

// Reports the interaction with _actor to the server: the player's position first, then the command of the
// actor's interaction kind. A refused command replays the location from its checkpoint and fails the action;
// an accepted one marks the actor interacted. With _changeState the interactable's actor takes _state before
// anything is sent.
class SendInteractionCommandAction final : public LocationGameplayActionBase {
public:
    using LocationGameplayActionBase::LocationGameplayActionBase;

    // Authored.
    Engine::Ref<ActorSystem::Actor> _actor;
    bool _changeState = false;
    States::StateNames _state = States::StateNames::Hidden;

    Tasks::Task<void> Execute(InteractEventArgs data, Tasks::CancellationToken token) override;

protected:
    // Fills a missing actor from the object's children; required.
    void OnValidate(Engine::GameObject* gameObject) override;
};

// Uses the location skill _skillId (level 1) on _actor through the server, when the player's first PvE deck
// holds it; otherwise logs "Player doesn't have skill: <id>" and cancels the interaction.
class UseSkillAction final : public LocationGameplayActionBase {
public:
    using LocationGameplayActionBase::LocationGameplayActionBase;

    // Authored.
    std::string _skillId;
    Engine::Ref<ActorSystem::Actor> _actor;

    Tasks::Task<void> Execute(InteractEventArgs data, Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject* gameObject) override;
};

// Applies every impact of m_impactValue, in order, to the impactable on the interactor's object (nothing
// without one). Completes at once.
class ImpactAction final : public InteractionSystem::InteractionActionBase {
public:
    // Authored.
    std::shared_ptr<Fields::IImpactValue> m_impactValue;
    bool m_sendHealthUpdateCommand = false;

    Tasks::Task<void> Execute(InteractEventArgs data, Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject* gameObject) override;
};

// Switches the interactor's movement controller and navigation-mesh teleport on or off. Completes at once.
class SetPlayerControllerEnableAction final : public LocationGameplayActionBase {
public:
    using LocationGameplayActionBase::LocationGameplayActionBase;

    // Authored.
    bool _isMoveAvailabe = false;

    Tasks::Task<void> Execute(InteractEventArgs data, Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject*) override {}
};

}  // namespace Core::Gameplay::GameplaySystem::Actions
