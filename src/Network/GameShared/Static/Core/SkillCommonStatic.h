#pragma once

#include "Network/GameShared/Config/SkillCommonConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class SkillCommonStatic : public StaticObject<> {
public:
    explicit SkillCommonStatic(const ::GameShared::Config::SkillCommonConfig& config) : _config(config) {}

    const ::GameShared::Config::SkillCommonConfig& Config() const { return _config; }

private:
    ::GameShared::Config::SkillCommonConfig _config;
};

}  // namespace GameShared::Static::Core
