#pragma once

#include <cstdint>

#include "Network/GameShared/Config/SkillUpgradeConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class SkillUpgradeStatic : public StaticObject<std::uint32_t> {
public:
    explicit SkillUpgradeStatic(const ::GameShared::Config::SkillUpgradeConfig& config)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::SkillUpgradeConfig& Config() const { return _config; }

private:
    ::GameShared::Config::SkillUpgradeConfig _config;
};

}  // namespace GameShared::Static::Core
