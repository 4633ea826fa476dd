/*
 * Carries the two subscription tiers and the numbers tied to them as one wire record, with a
 * nested record for the product ids of each tier.
 */
#pragma once

#include <cstdint>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

// Store products of one subscription.
struct SubscriptionConfig {
    Wire::Text AndroidId;
    Wire::Text IosId;
};
WIRE_RECORD(SubscriptionConfig, (0, AndroidId), (1, IosId));

struct VipConfig {
    SubscriptionConfig GoldenSubscription;
    SubscriptionConfig PlatinumSubscription;
    float ShareBloodReceiveMultiplier{};
    float CompleteLocationMultiplier{};
    float TokensForFreeGold{};  // token holding that grants VIP without payment
    float TokensForFreePlatinum{};
    float BloodForZylRepeatable{};
    std::uint32_t GloryFragmentsForWeekOfSubscription{};
};
// Keys 3 and 5 are skipped, so CompleteLocationMultiplier stays at 4 and TokensForFreeGold at 6; a
// new field must not renumber them.
WIRE_RECORD(VipConfig, (0, GoldenSubscription), (1, PlatinumSubscription), (2, ShareBloodReceiveMultiplier),
            (4, CompleteLocationMultiplier), (6, TokensForFreeGold), (7, TokensForFreePlatinum),
            (8, BloodForZylRepeatable), (9, GloryFragmentsForWeekOfSubscription));

}  // namespace GameShared::Config
