#pragma once
// Requests about scenario locations. The answer of each is the empty record.

#include <string>

#include "Network/GameShared/Wire/WireRecord.h"
#include "Network/GameShared/User/Data/AdWatchedData.h"

namespace GameShared::Location::Rpc {

struct BuyScenarioFullInfoRequest {
    std::string LocationStaticId;
};
WIRE_RECORD(BuyScenarioFullInfoRequest, (0, LocationStaticId));

struct TakeScenarioLocationRewardRequest {
    std::string LocationStaticId;
};
WIRE_RECORD(TakeScenarioLocationRewardRequest, (0, LocationStaticId));

struct TakeScenarioLocationAdRewardRequest {
    std::string ScenarioId;
    // Proof of the watched rewarded video.
    User::Data::AdWatchedData AdWatchedData;
};
WIRE_RECORD(TakeScenarioLocationAdRewardRequest, (0, ScenarioId), (1, AdWatchedData));

}  // namespace GameShared::Location::Rpc
