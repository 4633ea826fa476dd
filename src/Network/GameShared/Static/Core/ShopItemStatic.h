#pragma once

#include <string>

#include "Network/GameShared/Config/ShopItemConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class ShopItemStatic : public StaticObject<std::string> {
public:
    explicit ShopItemStatic(const ::GameShared::Config::ShopItemConfig& config)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::ShopItemConfig& Config() const { return _config; }

private:
    ::GameShared::Config::ShopItemConfig _config;
};

}  // namespace GameShared::Static::Core
