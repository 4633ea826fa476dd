#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Gameplay/Items/InventoryItemPair.h"
#include "Meta/NetworkManager/ServerTime.h"
#include "Network/GameShared/Location/Data/ScenarioLocationDto.h"

namespace Gameplay::Location::LocationData {

// One scenario (event) run of a location as the server keeps it for the player. Made by the location
// manager from the server's record; the clock must outlive it. Main thread.
class LocationScenario {
public:
    using DateTime = Meta::NetworkManager::ServerTime::DateTime;
    using TimeSpan = Meta::NetworkManager::ServerTime::TimeSpan;

    LocationScenario(const GameShared::Location::Data::ScenarioLocationDto& dto, TimeSpan timeForScenario,
                     std::vector<Items::InventoryItemPair> rewards,
                     const Meta::NetworkManager::ServerTime& clock)
        : LocationId(dto.LocationStaticId),
          CreatedAt(dto.CreatedAt),
          ScenarioId(dto.ScenarioId),
          Rewards(std::move(rewards)),
          _timeForScenario(timeForScenario),
          _clock(&clock) {
        SetState(dto);
    }

    // Copies the three flags only.
    void SetState(const GameShared::Location::Data::ScenarioLocationDto& dto) {
        ScenarioRewardTaken = dto.ScenarioRewardTaken;
        FullInfoBought = dto.FullInfoBought;
        LocationClosed = dto.LocationClosed;
    }

    // The time left of the run; negative once it is over.
    TimeSpan LastTime() const { return CreatedAt + _timeForScenario - _clock->CurrentServerTime(); }
    TimeSpan TotalTime() const { return _timeForScenario; }
    bool IsExpired() const { return LastTime() <= TimeSpan::zero(); }

    std::string LocationId;
    DateTime CreatedAt{};
    std::string ScenarioId;
    std::vector<Items::InventoryItemPair> Rewards;
    bool ScenarioRewardTaken = false;
    bool FullInfoBought = false;
    bool LocationClosed = false;

private:
    TimeSpan _timeForScenario{};
    const Meta::NetworkManager::ServerTime* _clock;
};

}  // namespace Gameplay::Location::LocationData
