#pragma once

#include <string>

#include "Network/GameShared/Config/AbTestConfig.h"
#include "Network/GameShared/Static/Core/LazyJsonConfig.h"

namespace GameShared::Static::Core {

// An A/B group's replacement text for the client configuration `Id`; its group owns it. Read like a
// ClientConfigStatic (Init, GetConfig, GetConfigSlow).
class ClientConfigOverride final : public LazyJsonHolder {
public:
    explicit ClientConfigOverride(const Config::AbGroupOverrideConfig& config)
        : LazyJsonHolder(config.JsonData), Id(config.ClientConfigId) {}

    const std::string Id;
};

}  // namespace GameShared::Static::Core
