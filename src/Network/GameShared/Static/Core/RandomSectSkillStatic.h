#pragma once

#include <string>

#include "Network/GameShared/Config/RandomSectSkillConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class RandomSectSkillStatic : public StaticObject<std::string> {
public:
    explicit RandomSectSkillStatic(const ::GameShared::Config::RandomSectSkillConfig& config)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::RandomSectSkillConfig& Config() const { return _config; }

private:
    ::GameShared::Config::RandomSectSkillConfig _config;
};

}  // namespace GameShared::Static::Core
