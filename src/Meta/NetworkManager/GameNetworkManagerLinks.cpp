// The facade's own link and developer calls: addresses built from the configured "urls" and opened in the
// system browser, and the cheat and temporary commands sent with the plain options.

#include <stdexcept>
#include <string>
#include <utility>

#include "Core/App.h"
#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/SystemBrowser.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Meta/NetworkManager/GameNetworkManagerRpc.h"
#include "Network/GameShared/Static/Core/ClientConfigsWorld.h"
#include "Network/RpcCommands/RpcCommands.h"

namespace Meta::NetworkManager {

namespace {

namespace Commands = Network::RpcCommands;
using GameShared::Static::Core::UrlsConfig;

// Builds page addresses from configuration and opens them, and sends a few commands directly
// through Send instead of a handler. Urls is the shared entry to the configured addresses: it
// throws when no global configuration exists, with the calling operation named in the message, so
// nothing is logged or opened in that case. It returns the addresses by value, so callers keep a
// valid copy after the configuration pointer is released. The Get calls only compose an address,
// and the matching Open calls reuse them before logging and launching the browser.
UrlsConfig Urls(const char* operation) {
    auto config = Core::App::GlobalConfig();
    if (!config)
        throw std::runtime_error(std::string("NetworkManager ") + operation + ": no global configuration");
    return config->ClientConfigUrls();
}

// The base page without an id, else the per-id format with the id in place of {0}.
std::string StorePage(const std::string& base, const std::string& format, const std::string& id) {
    // With format "item/{0}" and id "42" this gives "item/42"; with an empty id the format is not
    // used at all.
    return id.empty() ? base : Engine::Format(format, id);
}

}  // namespace

// The request is a local of the coroutine and is moved into Send. Whatever Send yields is dropped,
// so the caller learns only that the command completed or threw.
Tasks::Task<void> GameNetworkManager::Temp_SetHealth(std::uint32_t healthAmount) {
    Commands::TempSetHealthCommand::Request request;
    request.Health = healthAmount;
    co_await Send<Commands::TempSetHealthCommand>(std::move(request));
}

Tasks::Task<void> GameNetworkManager::Temp_SetMaxHealth(std::uint32_t maxHealthAmount) {
    Commands::TempSetMaxHealthCommand::Request request;
    request.MaxHealth = maxHealthAmount;
    co_await Send<Commands::TempSetMaxHealthCommand>(std::move(request));
}

#if RV_DEVELOPER_COMMANDS
// Defined only when RV_DEVELOPER_COMMANDS is non-zero; an undefined macro counts as zero in #if.
// Code that calls this or CheatWatchAd needs the same guard, or builds without the macro will
// fail.
Tasks::Task<void> GameNetworkManager::SetCurrency(std::string currencyId, std::uint32_t amount) {
    Commands::CheatSetCurrencyCommand::Request request;
    request.CurrencyId = std::move(currencyId);
    request.Amount = amount;
    co_await Send<Commands::CheatSetCurrencyCommand>(std::move(request));
}

Tasks::Task<void> GameNetworkManager::CheatWatchAd(GameShared::User::Data::AdWatchedData adWatchedData) {
    Commands::CheatAdWatchedCommand::Request request;
    request.AdWatchedData = std::move(adWatchedData);
    co_await Send<Commands::CheatAdWatchedCommand>(std::move(request));
}
#endif

void GameNetworkManager::OpenBlockchainURL(const std::string& wallet) {
    // The temporary returned by Urls lives until the end of this statement, long enough for Format
    // to read it; address is a separate string.
    const std::string address = Engine::Format(Urls("OpenBlockchainURL").BlockchainWallet, wallet);
    Engine::Debug::Log("OpenBlockchainURL: " + address);
    Engine::SystemBrowser::OpenURL(address);
}

// Reads the RivuruvStore pair of entries, whereas GetNftEarnURL reads the NftStore pair. Base and
// format must come from the same pair, or the page would change site depending on whether an id is
// given.
std::string GameNetworkManager::GetNftURL(const std::string& nftID) {
    const UrlsConfig urls = Urls("GetNftURL");
    return StorePage(urls.RivuruvStoreBase, urls.RivuruvStore, nftID);
}

void GameNetworkManager::OpenNftURL(const std::string& nftID) {
    const std::string address = GetNftURL(nftID);
    Engine::Debug::Log("OpenNftURL: " + address);
    Engine::SystemBrowser::OpenURL(address);
}

std::string GameNetworkManager::GetNftEarnURL(const std::string& nftID) {
    const UrlsConfig urls = Urls("GetNftEarnURL");
    return StorePage(urls.NftStoreBase, urls.NftStore, nftID);
}

void GameNetworkManager::OpenNftEarnURL(const std::string& nftID) {
    const std::string address = GetNftEarnURL(nftID);
    Engine::Debug::Log("OpenNftEarnURL: " + address);
    Engine::SystemBrowser::OpenURL(address);
}

// Takes its address from the _thanksGooglePlay member and not from Urls, so it works without a
// global configuration. An empty address is logged and ends the call quietly instead of throwing.
void GameNetworkManager::OpenStoreURL() {
    if (_thanksGooglePlay.empty()) {
        Engine::Debug::LogError("NetworkManager OpenStoreURL: no store page is configured");
        return;
    }
    Engine::SystemBrowser::OpenURL(_thanksGooglePlay);
}
void GameNetworkManager::OpenSubscriptionsUrl() {
    Engine::SystemBrowser::OpenURL(Urls("OpenSubscriptionsUrl").SubscriptionGooglePlay);
}
void GameNetworkManager::OpenBuyNftEarnURL() {
    Engine::SystemBrowser::OpenURL(Urls("OpenBuyNftEarnURL").BuyNftEarn);
}

}  // namespace Meta::NetworkManager
