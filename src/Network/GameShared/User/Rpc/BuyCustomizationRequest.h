#pragma once

#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// Buys a customization item, again when changing an existing look.
struct BuyCustomizationRequest {
    Wire::Text CustomizationId;
    bool IsRecustomization{};
};
WIRE_RECORD(BuyCustomizationRequest, (0, CustomizationId), (1, IsRecustomization));

}  // namespace GameShared::User::Rpc
