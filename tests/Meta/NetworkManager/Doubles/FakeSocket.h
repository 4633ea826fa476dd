/*
 * A client made by FakeTransport::Factory passes frames sent on a running link to Serve, which
 * sorts them by message id, notes them in the shared FakeTransport and delivers the scripted
 * answer through MessageReceived. Link failures come out through DisconnectionHappened or as
 * exceptions, depending on the transport's mode. FakeNetworkManager closes the loop: asked to
 * authorise, it calls CreateWebSocket on its Handler until the link is up, so Handler has to be
 * set first. Clients hold a reference to the transport, which must therefore outlive them.
 */
#pragma once
// In-memory doubles of the socket link: a transport whose operations can be made to fail at operation N,
// a scripted server behind it, and the neighbours WebSocketHandler talks to (network manager, host
// provider, account service). Frames are delivered on the calling thread, as the receive thread would.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/UI/AppScreenOperations.h"
#include "Engine/Net/IWebSocketClient.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/AppAccountManagerEnvironment.h"
#include "Meta/AccountManager/INetworkDataProvider.h"
#include "Meta/NetworkManager/Messages/NetworkMessageManager.h"
#include "Meta/NetworkManager/NetworkManager.h"
#include "Meta/NetworkManager/WebSocketHandler.h"
#include "Network/GameShared/Frames.h"
#include "Network/GameShared/User/Rpc/GetServerTimeResponse.h"
#include "Support/PartialNetworkManager.h"
#include "Tasks/Waits.h"

namespace NetworkTests {

using Bytes = std::vector<std::uint8_t>;

// What the fake server saw of one call frame.
struct SeenCall {
    GameShared::RpcRequest Envelope;
    Bytes Frame;
    // Number of the link the call came over, counted from 1 in the order the factory made the
    // clients, so a call repeated after a reconnect can be told from the first.
    int Link = 0;
};

// Shared by every client the factory makes: counts operations (start, send, stop), fails the one at
// FailAt, and plays the server.
class FakeTransport {
public:
    // Drop ends the link with a disconnection event and no exception; Throw raises
    // std::runtime_error from the operation. A stop heeds only Throw: in Drop mode the chosen stop
    // is carried out as usual.
    enum class FailMode { Drop, Throw };

    // Operation number FailAt (1-based, counted over every link) fails; 0: none.
    int FailAt = 0;
    FailMode Mode = FailMode::Drop;
    // Runs on over all links and is compared for equality, so a fixed FailAt fails one operation
    // at most: with FailAt = 3 a start and a send succeed, the next operation fails and the fourth
    // works again. A send on a link that is not running is not counted.
    int Operations = 0;

    // Server behaviour.
    bool AnswerPings = true;
    // False answers an authorisation with a failed result, whereas AnswerAuthorize = false leaves
    // it with no answer at all.
    bool AcceptToken = true;
    bool AnswerAuthorize = true;
    bool AnswerCalls = true;  // false: calls are recorded and not answered
    // Answers a call frame: the answer frames to send back (none: no answer).
    std::function<std::vector<Bytes>(const SeenCall&)> OnCall;

    std::vector<SeenCall> Calls;
    std::vector<Bytes> Authorizations;  // the authorisation frames, as sent
    int Pings = 0;
    int Links = 0;
    std::vector<std::pair<int, std::string>> Stops;  // close status and reason of each Stop
    int Disposals = 0;

    class Client;
    // Weak, so the list does not keep a client alive once its owner lets go of it.
    std::vector<std::weak_ptr<Client>> Clients;

    // Counts one operation; true when it is the one to fail.
    bool Count() { return ++Operations == FailAt; }

    // The client made last, or null when none was made or its owner has released it.
    std::shared_ptr<Client> Current() const { return Clients.empty() ? nullptr : Clients.back().lock(); }

    // The returned factory keeps this transport and urls by address, so both must live for as long
    // as it may be called.
    Meta::NetworkManager::WebSocketHandler::ClientFactory Factory(std::vector<std::string>* urls = nullptr);

    // Frames a call answer would be made of.
    template <class TResponse>
    static Bytes Answer(std::int32_t callNumber, const TResponse& body, bool compressed = false) {
        return GameShared::Frames::WriteAnswer(callNumber, body, compressed);
    }
    static Bytes Error(std::int32_t callNumber, GameShared::RpcErrorCode code,
                       std::optional<std::string> message) {
        GameShared::RpcException error;
        error.RpcErrorCode = code;
        error.ErrorMessage = std::move(message);
        return GameShared::Frames::WriteErrorAnswer(callNumber, error);
    }
    static Bytes Pong() { return GameShared::Frames::WritePing(); }
    static Bytes AuthorizeResult(bool success) {
        return Wire::Serialize(GameShared::WebsocketAuthorizeResult(success));
    }
};

// One link as its user holds it. It runs from a successful Start until Stop, Drop or Dispose;
// outside that span sends and deliveries are ignored without an error. IsStarted alone does not
// prove a working link, as _started is set before the start can fail.
class FakeTransport::Client final : public Engine::Net::IWebSocketClient {
public:
    Client(FakeTransport& transport, int link) : _transport(transport), _link(link) {}

    Tasks::Task<void> Start() override {
        _started = true;
        if (_transport.Count()) {
            if (_transport.Mode == FailMode::Throw) throw std::runtime_error("fake start failure");
            // A failed connect is reported by the event alone and the task then ends normally.
            // _running stays false, so later sends do nothing.
            DisconnectionHappened.Invoke(
                {Engine::Net::DisconnectionType::Error, "fake connect failure", {}, 0});
            co_return;
        }
        _running = true;
    }
    bool IsStarted() const override { return _started; }
    bool IsRunning() const override { return _running; }
    using Engine::Net::IWebSocketClient::Send;
    void Send(std::shared_ptr<const Bytes> message) override {
        if (!_running) return;
        // Decided before Serve runs, so the failing frame does not show up in Calls,
        // Authorizations or Pings.
        if (_transport.Count()) {
            if (_transport.Mode == FailMode::Throw) throw std::runtime_error("fake send failure");
            Drop();
            return;
        }
        Serve(*message);
    }
    Tasks::Task<void> Stop(int status, std::string reason) override {
        // Count has to stand first in the condition: the stop is then numbered in both modes. A
        // throwing stop leaves the link running and adds nothing to Stops.
        if (_transport.Count() && _transport.Mode == FailMode::Throw)
            throw std::runtime_error("fake stop failure");
        _transport.Stops.emplace_back(status, reason);
        if (_running) {
            // Cleared before the event, so a listener that calls back in finds the link down and
            // cannot raise a second disconnection.
            _running = false;
            DisconnectionHappened.Invoke({Engine::Net::DisconnectionType::ByUser, {}, reason, status});
        }
        co_return;
    }
    void Dispose() override {
        // Makes Disposals count clients and not calls. Disposing raises no disconnection event.
        if (_disposed) return;
        _disposed = true;
        _running = false;
        ++_transport.Disposals;
    }

    // The server side.
    void Deliver(std::span<const std::uint8_t> frame) {
        if (_running) MessageReceived.Invoke(frame);
    }
    void Drop(Engine::Net::DisconnectionType type = Engine::Net::DisconnectionType::Lost) {
        if (!_running) return;
        _running = false;
        DisconnectionHappened.Invoke({type, "fake link lost", {}, 0});
    }
    bool IsDisposed() const { return _disposed; }
    int Link() const { return _link; }

private:
    // Runs inside Send, so a listener gets the answer before Send has returned. Frames with other
    // message ids are ignored.
    void Serve(const Bytes& frame) {
        const auto id = GameShared::Frames::ReadMessageId(frame);
        if (id == GameShared::MessageId::Ping) {
            ++_transport.Pings;
            if (_transport.AnswerPings) Deliver(Pong());
        } else if (id == GameShared::MessageId::Authorize) {
            _transport.Authorizations.push_back(frame);
            if (_transport.AnswerAuthorize) Deliver(AuthorizeResult(_transport.AcceptToken));
        } else if (id == GameShared::MessageId::RpcRequest) {
            SeenCall call{Wire::Deserialize<GameShared::RpcRequest>(frame), frame, _link};
            // Recorded before OnCall runs, so the handler already finds the current call at the
            // end of Calls.
            _transport.Calls.push_back(call);
            // Deliver checks _running for each answer: if the listener stops the link on the first
            // of two answers, the second is not delivered.
            if (_transport.AnswerCalls && _transport.OnCall)
                for (const auto& answer : _transport.OnCall(call)) Deliver(answer);
        }
    }

    FakeTransport& _transport;
    int _link;
    bool _started = false;
    bool _running = false;
    bool _disposed = false;
};

// Defined after Client because make_shared needs the complete type, which FakeTransport only
// declares.
inline Meta::NetworkManager::WebSocketHandler::ClientFactory FakeTransport::Factory(
    std::vector<std::string>* urls) {
    return [this, urls](const std::string& url) {
        if (urls) urls->push_back(url);
        auto client = std::make_shared<Client>(*this, ++Links);
        Clients.push_back(client);
        return client;
    };
}

// Keeps bare addresses and adds the https or wss scheme when a URL is asked for. OverrideHost
// takes an index without checking it; one outside the list throws std::out_of_range at the next
// URL.
class FakeNetworkDataProvider final : public Meta::AccountManager::INetworkDataProvider {
public:
    explicit FakeNetworkDataProvider(std::string address) : _ips{std::move(address)} {}
    const std::vector<std::string>& Ips() const override { return _ips; }
    int SelectedIpIndex() const override { return _selected; }
    std::string HostUrl() const override { return "https://" + _ips.at(_selected); }
    std::string WebsocketHostUrl() const override { return "wss://" + _ips.at(_selected); }
    void OverrideHost(const std::string& newHost) override {
        _ips = {newHost};
        // The new list has one entry, so an index left from a longer list would point past it.
        _selected = 0;
    }
    void OverrideHost(std::vector<std::string> ips, int selectedIpIndex) override {
        _ips = std::move(ips);
        _selected = selectedIpIndex;
    }

private:
    std::vector<std::string> _ips;
    int _selected = 0;
};

// The session side as the link sees it: TryAuthorizeAsync opens the link again until it is authorised
// (waiting a frame between tries), as the session does after a restart.
class FakeNetworkManager final : public NetworkTests::PartialNetworkManager {
public:
    Meta::NetworkManager::WebSocketHandler* Handler = nullptr;
    bool InternetReachable = true;
    int InternetWaits = 0;
    int CancelCount = 0;
    int SelectHostCount = 0;
    int AuthorizeCount = 0;
    bool ReopenOnAuthorize = true;
    // Results of the tries that returned one; a try that threw adds nothing.
    std::vector<Meta::NetworkManager::WebSocketCreateResult> Results;

    Tasks::Task<void> WaitForInternetReach() override {
        ++InternetWaits;
        while (!InternetReachable) co_await Tasks::NextFrame();
    }
    void CancelAwaitedOperations() override { ++CancelCount; }
    Tasks::Task<void> SelectFastestHost(bool) override {
        ++SelectHostCount;
        co_return;
    }
    Tasks::Task<void> TryAuthorizeAsync() override {
        ++AuthorizeCount;
        if (!ReopenOnAuthorize || Handler == nullptr) co_return;
        // The limit lets a test whose tries all fail come to an end. After the fiftieth the task
        // finishes without an exception, so Results has to be read to see what happened.
        for (int attempt = 0; attempt < 50; ++attempt) {
            Meta::NetworkManager::WebSocketCreateResult result{};
            bool failed = false;
            try {
                result = co_await Handler->CreateWebSocket();
            } catch (const Tasks::OperationCanceledException&) {
                // Cancellation ends the loop instead of counting as a failed try.
                throw;
            } catch (const std::exception&) {
                // Only a flag is set here, because co_await is not allowed in a catch handler; the
                // wait for the next frame follows below.
                failed = true;
            }
            if (!failed) Results.push_back(result);
            if (!failed && result == Meta::NetworkManager::WebSocketCreateResult::Ok) co_return;
            co_await Tasks::NextFrame();
        }
    }
    Tasks::Task<std::string> Sign(Services::Wallets::WalletService,
                                  std::shared_ptr<const Network::Ethereum::EthereumAccount>,
                                  std::string) override {
        co_return std::string();
    }
    void OverrideHost(const std::string&) override {}
};

class FakeAccountManager final : public Meta::AccountManager::AccountManager {
public:
    FakeAccountManager()
        : AccountManager(std::make_shared<Meta::AccountManager::AppAccountManagerEnvironment>(),
                         std::make_shared<Core::UI::AppScreenOperations>()) {}
    std::vector<std::string> PopupKeys;
    bool VersionAllowed = true;
    int VersionChecks = 0;

    void ShowNetworkErrorPopup(const std::string& key) override { PopupKeys.push_back(key); }
    Tasks::Task<bool> CheckAppMinVersionAsync(Tasks::CancellationToken) override {
        ++VersionChecks;
        co_return VersionAllowed;
    }
};

}  // namespace NetworkTests
