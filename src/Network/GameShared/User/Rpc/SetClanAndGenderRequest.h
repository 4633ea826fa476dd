/*
 * Carries clan and gender together in one record, so neither travels without the other; each is
 * value-initialised until the caller sets it.
 */
#pragma once

#include "Network/GameShared/User/Data/RivuruvClan.h"
#include "Network/GameShared/User/Data/RivuruvGender.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// Chooses clan and gender.
struct SetClanAndGenderRequest {
    ::GameShared::User::Data::RivuruvClan Clan{};
    ::GameShared::User::Data::RivuruvGender Gender{};
};
WIRE_RECORD(SetClanAndGenderRequest, (0, Clan), (1, Gender));

}  // namespace GameShared::User::Rpc
