#pragma once

#include "Network/GameShared/Config/PetCommonConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Lair {

class PetCommonStatic : public StaticObject<> {
public:
    explicit PetCommonStatic(const ::GameShared::Config::PetCommonConfig& config) : _config(config) {}

    const ::GameShared::Config::PetCommonConfig& Config() const { return _config; }

private:
    ::GameShared::Config::PetCommonConfig _config;
};

}  // namespace GameShared::Static::Lair
