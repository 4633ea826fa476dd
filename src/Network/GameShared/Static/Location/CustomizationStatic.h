/*
 * Carries one customization's category and two separate prices from its configuration record,
 * filed under the record's StaticId. The fields are const and set once by the constructor, which
 * checks none of them.
 */
#pragma once

#include <string>

#include "Network/GameShared/Config/CustomizationConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Location {

class CustomizationStatic : public StaticObject<std::string> {
public:
    explicit CustomizationStatic(const ::GameShared::Config::CustomizationConfig& config)
        : StaticObject(config.StaticId),
          Category(config.Category),
          Price(config.Price),
          RecustomizePrice(config.RecustomizePrice) {}

    const Wire::Text Category;
    const ::GameShared::Config::PriceConfig Price;
    const ::GameShared::Config::PriceConfig RecustomizePrice;
};

}  // namespace GameShared::Static::Location
