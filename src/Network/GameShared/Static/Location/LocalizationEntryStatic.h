#pragma once

#include <string>

#include "Network/GameShared/Config/LocalizationEntryConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Location {

class LocalizationEntryStatic : public StaticObject<std::string> {
public:
    explicit LocalizationEntryStatic(const ::GameShared::Config::LocalizationEntryConfig& config)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::LocalizationEntryConfig& Config() const { return _config; }

private:
    ::GameShared::Config::LocalizationEntryConfig _config;
};

}  // namespace GameShared::Static::Location
