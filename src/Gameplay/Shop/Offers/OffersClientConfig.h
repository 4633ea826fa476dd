#pragma once

#include <vector>

namespace Gameplay::Shop::Offers {

// Built out by the shop (its conditions carry parameter values of no fixed type).
struct OfferClientConfig {
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        (void)self;
        (void)visit;
    }
    friend bool operator==(const OfferClientConfig&, const OfferClientConfig&) = default;
};

// The client configuration "offers".
struct OffersClientConfig {
    std::vector<OfferClientConfig> OfferConfigs;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("OfferConfigs", self.OfferConfigs);
    }
    friend bool operator==(const OffersClientConfig&, const OffersClientConfig&) = default;
};

}  // namespace Gameplay::Shop::Offers
