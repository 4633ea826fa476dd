/*
 * Runs the socket link to the game server: opens it, signs it in, keeps it alive with pings and
 * restarts it when it is lost. An open starts the client, waits for the first pong, sends the
 * access token and waits for the verdict. Frames arrive on the receive thread in OnResponse, which
 * hands results to the main thread through atomics, the response table and the dispatcher's inbox,
 * and wakes the waiting coroutines. A lost link or a ping time-out leads to RestartWebSocket,
 * which drops the client, selects a host again and asks NetworkManager to authorise.
 */
#include "Meta/NetworkManager/WebSocketHandler.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "Core/App.h"
#include "Core/MainThreadActionExecutor.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Application.h"
#include "Engine/Clock.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Net/IWebSocketClient.h"
#include "Engine/SystemInfo.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/INetworkDataProvider.h"
#include "Meta/NetworkManager/Messages/NetworkMessageManager.h"
#include "Meta/NetworkManager/Messages/WebSocketConnectedMessage.h"
#include "Meta/NetworkManager/NetworkEventsMainThreadDispatcher.h"
#include "Meta/NetworkManager/NetworkManager.h"
#include "Meta/NetworkManager/TlsSettings.h"
#include "Network/GameShared/Frames.h"
#include "Tasks/Waits.h"
#include "Tasks/Wake.h"

namespace Meta::NetworkManager {

namespace {

using GameShared::MessageId;

// A plain integer, so that the send and receive times can be kept in atomics shared by the main
// and the receive thread.
std::int64_t MonotonicNs() {
    return Engine::Clock::MonotonicNow().count();
}

}  // namespace

// Queued actions and suspended restarts can outlive this object. They hold _alive, a shared cell
// with the this pointer that the destructor sets to null, and look there before they touch a
// member.
WebSocketHandler::WebSocketHandler(NetworkManager& networkManager,
                                   std::shared_ptr<AccountManager::INetworkDataProvider> networkDataProvider,
                                   ClientFactory clientFactory)
    : _networkManager(networkManager),
      _networkDataProvider(std::move(networkDataProvider)),
      _clientFactory(std::move(clientFactory)),
      _mainThreadActions(std::make_shared<Core::MainThreadActionExecutor>()),
      _cancellationTokenSource(std::make_unique<Tasks::CancellationTokenSource>()),
      _alive(std::make_shared<WebSocketHandler*>(this)) {
    // Must come before the log line below, which already reads the host from the provider.
    if (!_networkDataProvider) throw std::invalid_argument("WebSocketHandler needs a network data provider");
    if (!_clientFactory) {
        _clientFactory = [](const std::string& url) {
            return Engine::Net::MakeWebSocketClient(url, TlsSettings::CaFile());
        };
    }
    _compressedRequests.reserve(4);
    Engine::Debug::Log("WebSocketHandler WebSocketUrl: " + WebSocketUrl());
    _deviceName = Engine::SystemInfo::DeviceName();
    // Serialised once; each ping sends this same immutable buffer.
    _serializedPingMessage =
        std::make_shared<const std::vector<std::uint8_t>>(GameShared::Frames::WritePing());
    auto* object = Engine::GameObject::Create("[NetworkEventsMainThreadDispatcher]");
    Engine::Object::DontDestroyOnLoad(object);
    auto* dispatcher = object->AddComponent<NetworkEventsMainThreadDispatcher>();
    dispatcher->SetActions(_mainThreadActions);
    // Kept beside the dispatcher so that OnResponse can fill it from the receive thread without
    // going through the engine object.
    _inbox = dispatcher->Inbox();
    _networkEventsMainThreadDispatcher = dispatcher;
}

// The cell is cleared first, which turns actions still in the queue into no-ops. The socket
// subscriptions go next, since their callbacks use this object directly, and cancelling the
// sources then ends the ping loop and any restart at their next token check.
WebSocketHandler::~WebSocketHandler() {
    *_alive = nullptr;
    DisposeWebSocket();
    if (_pingCancellationTokenSource) _pingCancellationTokenSource->Cancel();
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
    if (auto* dispatcher = Dispatcher()) {
        dispatcher->SetActions(nullptr);
        Engine::Object::Destroy(dispatcher->GetGameObject());
    }
}

// Can be null, so each caller tests the result before using it.
NetworkEventsMainThreadDispatcher* WebSocketHandler::Dispatcher() const {
    return static_cast<NetworkEventsMainThreadDispatcher*>(_networkEventsMainThreadDispatcher.Get());
}

// Built from the provider on each call and not stored, so an open uses the host the provider gives
// at that moment.
std::string WebSocketHandler::WebSocketUrl() const {
    return _networkDataProvider->WebsocketHostUrl() + "/websocket/connect";
}

// Three states in one atomic integer: -1 is no answer yet (nullopt), 0 is refused and 1 is
// accepted. The loop in OpenLink waits for the value to leave -1.
std::optional<bool> WebSocketHandler::Authorized() const {
    const int value = _isAuthorized.load();
    if (value < 0) return std::nullopt;
    return value == 1;
}

void WebSocketHandler::SetAuthorized(std::optional<bool> value) {
    _isAuthorized = value ? (*value ? 1 : 0) : -1;
}

// A running link is not enough: until the server has accepted the token this stays false, and
// StartContinuousPing sends nothing.
bool WebSocketHandler::IsReady() const {
    return _webSocketClient && _webSocketClient->IsStarted() && _webSocketClient->IsRunning() &&
           _isAuthorized.load() == 1;
}

// ---- opening ----

Tasks::Task<WebSocketCreateResult> WebSocketHandler::CreateWebSocket() {
    const auto firstFrame = Tasks::Scheduler::Main().Now().frameCount;
    std::optional<WebSocketCreateResult> result;
    std::exception_ptr failure;
    try {
        Engine::Debug::Log("WebSocketHandler Start socket");
        // Ends the ping loop and stops the dispatcher of the previous link before the new client
        // can deliver anything.
        ClearNetworkEventsMainThreadDispatcher();
        auto client = _clientFactory(WebSocketUrl());
        if (!client) throw std::runtime_error("WebSocketHandler CreateWebSocket: no client was made");
        result = co_await OpenLink(std::move(client));
    } catch (...) {
        // Stored instead of handled here because a catch block cannot contain co_await, and the
        // frame wait below has to come before the rethrow. Cancellation is passed on without an
        // error log.
        failure = std::current_exception();
        if (!Tasks::IsCancellation(failure))
            Engine::Debug::LogError("WebSocketHandler CreateWebSocket catch exception " +
                                    Engine::ExceptionMessage(failure));
    }
    // A link that failed at once still lets a frame pass, so a caller retrying at once does not spin.
    if ((failure || *result != WebSocketCreateResult::Ok) &&
        Tasks::Scheduler::Main().Now().frameCount == firstFrame)
        co_await Tasks::NextFrame();
    if (failure) std::rethrow_exception(failure);
    co_return *result;
}

Tasks::Task<WebSocketCreateResult> WebSocketHandler::OpenLink(
    std::shared_ptr<Engine::Net::IWebSocketClient> client) {
    _webSocketClient = client;
    // The previous link's verdict and pong must not count for this one. The reset comes before the
    // subscriptions and Start, so it cannot wipe out an answer from the new link.
    SetAuthorized(std::nullopt);
    _isPingReceived = false;
    _ping = -1;
    _webSocketOnResponse =
        client->MessageReceived.Subscribe([this](std::span<const std::uint8_t> frame) { OnResponse(frame); });
    // The link is captured weakly: the client owns this event, so a strong pointer in the callback
    // would keep the client alive through itself.
    _webSocketOnDisconnect = client->DisconnectionHappened.Subscribe(
        [this, link = std::weak_ptr(client)](const Engine::Net::DisconnectionInfo& info) {
            if (Engine::Application::IsQuitting()) return;
            const std::string kind = Engine::Net::ToString(info.Type);
            const bool ownStop = info.Type == Engine::Net::DisconnectionType::ByUser;
            // The work moves to the main thread. The details are copied because info is only a
            // reference, and the handler is reached through the cell because it may be gone when
            // the action runs.
            _mainThreadActions->Add(
                "OnDisconnectWebSocket",
                [alive = _alive, link, kind, exception = info.Exception, reason = info.CloseReason, ownStop] {
                    WebSocketHandler* self = *alive;
                    if (self == nullptr) return;
                    Engine::Debug::Log(Engine::Format("WebSocketHandler Disconnected error - {0}, {1}, {2}",
                                                      kind, exception, reason));
                    // Only the loss of the current, authorised link is news; an old link's end only logs.
                    const auto lost = link.lock();
                    if (!lost || lost != self->_webSocketClient) return;
                    // A link lost before authorisation is not reported here: OpenLink sees it
                    // through IsRunning and returns NetworkError. A stop requested by this side is
                    // no loss either.
                    if (self->Authorized() == true && !ownStop) self->Disconnect();
                });
        });

    co_await client->Start();
    Engine::Debug::Log("WebSocketHandler Socket started");

    // Empty at first, so the first ping goes out at once; after that one is sent each time
    // ConnectPingInterval has passed without a pong.
    std::optional<std::chrono::nanoseconds> lastConnectPing;
    while (!_isPingReceived) {
        const auto now = Engine::Clock::MonotonicNow();
        if (!lastConnectPing || *lastConnectPing + ConnectPingInterval < now) {
            SendPing();
            lastConnectPing = now;
        }
        // The pong wakes the loop between frames (OnResponse).
        co_await Tasks::NextFrameOrWake();
        // A stopped link leaves the loop as well. The wait for the verdict tests IsRunning again,
        // so with no answer the open ends as NetworkError.
        if (!client->IsRunning()) break;
    }

    const GameShared::AuthorizeWebsocket authorize(AccountManager::AccountPrefsManager::AccessToken(),
                                                   _deviceName);
    client->Send(GameShared::Frames::WriteAuthorize(authorize));

    while (!Authorized() && client->IsRunning()) co_await Tasks::NextFrameOrWake();

    // A restart or a newer open took the link over meanwhile: the state is that link's now.
    if (client != _webSocketClient) {
        Engine::Debug::Log("WebSocketHandler Socket don't created");
        co_return WebSocketCreateResult::NetworkError;
    }
    // Read once, because the receive thread can change the value between two tests.
    const auto authorized = Authorized();
    if (!authorized) {
        Engine::Debug::Log("WebSocketHandler Socket don't created");
        // Stops the client without disposing of it, so the member keeps pointing to the stopped
        // client until a later open or DisposeWebSocket replaces or drops it.
        co_await CloseSocketInternalAsync(Engine::Net::NormalClosure, "Socket don't created", false);
        co_return WebSocketCreateResult::NetworkError;
    }
    if (!*authorized) {
        Engine::Debug::Log("WebSocketHandler Socket not authorized");
        co_await CloseSocketInternalAsync(Engine::Net::NormalClosure, "User not authorized", false);
        co_return WebSocketCreateResult::AuthorizeError;
    }
    Engine::Debug::Log("WebSocketHandler Socket authorized");
    // Keep-alive and dispatcher start only after the server has accepted the token, so none of the
    // failure returns above leaves them running. The source is kept in a member so that the next
    // open or a close can cancel the loop.
    _pingCancellationTokenSource = std::make_unique<Tasks::CancellationTokenSource>();
    StartContinuousPing(_pingCancellationTokenSource->Token()).Forget();
    if (auto* dispatcher = Dispatcher()) {
        dispatcher->Initialize(
            Engine::Clock::MonotonicNow(), [this] { OnPingTimeout(); },
            &_networkManager.NetworkMessageManager());
    }
    if (auto bus = Core::App::MessageBus()) bus->SendMessage(Messages::WebSocketConnectedMessage{});
    co_return WebSocketCreateResult::Ok;
}

Tasks::Task<void> WebSocketHandler::OpenSocketAsync() {
    (void)co_await CreateWebSocket();
}

// ---- receiving (receive thread) ----

void WebSocketHandler::OnResponse(std::span<const std::uint8_t> frame) {
    // A frame that cannot be read is logged and dropped; its exception does not travel into the
    // client's receive code.
    try {
        const MessageId id = GameShared::Frames::ReadMessageId(frame);
        const bool isPush = _networkManager.NetworkMessageManager().IsNetworkMessage(id);
        // Only these kinds of frame count as a sign of life; an unexpected one does not move the
        // last-alive time.
        if (id == MessageId::Ping || id == MessageId::AuthorizeResult || id == MessageId::RpcResponse ||
            isPush)
            _inbox->SetLastAlive(Engine::Clock::MonotonicNow());
        if (id == MessageId::Ping) {
            // The open that waits for the first pong goes on between frames.
            if (!_isPingReceived.exchange(true)) Tasks::Wake();
            const auto now = MonotonicNs();
            _lastPingReceive = now;
            // Nanoseconds to whole milliseconds, rounded down: a pong 42,700,000 ns after the last
            // send gives 42.
            _ping = static_cast<int>((now - _lastPingSend.load()) / 1'000'000);
        } else if (id == MessageId::AuthorizeResult) {
            Engine::Debug::Log(Engine::Format("WebSocketHandler OnResponse AuthorizeResult message - {0}",
                                              GameShared::ToString(id)));
            const auto answer = Wire::Deserialize<GameShared::WebsocketAuthorizeResult>(frame);
            Engine::Debug::Log(std::string("WebSocketHandler Authorized: ") +
                               (answer.Success ? "True" : "False"));
            // Stored before the wake, so the open that resumes finds the verdict.
            SetAuthorized(answer.Success);
            Tasks::Wake();
        } else if (id == MessageId::RpcResponse) {
            const auto envelope = GameShared::Frames::ReadResponseEnvelope(frame);
            // Filed under its call number for the caller waiting on the main thread. The bytes are
            // copied because the span does not own them and they are read later.
            _rpcResponses.TryAdd(envelope.Response.CallNumber,
                                 std::vector<std::uint8_t>(frame.begin(), frame.end()));
            // The waiting call goes on now, between frames, not at the next one.
            Tasks::Wake();
        } else if (isPush) {
            if (id != MessageId::RoomBatchMessage)
                Engine::Debug::Log(
                    Engine::Format("WebSocketHandler OnResponse message - {0}", GameShared::ToString(id)));
            // Only queued here; the dispatcher takes pushed messages from the inbox, which keeps
            // their handling off the receive thread.
            _inbox->Add({id, std::vector<std::uint8_t>(frame.begin(), frame.end())});
        } else {
            Engine::Debug::Log(Engine::Format("WebSocketHandler from server websocket unexpected {0}",
                                              GameShared::ToString(id)));
        }
    } catch (const std::exception& e) {
        Engine::Debug::LogError(
            Engine::Format("WebSocketHandler Failed to deserialize server websocket message {0}", e.what()));
    }
}

// ---- losing and restarting ----

void WebSocketHandler::Disconnect() {
    try {
        if (auto account = Core::App::AccountManager())
            account->ShowNetworkErrorPopup("account/no_connection_to_server");
        else
            Engine::Debug::LogWarning("WebSocketHandler Disconnect: no account service to show the popup");
    } catch (const std::exception& e) {
        // The popup is news for the player; the restart must happen whatever became of it.
        Engine::Debug::LogError(std::string("WebSocketHandler Disconnect catch exception ") + e.what());
    }
    RestartWebSocket().Forget();
}

// The dispatcher is stopped before the restart begins, so the same silence is not reported twice.
void WebSocketHandler::OnPingTimeout() {
    if (auto* dispatcher = Dispatcher()) dispatcher->Stop();
    RestartWebSocket().Forget();
}

Tasks::Task<void> WebSocketHandler::RestartWebSocket() {
    Engine::Debug::Log("WebSocketHandler RestartWebSocket");
    // Remembered to notice a session change during the waits below: if it was 3 here and is 4
    // afterwards, the restart ends without authorising.
    const int session = _session;
    ++_restartsUnderWay;
    // Lowers the counter again however the coroutine ends, early returns and exceptions included.
    // It goes through the cell because the handler may be destroyed while the restart is
    // suspended.
    struct UnderWay {
        std::shared_ptr<WebSocketHandler*> alive;
        ~UnderWay() {
            if (*alive) --(*alive)->_restartsUnderWay;
        }
    } underWay{_alive};
    OnRestart.Invoke();
    _networkManager.CancelAwaitedOperations();
    // From here IsReady is false, and a disconnect action still queued for the old link fails its
    // authorised test instead of starting another restart.
    SetAuthorized(std::nullopt);
    // No watchdog while the link is down: a slow sign-in must not start a second restart.
    if (auto* dispatcher = Dispatcher(); dispatcher && dispatcher->IsRunning()) dispatcher->Stop();
    DisposeWebSocket();
    if (!_cancellationTokenSource) co_return;  // disposed
    // A copy that stays usable after Dispose has destroyed the source. It is tested after the
    // waits and before the next use of a member, since the handler may be gone by then.
    const Tasks::CancellationToken lifetime = _cancellationTokenSource->Token();
    co_await _networkManager.SelectFastestHost(false);
    // Without an account service there is no version check and the restart goes on.
    bool allowed = true;
    if (auto account = Core::App::AccountManager())
        allowed = co_await account->CheckAppMinVersionAsync(lifetime);
    if (!allowed || lifetime.IsCancellationRequested()) co_return;
    if (session != _session) {
        // Signed out meanwhile: the old account's tokens must not race the next sign-in.
        Engine::Debug::Log("WebSocketHandler RestartWebSocket the session ended, no authorisation");
        co_return;
    }
    _networkManager.TryAuthorizeAsync().Forget();
}

// Unsubscribes before disposing, so that closing the client raises no callback into this handler.
// With the pointer reset, a second call does nothing.
void WebSocketHandler::DisposeWebSocket() {
    if (!_webSocketClient) return;
    _webSocketOnDisconnect.Unsubscribe();
    _webSocketOnResponse.Unsubscribe();
    _webSocketClient->Dispose();
    _webSocketClient.reset();
}

// ---- keep-alive and sending ----

Tasks::Task<void> WebSocketHandler::StartContinuousPing(Tasks::CancellationToken token) {
    Engine::Debug::Log("WebSocketHandler StartContinuousPing");
    // The token lives in the coroutine's own frame and is tested before any member, because the
    // handler may be gone after a delay. The delay itself does not watch the token, so a cancelled
    // loop ends only when its current interval is over.
    while (!token.IsCancellationRequested()) {
        try {
            if (IsReady()) SendPing();
        } catch (const std::exception& e) {
            // One failed ping must not end the keep-alive of the link.
            Engine::Debug::LogError(std::string("WebSocketHandler StartContinuousPing catch exception ") +
                                    e.what());
        }
        co_await Tasks::Delay(std::chrono::milliseconds(PingIntervalInMilliseconds));
    }
}

void WebSocketHandler::SendPing() {
    // A negative receive time means the previous ping got no pong, so the latency becomes unknown
    // (-1). For example, if ping 2 is not answered, _ping keeps the value from ping 1 until ping 3
    // is sent and then turns to -1.
    if (_lastPingReceive.load() < 0) _ping = -1;
    // Both times are set before the send; a quick pong could otherwise be measured against the
    // ping before it, or have its receive time overwritten with -1.
    _lastPingSend = MonotonicNs();
    _lastPingReceive = -1;
    if (!_webSocketClient) {
        Engine::Debug::LogError("WebSocketHandler SendPing socket is null");
        return;
    }
    _webSocketClient->Send(_serializedPingMessage);
}

// Without a client the frame is dropped with only a log line; the caller gets no sign of it.
void WebSocketHandler::Send(std::vector<std::uint8_t> frame) {
    if (!_webSocketClient) {
        Engine::Debug::LogError("WebSocketHandler Send socket is null");
        return;
    }
    _webSocketClient->Send(std::move(frame));
}

// ---- closing ----

void WebSocketHandler::ClearNetworkEventsMainThreadDispatcher() {
    Engine::Debug::Log("WebSocketHandler ClearNetworkEventsMainThreadDispatcher");
    if (_pingCancellationTokenSource) {
        // Cancelled before it is released: the loop holds only a token, and dropping the source
        // alone would not tell it to stop.
        _pingCancellationTokenSource->Cancel();
        _pingCancellationTokenSource.reset();
    }
    if (auto* dispatcher = Dispatcher()) {
        dispatcher->Stop();
        dispatcher->Clear();
    }
}

Tasks::Task<void> WebSocketHandler::CloseSocketAsync(bool dispose) {
    Engine::Debug::Log("WebSocketHandler CloseSocketAsync");
    ClearNetworkEventsMainThreadDispatcher();
    // Cleared before the stop, so the disconnect that follows is not taken for the loss of an
    // authorised link.
    SetAuthorized(std::nullopt);
    co_await CloseSocketInternalAsync(Engine::Net::NormalClosure, "Close requested", dispose);
}

Tasks::Task<void> WebSocketHandler::CloseSocketInternalAsync(int status, std::string reason, bool dispose) {
    // A local owner keeps the client alive through the wait below, even if a restart resets the
    // member meanwhile.
    auto client = _webSocketClient;
    if (!client) co_return;
    // Disposing drops the client at once; status and reason are then not used.
    if (dispose) {
        DisposeWebSocket();
        co_return;
    }
    std::exception_ptr failure;
    try {
        SendPing();
        co_await client->Stop(status, std::move(reason));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Only cancellation reaches the caller. Other errors while closing are logged, and the
        // close counts as finished.
        if (Tasks::IsCancellation(failure)) std::rethrow_exception(failure);
        Engine::Debug::LogError("WebSocketHandler CloseSocketInternalAsync catch exception " +
                                Engine::ExceptionMessage(failure));
    }
}

// Ends the background work but leaves the socket to CloseSocketAsync or the destructor. The null
// source is also the sign by which RestartWebSocket knows that the handler was disposed. A
// repeated call finds both pointers empty and does nothing.
void WebSocketHandler::Dispose() {
    if (_cancellationTokenSource) {
        _cancellationTokenSource->Cancel();
        _cancellationTokenSource.reset();
    }
    if (_pingCancellationTokenSource) {
        _pingCancellationTokenSource->Cancel();
        _pingCancellationTokenSource.reset();
    }
}

// ---- call bookkeeping (main thread) ----

std::int32_t WebSocketHandler::TakeCallNumber() {
    const std::int32_t number = _nextCallNumber;
    // After MaxCallNumber the count goes back to 1, not 0, and the increment never passes the
    // maximum.
    _nextCallNumber = number == MaxCallNumber ? 1 : number + 1;
    // The number was last used by an abandoned attempt a whole cycle ago: its late answer is no answer to
    // this call.
    AbandonCallNumber(number);
    return number;
}

// Forgets both traces of a call, its compression mark and any stored answer. Either may be
// missing, so the result of TakeCompressionMark is ignored.
void WebSocketHandler::AbandonCallNumber(std::int32_t callNumber) {
    TakeCompressionMark(callNumber);
    _rpcResponses.Remove(callNumber);
}

// Answers once per mark: with 7 in the list the first call for 7 returns true and erases it, and
// the next returns false.
bool WebSocketHandler::TakeCompressionMark(std::int32_t callNumber) {
    auto it = std::find(_compressedRequests.begin(), _compressedRequests.end(), callNumber);
    if (it == _compressedRequests.end()) return false;
    _compressedRequests.erase(it);
    return true;
}

void WebSocketHandler::LogSendFailure(const std::exception& error) {
    Engine::Debug::LogError(std::string("WebSocketHandler SendSingleRpc catch error ") + error.what() + "\n" +
                            Engine::StackTrace());
}

}  // namespace Meta::NetworkManager
