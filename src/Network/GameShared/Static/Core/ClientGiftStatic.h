/*
 * Builds a gift object from its configuration, passing the numeric StaticId to the base as the key
 * and filling its own members, so that reading a gift no longer needs the configuration.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Network/GameShared/Config/ClientGiftConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class ClientGiftStatic : public StaticObject<std::uint32_t> {
public:
    explicit ClientGiftStatic(const ::GameShared::Config::ClientGiftConfig& config)
        : StaticObject(config.StaticId), Reward(config.Reward), Visual(config.Visual), Count(config.Count) {}

    ::GameShared::Config::RewardConfig Reward;
    std::string Visual;
    std::uint32_t Count;
};

}  // namespace GameShared::Static::Core
