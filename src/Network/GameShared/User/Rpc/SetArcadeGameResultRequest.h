/*
 * Pairs a mini-game type with an unsigned score for the wire; both are value-initialised, so an
 * unfilled request reports zero points.
 */
#pragma once

#include <cstdint>

#include "Network/GameShared/User/Data/ArcadeGameType.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// Reports a mini-game score.
struct SetArcadeGameResultRequest {
    ::GameShared::User::Data::ArcadeGameType ArcadeGameType{};
    std::uint32_t Points{};
};
WIRE_RECORD(SetArcadeGameResultRequest, (0, ArcadeGameType), (1, Points));

}  // namespace GameShared::User::Rpc
