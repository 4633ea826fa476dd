#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace Meta::NetworkManager {

// One server environment: its main host and its proxies (addresses with or without "https://").
struct NetworkConfig {
    std::string Ip;
    std::vector<std::string> ProxyIps;
    std::string Id = {};

    // Both hosts belong to this environment: each is the main host or one of the proxies (exact,
    // case-sensitive comparison).
    bool IsSameHosts(const std::string& environmentHost1, const std::string& environmentHost2) const {
        return Claims(environmentHost1) && Claims(environmentHost2);
    }

private:
    bool Claims(const std::string& host) const {
        return host == Ip || std::find(ProxyIps.begin(), ProxyIps.end(), host) != ProxyIps.end();
    }
};

}  // namespace Meta::NetworkManager
