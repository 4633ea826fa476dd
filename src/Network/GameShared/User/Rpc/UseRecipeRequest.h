#pragma once

#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// Uses a recipe (offer). Held by reference.
struct UseRecipeRequest {
    Wire::Text RecipeId;
};
WIRE_RECORD(UseRecipeRequest, (0, RecipeId));

}  // namespace GameShared::User::Rpc
