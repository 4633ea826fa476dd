/*
 * A customization option in a category, with separate prices for choosing it and for choosing it
 * again later.
 */
#pragma once

#include "Network/GameShared/Config/PriceConfig.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct CustomizationConfig {
    Wire::Text StaticId;
    Wire::Text Category;
    PriceConfig Price;
    PriceConfig RecustomizePrice;  // choosing it again later
};
WIRE_RECORD(CustomizationConfig, (0, StaticId), (1, Category), (2, Price), (3, RecustomizePrice));

}  // namespace GameShared::Config
