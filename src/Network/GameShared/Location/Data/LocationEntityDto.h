#pragma once
// The player's state of one placed actor of a location.

#include <cstdint>
#include <string>

#include "Network/GameShared/Config/ActorStatus.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Location::Data {

// The first member of each is the state at start.
enum class ExistStatus : std::uint8_t {
    Exist = 0,
    Destroyed = 1,
};

enum class InteractedStatus : std::uint8_t {
    NotInteracted = 0,
    Interacted = 1,
};

struct LocationEntityDto {
    Wire::Text Id;
    Data::ExistStatus ExistStatus{};
    Config::EnableStatus Enabled{};
    InteractedStatus Interacted{};
    Config::SpawnedStatus Spawned{};
};
WIRE_RECORD(LocationEntityDto, (0, Id), (1, ExistStatus), (2, Enabled), (3, Interacted), (4, Spawned));

}  // namespace GameShared::Location::Data
