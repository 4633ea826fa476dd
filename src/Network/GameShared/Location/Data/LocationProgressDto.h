#pragma once
// The player's saved state of one location.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Network/GameShared/Location/Data/ClientVariable.h"
#include "Network/GameShared/Location/Data/LocationEntityDto.h"
#include "Network/GameShared/Location/Data/LocationQuestDto.h"
#include "Network/GameShared/Wire/WireRecord.h"
#include "Network/GameShared/Config/SharedVector3.h"

namespace GameShared::Location::Data {

struct CheckpointDto {
    // Where the player restarts.
    Config::SharedVector3 Position;
    std::uint32_t Health{};
};
WIRE_RECORD(CheckpointDto, (0, Position), (1, Health));

// Key 5 is unused.
struct LocationProgressDto {
    std::vector<LocationEntityDto> Enemies;
    std::vector<LocationEntityDto> LocationItems;
    std::vector<LocationEntityDto> Victims;
    std::vector<LocationEntityDto> InteractiveObjects;
    std::vector<LocationEntityDto> ActionPoints;
    std::vector<LocationQuestDto> QuestPersistence;
    bool LocationCompleted{};
    // Empty when no position was saved.
    std::optional<Config::SharedVector3> PlayerPosition;
    std::int32_t BattleLoses{};
    std::vector<ClientVariable> Variables;
    // Dialogs already held here.
    std::vector<std::string> Dialogs;
    std::optional<CheckpointDto> Checkpoint;
};
WIRE_RECORD(LocationProgressDto, (0, Enemies), (1, LocationItems), (2, Victims), (3, InteractiveObjects),
            (4, ActionPoints), (6, QuestPersistence), (7, LocationCompleted), (8, PlayerPosition), (9, BattleLoses),
            (10, Variables), (11, Dialogs), (12, Checkpoint));

}  // namespace GameShared::Location::Data
