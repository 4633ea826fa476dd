#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Network/GameShared/Static/Core/ClientConfigsWorld.h"

namespace Core::Data {

// The build's data asset, held by the global configuration: its number (-1 marks a production build, any
// other value a numbered test build that asks the game server for a host override), the build's own
// bundle configuration, and build settings that the running application does not read.
class BuildData {
public:
    static constexpr int ProductionBuildNumber = -1;

    int BuildNumber() const { return buildNumber; }
    bool IsProduction() const { return buildNumber == ProductionBuildNumber; }
    // Take the asset system configuration from ClientConfigAddressables instead of the server's.
    bool UseLocalAddressablesConfig() const { return useLocalAddressablesConfig; }
    // A copy of the build's bundle configuration.
    GameShared::Static::Core::AddressablesConfig ClientConfigAddressables() const {
        return clientConfigAddressables;
    }

    // Editor data.
    int buildNumber = ProductionBuildNumber;
    std::vector<std::string> ignoreAssetsAdresses;
    std::vector<std::string> ignoreGroupsPostfixes;
    std::string remoteUrl;
    bool useLocalAddressablesConfig = false;
    GameShared::Static::Core::AddressablesConfig clientConfigAddressables;
};

}  // namespace Core::Data
