/*
 * Turns the account module's JSON node into a config object and answers questions about the
 * network environments it lists. Reading goes through small helpers that report bad values on the
 * node they came from. GetHostFromUrl is the common ground of the rest: the address fields are
 * validated with it while reading, and IsSameEnvironment reduces both the asked and the configured
 * addresses with it before matching. Its failure value is an empty string, which callers have to
 * test for. AllConfigs guarantees that the current environment is in the list, and
 * EnvironmentsInModuleOrder relies on that for its index.
 */
#include "Meta/AccountManager/AccountModuleConfig.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/JsonData.h"
#include "Meta/AccountManager/UIFlow/FlowDefinitionFile.h"
#include "Utils/Extensions/NetworkExtensions.h"

namespace Meta::AccountManager {

namespace {

std::string Text(const Engine::JsonNode& node) {
    return node.As<std::string>();
}

NetworkManager::NetworkConfig ReadNetworkConfig(const Engine::JsonNode& node) {
    NetworkManager::NetworkConfig config;
    // The node is kept beside its text so that an empty value is reported on "Ip" itself.
    const Engine::JsonNode ip = node["Ip"];
    config.Ip = ip.As<std::string>();
    if (config.Ip.empty()) ip.Fail("a network configuration needs its host address");
    config.ProxyIps = node.List<std::string>("ProxyIps", Text);
    return config;
}

// An optional address of the module file: absent gives the empty text; one that is not an https address
// with a host fails naming the field (the store button and the referral links open or trust it).
std::string ReadAddress(const Engine::JsonNode& node, const char* field) {
    const auto value = node.Optional(field);
    if (!value) return {};
    std::string address = value->As<std::string>();
    // The prefix test is case-sensitive and runs first, so an address with another scheme fails
    // here without being parsed.
    if (!address.starts_with("https://") || AccountModuleConfig::GetHostFromUrl(address).empty())
        value->Fail("expected an absolute https address");
    return address;
}

}  // namespace

std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> AccountModuleConfig::Read(
    const Engine::JsonNode& node) {
    auto config = std::make_shared<AccountModuleConfig>();
    config->assetsCreatedOnLoad = node.List<std::string>("assetsCreatedOnLoad", Text);
    config->currentConfig = ReadNetworkConfig(node["currentConfig"]);
    config->networkConfigs = node.List<NetworkManager::NetworkConfig>("networkConfigs", ReadNetworkConfig);
    if (auto file = node.Optional("flowDefinition")) {
        // A relative name is resolved against the folder of the JSON source, not the working
        // directory; an absolute one replaces that folder.
        const auto path = std::filesystem::path(node.Source()).parent_path() / file->As<std::string>();
        config->loginFlowDefinition = UIFlow::LoadFlowDefinition(path);
    }
    config->thanksGooglePlay = ReadAddress(node, "thanksGooglePlay");
    config->thanksAppStore = ReadAddress(node, "thanksAppStore");
    config->referralLinkPrefix = ReadAddress(node, "referralLinkPrefix");
    return config;
}

std::vector<NetworkManager::NetworkConfig> AccountModuleConfig::AllConfigs() const {
    auto all = networkConfigs;
    // Entries are matched by the exact text of Ip, so "host" and "host:8443" count as two. When a
    // match is listed, the listed entry stands, with its own proxies.
    const bool listed =
        std::any_of(all.begin(), all.end(), [&](const auto& each) { return each.Ip == currentConfig.Ip; });
    if (!listed) all.push_back(currentConfig);
    return all;
}

bool AccountModuleConfig::IsSameEnvironment(const std::string& environmentHost1,
                                            const std::string& environmentHost2) const {
    const std::string host1 = GetHostFromUrl(environmentHost1);
    const std::string host2 = GetHostFromUrl(environmentHost2);
    // The configured hosts may carry a port ("127.0.0.1:8443"): they are reduced like the addresses, so
    // that host names meet host names.
    const auto reduce = [](const std::string& ip) {
        const std::string address = Utils::Extensions::ToCleanAddress(ip);
        // An entry without a scheme gets one first, because GetHostFromUrl rejects bare hosts.
        return address.find("://") == std::string::npos
                   ? GetHostFromUrl(Utils::Extensions::ToHostUrl(address))
                   : GetHostFromUrl(address);
    };
    bool result = false;
    // Two unreadable addresses both reduce to an empty host; without this test they could be
    // compared as if they were equal names.
    if (!host1.empty() && !host2.empty()) {
        for (const auto& config : AllConfigs()) {
            // Matching works on a reduced copy, so the configuration itself keeps its ports.
            NetworkManager::NetworkConfig hosts{reduce(config.Ip), {}, config.Id};
            for (const auto& proxy : config.ProxyIps) hosts.ProxyIps.push_back(reduce(proxy));
            if (hosts.IsSameHosts(host1, host2)) {
                result = true;
                break;
            }
        }
    }
    Engine::Debug::Log(
        Engine::Format("AccountModuleConfig IsSameEnvironment host1: {0} host2: {1} result: {2}", host1,
                       host2, result ? "True" : "False"));
    return result;
}

std::string AccountModuleConfig::GetHostFromUrl(const std::string& url) {
    // scheme ":" "//" [userinfo "@"] host [":" port] [path / query / fragment]
    const auto fail = [&](const char* why) {
        Engine::Debug::LogError(std::string("Invalid URL format ") + why);
        return std::string();
    };
    const std::size_t colon = url.find("://");
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0])))
        return fail("the address has no scheme");
    for (std::size_t i = 1; i < colon; ++i) {
        const char c = url[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return fail("the scheme holds a character it may not");
    }
    const std::size_t start = colon + 3;
    // The authority is cut off before '@' and ':' are looked for, so those characters in a path or
    // query are not mistaken for user info or a port.
    const std::size_t end = url.find_first_of("/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (const auto at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    std::string host = authority;
    // A bracketed IPv6 host contains colons of its own, so it must be handled before the port
    // split: "[::1]:8443" gives "[::1]", brackets included.
    if (!authority.empty() && authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string::npos) return fail("an IPv6 host is not closed");
        host = authority.substr(0, close + 1);
    } else if (const auto port = authority.find(':'); port != std::string::npos) {
        host = authority.substr(0, port);
        const std::string digits = authority.substr(port + 1);
        // An empty port passes, so "host:" gives "host"; the number's range is not checked.
        if (!std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
            return fail("the port is not a number");
    }
    if (host.empty()) return fail("the address has no host");
    if (std::any_of(host.begin(), host.end(), [](unsigned char c) { return std::isspace(c) || c < 0x20; }))
        return fail("the host holds a space");
    // Host names compare without regard to case; the configured ones are written in lower case.
    std::transform(host.begin(), host.end(), host.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return host;
}

AccountModuleConfig::Environments AccountModuleConfig::EnvironmentsInModuleOrder() const {
    Environments environments{AllConfigs(), 0};
    const auto& configs = environments.configs;
    const auto current = std::find_if(configs.begin(), configs.end(),
                                      [&](const auto& each) { return each.Ip == currentConfig.Ip; });
    // AllConfigs always holds the current Ip, so the search succeeds and the index is valid. With
    // three listed entries and an unlisted current one, it is 3 of 4 entries.
    environments.current = static_cast<std::size_t>(current - configs.begin());
    return environments;
}

}  // namespace Meta::AccountManager
