#pragma once

#include <string>

#include "Network/GameShared/Config/RecipeConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class RecipeStatic : public StaticObject<std::string> {
public:
    explicit RecipeStatic(const ::GameShared::Config::RecipeConfig& config)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::RecipeConfig& Config() const { return _config; }

private:
    ::GameShared::Config::RecipeConfig _config;
};

}  // namespace GameShared::Static::Core
