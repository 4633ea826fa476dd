#pragma once

#include <cstdint>

namespace Gameplay::Shop::Configs {

// Which id identifies a product: a store product, a crafting recipe paid with inventory items, an item
// whose price steps up per purchase, a reward for watching an ad.
enum class ProductConfigType : std::int32_t {
    Product = 0,
    Recipe = 1,
    ItemWithPriceProgression = 2,
    AdsProduct = 3,
};

}  // namespace Gameplay::Shop::Configs
