#include "server/LoopbackServer.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <stdexcept>

#include "Network/GameShared/Wire/WireCodec.h"
#include "Support/TestCertificate.h"
#include "server/LoopbackServerImpl.h"

namespace TestServer {

namespace {

// Stands in for the configuration root until a real one is checked in: a compressed record that says
// what it is, long enough to take the compressed form.
struct PlaceholderConfigRoot {
    std::string Note;
    std::vector<std::int32_t> Filler;
};
WIRE_RECORD(PlaceholderConfigRoot, (0, Note), (1, Filler));

Bytes MakePlaceholderConfigRoot() {
    PlaceholderConfigRoot root{"placeholder configuration root of the loopback server double", {}};
    for (int i = 0; i < 64; ++i) root.Filler.push_back(i);
    return Wire::Serialize(root, Wire::CompressedOptions);
}

// Without a '?' find gives npos and the whole target is kept; "/image/upload?hash=x" becomes
// "/image/upload".
std::string PathOf(const std::string& target) {
    return target.substr(0, target.find('?'));
}

}  // namespace

// ---- HTTP connections ---------------------------------------------------------------------------

HttpSession::HttpSession(tcp::socket&& socket, LoopbackServer::Impl* server)
    : _stream(std::move(socket), server->Tls), _server(server) {}

// Each pending operation holds a shared pointer to the session, which keeps it alive; once no
// handler is left, the session and its socket go. A client that does not finish the handshake is
// dropped after 30 seconds.
void HttpSession::Run() {
    beast::get_lowest_layer(_stream).expires_after(std::chrono::seconds(30));
    _stream.async_handshake(ssl::stream_base::server, [self = shared_from_this()](beast::error_code ec) {
        if (ec) return;
        self->DoRead();
    });
}

void HttpSession::DoRead() {
    // The request is emptied so that nothing of the previous one remains. The buffer is kept, as
    // it may already hold the start of the next request.
    _request = {};
    // Set anew for each request. It also covers the answer, since Answer sets no deadline of its
    // own.
    beast::get_lowest_layer(_stream).expires_after(std::chrono::minutes(5));
    http::async_read(
        _stream, _buffer, _request,
        [self = shared_from_this()](beast::error_code ec, std::size_t bytes) { self->OnRead(ec, bytes); });
}

void HttpSession::OnRead(beast::error_code ec, std::size_t) {
    // The client ended the connection between requests, so TLS is shut down in order. After
    // another error the session just ends.
    if (ec == http::error::end_of_stream) return Close();
    if (ec) return;
    if (websocket::is_upgrade(_request)) {
        const std::string path = PathOf(std::string(_request.target()));
        const bool echo = path == LoopbackServer::EchoPath;
        if (echo || path == LoopbackServer::SocketPath) {
            // Echo links keep number 0 and are not listed in Sockets, so link counts, pushes and
            // DropLinks pass them by. The others are numbered from the shared counter.
            int link = 0;
            if (!echo) {
                std::lock_guard lock(_server->Mutex);
                link = ++_server->LinkCount;
            }
            // The five-minute deadline of the HTTP read would otherwise stay on the stream and cut
            // a long-lived link.
            beast::get_lowest_layer(_stream).expires_never();
            // The stream is moved out, so this session must not use it again; the return below
            // ends its part. An upgrade on another path does not come here and is routed as a
            // plain request.
            auto session = std::make_shared<SocketSession>(std::move(_stream), _server, echo, link);
            if (!echo) {
                std::lock_guard lock(_server->Mutex);
                _server->Sockets.push_back(session);
            }
            session->Run(std::move(_request));
            return;
        }
    }
    HttpRequestInfo info;
    info.Method = std::string(_request.method_string());
    info.Target = std::string(_request.target());
    info.Host = std::string(_request[http::field::host]);
    info.Cookie = std::string(_request[http::field::cookie]);
    info.ContentType = std::string(_request[http::field::content_type]);
    info.Body = _request.body();
    // Routed before it is logged: RouteLogUpload counts the earlier uploads in HttpLog, so the
    // first one finds 0 and is named "/logs/1.txt". Logging first could count the request itself.
    HttpReply reply = _server->Route(info);
    {
        std::lock_guard lock(_server->Mutex);
        _server->HttpLog.push_back(std::move(info));
    }
    if (reply.Delay.count() > 0) {
        // A timer rather than a sleep, so the I/O thread goes on serving other connections. The
        // request is already in the log while its answer waits.
        _timer = std::make_shared<net::steady_timer>(_stream.get_executor(), reply.Delay);
        _timer->async_wait(
            [self = shared_from_this(), reply = std::move(reply)](beast::error_code waitEc) mutable {
                if (!waitEc) self->Answer(std::move(reply));
            });
        return;
    }
    Answer(std::move(reply));
}

void HttpSession::Answer(HttpReply reply) {
    // Held by the session because async_write needs the message to stay alive until its handler
    // runs.
    _response = std::make_shared<http::response<http::string_body>>(static_cast<http::status>(reply.Status),
                                                                    _request.version());
    _response->set(http::field::server, "rivuruv-loopback");
    _response->set(http::field::content_type, reply.ContentType);
    // Insert adds a header line for each cookie; set would keep just the last.
    for (const auto& cookie : reply.SetCookies) _response->insert(http::field::set_cookie, cookie);
    _response->keep_alive(_request.keep_alive());
    _response->body() = std::move(reply.Body);
    // Works out the content length from the body, so it must come after the body is set.
    _response->prepare_payload();
    http::async_write(_stream, *_response, [self = shared_from_this()](beast::error_code ec, std::size_t) {
        if (ec) return;
        if (!self->_response->keep_alive()) return self->Close();
        self->DoRead();
    });
}

void HttpSession::Close() {
    // Limits the wait for a client that does not answer the TLS shutdown.
    beast::get_lowest_layer(_stream).expires_after(std::chrono::seconds(5));
    _stream.async_shutdown([self = shared_from_this()](beast::error_code) {});
}

// Keeps one accept pending and asks for the next after each connection. An error ends the chain,
// which is how closing the acceptor in Stop finishes it.
void LoopbackServer::Impl::Accept() {
    Acceptor->async_accept(Io, [this](beast::error_code ec, tcp::socket socket) {
        if (ec) return;  // closed by Stop
        std::make_shared<HttpSession>(std::move(socket), this)->Run();
        Accept();
    });
}

// The caller must hold Mutex. The counter goes up with each pair, so the first is
// "access-1-loopback" with "refresh-1-loopback" and no later pair repeats it.
Tokens LoopbackServer::Impl::IssueTokensLocked(const std::string& address) {
    ++TokenCounter;
    Tokens tokens{"access-" + std::to_string(TokenCounter) + "-loopback",
                  "refresh-" + std::to_string(TokenCounter) + "-loopback"};
    ValidAccess.insert(tokens.Access);
    // An empty address stands for the wallet address at this moment; a later SetWalletAddress does
    // not move tokens already issued.
    TokenAccounts[tokens.Access] = address.empty() ? WalletAddress : address;
    ValidRefresh.insert(tokens.Refresh);
    return tokens;
}

// ---- the public face ----------------------------------------------------------------------------

LoopbackServer::LoopbackServer() : _impl(std::make_unique<Impl>()) {
    _impl->ConfigRoot = MakePlaceholderConfigRoot();
}

LoopbackServer::~LoopbackServer() {
    Stop();
}

void LoopbackServer::Start(std::uint16_t port) {
    Impl& s = *_impl;
    if (s.Running) throw std::logic_error("loopback server already started");
    if (s.Thread.joinable()) throw std::logic_error("loopback server cannot start again after Stop");
    const auto certificate = TestSupport::MakeServerCertificate();
    // mkdtemp replaces the X's in place, so it needs a writable string, which afterwards holds the
    // folder's name.
    std::string pattern = (std::filesystem::temp_directory_path() / "rv-loopback-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("loopback server: cannot make a temp folder");
    s.Folder = pattern;
    s.CaFile = (std::filesystem::path(s.Folder) / "ca.pem").string();
    try {
        std::ofstream out(s.CaFile, std::ios::binary);
        out << certificate.CaPem;
        // Closed before the check, because a failed write may show only when the buffer is
        // flushed.
        out.close();
        if (!out) throw std::runtime_error("loopback server: cannot write " + s.CaFile);
        s.Tls.set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 |
                          ssl::context::no_sslv3 | ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
        s.Tls.use_certificate_chain(net::buffer(certificate.CertificatePem));
        s.Tls.use_private_key(net::buffer(certificate.PrivateKeyPem), ssl::context::pem);
        s.Acceptor.emplace(s.Io);
        const tcp::endpoint endpoint(net::ip::make_address("127.0.0.1"), port);
        s.Acceptor->open(endpoint.protocol());
        s.Acceptor->set_option(net::socket_base::reuse_address(true));
        s.Acceptor->bind(endpoint);
        s.Acceptor->listen();
        // With port 0 the system picks a free port, so the real number is read back from the
        // listener.
        s.BoundPort = s.Acceptor->local_endpoint().port();
    } catch (...) {
        // A port in use, say: nothing of the attempt stays behind.
        s.Acceptor.reset();
        // The form with an error code does not throw, so the first error is the one passed on.
        std::error_code ec;
        std::filesystem::remove_all(s.Folder, ec);
        throw;
    }
    // The accept is queued before the thread starts, because run returns at once when it has no
    // work.
    s.Accept();
    s.StartRoomClock();
    s.Running = true;
    s.Thread = std::thread([&s] { s.Io.run(); });
}

void LoopbackServer::Stop() {
    Impl& s = *_impl;
    if (!s.Running) return;
    // A hung I/O thread could not run the close posted below, so it is released first.
    SetHung(false);
    s.Running = false;
    // Close the listener and every link on the I/O thread, then end the loop; what is left is freed
    // with the context.
    std::promise<void> closed;
    net::post(s.Io, [&s, &closed] {
        beast::error_code ec;
        s.Acceptor->close(ec);
        if (s.RoomClock) s.RoomClock->cancel();
        {
            std::lock_guard lock(s.Mutex);
            for (auto& weak : s.Sockets)
                if (auto session = weak.lock()) session->Drop();
        }
        closed.set_value();
    });
    // The wait is bounded so that a busy loop cannot hold Stop here. `closed` stays in scope until
    // after the join, so the posted handler's reference to it remains valid.
    closed.get_future().wait_for(std::chrono::seconds(2));
    s.Io.stop();
    // After the join no handler runs any more, so the acceptor can be destroyed from this thread.
    s.Thread.join();
    s.Acceptor.reset();
    std::error_code ec;
    std::filesystem::remove_all(s.Folder, ec);
}

std::uint16_t LoopbackServer::Port() const {
    return _impl->BoundPort;
}
std::string LoopbackServer::Address() const {
    return "127.0.0.1:" + std::to_string(_impl->BoundPort);
}
std::string LoopbackServer::CaFile() const {
    return _impl->CaFile;
}

Tokens LoopbackServer::IssueTokens() {
    std::lock_guard lock(_impl->Mutex);
    return _impl->IssueTokensLocked();
}

// Clears just the valid set: the tokens' accounts stay recorded, and tokens issued later are valid
// again.
void LoopbackServer::RevokeAccessTokens() {
    std::lock_guard lock(_impl->Mutex);
    _impl->ValidAccess.clear();
}

void LoopbackServer::RevokeRefreshTokens() {
    std::lock_guard lock(_impl->Mutex);
    _impl->ValidRefresh.clear();
}

void LoopbackServer::SetRefuseToken(bool refuse) {
    std::lock_guard lock(_impl->Mutex);
    _impl->RefuseToken = refuse;
}

void LoopbackServer::SetWalletAddress(std::string address) {
    std::lock_guard lock(_impl->Mutex);
    _impl->WalletAddress = std::move(address);
}

void LoopbackServer::SetAnswerAddress(std::optional<std::string> address) {
    std::lock_guard lock(_impl->Mutex);
    _impl->AnswerAddress = std::move(address);
}

std::optional<std::string> LoopbackServer::DeviceAccount(const std::string& deviceId) const {
    std::lock_guard lock(_impl->Mutex);
    const auto found = _impl->DeviceAccounts.find(deviceId);
    if (found == _impl->DeviceAccounts.end()) return std::nullopt;
    return found->second;
}

void LoopbackServer::SetOmittedCookie(std::string cookieName) {
    std::lock_guard lock(_impl->Mutex);
    _impl->OmittedCookie = std::move(cookieName);
}

int LoopbackServer::RefreshCount() const {
    std::lock_guard lock(_impl->Mutex);
    return _impl->RefreshCount;
}

int LoopbackServer::SignInCount() const {
    std::lock_guard lock(_impl->Mutex);
    return _impl->SignInCount;
}

std::optional<std::string> LoopbackServer::LastRecoveredAddress() const {
    std::lock_guard lock(_impl->Mutex);
    return _impl->LastRecoveredAddress;
}

void LoopbackServer::SetConfigRoot(Bytes body) {
    std::lock_guard lock(_impl->Mutex);
    _impl->ConfigRoot = std::move(body);
}

Bytes LoopbackServer::ConfigRoot() const {
    std::lock_guard lock(_impl->Mutex);
    return _impl->ConfigRoot;
}

void LoopbackServer::SetMinVersion(std::string key, std::string version) {
    std::lock_guard lock(_impl->Mutex);
    _impl->MinVersions[std::move(key)] = std::move(version);
}

void LoopbackServer::SetRedirect(std::optional<std::string> host, std::string author) {
    std::lock_guard lock(_impl->Mutex);
    _impl->RedirectHost = std::move(host);
    _impl->RedirectAuthor = std::move(author);
}

void LoopbackServer::AddHttpFault(HttpFault fault) {
    std::lock_guard lock(_impl->Mutex);
    _impl->Faults.push_back(std::move(fault));
}

void LoopbackServer::ClearHttpFaults() {
    std::lock_guard lock(_impl->Mutex);
    _impl->Faults.clear();
}

std::vector<HttpRequestInfo> LoopbackServer::HttpRequests() const {
    std::lock_guard lock(_impl->Mutex);
    return _impl->HttpLog;
}

// Compares without the query, so `path` must not carry one either. Upgraded links are not counted,
// as OnRead returns before logging them.
int LoopbackServer::HttpRequestCount(const std::string& path) const {
    std::lock_guard lock(_impl->Mutex);
    int count = 0;
    for (const auto& request : _impl->HttpLog)
        if (PathOf(request.Target) == path) ++count;
    return count;
}

// An empty handler removes the one set for the command.
void LoopbackServer::OnCall(std::string commandName, CallHandler handler) {
    std::lock_guard lock(_impl->Mutex);
    if (!handler)
        _impl->Handlers.erase(commandName);
    else
        _impl->Handlers[std::move(commandName)] = std::move(handler);
}

void LoopbackServer::SetBuiltInDelay(std::string commandName, std::chrono::milliseconds delay) {
    std::lock_guard lock(_impl->Mutex);
    if (delay.count() <= 0)
        _impl->BuiltInDelays.erase(commandName);
    else
        _impl->BuiltInDelays[std::move(commandName)] = delay;
}

void LoopbackServer::SetAnswerPings(bool answer) {
    std::lock_guard lock(_impl->Mutex);
    _impl->AnswerPings = answer;
}

// Replaces the remaining count rather than adding to it.
void LoopbackServer::IgnoreNextPings(int count) {
    std::lock_guard lock(_impl->Mutex);
    _impl->PingsToIgnore = count;
}

void LoopbackServer::SetStalled(bool stalled) {
    std::lock_guard lock(_impl->Mutex);
    _impl->Stalled = stalled;
}

// Blocks the I/O thread with a handler that waits on HungChanged, and returns only once the thread
// is really blocked or released. It must not be called on the I/O thread, which would then wait
// for itself.
void LoopbackServer::SetHung(bool hung) {
    Impl& s = *_impl;
    std::unique_lock lock(s.Mutex);
    if (!hung) {
        s.Hung = false;
        s.HungChanged.notify_all();
        s.HungChanged.wait(lock, [&s] { return !s.HungBlocking; });
        return;
    }
    // Without a running loop the posted handler would not start, and the wait at the end would not
    // finish.
    if (s.Hung || !s.Running) return;
    s.Hung = true;
    net::post(s.Io, [&s] {
        std::unique_lock hang(s.Mutex);
        s.HungBlocking = true;
        s.HungChanged.notify_all();
        // Waiting gives up the Mutex, so tests can still use the other methods while the thread
        // hangs.
        s.HungChanged.wait(hang, [&s] { return !s.Hung; });
        s.HungBlocking = false;
        s.HungChanged.notify_all();
    });
    s.HungChanged.wait(lock, [&s] { return s.HungBlocking; });
}

// The sessions are gathered under the lock and dropped on the I/O thread. The shared pointer in
// each posted handler keeps its session alive until then.
void LoopbackServer::DropLinks() {
    Impl& s = *_impl;
    std::vector<std::shared_ptr<SocketSession>> sessions;
    {
        std::lock_guard lock(s.Mutex);
        for (auto& weak : s.Sockets)
            if (auto session = weak.lock(); session && session->Open) sessions.push_back(session);
    }
    for (auto& session : sessions) net::post(s.Io, [session] { session->Drop(); });
}

// Returns how many open, authorized links were picked, not how many received the frame: the sends
// are only posted here.
int LoopbackServer::Push(Bytes frame) {
    Impl& s = *_impl;
    std::vector<std::shared_ptr<SocketSession>> sessions;
    {
        std::lock_guard lock(s.Mutex);
        for (auto& weak : s.Sockets)
            if (auto session = weak.lock(); session && session->Open && session->Authorized)
                sessions.push_back(session);
    }
    for (auto& session : sessions) net::post(s.Io, [session, frame] { session->Send(frame); });
    return static_cast<int>(sessions.size());
}

// The caller must hold Mutex and pass a value already made by AccountKey, as PushTo does, because
// the accounts are compared as plain text.
std::vector<std::shared_ptr<SocketSession>> LoopbackServer::Impl::AccountSessionsLocked(
    const std::string& account) {
    std::vector<std::shared_ptr<SocketSession>> sessions;
    for (auto& weak : Sockets)
        if (auto session = weak.lock();
            session && session->Open && session->Authorized && session->Account == account)
            sessions.push_back(session);
    return sessions;
}

int LoopbackServer::PushTo(const std::string& address, Bytes frame) {
    Impl& s = *_impl;
    std::vector<std::shared_ptr<SocketSession>> sessions;
    {
        std::lock_guard lock(s.Mutex);
        sessions = s.AccountSessionsLocked(AccountKey(address));
    }
    for (auto& session : sessions) net::post(s.Io, [session, frame] { session->Send(frame); });
    return static_cast<int>(sessions.size());
}

int LoopbackServer::PingCount() const {
    std::lock_guard lock(_impl->Mutex);
    return _impl->PingCount;
}

int LoopbackServer::LinkCount() const {
    std::lock_guard lock(_impl->Mutex);
    return _impl->LinkCount;
}

// Counts the links open now, while LinkCount counts those ever made. Sockets holds weak pointers,
// so an ended session fails to lock and is passed over.
int LoopbackServer::OpenLinkCount() const {
    std::lock_guard lock(_impl->Mutex);
    int open = 0;
    for (auto& weak : _impl->Sockets)
        if (auto session = weak.lock(); session && session->Open) ++open;
    return open;
}

std::vector<AuthorizeInfo> LoopbackServer::Authorizations() const {
    std::lock_guard lock(_impl->Mutex);
    return _impl->Auths;
}

std::vector<CallInfo> LoopbackServer::Calls() const {
    std::lock_guard lock(_impl->Mutex);
    return _impl->CallLog;
}

int LoopbackServer::BadFrameCount() const {
    std::lock_guard lock(_impl->Mutex);
    return _impl->BadFrames;
}

bool LoopbackServer::WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        // Asks once more at the deadline, so a condition met during the last sleep still counts.
        // `done` runs without the Mutex and may therefore call the methods above.
        if (std::chrono::steady_clock::now() >= end) return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace TestServer
