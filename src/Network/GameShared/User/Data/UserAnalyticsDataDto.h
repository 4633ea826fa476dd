#pragma once
// The player's group in each A/B test.

#include <string>
#include <vector>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Data {

struct UserAbTestData {
    Wire::Text AbTestId;
    // One UTF-16 code unit, the group letter.
    char16_t AbGroup{};
};
WIRE_RECORD(UserAbTestData, (0, AbTestId), (1, AbGroup));

struct UserAnalyticsDataDto {
    Wire::List<UserAbTestData> Tests;
};
WIRE_RECORD(UserAnalyticsDataDto, (0, Tests));

}  // namespace GameShared::User::Data
