#pragma once

#include <memory>
#include <string>

#include "Network/GameShared/Config/RecipeConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static {
class Statics;
}

namespace GameShared::Static::Core {

class ShopItemStatic;

class RecipeStatic : public StaticObject<std::string> {
public:
    explicit RecipeStatic(const ::GameShared::Config::RecipeConfig& config)
        : StaticObject(config.StaticId), Input(config.Input), Output(config.Output) {}

    ::GameShared::Config::PriceConfig Input;
    ::GameShared::Config::RewardConfig Output;

    // The first shop item (configuration order) whose reward is exactly one unit of the single
    // currency this recipe consumes; nullptr when the input is not one unit of one currency.
    std::shared_ptr<const ShopItemStatic> TryFindShopOffer(const Statics& statics) const;
};

}  // namespace GameShared::Static::Core
