#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Core/Flow/BaseFlow.h"
#include "Core/Flow/FlowState.h"
#include "Gameplay/Interfaces/IGameFlow.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Core::Gameplay::ActorSystem {
class IActor;
}
namespace Gameplay::Battle {
struct LocationBattleStateData;
}
namespace Gameplay::Player {
class PlayerInfo;
}

namespace Gameplay::GameplayFlow {

// The play session's state machine: the init state decides where the player resumes, every trip (lobby or
// location, also from a location to itself) leaves and re-enters the location state, the exit state
// closes play down. Created and run by the gameplay services' last initializer step. Main thread.
class GameFlow final : public Core::Flow::BaseFlow, public IGameFlow {
public:
    static constexpr const char* ToLocationTransitionKey = "ToLocation";
    static constexpr const char* ExitGameplayTransitionKey = "ExitGameplay";
    using IGameFlow::DefaultLoadingLocalizationKey;

    explicit GameFlow(Tasks::CancellationToken token);

    Tasks::Task<bool> TryMoveToLocationAsync(std::string targetLocationKey,
                                             std::optional<std::string> enterPointActorId,
                                             std::string loadingLocalizationKey) override;
    Tasks::Task<void> ReplayLocationAsync(bool clearProgress, bool useCheckpoint) override;
    // Starts the "ExitGameplay" transition without waiting, then stops and disposes the flow.
    void ExitGameplay();

private:
    void Build();
};

class GameplayInitState final : public Core::Flow::FlowState {
public:
    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    Tasks::Task<void> Init(Tasks::CancellationToken token);
};

class LocationState final : public Core::Flow::FlowState {
public:
    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    Tasks::Task<void> OnExit(Tasks::CancellationToken token) override;

    static void SendLocationTransitioned(const std::string& from, const std::string& to);
    // True when an interrupted battle is resumed; a record that cannot be resumed is cleared.
    bool TryLoadBattleStateData(Player::PlayerInfo& playerInfo);
    static void ApplyBattleStateLocationPositions(Core::Gameplay::ActorSystem::IActor& playerActor,
                                                  Core::Gameplay::ActorSystem::IActor& enemyActor,
                                                  const Battle::LocationBattleStateData& data);
    static Tasks::Task<void> HideLoadingAfterDelay(Tasks::CancellationToken token);
    static void TryHighlightRivuruvSenseButton();

    // The text of the error popup shown when an entry fails and the player is taken to the lobby instead.
    static constexpr const char* EnterErrorTextKey = "popup/location_enter_error";

private:
    Tasks::Task<void> EnterAsync(Tasks::CancellationToken token);
    // A failed entry leaves no loading screen up: the player goes back to the lobby with an error.
    Tasks::Task<void> RecoverFromFailedEnterAsync(std::string failedTargetId);
};

class ExitGameplayState final : public Core::Flow::FlowState {
public:
    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
};

}  // namespace Gameplay::GameplayFlow
