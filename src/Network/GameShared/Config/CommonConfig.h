/*
 * Holds the settings as plain data in one record, with no logic of its own. Scalars and time spans
 * start at zero, while texts, prices and rewards start from the defaults of their own types.
 * WIRE_RECORD then ties each field to an explicit number.
 */
#pragma once
// Game-wide settings: minimum app versions, prices of services, rewards of one-time actions, periods.

#include <cstdint>

#include "Network/GameShared/Config/PriceConfig.h"
#include "Network/GameShared/Config/RewardConfig.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct CommonConfig {
    Wire::Text AndroidMinVersion;
    PriceConfig PriceForNftTransfer;
    PriceConfig PriceForRestoreMaxHp;
    PriceConfig PriceForSunProtection;
    PriceConfig PriceForWaterProtection;
    Wire::Text IosMinVersion;
    RewardConfig RewardForSocialNetwork;
    TimeSpan DungeonLifetime{};
    PriceConfig PriceForScenarioFullInfo;
    TimeSpan DungeonWaitPeriod{};
    TimeSpan LocationScenarioExpireSoon{};  // remaining time from which a scenario counts as expiring soon
    PriceConfig PriceForRivuruvSense;
    std::uint32_t HealInLostScenarioLocation{};
    RewardConfig RewardForReferral;
    RewardConfig RewardForJoinSect;
    RewardConfig RewardForJoinClan;
    // Like the other scalars here, it is zero until a value is set, so zero cannot be told apart
    // from a setting that was never filled in.
    std::uint32_t SkillsToMerge{};
    TimeSpan LairRewardPeriod{};
    float ZylForFirstLevel{};
    std::uint32_t BloodPriceForZylFirstLevel{};
    RewardConfig RewardForGate;
    RewardConfig RewardForMexc;
    TimeSpan ZylRewardExpireTime{};
    std::uint32_t AdWatchedRewardMultiplier{};
};
// The numbers have gaps (5, 6, 16, 20, 21, 24, 25, 27 and 28 are not used), so a field's number
// does not follow from its place: IosMinVersion is sixth in the struct but has number 7. Moving a
// field in the struct must leave its number as it is.
WIRE_RECORD(CommonConfig, (0, AndroidMinVersion), (1, PriceForNftTransfer), (2, PriceForRestoreMaxHp),
            (3, PriceForSunProtection), (4, PriceForWaterProtection), (7, IosMinVersion),
            (8, RewardForSocialNetwork), (9, DungeonLifetime), (10, PriceForScenarioFullInfo),
            (11, DungeonWaitPeriod), (12, LocationScenarioExpireSoon), (13, PriceForRivuruvSense),
            (14, HealInLostScenarioLocation), (15, RewardForReferral), (17, RewardForJoinSect),
            (18, RewardForJoinClan), (19, SkillsToMerge), (22, LairRewardPeriod), (23, ZylForFirstLevel),
            (26, BloodPriceForZylFirstLevel), (29, RewardForGate), (30, RewardForMexc),
            (31, ZylRewardExpireTime), (32, AdWatchedRewardMultiplier));

}  // namespace GameShared::Config
