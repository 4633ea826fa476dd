#pragma once
// VIP state, token balance and earned NFTs.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Network/GameShared/User/Data/ClientDeviceType.h"
#include "Network/GameShared/User/Data/VipCategory.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Data {

struct SubscriptionInfoDto {
    Wire::Text TransactionId;
    // Store platform of the purchase.
    ClientDeviceType Platform{};
    Data::VipCategory VipCategory{};
    std::int32_t StartDayNumber{};
};
WIRE_RECORD(SubscriptionInfoDto, (0, TransactionId), (1, Platform), (2, VipCategory), (3, StartDayNumber));

// Keys 4, 5, 9 and 10 are unused.
struct SubscriptionDataDto {
    std::optional<SubscriptionInfoDto> ActiveSubscription;
    // Empty when VIP was never active.
    std::optional<std::int32_t> LastVipActiveDayNumber;
    std::uint32_t GoldVipDays{};
    std::uint32_t PlatinumVipDays{};
    // The player's token balance.
    double ZylTokens{};
    // Category bought with tokens; empty when none.
    std::optional<VipCategory> VipFromZyl;
    Wire::List<Wire::Text> EarnNfts;
    std::uint32_t PrepaidGoldDays{};
    std::uint32_t PrepaidPlatinumDays{};
};
WIRE_RECORD(SubscriptionDataDto, (0, ActiveSubscription), (1, LastVipActiveDayNumber), (2, GoldVipDays),
            (3, PlatinumVipDays), (6, ZylTokens), (7, VipFromZyl), (8, EarnNfts), (11, PrepaidGoldDays),
            (12, PrepaidPlatinumDays));

}  // namespace GameShared::User::Data
