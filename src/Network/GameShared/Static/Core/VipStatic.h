/*
 * Copies the VIP settings from the config, with both subscriptions held by value beside the
 * multipliers and amounts. Callers that have a category rather than a known tier go through
 * GetConfig, which also rejects categories without a subscription.
 */
#pragma once

#include <cstdint>

#include "Network/GameShared/Config/VipConfig.h"
#include "Network/GameShared/Static/StaticObject.h"
#include "Network/GameShared/User/Data/VipCategory.h"

namespace GameShared::Static::Core {

class VipStatic : public StaticObject<> {
public:
    explicit VipStatic(const ::GameShared::Config::VipConfig& config)
        : GoldenSubscription(config.GoldenSubscription),
          PlatinumSubscription(config.PlatinumSubscription),
          ShareBloodReceiveMultiplier(config.ShareBloodReceiveMultiplier),
          CompleteLevelMultiplier(config.CompleteLocationMultiplier),
          TokensForFreeGold(config.TokensForFreeGold),
          TokensForFreePlatinum(config.TokensForFreePlatinum),
          BloodForZylRepeatable(config.BloodForZylRepeatable),
          GloryFragmentsForWeekOfSubscription(config.GloryFragmentsForWeekOfSubscription) {}

    ::GameShared::Config::SubscriptionConfig GoldenSubscription;
    ::GameShared::Config::SubscriptionConfig PlatinumSubscription;
    float ShareBloodReceiveMultiplier;
    // Filled from the config's CompleteLocationMultiplier. The two names differ, so a change to
    // either has to be followed through the constructor.
    float CompleteLevelMultiplier;
    float TokensForFreeGold;
    float TokensForFreePlatinum;
    float BloodForZylRepeatable;
    // The only whole number among these amounts; the ones above are fractions-capable floats.
    std::uint32_t GloryFragmentsForWeekOfSubscription;

    // Gold and Platinum have subscriptions; any other category throws std::out_of_range naming
    // "category" and the value.
    const ::GameShared::Config::SubscriptionConfig& GetConfig(User::Data::VipCategory category) const;
};

}  // namespace GameShared::Static::Core
