#pragma once
// Requests about the player's run through a location: position, checkpoint, dialogs, restart, skip,
// blood. The answer is the empty record unless one is declared here.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Network/GameShared/Config/SharedVector3.h"
#include "Network/GameShared/Location/Data/ClientVariable.h"
#include "Network/GameShared/Location/Data/LocationProgressDto.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Location::Rpc {

struct FailEventLocationRequest {
    Wire::Text LocationStaticId;
};
WIRE_RECORD(FailEventLocationRequest, (0, LocationStaticId));

struct RestartLocationRequest {
    Wire::Text LocationStaticId;
};
WIRE_RECORD(RestartLocationRequest, (0, LocationStaticId));

struct SkipLocationRequest {
    Wire::Text LocationStaticId;
};
WIRE_RECORD(SkipLocationRequest, (0, LocationStaticId));

struct SetLocationCheckpointRequest {
    Wire::Text LocationStaticId;
    Config::SharedVector3 Position;
};
WIRE_RECORD(SetLocationCheckpointRequest, (0, LocationStaticId), (1, Position));

struct SetLocationDialogRequest {
    Wire::Text LocationStaticId;
    Wire::Text Dialog;
    // Blood spent in the dialog; empty when none.
    std::optional<std::uint32_t> SpendBlood;
    Wire::List<Data::ClientVariable> Variables;
    Wire::List<Data::ClientVariable> GlobalVariables;
};
WIRE_RECORD(SetLocationDialogRequest, (0, LocationStaticId), (1, Dialog), (2, SpendBlood), (3, Variables),
            (4, GlobalVariables));

struct SetLocationPlayerPositionRequest {
    Wire::Text LocationStaticId;
    Config::SharedVector3 PlayerPosition;
};
WIRE_RECORD(SetLocationPlayerPositionRequest, (0, LocationStaticId), (1, PlayerPosition));

struct UseLocationCheckpointRequest {
    Wire::Text LocationStaticId;
};
WIRE_RECORD(UseLocationCheckpointRequest, (0, LocationStaticId));

// The checkpoint the player returns to.
struct UseLocationCheckpointResponse {
    Data::CheckpointDto Checkpoint;
};
WIRE_RECORD(UseLocationCheckpointResponse, (0, Checkpoint));

// Health restored by spending blood.
struct UseBloodRequest {
    std::uint32_t CountToHeal{};
};
WIRE_RECORD(UseBloodRequest, (0, CountToHeal));

}  // namespace GameShared::Location::Rpc
