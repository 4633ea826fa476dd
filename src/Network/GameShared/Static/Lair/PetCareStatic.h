#pragma once

#include <string>

#include "Network/GameShared/Config/PetCareConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Lair {

class PetCareStatic : public StaticObject<std::string> {
public:
    explicit PetCareStatic(const ::GameShared::Config::PetCareConfig& config)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::PetCareConfig& Config() const { return _config; }

private:
    ::GameShared::Config::PetCareConfig _config;
};

}  // namespace GameShared::Static::Lair
