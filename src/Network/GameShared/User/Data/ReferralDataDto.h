/*
 * Holds both directions of the referral programme, the player's own referrer and the players
 * referred, as numeric ids, next to counters, reward lists and points. Keys 0 to 11 follow the
 * member order.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Network/GameShared/User/Data/ReferralRewardType.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Data {

// The referral programme state; ReferrerRivuruvId is empty when nobody referred the player.
struct ReferralDataDto {
    Wire::Text ReferralLink;
    std::optional<std::int64_t> ReferrerRivuruvId;
    Wire::List<std::int64_t> ReferralsRivuruvIds;
    // These are ReferralRewardType values, not ReferrerRewardType ones. The two enums number their
    // members differently: SeventhLocation is 2 here but 1 there.
    Wire::List<ReferralRewardType> ReferralRewards;
    std::uint32_t Referrals1Level{};
    std::uint32_t Referrals7Level{};
    std::uint32_t ReferralsErCount{};
    Wire::List<std::uint32_t> Rewards1Level;
    Wire::List<std::uint32_t> Rewards7Level;
    Wire::List<std::uint32_t> RewardsErCount;
    std::uint32_t TotalReferralPointsReceived{};
    std::uint32_t ReferralPoints{};
};
WIRE_RECORD(ReferralDataDto, (0, ReferralLink), (1, ReferrerRivuruvId), (2, ReferralsRivuruvIds),
            (3, ReferralRewards), (4, Referrals1Level), (5, Referrals7Level), (6, ReferralsErCount),
            (7, Rewards1Level), (8, Rewards7Level), (9, RewardsErCount), (10, TotalReferralPointsReceived),
            (11, ReferralPoints));

}  // namespace GameShared::User::Data
