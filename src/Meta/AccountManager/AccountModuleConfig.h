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
    // The definition of the data-driven login flow (read through FlowDefinition()); none when the module
    // file names none.
    std::optional<Core::Flow::BaseFlowDefinition> loginFlowDefinition;
    // The app's store pages (the app-update popup's store button opens the first); empty when the module
    // file names none.
    std::string thanksGooglePlay;
    std::string thanksAppStore;
    // The base address of referral links (AccountPrefsManager::RegisterReferralLink keeps what follows it);
    // empty: every link is ignored.
    std::string referralLinkPrefix;

    const std::string& ThanksGooglePlay() const { return thanksGooglePlay; }
    const std::string& ThanksAppStore() const { return thanksAppStore; }
    const std::string& ReferralLinkPrefix() const { return referralLinkPrefix; }

    // The login flow definition that StartLoginFlow builds the login flow from, or none.
    const std::optional<Core::Flow::BaseFlowDefinition>& FlowDefinition() const {
        return loginFlowDefinition;
    }

    // Reads the fields above from the module file ("assetsCreatedOnLoad", "currentConfig" {"Ip",
    // "ProxyIps"}, "networkConfigs", "flowDefinition": the definition's file, relative to the module
    // file's folder, and the optional "thanksGooglePlay", "thanksAppStore" and "referralLinkPrefix", each an
    // absolute https address); Engine::DataFileError naming the field for a malformed one, for a current
    // configuration without an Ip and for a definition file that cannot be read.
    static std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> Read(const Engine::JsonNode& node);

    // Every environment: networkConfigs, then the current one when that list lacks its main host.
    std::vector<NetworkManager::NetworkConfig> AllConfigs() const;
    // Both addresses, reduced to their host names, belong to one configured environment. Logs the
    // comparison.
    bool IsSameEnvironment(const std::string& environmentHost1, const std::string& environmentHost2) const;
    // The host of an absolute address ("https://a.b:1/c" gives "a.b"); the empty text, with an error line,
    // for an address that is not one.
    static std::string GetHostFromUrl(const std::string& url);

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
