/*
 * Represents an emote by its text id alone, which goes to the base; nothing else is taken from the
 * configuration.
 */
#pragma once

#include <string>

#include "Network/GameShared/Config/EmoteConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class EmoteStatic : public StaticObject<std::string> {
public:
    explicit EmoteStatic(const ::GameShared::Config::EmoteConfig& config) : StaticObject(config.StaticId) {}
};

}  // namespace GameShared::Static::Core
