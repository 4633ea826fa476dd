#pragma once

#include <string>
#include <vector>

namespace Meta::AccountManager {

// The game server's addresses: the configured host list and which one is selected. Built by the account
// subsystem from its network configuration; host selection changes the selection. Main thread.
class INetworkDataProvider {
public:
    virtual ~INetworkDataProvider() = default;

    virtual const std::vector<std::string>& Ips() const = 0;
    virtual int SelectedIpIndex() const = 0;
    // "https://" + the selected address.
    virtual std::string HostUrl() const = 0;
    // "wss://" + the selected address.
    virtual std::string WebsocketHostUrl() const = 0;
    // The list becomes newHost alone (without "https://"), selected index 0.
    virtual void OverrideHost(const std::string& newHost) = 0;
    virtual void OverrideHost(std::vector<std::string> ips, int selectedIpIndex) = 0;
};

}  // namespace Meta::AccountManager
