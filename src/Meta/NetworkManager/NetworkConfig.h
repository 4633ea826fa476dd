#pragma once

#include <string>
#include <vector>

namespace Meta::NetworkManager {

// One server environment: its main host and its proxies (addresses with or without "https://").
struct NetworkConfig {
    std::string Ip;
    std::vector<std::string> ProxyIps;
};

}  // namespace Meta::NetworkManager
