#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Data/GlobalConfig/ModuleConfig.h"
#include "Core/Flow/BaseFlowDefinition.h"
#include "Meta/NetworkManager/NetworkConfig.h"

namespace Engine {
class JsonNode;
}

namespace Meta::AccountManager {

// The account module configuration (editor data, GlobalConfig::GetConfigOfType<AccountModuleConfig>()).
// The account subsystem builds it out; these are the fields the start-up and the login read.
class AccountModuleConfig : public Core::Data::GlobalConfig::ModuleConfig {
public:
    // Asset ids instantiated under the app root at start-up, in this order.
    std::vector<std::string> assetsCreatedOnLoad;
    // The current server environment: its Ip is the default game-server host.
    NetworkManager::NetworkConfig currentConfig;
    // The other environments a host override may switch to.
    std::vector<NetworkManager::NetworkConfig> networkConfigs;
    // The data-driven login flow; none until the account screens define one.
    std::optional<Core::Flow::BaseFlowDefinition> loginFlowDefinition;

    // Reads the fields above from the module file ("assetsCreatedOnLoad", "currentConfig" {"Ip",
    // "ProxyIps"}, "networkConfigs"); Engine::DataFileError naming the field for a malformed one and for a
    // current configuration without an Ip.
    static std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> Read(const Engine::JsonNode& node);

    // The environments a host override searches: networkConfigs in their configured order, so that an
    // override finds the first that names it, with the current one appended only when the list lacks
    // it (matched by Ip); current is its index.
    struct Environments {
        std::vector<NetworkManager::NetworkConfig> configs;
        std::size_t current = 0;
    };
    Environments EnvironmentsInModuleOrder() const;
};

}  // namespace Meta::AccountManager
