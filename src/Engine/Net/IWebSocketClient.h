#pragma once

// The platform's WebSocket client, as the game link sees it: one connection to a "wss://" address that
// sends binary messages and delivers each received message whole. A client has its own receive thread:
// MessageReceived and DisconnectionHappened are raised there (never on the main thread of a real client).
// Implemented by WebSocketClient (Boost.Beast) and by the in-memory transport of the tests.

#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Event.h"
#include "Tasks/Task.h"

namespace Engine::Net {

// Why a link ended.
enum class DisconnectionType {
    Exit,      // the client was disposed
    Lost,      // the connection broke (read or write failed, peer vanished)
    ByServer,  // the server sent a close frame
    Error,     // the connection could not be made (resolve, connect, TLS, upgrade)
    ByUser,    // this client's own Stop
};

std::string ToString(DisconnectionType type);

struct DisconnectionInfo {
    DisconnectionType Type = DisconnectionType::Lost;
    std::string Exception;    // what failed, empty when nothing did
    std::string CloseReason;  // the close frame's reason, empty without one
    int CloseStatus = 0;      // the close frame's status, 0 without one
};

// WebSocket close status "normal closure".
inline constexpr int NormalClosure = 1000;

// How long a closing handshake waits for the server's answer before the link is dropped.
inline constexpr std::chrono::milliseconds CloseTimeout{1000};

class IWebSocketClient {
public:
    virtual ~IWebSocketClient() = default;

    // Raised on the receive thread with the bytes of one whole message; valid during the call only.
    Event<std::span<const std::uint8_t>> MessageReceived;
    // Raised on the receive thread once per link, when it ends (not after Dispose).
    Event<const DisconnectionInfo&> DisconnectionHappened;

    // Main thread. Connects; completes (on the main thread) when the link is open or has failed: a failed
    // connection is no exception but a DisconnectionHappened of type Error and IsRunning() false.
    // Throws std::invalid_argument for an address that is not "wss://host[:port]/path", std::logic_error
    // when called twice.
    virtual Tasks::Task<void> Start() = 0;
    // Start was called.
    virtual bool IsStarted() const = 0;
    // The link is open: from a successful Start until it ends. Any thread.
    virtual bool IsRunning() const = 0;
    // Any thread. Queues one binary message and returns without blocking; sent in order (the write may
    // start on the calling thread). Dropped when not running. The bytes are shared, never written to, so a
    // frame sent again and again (the keep-alive) is built once.
    virtual void Send(std::shared_ptr<const std::vector<std::uint8_t>> message) = 0;
    void Send(std::vector<std::uint8_t> message) {
        Send(std::make_shared<const std::vector<std::uint8_t>>(std::move(message)));
    }
    // Main thread. Closing handshake with the status and reason; completes when the link has ended (at
    // once when it is not running), at the latest CloseTimeout after the call: a server that has not
    // answered by then has the link dropped (a DisconnectionHappened of type ByUser). Never fails.
    virtual Tasks::Task<void> Stop(int status, std::string reason) = 0;
    // Main thread. Drops the link without a closing handshake and stops the receive thread (joining it);
    // a Stop under way is first given the rest of its CloseTimeout (blocking), so that the server hears
    // the close. No event is raised afterwards. Idempotent; the destructor does it too. Never release
    // the last reference from inside one of the client's own events.
    virtual void Dispose() = 0;
};

// A Boost.Beast client for `url`, verifying the server against `caFile` (PEM; empty: the system's trust
// store) and its host name. Throws std::invalid_argument for an address that ParseSecureUrl (SecureUrl.h)
// refuses.
std::shared_ptr<IWebSocketClient> MakeWebSocketClient(std::string url, std::string caFile);

}  // namespace Engine::Net
