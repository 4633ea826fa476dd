/*
 * Carries the chosen sect as the sole member of a wire record, value-initialised until set.
 */
#pragma once

#include "Network/GameShared/User/Data/RivuruvSect.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// Joins a sect.
struct SetSectRequest {
    ::GameShared::User::Data::RivuruvSect Sect{};
};
WIRE_RECORD(SetSectRequest, (0, Sect));

}  // namespace GameShared::User::Rpc
