/*
 * Wraps the long profile as the answer's only field; GetOtherRivuruvRequest names the player by
 * numeric id.
 */
#pragma once

#include "Network/GameShared/User/Data/OtherRivuruvDto.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// Another player's long profile.
struct GetOtherRivuruvResponse {
    ::GameShared::User::Data::OtherRivuruvDto Rivuruv;
};
WIRE_RECORD(GetOtherRivuruvResponse, (0, Rivuruv));

}  // namespace GameShared::User::Rpc
