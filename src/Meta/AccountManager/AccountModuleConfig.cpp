#include "Meta/AccountManager/AccountModuleConfig.h"

#include <algorithm>

#include "Engine/JsonData.h"

namespace Meta::AccountManager {

namespace {

std::string Text(const Engine::JsonNode& node) {
    return node.As<std::string>();
}

NetworkManager::NetworkConfig ReadNetworkConfig(const Engine::JsonNode& node) {
    NetworkManager::NetworkConfig config;
    const Engine::JsonNode ip = node["Ip"];
    config.Ip = ip.As<std::string>();
    if (config.Ip.empty()) ip.Fail("a network configuration needs its host address");
    config.ProxyIps = node.List<std::string>("ProxyIps", Text);
    return config;
}

}  // namespace

std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> AccountModuleConfig::Read(
    const Engine::JsonNode& node) {
    auto config = std::make_shared<AccountModuleConfig>();
    config->assetsCreatedOnLoad = node.List<std::string>("assetsCreatedOnLoad", Text);
    config->currentConfig = ReadNetworkConfig(node["currentConfig"]);
    config->networkConfigs = node.List<NetworkManager::NetworkConfig>("networkConfigs", ReadNetworkConfig);
    return config;
}

AccountModuleConfig::Environments AccountModuleConfig::EnvironmentsInModuleOrder() const {
    Environments environments{networkConfigs, 0};
    auto& configs = environments.configs;
    const auto current = std::find_if(configs.begin(), configs.end(),
                                      [&](const auto& each) { return each.Ip == currentConfig.Ip; });
    environments.current = static_cast<std::size_t>(current - configs.begin());
    if (current == configs.end()) configs.push_back(currentConfig);
    return environments;
}

}  // namespace Meta::AccountManager
