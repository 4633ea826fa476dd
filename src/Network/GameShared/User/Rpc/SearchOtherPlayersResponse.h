/*
 * Returns the matching entries as a list under key 0; the list type keeps nil apart from empty.
 */
#pragma once

#include <vector>

#include "Network/GameShared/User/Data/PlayerSearchEntry.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// The players found.
struct SearchOtherPlayersResponse {
    Wire::List<::GameShared::User::Data::PlayerSearchEntry> SearchEntries;
};
WIRE_RECORD(SearchOtherPlayersResponse, (0, SearchEntries));

}  // namespace GameShared::User::Rpc
