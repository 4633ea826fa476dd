/*
 * Gathers what is kept about a player in a location into one record, which
 * GetLocationProgressResponse carries whole. Five lists share the LocationEntityDto shape, so the
 * list an entry sits in is what tells an enemy from an item or a victim.
 */
#pragma once
// The player's saved state of one location.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Network/GameShared/Config/SharedVector3.h"
#include "Network/GameShared/Location/Data/ClientVariable.h"
#include "Network/GameShared/Location/Data/LocationEntityDto.h"
#include "Network/GameShared/Location/Data/LocationQuestDto.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Location::Data {

struct CheckpointDto {
    // Where the player restarts.
    Config::SharedVector3 Position;
    // SetLocationCheckpointRequest sends a position but no health, so this value does not come
    // from that request.
    std::uint32_t Health{};
};
WIRE_RECORD(CheckpointDto, (0, Position), (1, Health));

// Key 5 is unused.
struct LocationProgressDto {
    Wire::List<LocationEntityDto> Enemies;
    Wire::List<LocationEntityDto> LocationItems;
    Wire::List<LocationEntityDto> Victims;
    Wire::List<LocationEntityDto> InteractiveObjects;
    Wire::List<LocationEntityDto> ActionPoints;
    Wire::List<LocationQuestDto> QuestPersistence;
    bool LocationCompleted{};
    // Empty when no position was saved.
    std::optional<Config::SharedVector3> PlayerPosition;
    std::int32_t BattleLoses{};
    Wire::List<ClientVariable> Variables;
    // Dialogs already held here.
    Wire::List<Wire::Text> Dialogs;
    std::optional<CheckpointDto> Checkpoint;
};
// From QuestPersistence on, a key is one higher than the member's place: BattleLoses is at index 8
// but has key 9.
WIRE_RECORD(LocationProgressDto, (0, Enemies), (1, LocationItems), (2, Victims), (3, InteractiveObjects),
            (4, ActionPoints), (6, QuestPersistence), (7, LocationCompleted), (8, PlayerPosition),
            (9, BattleLoses), (10, Variables), (11, Dialogs), (12, Checkpoint));

}  // namespace GameShared::Location::Data
