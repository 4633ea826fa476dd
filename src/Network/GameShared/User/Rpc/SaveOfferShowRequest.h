#pragma once

#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// Records that an offer was shown.
struct SaveOfferShowRequest {
    Wire::Text RecipeId;
};
WIRE_RECORD(SaveOfferShowRequest, (0, RecipeId));

}  // namespace GameShared::User::Rpc
