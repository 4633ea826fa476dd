#pragma once
// The neighbours of the real network code in integration tests and the socket benchmark: a network manager
// whose authorisation reopens the link, an account service that records popups, no analytics.

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/UI/AppScreenOperations.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/AppAccountManagerEnvironment.h"
#include "Meta/AccountManager/NetworkDataProvider.h"
#include "Meta/NetworkManager/Messages/NetworkMessageManager.h"
#include "Meta/NetworkManager/NetworkManager.h"
#include "Meta/NetworkManager/WebSocketHandler.h"
#include "Network/Ethereum/EthereumAccount.h"
#include "Network/GameShared/User/Rpc/GetServerTimeResponse.h"
#include "Support/AnalyticManagerDoubleBase.h"
#include "Support/PartialNetworkManager.h"
#include "Tasks/Waits.h"

namespace IntegrationTests {

// The session as the link sees it: authorising reopens the link until the server accepts it (a frame
// between tries), with whatever access token is stored.
class LoopbackNetworkManager final : public NetworkTests::PartialNetworkManager {
public:
    explicit LoopbackNetworkManager(std::shared_ptr<Meta::AccountManager::NetworkDataProvider> provider)
        : _provider(std::move(provider)) {}

    Meta::NetworkManager::WebSocketHandler* Handler = nullptr;
    int AuthorizeCount = 0;
    int CancelCount = 0;
    int SignCount = 0;
    std::vector<Meta::NetworkManager::WebSocketCreateResult> Results;

    Tasks::Task<void> WaitForInternetReach() override { co_return; }
    void CancelAwaitedOperations() override { ++CancelCount; }
    Tasks::Task<void> SelectFastestHost(bool) override { co_return; }
    Tasks::Task<void> TryAuthorizeAsync() override {
        ++AuthorizeCount;
        for (int attempt = 0; Handler && attempt < 20; ++attempt) {
            const auto result = co_await Handler->CreateWebSocket();
            Results.push_back(result);
            if (result == Meta::NetworkManager::WebSocketCreateResult::Ok) co_return;
            co_await Tasks::NextFrame();
        }
    }
    // The account's own key signs; there is no external wallet here.
    Tasks::Task<std::string> Sign(Services::Wallets::WalletService,
                                  std::shared_ptr<const Network::Ethereum::EthereumAccount> account,
                                  std::string message) override {
        ++SignCount;
        if (!account) throw std::runtime_error("no unlocked account to sign with");
        co_return account->SignPersonalMessage(message);
    }
    void OverrideHost(const std::string& newHost) override { _provider->OverrideHost(newHost); }

private:
    std::shared_ptr<Meta::AccountManager::NetworkDataProvider> _provider;
};

// Records the popups instead of showing screens; every version is allowed.
class RecordingAccountManager final : public Meta::AccountManager::AccountManager {
public:
    RecordingAccountManager()
        : AccountManager(std::make_shared<Meta::AccountManager::AppAccountManagerEnvironment>(),
                         std::make_shared<Core::UI::AppScreenOperations>()) {}
    std::vector<std::string> PopupKeys;
    void ShowNetworkErrorPopup(const std::string& key) override { PopupKeys.push_back(key); }
    void HideNetworkErrorPopup() override {}
    Tasks::Task<bool> CheckAppMinVersionAsync(Tasks::CancellationToken) override { co_return true; }
};

// Drops every analytics event (the host race reports one).
class NoAnalytics final : public AnalyticsTest::AnalyticManagerDoubleBase {};

// Addresses compare without case.
inline std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

}  // namespace IntegrationTests
