#pragma once

#include <string>

#include "Network/GameShared/Config/CurrencyConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

// A currency: only its id is used.
class CurrencyStatic : public StaticObject<std::string> {
public:
    explicit CurrencyStatic(const ::GameShared::Config::CurrencyConfig& config)
        : StaticObject(config.StaticId) {}
};

}  // namespace GameShared::Static::Core
