#pragma once

#include <optional>

#include "Network/GameShared/User/Data/AdWatchedData.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Rpc {

// Takes the daily check-in reward, with the watched ad for its ad version.
struct TakeDailyCheckInRequest {
    std::optional<::GameShared::User::Data::AdWatchedData> AdWatchedData;
};
WIRE_RECORD(TakeDailyCheckInRequest, (0, AdWatchedData));

}  // namespace GameShared::User::Rpc
