#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Network/ClientEnums/InAppShopCategory.h"

namespace Gameplay::Shop {

// How a feature asks for the shop window: where the player came from (reported to analytics), the
// category it opens on, the categories it may show (none: no restriction), whether the store-not-ready
// message may follow, and what runs when the window is closed.
struct ShopWindowRequest {
    std::string buttonId;
    std::string windowId;
    ::Core::Purchases::InAppShopCategory defaultCategory = ::Core::Purchases::InAppShopCategory::HotOffers;
    std::vector<::Core::Purchases::InAppShopCategory> allowedCategories;
    bool checkAvailableCategory = true;
    std::function<void()> closeCallback;

    // The blood shop: Blood alone.
    static ShopWindowRequest Blood(std::string buttonId, std::string windowId) {
        using ::Core::Purchases::InAppShopCategory;
        return {std::move(buttonId),
                std::move(windowId),
                InAppShopCategory::Blood,
                {InAppShopCategory::Blood},
                true,
                nullptr};
    }
    // A category among all the others.
    static ShopWindowRequest At(::Core::Purchases::InAppShopCategory category, std::string buttonId,
                                std::string windowId) {
        return {std::move(buttonId), std::move(windowId), category, {}, true, nullptr};
    }
};

}  // namespace Gameplay::Shop
