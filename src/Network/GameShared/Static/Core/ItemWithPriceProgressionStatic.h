#pragma once

#include <string>

#include "Network/GameShared/Config/ItemWithPriceProgressionConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class ItemWithPriceProgressionStatic : public StaticObject<std::string> {
public:
    explicit ItemWithPriceProgressionStatic(
        const ::GameShared::Config::ItemWithPriceProgressionConfig& config)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::ItemWithPriceProgressionConfig& Config() const { return _config; }

private:
    ::GameShared::Config::ItemWithPriceProgressionConfig _config;
};

}  // namespace GameShared::Static::Core
