#pragma once

#include <string>

#include "Network/GameShared/Config/CurrencyConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class CurrencyStatic : public StaticObject<std::string> {
public:
    explicit CurrencyStatic(const ::GameShared::Config::CurrencyConfig& config)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::CurrencyConfig& Config() const { return _config; }

private:
    ::GameShared::Config::CurrencyConfig _config;
};

}  // namespace GameShared::Static::Core
