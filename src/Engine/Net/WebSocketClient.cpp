// The platform WebSocket client on Boost.Beast: one connection object that owns the stream, its read
// buffer, the strand it runs on and a write queue with one write in flight. Its io_context runs on the
// client's own thread (the receive thread); every handler is bound with shared_from_this() and begins by
// looking at the error code. A send also runs one ready handler on the sending thread, so that the
// frame usually leaves at once instead of after the receive thread has woken up for it; whatever would
// reach the owner from there (a frame read, the link opened or ended) is put back on the strand, so the
// owner hears only from the receive thread. A closing handshake gets CloseTimeout: a server that does not
// answer it in that time has its link dropped, so that a quit is not held up by it.

#include <atomic>
#include <boost/asio/bind_executor.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Engine/Net/IWebSocketClient.h"
#include "Engine/Net/SecureUrl.h"
#include "Engine/Net/Tls.h"
#include "Tasks/TaskCompletionSource.h"

namespace Engine::Net {

std::string ToString(DisconnectionType type) {
    switch (type) {
        case DisconnectionType::Exit:
            return "Exit";
        case DisconnectionType::Lost:
            return "Lost";
        case DisconnectionType::ByServer:
            return "ByServer";
        case DisconnectionType::Error:
            return "Error";
        case DisconnectionType::ByUser:
            return "ByUser";
    }
    return std::to_string(static_cast<int>(type));
}

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
// The stream runs on the connection's strand by its own type: behind the type-erased executor of
// beast::tcp_stream every operation's copy of the strand would be a heap allocation.
using Strand = asio::strand<asio::io_context::executor_type>;
using Stream = websocket::stream<asio::ssl::stream<beast::basic_stream<tcp, Strand>>>;

constexpr auto ConnectTimeout = std::chrono::seconds(30);

// An address the parser refuses is refused here, before any thread starts.
SecureUrl ParseAddress(const std::string& url) {
    auto address = ParseSecureUrl(url, "wss://");
    if (!address) throw std::invalid_argument("WebSocketClient: not a usable wss:// address: " + url);
    return std::move(*address);
}

class Client;

// One link. Lives on the client's thread; every member after construction is touched on its strand.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(asio::io_context& io, asio::ssl::context& tls, SecureUrl address, Client& owner)
        : _io(io),
          _strand(asio::make_strand(io)),
          _resolver(_strand),
          _closeTimer(_strand),
          _ws(_strand, tls),
          _address(std::move(address)),
          _owner(owner) {}

    void Open() {
        asio::post(_strand, [self = shared_from_this()] { self->Resolve(); });
    }
    void Write(std::shared_ptr<const std::vector<std::uint8_t>> message) {
        asio::post(_strand, [self = shared_from_this(), message = std::move(message)] {
            if (!self->_open || self->_closing) return;
            self->_writes.push_back(message);
            if (self->_writes.size() == 1) self->WriteNext();
        });
    }
    void Close(int status, std::string reason) {
        asio::post(_strand, [self = shared_from_this(), status, reason = std::move(reason)] {
            self->_stopRequested = true;
            if (!self->_open || self->_closing) return;
            self->_closing = true;
            // Beast's own close timer (the handshake timeout) would otherwise keep the thread for 30 s.
            self->_ws.set_option(
                websocket::stream_base::timeout{CloseTimeout, websocket::stream_base::none(), false});
            // Also covers a close frame that waits behind a write the server does not take.
            self->_closeTimer.expires_after(CloseTimeout);
            self->_closeTimer.async_wait([self](beast::error_code error) {
                if (!error && self->_open) self->Abort();
            });
            websocket::close_reason why(static_cast<websocket::close_code>(status), reason);
            self->_ws.async_close(why, [self](beast::error_code error) {
                // The pending read ends the link (with "closed" once the server answers the close).
                if (error) self->Abort();
            });
        });
    }
    // Ends the link and then the client's thread: what is still pending (a handshake's timer) is dropped
    // with the I/O context instead of being waited for.
    void Drop() {
        asio::post(_strand, [self = shared_from_this()] {
            self->_dropped = true;
            self->Abort();
            asio::post(self->_strand, [self] { self->_io.stop(); });
        });
    }

private:
    void Abort() {
        beast::error_code ignored;
        _resolver.cancel();
        _closeTimer.cancel();
        beast::get_lowest_layer(_ws).socket().close(ignored);
    }

    void Resolve() {
        if (_dropped) return;
        _resolver.async_resolve(
            _address.Host, _address.Port,
            [self = shared_from_this()](beast::error_code error, tcp::resolver::results_type results) {
                if (error) return self->Failed("resolve", error);
                self->Connect(results);
            });
    }
    void Connect(const tcp::resolver::results_type& results) {
        if (_dropped) return Failed("connect", asio::error::operation_aborted);
        beast::get_lowest_layer(_ws).expires_after(ConnectTimeout);
        beast::get_lowest_layer(_ws).async_connect(
            results, [self = shared_from_this()](beast::error_code error, const tcp::endpoint&) {
                if (error) return self->Failed("connect", error);
                self->TlsHandshake();
            });
    }
    void TlsHandshake() {
        try {
            SetPeerHost(_ws.next_layer(), _address.Host);
        } catch (const std::exception& e) {
            return FailedWith(e.what());
        }
        _ws.next_layer().async_handshake(asio::ssl::stream_base::client,
                                         [self = shared_from_this()](beast::error_code error) {
                                             if (error) return self->Failed("TLS handshake", error);
                                             self->Upgrade();
                                         });
    }
    void Upgrade() {
        beast::get_lowest_layer(_ws).expires_never();
        _ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
        _ws.binary(true);
        _ws.async_handshake(_address.HostHeader(), _address.Target,
                            [self = shared_from_this()](beast::error_code error) {
                                if (error) return self->Failed("WebSocket upgrade", error);
                                self->Opened();
                            });
    }
    void Opened();
    bool OwnerOnReceiveThread() const;
    // True when the owner may be told now; otherwise `retell` runs again from the strand.
    template <class Retell>
    bool OnReceiveThread(Retell&& retell) {
        if (OwnerOnReceiveThread()) return true;
        asio::post(_strand, std::forward<Retell>(retell));
        return false;
    }
    void Failed(const char* step, beast::error_code error) {
        FailedWith(std::string(step) + ": " + error.message());
    }
    void FailedWith(const std::string& what);
    void ReadNext() {
        _ws.async_read(_buffer, [self = shared_from_this()](beast::error_code error, std::size_t) {
            self->AfterRead(error);
        });
    }
    void AfterRead(beast::error_code error) {
        if (!OnReceiveThread([self = shared_from_this(), error] { self->AfterRead(error); })) return;
        if (error) return Ended(error);
        Received();
        ReadNext();
    }
    void Received();
    void Ended(beast::error_code error);
    void WriteNext() {
        _ws.async_write(asio::buffer(*_writes.front()),
                        [self = shared_from_this()](beast::error_code error, std::size_t) {
                            if (error) {
                                // The read fails too and reports the loss; what is queued goes with the link.
                                self->_writes.clear();
                                self->Abort();
                                return;
                            }
                            self->_writes.pop_front();
                            if (!self->_writes.empty()) self->WriteNext();
                        });
    }

    asio::io_context& _io;
    Strand _strand;
    tcp::resolver _resolver;
    asio::steady_timer _closeTimer;
    Stream _ws;
    beast::flat_buffer _buffer;
    std::deque<std::shared_ptr<const std::vector<std::uint8_t>>> _writes;
    SecureUrl _address;
    Client& _owner;
    bool _open = false;
    bool _closing = false;
    bool _stopRequested = false;
    bool _dropped = false;
};

class Client final : public IWebSocketClient {
public:
    Client(SecureUrl address, std::string caFile)
        : _tls(asio::ssl::context::tls_client), _work(asio::make_work_guard(_io)) {
        ConfigureClientContext(_tls, caFile);
        _connection = std::make_shared<Connection>(_io, _tls, std::move(address), *this);
        _thread = std::thread([this] {
            _receiveThread = std::this_thread::get_id();
            _receiveThreadKnown.store(true);
            _io.run();
        });
    }
    ~Client() override { Dispose(); }

    Tasks::Task<void> Start() override {
        if (_started.exchange(true)) throw std::logic_error("WebSocketClient Start: already started");
        _connection->Open();
        co_await _opened.Task();
    }
    bool IsStarted() const override { return _started.load(); }
    bool IsRunning() const override { return _running.load(); }
    using IWebSocketClient::Send;
    void Send(std::shared_ptr<const std::vector<std::uint8_t>> message) override {
        if (!_running.load()) return;
        _connection->Write(std::move(message));
        // Never blocks: runs the queued write here when the strand is free, or whatever else is ready.
        if (!OnReceiveThread()) _io.poll_one();
    }
    Tasks::Task<void> Stop(int status, std::string reason) override {
        if (_running.load() && !_disposed.load()) {
            _closing = true;
            _connection->Close(status, std::move(reason));
            co_await _ended.Task();
        }
    }
    void Dispose() override {
        if (_disposed.load()) return;
        // The connection's own timer ends an unanswered close; the margin is for the thread to get there.
        if (_closing.load() && !OnReceiveThread()) {
            std::unique_lock lock(_endMutex);
            _endChanged.wait_for(lock, CloseTimeout + std::chrono::milliseconds(250),
                                 [this] { return !_running.load(); });
        }
        if (_disposed.exchange(true)) return;
        _connection->Drop();
        _work.reset();
        if (_thread.joinable()) {
            // Released from inside one of its own events: the thread ends by itself once the link is gone.
            if (_thread.get_id() == std::this_thread::get_id())
                _thread.detach();
            else
                _thread.join();
        }
        _running = false;
        _opened.TrySetResult();
        _ended.TrySetResult();
    }

    bool OnReceiveThread() const {
        return _receiveThreadKnown.load() && std::this_thread::get_id() == _receiveThread;
    }

    // ---- from the connection (client thread) ----
    void OnOpened() {
        _running = true;
        _opened.TrySetResult();
    }
    void OnMessage(std::span<const std::uint8_t> bytes) {
        if (!_disposed.load()) MessageReceived.Invoke(bytes);
    }
    void OnEnded(DisconnectionInfo info) {
        {
            std::lock_guard lock(_endMutex);
            _running = false;
        }
        _endChanged.notify_all();
        if (!_disposed.load()) DisconnectionHappened.Invoke(info);
        _opened.TrySetResult();
        _ended.TrySetResult();
    }

private:
    // The TLS context outlives the I/O context: a stopped context frees the links it still holds.
    asio::ssl::context _tls;
    asio::io_context _io;
    asio::executor_work_guard<asio::io_context::executor_type> _work;
    std::shared_ptr<Connection> _connection;
    std::thread _thread;
    std::thread::id _receiveThread;  // written once, before _receiveThreadKnown
    std::atomic<bool> _receiveThreadKnown{false};
    std::atomic<bool> _started{false};
    std::atomic<bool> _running{false};
    std::atomic<bool> _disposed{false};
    std::atomic<bool> _closing{false};
    std::mutex _endMutex;
    std::condition_variable _endChanged;
    Tasks::TaskCompletionSource<> _opened;
    Tasks::TaskCompletionSource<> _ended;
};

bool Connection::OwnerOnReceiveThread() const {
    return _owner.OnReceiveThread();
}

void Connection::Opened() {
    if (!OnReceiveThread([self = shared_from_this()] { self->Opened(); })) return;
    _open = true;
    _owner.OnOpened();
    ReadNext();
}

void Connection::FailedWith(const std::string& what) {
    if (!OnReceiveThread([self = shared_from_this(), what] { self->FailedWith(what); })) return;
    _owner.OnEnded(
        DisconnectionInfo{_dropped ? DisconnectionType::Exit : DisconnectionType::Error, what, {}, 0});
}

void Connection::Received() {
    const auto data = _buffer.cdata();
    _owner.OnMessage(
        std::span<const std::uint8_t>(static_cast<const std::uint8_t*>(data.data()), data.size()));
    _buffer.consume(_buffer.size());
}

void Connection::Ended(beast::error_code error) {
    if (!OnReceiveThread([self = shared_from_this(), error] { self->Ended(error); })) return;
    _open = false;
    _writes.clear();
    DisconnectionInfo info;
    const auto& reason = _ws.reason();
    info.CloseReason = std::string(reason.reason.data(), reason.reason.size());
    info.CloseStatus = static_cast<int>(reason.code);
    if (_dropped) {
        info.Type = DisconnectionType::Exit;
    } else if (_stopRequested) {
        info.Type = DisconnectionType::ByUser;
    } else if (error == websocket::error::closed) {
        info.Type = DisconnectionType::ByServer;
    } else {
        info.Type = DisconnectionType::Lost;
        info.Exception = error.message();
    }
    Abort();
    _owner.OnEnded(std::move(info));
}

}  // namespace

std::shared_ptr<IWebSocketClient> MakeWebSocketClient(std::string url, std::string caFile) {
    return std::make_shared<Client>(ParseAddress(url), std::move(caFile));
}

}  // namespace Engine::Net
