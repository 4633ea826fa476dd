#pragma once

// The one game socket (NetworkManager owns it for the application's lifetime): opens and authorises the
// link, keeps it alive, restarts it after a loss, routes every received frame, and carries the calls.
//
// Threads: everything runs on the main thread, on the frame loop, except the frame and disconnection
// handlers, which run on the WebSocket client's receive thread. Answers reach the calls through a
// concurrent store, pushes through the dispatcher's queue, a disconnection through the dispatcher's
// action queue. Timings (connect pings, call deadline, watchdog, ping time) use the engine's monotonic
// clock; the keep-alive interval is game time.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Core/IDisposable.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Meta/NetworkManager/RpcResponseStore.h"
#include "Meta/NetworkManager/WebSocketCreateResult.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Core {
class MainThreadActionExecutor;
}
namespace Engine::Net {
class IWebSocketClient;
struct DisconnectionInfo;
}  // namespace Engine::Net
namespace Meta::AccountManager {
class INetworkDataProvider;
}

namespace Meta::NetworkManager {

class NetworkManager;
class NetworkEventsMainThreadDispatcher;
class NetworkEventsInbox;
struct WebSocketHandlerTestAccess;

class WebSocketHandler : public Core::IDisposable {
public:
    // Makes the client of one link for a "wss://" address.
    using ClientFactory =
        std::function<std::shared_ptr<Engine::Net::IWebSocketClient>(const std::string& url)>;

    static constexpr int PingIntervalInMilliseconds = 5000;
    static constexpr int MaxCallNumber = 2147483647;
    static constexpr std::chrono::seconds CallTimeout{10};
    static constexpr std::chrono::milliseconds ConnectPingInterval{500};

    // No connection yet. Creates the dispatcher object (needs a running Engine::Runtime). Without a
    // factory, links use the Beast client trusting TlsSettings::CaFile().
    WebSocketHandler(NetworkManager& networkManager,
                     std::shared_ptr<AccountManager::INetworkDataProvider> networkDataProvider,
                     ClientFactory clientFactory = {});
    ~WebSocketHandler() override;
    WebSocketHandler(const WebSocketHandler&) = delete;
    WebSocketHandler& operator=(const WebSocketHandler&) = delete;

    // The last round trip of a ping in whole milliseconds; -1 while not measured. Any thread.
    int Ping() const { return _ping.load(); }
    // A client exists, has started, is running, and the server accepted the token.
    bool IsReady() const;
    // "wss://" + the selected host + "/websocket/connect", built anew for each link.
    std::string WebSocketUrl() const;

    // Opens and authorises a new link. Ok: authorised, keep-alive and dispatcher running,
    // WebSocketConnectedMessage published. NetworkError: the link stopped before the authorisation
    // answer. AuthorizeError: the token was refused. Other failures (a malformed address, a client that
    // cannot start) are logged and rethrown. A failed attempt always takes at least one frame.
    Tasks::Task<WebSocketCreateResult> CreateWebSocket();
    // CreateWebSocket without its result.
    Tasks::Task<void> OpenSocketAsync();
    // Push delivery and keep-alive stopped, IsReady false, then the link closed with 1000 "Close
    // requested" (or the client dropped without handshake when dispose is set). Never fails.
    Tasks::Task<void> CloseSocketAsync(bool dispose);
    // Shows the network-error popup and begins a restart (not awaited).
    void Disconnect();
    // Drops the link, selects the host again and, when the installed version is still allowed, begins
    // the session's authorisation (not awaited), which reopens the link.
    Tasks::Task<void> RestartWebSocket();
    // From the start of a restart until it has begun the new authorisation (or given up).
    bool IsRestarting() const { return _restartsUnderWay > 0; }
    // The signed-out session ends: a restart under way begins no authorisation of its own.
    void EndSession() { ++_session; }
    // Queues a ping frame on the link.
    void SendPing();
    // Queues one binary frame on the link; without a client logs "WebSocketHandler Send socket is null".
    void Send(std::vector<std::uint8_t> frame);
    // Cancels the handler's lifetime and the keep-alive; the link itself is not closed here.
    void Dispose() override;

    // One call of `command` (the wire name) with its request record: waits for the internet and the
    // link, sends under the next call number, waits up to 10 s for the answer and otherwise sends again
    // under a new number, without limit. Completes with the response record; throws ExceptionWithCode
    // for the server's error and Wire::WireDecodeException for an answer that cannot be decoded (no
    // resend then). Main thread. Defined for the record pairs of the command catalogue.
    template <class TRequest, class TResponse>
    Tasks::Task<TResponse> SendRpc(std::string command, TRequest request);

    // Raised on the main thread when the restart begins (tests and tools watch the link).
    Engine::Event<> OnRestart;

private:
    friend struct WebSocketHandlerTestAccess;
    template <class TRequest>
    Tasks::Task<void> SendSingleRpc(const std::string& command, const TRequest& request,
                                    std::int32_t currentCallNumber);
    template <class TResponse>
    TResponse ProcessResponse(std::int32_t currentCallNumber);
    // Takes the next call number and clears what an earlier use of it left behind.
    std::int32_t TakeCallNumber();
    // Drops what an abandoned attempt left: its compression mark and an answer stored meanwhile.
    void AbandonCallNumber(std::int32_t callNumber);
    bool TakeCompressionMark(std::int32_t callNumber);
    // Logs "WebSocketHandler SendSingleRpc catch error ..." for the current exception.
    static void LogSendFailure(const std::exception& error);
    // Throws OperationCanceledException once the handler behind alive has been destroyed.
    static void ThrowIfDisposed(const std::shared_ptr<WebSocketHandler*>& alive);

    void OnResponse(std::span<const std::uint8_t> frame);
    void OnPingTimeout();
    Tasks::Task<void> StartContinuousPing(Tasks::CancellationToken token);
    void ClearNetworkEventsMainThreadDispatcher();
    void DisposeWebSocket();
    Tasks::Task<void> CloseSocketInternalAsync(int status, std::string reason, bool dispose);
    Tasks::Task<WebSocketCreateResult> OpenLink(std::shared_ptr<Engine::Net::IWebSocketClient> client);
    std::optional<bool> Authorized() const;
    NetworkEventsMainThreadDispatcher* Dispatcher() const;
    void SetAuthorized(std::optional<bool> value);

    NetworkManager& _networkManager;
    std::shared_ptr<AccountManager::INetworkDataProvider> _networkDataProvider;
    ClientFactory _clientFactory;
    std::string _deviceName;
    // Built once, shared with every ping's write.
    std::shared_ptr<const std::vector<std::uint8_t>> _serializedPingMessage;
    std::shared_ptr<Engine::Net::IWebSocketClient> _webSocketClient;
    Engine::Subscription _webSocketOnResponse;
    Engine::Subscription _webSocketOnDisconnect;
    std::int32_t _nextCallNumber = 1;
    RpcResponseStore _rpcResponses;
    Engine::Ref<Engine::Component> _networkEventsMainThreadDispatcher;  // a NetworkEventsMainThreadDispatcher
    std::shared_ptr<Core::MainThreadActionExecutor> _mainThreadActions;
    // The dispatcher's queue and watchdog time, which the receive thread reaches.
    std::shared_ptr<NetworkEventsInbox> _inbox;
    std::unique_ptr<Tasks::CancellationTokenSource> _cancellationTokenSource;
    std::unique_ptr<Tasks::CancellationTokenSource> _pingCancellationTokenSource;
    std::vector<std::int32_t> _compressedRequests;
    // -1 empty, 0 refused, 1 accepted; written by the receive thread too.
    std::atomic<int> _isAuthorized{-1};
    std::atomic<bool> _isPingReceived{false};
    std::atomic<int> _ping{-1};
    std::atomic<std::int64_t> _lastPingSend{0};      // monotonic ns
    std::atomic<std::int64_t> _lastPingReceive{-1};  // monotonic ns; -1 empty
    // Lets actions queued for the main thread tell that the handler is gone.
    std::shared_ptr<WebSocketHandler*> _alive;
    int _restartsUnderWay = 0;  // main thread
    int _session = 0;           // main thread; EndSession counts up
};

}  // namespace Meta::NetworkManager
