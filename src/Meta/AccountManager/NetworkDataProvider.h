#pragma once

#include <string>
#include <vector>

#include "Meta/AccountManager/INetworkDataProvider.h"
#include "Meta/NetworkManager/NetworkConfig.h"

namespace Meta::AccountManager {

// The host list of one network configuration: its main address first, then its proxies (addresses
// without scheme), the first selected. Main thread.
class NetworkDataProvider final : public INetworkDataProvider {
public:
    // Throws std::invalid_argument for an empty list.
    explicit NetworkDataProvider(std::vector<std::string> ips);
    // The environment's main host followed by its proxies, in their order.
    explicit NetworkDataProvider(const NetworkManager::NetworkConfig& defaultNetworkConfig);

    const std::vector<std::string>& Ips() const override { return _ips; }
    int SelectedIpIndex() const override { return _selectedIpIndex; }
    std::string HostUrl() const override;
    std::string WebsocketHostUrl() const override;
    void OverrideHost(const std::string& newHost) override;
    // Throws std::invalid_argument for an empty list or an index outside it.
    void OverrideHost(std::vector<std::string> ips, int selectedIpIndex) override;

private:
    std::vector<std::string> _ips;
    int _selectedIpIndex = 0;
};

}  // namespace Meta::AccountManager
