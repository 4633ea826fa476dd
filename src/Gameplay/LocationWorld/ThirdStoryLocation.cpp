#include "Gameplay/LocationWorld/ThirdStoryLocation.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Effects/EffectsController.h"
#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/Fields/ActorConfigProviders.h"
#include "Core/Gameplay/GameplaySystem/Actions/LocationGameplayActions.h"
#include "Core/Gameplay/GameplaySystem/Actions/RewardInteractionActions.h"
#include "Core/Gameplay/InteractionSystem/Interactable.h"
#include "Core/Gameplay/InteractionSystem/InteractionFilters.h"
#include "Core/Gameplay/States/State.h"
#include "Core/Gameplay/States/StatesController.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/Scene.h"
#include "Engine/SceneManager.h"
#include "Engine/Transform.h"
#include "Gameplay/Location/Dialog/Interaction/CompleteLocationAction.h"
#include "Gameplay/Location/LocationController.h"
#include "Gameplay/LocationWorld/ActorPrefabs.h"
#include "Gameplay/LocationWorld/LocationActionEnvironments.h"
#include "Gameplay/LocationWorld/LocationWorld.h"

namespace Gameplay::Location::World {

namespace {

namespace Actions = Core::Gameplay::GameplaySystem::Actions;
using Core::Gameplay::ActorSystem::Actor;
using Core::Gameplay::InteractionSystem::Interactable;
using Core::Gameplay::InteractionSystem::InteractionNames;
using Core::Gameplay::InteractionSystem::InteractionType;
using Core::Gameplay::States::StateNames;
using ActionList = Core::Gameplay::InteractionSystem::InteractionActionsSequence::ActionList;

// The nave: a long hall, narrower than the harbour.
constexpr float NaveHalfSize = 20.0f;
// The size of an actor's body, the box its interaction point reacts to.
constexpr Engine::Vector3 BodySize{1.0f, 2.0f, 1.0f};

// What each actor of the basilica offers, from the environments and its own actor.
using ActionsOf = ActionList (*)(const LocationActionEnvironments&, Actor*);

struct ActorKind {
    const char* factory;
    InteractionType type;
    // A used actor is hidden through the server, so it has a second state.
    bool hides;
    ActionsOf actions;
    // The interaction template of the HUD's button for it.
    std::int32_t button;
};

std::shared_ptr<Core::Gameplay::Fields::ActorConfigRewardProvider> RewardOf(Actor* actor) {
    auto reward = std::make_shared<Core::Gameplay::Fields::ActorConfigRewardProvider>();
    reward->actor = actor;
    return reward;
}

// The take reported to the server, the actor hidden first.
std::shared_ptr<Actions::SendInteractionCommandAction> Reported(
    const LocationActionEnvironments& environments, Actor* actor) {
    auto report = std::make_shared<Actions::SendInteractionCommandAction>(environments.locationActions);
    report->_actor = actor;
    report->_changeState = true;
    report->_state = StateNames::Hidden;
    return report;
}

ActionList ReliquaryActions(const LocationActionEnvironments& environments, Actor* actor) {
    auto shown = std::make_shared<Actions::ShowRewardAction>(environments.rewards);
    shown->m_items = RewardOf(actor);
    return {shown, Reported(environments, actor)};
}

ActionList CandlesActions(const LocationActionEnvironments& environments, Actor* actor) {
    auto granted = std::make_shared<Actions::TakeRewardAction>(environments.rewards);
    granted->m_items = RewardOf(actor);
    granted->m_notify = true;
    return {granted, Reported(environments, actor)};
}

ActionList AltarActions(const LocationActionEnvironments& environments, Actor* actor) {
    auto complete = std::make_shared<Dialog::CompleteLocationAction>(environments.completeLocation);
    complete->_actor = actor;
    return {complete};
}

const std::vector<ActorKind>& ActorKinds() {
    static const std::vector<ActorKind> kinds{
        {ThirdStoryLocation::ReliquaryFactory, InteractionType::Item, true, ReliquaryActions,
         ActorPrefabs::Buttons::Take},
        {ThirdStoryLocation::CandlesFactory, InteractionType::Item, true, CandlesActions,
         ActorPrefabs::Buttons::Take},
        {ThirdStoryLocation::AltarFactory, InteractionType::General, false, AltarActions,
         ActorPrefabs::Buttons::Use},
    };
    return kinds;
}

// The actor as an authored prefab holds it: made inactive, its states (Main first), its body and its
// interaction point, whose Interact is offered while the actor is in Main; then activated.
Engine::GameObject* MakeActor(const ActorKind& kind, const LocationActionEnvironments& environments,
                              Engine::Transform* parent) {
    auto* object = Engine::GameObject::Create(kind.factory, parent);
    object->SetActive(false);
    auto* actor = object->AddComponent<Actor>();
    std::vector<std::shared_ptr<Core::Gameplay::States::IState>> states{
        std::make_shared<Core::Gameplay::States::State>(StateNames::Main, std::vector<StateNames>{})};
    if (kind.hides)
        states.push_back(
            std::make_shared<Core::Gameplay::States::State>(StateNames::Hidden, std::vector<StateNames>{}));
    actor->_states = std::make_shared<Core::Gameplay::States::StatesController>(StateNames::Main, states);

    auto* body = Engine::GameObject::Create("Body", object->GetTransform());
    auto* collider = body->AddComponent<Engine::BoxCollider>();
    collider->SetCenter({0.0f, BodySize.y / 2.0f, 0.0f});
    collider->SetSize(BodySize);
    collider->SetIsTrigger(true);

    auto* point = object->AddComponent<Interactable>();
    point->_actor = actor;
    point->_type = kind.type;
    point->_visual = ActorPrefabs::TemplateButton(kind.button);
    actor->_interactable = point;
    auto interact = std::make_shared<Interactable::Action>();
    interact->_id = InteractionNames::Interact;
    interact->_sequence->_actions = kind.actions(environments, actor);
    auto whileMain = std::make_shared<Core::Gameplay::InteractionSystem::ActorStateInteractionFilter>();
    whileMain->_states = {StateNames::Main};
    interact->_filters.push_back(whileMain);
    point->_interactionActions = {interact};
    object->SetActive(true);
    return object;
}

// The triggers object with the location's controller: the candle smoke under the vaults.
Engine::GameObject* MakeTriggers(Engine::Transform* parent) {
    auto* object = Engine::GameObject::Create(ThirdStoryLocation::TriggersFactory, parent);
    object->AddComponent<LocationTriggers>()->locationId = ThirdStoryLocation::LocationId;
    auto effects = std::make_shared<Core::Effects::EffectsController>();
    effects->_fogSettings = {Engine::Color{0.30f, 0.26f, 0.22f, 1.0f}, 0.02f};
    object->AddComponent<LocationController>()->SetEffectsController(std::move(effects));
    Engine::GameObject::Create("ExitTrigger", object->GetTransform());
    return object;
}

void BuildNave(Engine::Scene&) {
    auto* floor = Engine::GameObject::Create("Ground");
    floor->GetTransform()->SetPosition({0.0f, -0.5f, 0.0f});
    floor->AddComponent<Engine::BoxCollider>()->SetSize({2.0f * NaveHalfSize, 1.0f, 2.0f * NaveHalfSize});
    floor->AddComponent<LocationGround>()->Build(NaveHalfSize, 0.5f);
    // The light through the rose window.
    Engine::GameObject::Create("Sun");
}

}  // namespace

void ThirdStoryLocation::Register(const LocationActionEnvironments& environments) {
    Engine::SceneManager::RegisterScene(MainScene, BuildNave);
    Engine::Addressables::AddressableAssets::RegisterPrefab(TriggersFactory, MakeTriggers);
    for (const auto& kind : ActorKinds())
        Engine::Addressables::AddressableAssets::RegisterPrefab(
            kind.factory, [&kind, environments](Engine::Transform* parent) {
                return MakeActor(kind, environments, parent);
            });
}

std::vector<std::string> ThirdStoryLocation::SceneNames() {
    return {MainScene};
}

}  // namespace Gameplay::Location::World
