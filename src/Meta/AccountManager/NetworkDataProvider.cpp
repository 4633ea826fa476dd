/*
 * Keeps a host list with a selected index and builds the host and websocket URLs from the selected
 * entry. Both constructors and the single-host override go through the two-argument OverrideHost,
 * whose checks keep the list non-empty and the index inside it; the URL methods rely on that and
 * index without a check of their own.
 */
#include "Meta/AccountManager/NetworkDataProvider.h"

#include <stdexcept>

#include "Utils/Extensions/NetworkExtensions.h"

namespace Meta::AccountManager {

NetworkDataProvider::NetworkDataProvider(std::vector<std::string> ips) {
    OverrideHost(std::move(ips), 0);
}

NetworkDataProvider::NetworkDataProvider(const NetworkManager::NetworkConfig& defaultNetworkConfig) {
    std::vector<std::string> ips{defaultNetworkConfig.Ip};
    ips.insert(ips.end(), defaultNetworkConfig.ProxyIps.begin(), defaultNetworkConfig.ProxyIps.end());
    OverrideHost(std::move(ips), 0);
}

std::string NetworkDataProvider::HostUrl() const {
    return Utils::Extensions::ToHostUrl(_ips[static_cast<std::size_t>(_selectedIpIndex)]);
}

std::string NetworkDataProvider::WebsocketHostUrl() const {
    return Utils::Extensions::ToWebsocketUrl(_ips[static_cast<std::size_t>(_selectedIpIndex)]);
}

void NetworkDataProvider::OverrideHost(const std::string& newHost) {
    // The whole former list goes, proxies included.
    OverrideHost({Utils::Extensions::ToCleanAddress(newHost)}, 0);
}

void NetworkDataProvider::OverrideHost(std::vector<std::string> ips, int selectedIpIndex) {
    // Both checks come before the first assignment, so a refused list leaves the old hosts in
    // place. With three hosts, 0 to 2 pass and 3 throws.
    if (ips.empty()) throw std::invalid_argument("NetworkDataProvider needs at least one host");
    if (selectedIpIndex < 0 || static_cast<std::size_t>(selectedIpIndex) >= ips.size()) {
        throw std::invalid_argument("NetworkDataProvider: selected index " + std::to_string(selectedIpIndex) +
                                    " is outside the host list");
    }
    _ips = std::move(ips);
    _selectedIpIndex = selectedIpIndex;
}

}  // namespace Meta::AccountManager
