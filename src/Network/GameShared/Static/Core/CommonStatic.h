/*
 * Holds game-wide settings in one object that is built from CommonConfig and has no id of its own,
 * as the base is constructed without one. The constructor only carries values across, without
 * checks or conversions of its own. Prices, rewards and durations have separate types, so mixing
 * them up fails to compile.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Network/GameShared/Config/CommonConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

// A new setting needs both a member and an initializer: the plain numbers have no default here and
// would otherwise hold an indeterminate value.
class CommonStatic : public StaticObject<> {
public:
    explicit CommonStatic(const ::GameShared::Config::CommonConfig& c)
        : AndroidMinVersion(c.AndroidMinVersion),
          IosMinVersion(c.IosMinVersion),
          PriceForNftTransfer(c.PriceForNftTransfer),
          PriceForRestoreMaxHp(c.PriceForRestoreMaxHp),
          PriceForSunProtection(c.PriceForSunProtection),
          PriceForWaterProtection(c.PriceForWaterProtection),
          RewardForSocialNetwork(c.RewardForSocialNetwork),
          DungeonLifetime(c.DungeonLifetime),
          DungeonWaitPeriod(c.DungeonWaitPeriod),
          PriceForScenarioFullInfo(c.PriceForScenarioFullInfo),
          LocationScenarioExpireSoon(c.LocationScenarioExpireSoon),
          PriceForRivuruvSense(c.PriceForRivuruvSense),
          HealInLostScenarioLocation(c.HealInLostScenarioLocation),
          RewardForReferral(c.RewardForReferral),
          RewardForJoinClan(c.RewardForJoinClan),
          LairRewardPeriod(c.LairRewardPeriod),
          ZylForFirstLevel(c.ZylForFirstLevel),
          BloodPriceForZylFirstLevel(c.BloodPriceForZylFirstLevel),
          RewardForGate(c.RewardForGate),
          RewardForMexc(c.RewardForMexc),
          ZylRewardExpireTime(c.ZylRewardExpireTime),
          AdWatchedRewardMultiplier(c.AdWatchedRewardMultiplier) {}

    // Versions are text, so plain string comparison misorders them: "1.10" sorts before "1.9".
    std::string AndroidMinVersion;
    std::string IosMinVersion;
    ::GameShared::Config::PriceConfig PriceForNftTransfer;
    ::GameShared::Config::PriceConfig PriceForRestoreMaxHp;
    ::GameShared::Config::PriceConfig PriceForSunProtection;
    ::GameShared::Config::PriceConfig PriceForWaterProtection;
    ::GameShared::Config::RewardConfig RewardForSocialNetwork;
    Wire::TimeSpan DungeonLifetime;
    Wire::TimeSpan DungeonWaitPeriod;
    ::GameShared::Config::PriceConfig PriceForScenarioFullInfo;
    // A duration, although the name reads like a flag.
    Wire::TimeSpan LocationScenarioExpireSoon;
    ::GameShared::Config::PriceConfig PriceForRivuruvSense;
    // An unsigned amount, not a switch.
    std::uint32_t HealInLostScenarioLocation;
    ::GameShared::Config::RewardConfig RewardForReferral;
    ::GameShared::Config::RewardConfig RewardForJoinClan;
    Wire::TimeSpan LairRewardPeriod;
    // May be fractional, while the blood price beside it is a whole number.
    float ZylForFirstLevel;
    std::uint32_t BloodPriceForZylFirstLevel;
    ::GameShared::Config::RewardConfig RewardForGate;
    ::GameShared::Config::RewardConfig RewardForMexc;
    Wire::TimeSpan ZylRewardExpireTime;
    // A whole factor: 2 can be expressed, 1.5 cannot.
    std::uint32_t AdWatchedRewardMultiplier;
};

}  // namespace GameShared::Static::Core
