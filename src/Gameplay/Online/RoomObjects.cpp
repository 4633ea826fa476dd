#include "Gameplay/Online/RoomObjects.h"

#include <utility>

#include "Core/Gameplay/InteractionSystem/Interactable.h"
#include "Core/Patterns/ServiceLocator.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Gameplay/ArcadeGames/ArcadeGamesService.h"
#include "Gameplay/ArcadeGames/InteractionActions/ArcadeGameActions.h"
#include "Gameplay/Interfaces/IGameplaySession.h"
#include "Gameplay/Online/Actions/OnlineInteractionActions.h"

namespace Gameplay::Online {

namespace {

using Core::Gameplay::InteractionSystem::InteractionActionsSequence;
using Environment = std::shared_ptr<Actions::IOnlineActionsEnvironment>;

constexpr float DoorHeight = 2.5f;
constexpr float DoorWidth = 1.5f;

// The places in the room (its floor spans 20 m on each side of the centre, the spawn points lie within 6 m).
constexpr Engine::Vector3 ExitPosition{0.0f, 0.0f, -12.0f};
constexpr Engine::Vector3 GatePosition{12.0f, 0.0f, 0.0f};
constexpr Engine::Vector3 StairsPosition{-12.0f, 0.0f, 0.0f};
constexpr Engine::Vector3 StandsPosition{-12.0f, 0.0f, 12.0f};
constexpr Engine::Vector3 ArcadeMachinePosition{8.0f, 0.0f, 8.0f};

// The play session's arcade games when the machine is used (the scene outlives sessions).
std::shared_ptr<ArcadeGames::ArcadeGamesService> SessionArcadeGames() {
    const auto session = GameplayFlow::CurrentGameplaySession();
    auto* services = session ? session->TryServices() : nullptr;
    return services ? services->TryGetService<ArcadeGames::ArcadeGamesService>() : nullptr;
}

// A door of the room: its trigger body and its interaction point running `actions` on Interact and
// `leaveActions` when the player walks out of it.
Engine::GameObject* MakeDoor(const char* name, Engine::Vector3 position,
                             InteractionActionsSequence::ActionList actions,
                             InteractionActionsSequence::ActionList leaveActions = {}) {
    auto* object = Engine::GameObject::Create(name);
    object->SetActive(false);
    object->GetTransform()->SetPosition(position);
    auto* body = object->AddComponent<Engine::BoxCollider>();
    body->SetCenter({0.0f, DoorHeight / 2.0f, 0.0f});
    body->SetSize({DoorWidth, DoorHeight, DoorWidth});
    body->SetIsTrigger(true);
    auto* point = object->AddComponent<Core::Gameplay::InteractionSystem::Interactable>();
    auto interact = std::make_shared<Core::Gameplay::InteractionSystem::Interactable::Action>();
    interact->_id = Core::Gameplay::InteractionSystem::InteractionNames::Interact;
    interact->_sequence->_actions = std::move(actions);
    point->_interactionActions = {interact};
    if (!leaveActions.empty()) {
        auto leave = std::make_shared<Core::Gameplay::InteractionSystem::Interactable::Action>();
        leave->_id = Core::Gameplay::InteractionSystem::InteractionNames::Deselect;
        leave->_sequence->_actions = std::move(leaveActions);
        point->_interactionActions.push_back(leave);
    }
    object->SetActive(true);
    return object;
}

std::shared_ptr<Actions::MoveToLocationAction> TripToTheVillage(const Environment& environment) {
    auto trip = std::make_shared<Actions::MoveToLocationAction>(environment);
    trip->m_locationId = RoomObjects::ExitLocationId;
    trip->m_enterPointActorId = RoomObjects::ExitEnterPointActorId;
    return trip;
}

}  // namespace

void RoomObjects::Build(
    RoomType room, const Environment& environment,
    const std::shared_ptr<Core::Gameplay::GameplaySystem::Actions::IRoomActivityEnvironment>& activities) {
    const bool arena = room == RoomType::Arena;
    // A running fight keeps the player in the arena, and then the trip does not start.
    InteractionActionsSequence::ActionList exit;
    if (arena)
        exit.push_back(std::make_shared<Actions::ExitArenaAction>(environment));
    else
        exit.push_back(std::make_shared<Actions::ExitSectRoomAction>(environment));
    exit.push_back(TripToTheVillage(environment));
    MakeDoor(ExitName, ExitPosition, std::move(exit));

    // The gate leads to the other room: its entry check first, then the join.
    if (arena)
        MakeDoor(GateName, GatePosition,
                 {std::make_shared<Actions::CheckEnterSectRoomConditionAction>(environment),
                  std::make_shared<Actions::EnterSectRoomAction>(environment)});
    else
        MakeDoor(GateName, GatePosition,
                 {std::make_shared<Actions::CheckEnterArenaRoomConditionAction>(environment),
                  std::make_shared<Actions::EnterArenaAction>(environment)});

    // The stands are the stairs' own point, so that the action's position belongs to its object.
    auto climb = std::make_shared<Actions::MoveToTargetPointAction>(environment);
    auto* stairs = MakeDoor(StairsName, StairsPosition, {climb});
    auto* stands = Engine::GameObject::Create(StandsName, stairs->GetTransform());
    stands->GetTransform()->SetPosition(StandsPosition);
    climb->m_playerPosition = stands->GetTransform();

    // The arena's arcade machine runs the flying mini-game; walking away from it ends the game.
    if (arena) {
        auto play = std::make_shared<ArcadeGames::StartArcadeGameAction>(activities, &SessionArcadeGames);
        play->_arcadeGameType = GameShared::User::Data::ArcadeGameType::FlappyBat;
        MakeDoor(ArcadeMachineName, ArcadeMachinePosition, {play},
                 {std::make_shared<ArcadeGames::StopArcadeActiveGameAction>(&SessionArcadeGames)});
    }
}

}  // namespace Gameplay::Online
