#pragma once

#include "Network/GameShared/Config/SkillConfig.h"
#include "Network/GameShared/Config/SkillId.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class SkillStatic : public StaticObject<::GameShared::Config::SkillId> {
public:
    explicit SkillStatic(const ::GameShared::Config::SkillConfig& config)
        : StaticObject(::GameShared::Config::SkillId(config.StaticId, config.Level)), _config(config) {}

    const ::GameShared::Config::SkillConfig& Config() const { return _config; }

private:
    ::GameShared::Config::SkillConfig _config;
};

}  // namespace GameShared::Static::Core
