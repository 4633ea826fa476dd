#pragma once

#include <optional>
#include <string>

#include "Tasks/Task.h"

namespace Gameplay::GameplayFlow {

// The trips of the play session's state machine, as the subsystems ask for them. Implemented by GameFlow
// (GameplayFlow); reached as the session's flow (IGameplaySession::GameFlow()). Main thread.
class IGameFlow {
public:
    static constexpr const char* DefaultLoadingLocalizationKey = "loading_location";

    virtual ~IGameFlow() = default;

    // True when the trip was made; false, with nothing changed, when the location manager refused the
    // target. An empty key is the lobby; an empty enter point is the location's default. Failures of the
    // location manager or of the transition reach the caller.
    virtual Tasks::Task<bool> TryMoveToLocationAsync(std::string targetLocationKey,
                                                     std::optional<std::string> enterPointActorId,
                                                     std::string loadingLocalizationKey) = 0;
    // Re-enters the current location; clearProgress also restarts it on the server (from its checkpoint
    // when useCheckpoint) and counts the replay. Failures reach the caller.
    virtual Tasks::Task<void> ReplayLocationAsync(bool clearProgress, bool useCheckpoint) = 0;
};

}  // namespace Gameplay::GameplayFlow
