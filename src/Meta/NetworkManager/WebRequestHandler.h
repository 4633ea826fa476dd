#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Core/IDisposable.h"
#include "Engine/Event.h"
#include "Engine/Net/WebRequest.h"
#include "Meta/AccountManager/Results/HostOverrideResult.h"
#include "Meta/AccountManager/Results/LoginResponse.h"
#include "Meta/NetworkManager/WebRequestResult.h"
#include "Network/GameShared/Config/SharedConfigRootResult.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"
#include "Tasks/TaskCompletionSource.h"

namespace Meta::AccountManager {
class INetworkDataProvider;
}
namespace Network::Ethereum {
class EthereumAccount;
}
namespace Services::Analytics {
class IAnalyticManager;
}

namespace Meta::NetworkManager {

class NetworkManager;

// The HTTP side of the link to the game server: every HTTPS request goes through the attempts loop
// (fresh request per attempt, internet wait, time-out, bounded retries, one failure event), plus the
// server operations on top of it. Made once by NetworkManager with std::make_shared; lives as long as
// it. Main thread: every operation runs and completes on the frame loop. HTTP failures come back as
// results, never as exceptions; status 401 is never retried.
// Log lines never carry a query string, a token or a signature.
class WebRequestHandler : public std::enable_shared_from_this<WebRequestHandler>, public Core::IDisposable {
public:
    using RequestProvider = std::function<std::shared_ptr<Engine::Net::WebRequest>()>;
    using CodeList = std::vector<std::int64_t>;

    static constexpr int WebRequestTimeout = 30;
    static constexpr std::chrono::milliseconds WebRequestDelay{100};
    static constexpr int MaxWebRequestAttempts = 5;
    static const CodeList IgnoreCodesHostOverride;

    // sender: the transport; nullptr makes the HTTPS one with TlsSettings' trust (MakeClientContext).
    // analytics: where "server_info" goes; nullptr means App::AnalyticManager() at the time of sending.
    WebRequestHandler(NetworkManager& networkManager,
                      std::shared_ptr<AccountManager::INetworkDataProvider> networkDataProvider,
                      std::shared_ptr<Engine::Net::IWebRequestSender> sender = nullptr,
                      std::shared_ptr<Services::Analytics::IAnalyticManager> analytics = nullptr);
    ~WebRequestHandler() override;

    // Cancels the lifetime source: waits between attempts and host races end with OperationCanceledException.
    void Dispose() override;

    // Raised with a copy of the result for every failed attempt that is not ignored, before the attempt
    // returns; subscribing and unsubscribing are safe from any thread.
    Engine::Event<const WebRequestResult&> onWebRequestCatchError;

    // The last configuration-root download, successful or not; nullptr before the first and after
    // ClearSharedConfigCash.
    std::shared_ptr<const GameShared::Config::SharedConfigRootResult> LastSharedConfigDownloadResult() const {
        return _lastSharedConfig;
    }

    // Up to maxAttempts attempts, each with a new request from requestProvider; stops at the first
    // success, at a 401 and at an ignored status; waits WebRequestDelay after each failed attempt.
    // The last result (the default one for maxAttempts <= 0).
    Tasks::Task<WebRequestResult> TrySendWebRequestWithAttempts(RequestProvider requestProvider,
                                                                int maxAttempts,
                                                                std::optional<CodeList> codesToIgnore,
                                                                bool parseText, int timeout);
    // One attempt with a prepared request.
    Tasks::Task<WebRequestResult> ProcessRequestWithResultAsync(
        std::shared_ptr<Engine::Net::WebRequest> request, std::optional<CodeList> codesToIgnore,
        bool parseText, int timeout);

    // GET <base>/Config/GetCompressedConfigRoot (base: hostUrl, or HostUrl when empty). With
    // useCachedConfig a successful cached download is returned without a request.
    Tasks::Task<std::shared_ptr<const GameShared::Config::SharedConfigRootResult>> GetSharedConfigRoot(
        std::string hostUrl, int attempts, int timeout, bool useCachedConfig);
    void ClearSharedConfigCash();

    // The server redirect of this build (Engine::Application::BuildNumber()); a 404 means none.
    Tasks::Task<AccountManager::HostOverrideResult> GetHostOverrideAsync();
    // The result's text is the minimum version for the key.
    Tasks::Task<WebRequestResult> GetMinVersionAsync(std::string key);
    // Refreshes the tokens with the stored refresh token; true when new ones were stored. A failure
    // leaves the stored tokens unchanged.
    Tasks::Task<bool> UpdateAccessTokenAsync();
    // Challenge for the stored wallet address, signature through NetworkManager::Sign, sign-in post.
    // Fails (LoginResponse::Failure) without asking for a signature when the challenge fails. Signing
    // errors pass through.
    Tasks::Task<AccountManager::LoginResponse> WalletLoginAsync(
        std::shared_ptr<const Network::Ethereum::EthereumAccount> account);

    // Races the provider's hosts (one configuration download each, 2 attempts of 10 s) and makes the
    // first that answers the selected host through NetworkManager::OverrideHost; every host failing
    // selects the first. One host: nothing is done. A second race waits until the running one has
    // applied its winner.
    Tasks::Task<void> SelectFastestHost(bool sendAnalitics);
    // After every probe of the race has ended: the "server_info" analytics event.
    Tasks::Task<void> SendPingsAnalitics(Tasks::TaskCompletionSource<> allDoneTcs,
                                         std::vector<std::string> ips);

    // Download time in milliseconds of each probed host (largest 64-bit value for a failed probe).
    std::optional<std::int64_t> HostPingResult(const std::string& host) const;

private:
    void RaiseCatchError(const WebRequestResult& result);

    NetworkManager& networkManager;
    std::shared_ptr<AccountManager::INetworkDataProvider> networkDataProvider;
    std::shared_ptr<Engine::Net::IWebRequestSender> _sender;
    std::shared_ptr<Services::Analytics::IAnalyticManager> _analytics;
    std::shared_ptr<const GameShared::Config::SharedConfigRootResult> _lastSharedConfig;
    bool _selectingFastestHost = false;
    mutable std::mutex _hostPingMutex;
    std::map<std::string, std::int64_t> _hostPingResults;
    std::unique_ptr<Tasks::CancellationTokenSource> _cancellationTokenSource;
    Tasks::CancellationToken _lifetimeToken;
};

}  // namespace Meta::NetworkManager
