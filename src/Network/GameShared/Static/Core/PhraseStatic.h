#pragma once

#include <string>

#include "Network/GameShared/Config/PhraseConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class PhraseStatic : public StaticObject<std::string> {
public:
    explicit PhraseStatic(const ::GameShared::Config::PhraseConfig& config)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::PhraseConfig& Config() const { return _config; }

private:
    ::GameShared::Config::PhraseConfig _config;
};

}  // namespace GameShared::Static::Core
