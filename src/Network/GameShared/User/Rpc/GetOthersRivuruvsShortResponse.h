/*
 * Returns a list at key 0, whereas GetOthersRivuruvsShortRequest sends its ids at key 1.
 */
#pragma once

#include <vector>

#include "Network/GameShared/User/Data/OtherShortRivuruvDto.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// The asked short profiles.
struct GetOthersRivuruvsShortResponse {
    // The entries have no numeric id field, so an entry alone does not tell which requested id it
    // answers.
    Wire::List<::GameShared::User::Data::OtherShortRivuruvDto> Rivuruvs;
};
WIRE_RECORD(GetOthersRivuruvsShortResponse, (0, Rivuruvs));

}  // namespace GameShared::User::Rpc
