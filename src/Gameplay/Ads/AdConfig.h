#pragma once

#include <cstdint>
#include <string>

namespace Gameplay::Ads {

// The rewarded-video placements.
enum class AdType : std::int32_t {
    OfferGift = 0,
    DailyLogin = 1,
    ShopClaimReward = 2,
    BattleReward = 3,
    LocationCompleteReward = 4,
    DungeonCompleteReward = 5,
};

// One ad placement with its unit ids per platform (listed in the shop's module configuration).
struct AdConfig {
    AdType adType = AdType::OfferGift;
    std::string id;
    std::string androidAdUnit;
    std::string iOsAdUnit;
};

}  // namespace Gameplay::Ads
