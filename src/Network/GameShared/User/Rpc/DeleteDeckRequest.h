#pragma once

#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// Deletes a deck by name.
struct DeleteDeckRequest {
    Wire::Text DeckName;
};
WIRE_RECORD(DeleteDeckRequest, (0, DeckName));

}  // namespace GameShared::User::Rpc
