#pragma once

#include <cstdint>

#include "Network/GameShared/Config/ClientGiftConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

class ClientGiftStatic : public StaticObject<std::uint32_t> {
public:
    explicit ClientGiftStatic(const ::GameShared::Config::ClientGiftConfig& config)
        : StaticObject(config.StaticId), _config(config) {}

    const ::GameShared::Config::ClientGiftConfig& Config() const { return _config; }

private:
    ::GameShared::Config::ClientGiftConfig _config;
};

}  // namespace GameShared::Static::Core
