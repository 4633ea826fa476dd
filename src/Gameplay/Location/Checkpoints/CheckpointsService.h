#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Core/IDisposable.h"
#include "Engine/Event.h"
#include "Engine/Math.h"
#include "Meta/NetworkManager/ServerTime.h"
#include "Tasks/Task.h"

namespace Gameplay::Player {
class PlayerInfo;
}

namespace Gameplay::Location {
class ILocationManager;
class ILocationNetwork;
}  // namespace Gameplay::Location

namespace Gameplay::Location::Checkpoints {

// The player's restart points in locations: accepts checkpoint visits (throttled by a cooldown on the
// server clock, so a device clock set forward lets no visit through early), stores them on the server and
// takes the blood penalty when a location restarts from its checkpoint. One per location manager. The
// manager, the network and the player must outlive it. Main thread.
class CheckpointsService final : public Core::IDisposable {
public:
    using DateTime = Meta::NetworkManager::ServerTime::DateTime;

    struct Settings {
        // Blood taken by a restart from a checkpoint.
        std::uint32_t bloodForCheckpoint = 0;
        // The least time between two accepted visits; 0 or less accepts every visit.
        std::int32_t cooldownSeconds = 0;
    };

    CheckpointsService(ILocationManager& locationManager, ILocationNetwork& network,
                       Player::PlayerInfo& playerInfo, Settings settings);

    // The penalty from the static game data's pve record and the cooldown from the "checkpoints" client
    // configuration of the app's global configuration; a missing record or configuration counts as 0.
    static Settings SettingsFromGlobalConfig();

    // Raised when a visit is accepted, before its server call.
    Engine::Event<> OnCheckpointVisited;

    // The server clock's now is later than the last accepted visit by more than the cooldown (strictly);
    // always true before the first accepted visit.
    bool IsCheckpointVisitAvailable() const;

    // A visit during the cooldown is dropped (no event, no call, no log line). An accepted one raises the
    // event, stamps the time, then stores the position for the current location on the server; the stamp
    // stays when the server refuses, whose error ends the task.
    Tasks::Task<void> CheckpointVisitedAsync(std::string checkpointId, Engine::Vector3 position);

    // Tells the server to use the location's checkpoint, then takes the penalty; a refusal ends the task
    // before the penalty.
    Tasks::Task<void> UseCheckpointAsync(std::string locationId);

    // The blood count becomes max(count - penalty, 0).
    void ApplyCheckpointPenalty();

    std::optional<DateTime> LastCheckpointTime() const { return _lastCheckpointTime; }
    Meta::NetworkManager::ServerTime::TimeSpan Cooldown() const { return _cooldown; }

    void Dispose() override {}

private:
    DateTime Now() const;

    ILocationManager& _locationManager;
    ILocationNetwork& _network;
    Player::PlayerInfo& _playerInfo;
    std::uint32_t _bloodForCheckpoint;
    Meta::NetworkManager::ServerTime::TimeSpan _cooldown;
    std::optional<DateTime> _lastCheckpointTime;
};

}  // namespace Gameplay::Location::Checkpoints
