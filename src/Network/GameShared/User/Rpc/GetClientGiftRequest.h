#pragma once

#include <cstdint>
#include <optional>

#include "Network/GameShared/User/Data/AdWatchedData.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// Takes a client gift; the watched ad goes along when the gift asks for one.
struct GetClientGiftRequest {
    std::uint32_t StaticId{};
    std::optional<::GameShared::User::Data::AdWatchedData> AdWatchedData;
};
WIRE_RECORD(GetClientGiftRequest, (0, StaticId), (1, AdWatchedData));

}  // namespace GameShared::User::Rpc
