#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Network/GameShared/Config/ClientConfig.h"
#include "Network/GameShared/Static/Core/LazyJsonConfig.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

// One client configuration of the registry, filed under its key; the JSON schema is not kept.
// Read-only once built except for the lazily read value (Init, GetConfig, GetConfigSlow, JsonData).
class ClientConfigStatic final : public StaticObject<std::string>, public LazyJsonHolder {
public:
    explicit ClientConfigStatic(const Config::ClientConfig& config)
        : StaticObject<std::string>(config.StaticId), LazyJsonHolder(config.JsonData) {}
    // The text stays in the registry's root (jsonData points into it): no copy per entry.
    ClientConfigStatic(const Config::ClientConfig& config, std::shared_ptr<const Wire::Text> jsonData)
        : StaticObject<std::string>(config.StaticId), LazyJsonHolder(std::move(jsonData)) {}
};

}  // namespace GameShared::Static::Core
