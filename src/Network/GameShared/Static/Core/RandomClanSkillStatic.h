#pragma once

#include <string>

#include "Network/GameShared/Config/RandomClanSkillConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class RandomClanSkillStatic : public StaticObject<std::string> {
public:
    explicit RandomClanSkillStatic(const ::GameShared::Config::RandomClanSkillConfig& config)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::RandomClanSkillConfig& Config() const { return _config; }

private:
    ::GameShared::Config::RandomClanSkillConfig _config;
};

}  // namespace GameShared::Static::Core
