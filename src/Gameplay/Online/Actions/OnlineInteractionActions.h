#pragma once

// The interaction actions of the online rooms: steps that an interactive object of the world, or a remote
// player of a room, runs when the player interacts with it, leading into and out of the arena and the
// coven. A refused join or a failed check cancels the rest of the interaction (and the enter actions also
// play the interactable's Break); the exceptions of the awaited calls end the action's task. Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "Core/Gameplay/InteractionSystem/InteractionActionBase.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"

namespace Gameplay::Online::Actions {

// What the actions reach: the rooms service, the gameplay flow, the location manager, the player actor,
// the blackout and the profile opener. AppOnlineActionsEnvironment is the running app's.
class IOnlineActionsEnvironment {
public:
    virtual ~IOnlineActionsEnvironment() = default;
    virtual Tasks::Task<bool> TryJoinArenaRoom() = 0;
    virtual Tasks::Task<bool> CheckJoinArenaRoomAsync() = 0;
    virtual bool CheckJoinSectRoom() = 0;
    virtual Tasks::Task<bool> TryJoinSectRoom() = 0;
    virtual Tasks::Task<bool> TryLeaveCurrentRoom(bool checkForActivePvp) = 0;
    // The rooms service's StartPvp: that vampire's profile for a fight.
    virtual void StartPvp(std::int64_t rivuruvId) = 0;
    // The gameplay flow's trip, started and not awaited.
    virtual void StartMoveToLocation(std::string locationId, std::string enterPointActorId,
                                     std::string loadingLocalizationKey) = 0;
    // "BlackoutPopupView" for that long at that alpha.
    virtual void ShowBlackout(int milliseconds, float alpha) = 0;
    // The player actor's scene object to that place, the physics transforms synchronised at once.
    virtual void PlacePlayer(Engine::Vector3 position, Engine::Quaternion rotation) = 0;
    virtual Tasks::Task<void> ShowProfileToUnionAsync(std::int64_t rivuruvId) = 0;
    virtual void SetLocationEnterPoint(std::string enterPointActorId) = 0;
};

// Base of the actions: the environment they share.
class OnlineInteractionAction : public Core::Gameplay::InteractionSystem::InteractionActionBase {
public:
    // std::invalid_argument without an environment.
    explicit OnlineInteractionAction(std::shared_ptr<IOnlineActionsEnvironment> environment);

protected:
    void OnValidate(Engine::GameObject*) override {}
    IOnlineActionsEnvironment& Environment() const { return *_environment; }

private:
    std::shared_ptr<IOnlineActionsEnvironment> _environment;
};

// Joins the arena (with its entry check and popup); refused: cancels the interaction and plays Break.
class EnterArenaAction final : public OnlineInteractionAction {
public:
    using OnlineInteractionAction::OnlineInteractionAction;
    Tasks::Task<void> Execute(Core::Gameplay::InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token) override;
};

// The arena's entry check (tutorial, condition, popup); failed: cancels the interaction.
class CheckEnterArenaRoomConditionAction final : public OnlineInteractionAction {
public:
    using OnlineInteractionAction::OnlineInteractionAction;
    Tasks::Task<void> Execute(Core::Gameplay::InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token) override;
};

// The coven's entry price; missing: cancels the interaction.
class CheckEnterSectRoomConditionAction final : public OnlineInteractionAction {
public:
    using OnlineInteractionAction::OnlineInteractionAction;
    Tasks::Task<void> Execute(Core::Gameplay::InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token) override;
};

// Joins the coven; refused: cancels the interaction and plays Break.
class EnterSectRoomAction final : public OnlineInteractionAction {
public:
    using OnlineInteractionAction::OnlineInteractionAction;
    Tasks::Task<void> Execute(Core::Gameplay::InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token) override;
};

// Leaves the arena unless a running fight keeps the player in, which cancels the interaction.
class ExitArenaAction final : public OnlineInteractionAction {
public:
    using OnlineInteractionAction::OnlineInteractionAction;
    Tasks::Task<void> Execute(Core::Gameplay::InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token) override;
};

// Leaves the coven; never cancels.
class ExitSectRoomAction final : public OnlineInteractionAction {
public:
    using OnlineInteractionAction::OnlineInteractionAction;
    Tasks::Task<void> Execute(Core::Gameplay::InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token) override;
};

// Starts the trip to a location and completes at once; the trip goes on by itself.
class MoveToLocationAction final : public OnlineInteractionAction {
public:
    using OnlineInteractionAction::OnlineInteractionAction;
    std::string m_locationId;
    std::string m_enterPointActorId;
    std::string m_loadingLocalizationKey = "loading_location";

    Tasks::Task<void> Execute(Core::Gameplay::InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token) override;
    // The three strings are neither empty nor only white space.
    bool IsValid(std::string& errorMessage) const;

protected:
    void OnValidate(Engine::GameObject*) override;
};

// Moves the player to a point behind a blackout; cancelled during its wait, the player stays.
class MoveToTargetPointAction final : public OnlineInteractionAction {
public:
    static constexpr int BlackoutMilliseconds = 650;
    static constexpr int MoveDelayMilliseconds = 200;

    using OnlineInteractionAction::OnlineInteractionAction;
    Engine::Ref<Engine::Transform> m_playerPosition;

    Tasks::Task<void> Execute(Core::Gameplay::InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token) override;
    // m_playerPosition is set.
    bool IsValid(std::string& errorMessage) const;

protected:
    void OnValidate(Engine::GameObject*) override;
};

// Opens the remote player's profile for an alliance.
class SendUnionAction final : public OnlineInteractionAction {
public:
    using OnlineInteractionAction::OnlineInteractionAction;
    Tasks::Task<void> Execute(Core::Gameplay::InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token) override;
};

// Stores the location's entry point.
class SetEnterPointAction final : public OnlineInteractionAction {
public:
    using OnlineInteractionAction::OnlineInteractionAction;
    std::string m_enterPointActorId;

    Tasks::Task<void> Execute(Core::Gameplay::InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token) override;
    bool IsValid(std::string& errorMessage) const;

protected:
    void OnValidate(Engine::GameObject*) override;
};

// Opens the remote player's profile for a fight.
class StartPvpBattleAction final : public OnlineInteractionAction {
public:
    using OnlineInteractionAction::OnlineInteractionAction;
    Tasks::Task<void> Execute(Core::Gameplay::InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token) override;
};

}  // namespace Gameplay::Online::Actions
