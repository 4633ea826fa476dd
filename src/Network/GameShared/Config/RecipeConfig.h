/*
 * Pairs what a recipe takes, as a price, with what it gives, as a reward; both sides may list
 * several items.
 */
#pragma once

#include "Network/GameShared/Config/PriceConfig.h"
#include "Network/GameShared/Config/RewardConfig.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct RecipeConfig {
    Wire::Text StaticId;
    PriceConfig Input;
    RewardConfig Output;
};
WIRE_RECORD(RecipeConfig, (0, StaticId), (1, Input), (2, Output));

}  // namespace GameShared::Config
