#pragma once

#include <cstdint>
#include <string>

namespace Gameplay::Ads {

// The rewarded-video placements: the placement a feature asks an ad for.
enum class AdType : std::int32_t {
    OfferGift = 0,
    DailyLogin = 1,
    ShopClaimReward = 2,
    BattleReward = 3,
    LocationCompleteReward = 4,
    DungeonCompleteReward = 5,
};

// One ad placement with its unit ids per platform (listed in the shop's module configuration; editor data).
struct AdConfig {
    AdType adType = AdType::OfferGift;
    std::string id;             // the placement id reported to analytics
    std::string androidAdUnit;  // the mediation service's ad unit
    std::string iOsAdUnit;      // kept, not read

    AdType Type() const { return adType; }
    const std::string& Id() const { return id; }
    const std::string& AdUnitId() const { return androidAdUnit; }
};

}  // namespace Gameplay::Ads
