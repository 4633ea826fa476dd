#pragma once
// Requests about scenario locations. The answer of each is the empty record.

#include <string>

#include "Network/GameShared/User/Data/AdWatchedData.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Location::Rpc {

struct BuyScenarioFullInfoRequest {
    Wire::Text LocationStaticId;
};
WIRE_RECORD(BuyScenarioFullInfoRequest, (0, LocationStaticId));

struct TakeScenarioLocationRewardRequest {
    Wire::Text LocationStaticId;
};
WIRE_RECORD(TakeScenarioLocationRewardRequest, (0, LocationStaticId));

struct TakeScenarioLocationAdRewardRequest {
    Wire::Text ScenarioId;
    // Proof of the watched rewarded video.
    User::Data::AdWatchedData AdWatchedData;
};
WIRE_RECORD(TakeScenarioLocationAdRewardRequest, (0, ScenarioId), (1, AdWatchedData));

}  // namespace GameShared::Location::Rpc
