/*
 * Sends web requests over TLS by running Boost.Asio on one worker thread. Send copies the
 * request's fields on the calling thread, posts them to the worker and awaits an Outcome, which it
 * then writes into the request. On the worker a Transfer resolves, connects, shakes hands, writes
 * and reads, each completion handler starting the next step, and End reports the result once. The
 * set of active transfers and the stopping flag are touched on the worker thread alone and so need
 * no lock; the destructor reaches them by posting.
 */
#include "Engine/Net/HttpsWebRequestSender.h"

#include <charconv>
#include <concepts>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include "Engine/Net/Tls.h"
#include "Tasks/TaskCompletionSource.h"

namespace Engine::Net {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;

namespace {

// 268,435,456 bytes. It replaces Beast's own smaller default for responses; a longer body ends the
// transfer as a DataProcessingError.
constexpr std::uint64_t MaxBodyBytes = 256ull * 1024 * 1024;

struct ParsedUrl {
    std::string host;
    std::string port = "443";
    std::string target = "/";
};

// "https://host[:port][/path][?query]"; IPv6 hosts in brackets. Nullopt for anything else.
std::optional<ParsedUrl> ParseHttpsUrl(const std::string& url) {
    constexpr std::string_view scheme = "https://";
    // The comparison is case-sensitive, and the bare scheme with nothing after it is refused here
    // too.
    if (url.size() <= scheme.size() || url.compare(0, scheme.size(), scheme) != 0) return std::nullopt;
    std::string_view rest(url);
    rest.remove_prefix(scheme.size());
    // The authority ends at the first of these: "host:8443/a?b=1#c" gives the authority
    // "host:8443" and the target "/a?b=1".
    const auto authorityEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, authorityEnd);
    ParsedUrl parsed;
    if (authorityEnd != std::string_view::npos) {
        std::string_view target = rest.substr(authorityEnd);
        target = target.substr(0, target.find('#'));
        // A query right after the host gets a slash in front, so "?x=1" becomes "/?x=1"; a lone
        // fragment leaves nothing and becomes "/".
        parsed.target = target.empty() || target.front() != '/' ? "/" + std::string(target) : std::string(target);
    }
    if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;
    std::string_view portText;
    // For "[::1]:8443" the host is "::1", without brackets as the resolver and SetPeerHost need
    // it, and the port text is "8443".
    if (authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        parsed.host = std::string(authority.substr(1, close - 1));
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return std::nullopt;
            portText = after.substr(1);
        }
    } else {
        // Without brackets the first colon ends the host, so a bare "fe80::1" leaves ":1" as the
        // port text and is refused below.
        const auto colon = authority.find(':');
        parsed.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
    }
    // An empty port text, as in "host:", keeps the default.
    if (!portText.empty()) {
        unsigned port = 0;
        auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
        // from_chars stops at the first character that is no digit, so comparing the end is what
        // refuses "80x".
        if (ec != std::errc() || end != portText.data() + portText.size() || port == 0 || port > 65535) {
            return std::nullopt;
        }
        parsed.port = std::string(portText);
    }
    if (parsed.host.empty()) return std::nullopt;
    return parsed;
}

// What a transfer came to. It starts as a ConnectionError, so a failure that names no other state
// is reported as one; Received is the step that sets the others.
struct Outcome {
    WebRequestState state = WebRequestState::ConnectionError;
    int code = 0;
    std::string error;
    std::string body;
    HttpHeaders headers;
};

}  // namespace

// One transfer: lives on the worker thread until its last step ends it. Each step starts the next
// from its completion handler; plain handlers rather than a coroutine, so that it builds with every
// compiler the tree supports (Asio's awaitable needs a coroutine support that Boost 1.74 finds only
// with GCC).
struct Transfer : std::enable_shared_from_this<Transfer> {
    // Called once, on the worker thread, with what the transfer came to.
    using OnEnd = std::function<void(Transfer&, Outcome)>;

    Transfer(asio::io_context& io, asio::ssl::context& tls, OnEnd onEnd)
        : resolver(io), stream(io, tls), timer(io), onEnd(std::move(onEnd)) {}

    // Does not end the transfer itself: it sets a flag and breaks off the pending operation, whose
    // handler then runs with an error and reaches End through Failed. Because nothing ends during
    // this call, Impl's destructor can loop over the active set while calling it.
    void Abort(bool timeout) {
        if (finished) return;
        if (timeout) timedOut = true;
        else aborted = true;
        // The pending step is either the name lookup or a socket operation, so both are stopped.
        // The close error is ignored, as the socket may not be open yet.
        resolver.cancel();
        boost::system::error_code ignored;
        stream.lowest_layer().close(ignored);
    }

private:
    // Runs `step`; what it throws ends the transfer with the exception's text alone.
    template <class Step>
    void Guarded(Step&& step) {
        try {
            step();
        } catch (const std::exception& e) {
            // Drops what an interrupted step had already filled in, such as a status or some of
            // the headers, and puts the state back to ConnectionError.
            outcome = Outcome{};
            End(e.what());
        } catch (...) {
            outcome = Outcome{};
            End("Unknown transfer failure");
        }
    }

    // The completion handler of a step: keeps the transfer alive and runs `step` on it, guarded. It
    // takes only what `step` takes, so that Asio can tell its overloads apart by it.
    template <class Step>
    auto Then(Step step) {
        // The captured shared_ptr is what owns the transfer while an operation is pending, even
        // once it has left the active set.
        return [self = shared_from_this(), step](auto&&... args)
                   requires std::invocable<const Step&, Transfer&, decltype(args)...>
        {
            self->Guarded([&] { step(*self, std::forward<decltype(args)>(args)...); });
        };
    }

public:
    void Start(const std::string& url, std::string method, std::string body, HttpHeaders headers,
               int timeoutSeconds, bool stopping) {
        Guarded([&] {
            // Both early returns run the end callback before Start returns, so the caller must
            // have registered the transfer by then.
            const auto parsed = ParseHttpsUrl(url);
            if (!parsed) return End("Unsupported address");
            if (stopping) return End("Request aborted");
            target = *parsed;
            this->method = std::move(method);
            this->body = std::move(body);
            this->headers = std::move(headers);
            if (timeoutSeconds > 0) {
                // Armed before the lookup, so the limit spans all the steps together rather than
                // each one. Zero or less arms nothing.
                timer.expires_after(std::chrono::seconds(timeoutSeconds));
                // The weak pointer keeps a waiting timer from prolonging the transfer's life. When
                // End cancels the timer, the handler runs with an error code and does nothing.
                timer.async_wait([weak = weak_from_this()](boost::system::error_code ec) {
                    if (auto self = weak.lock(); self && !ec) self->Abort(true);
                });
            }
            resolver.async_resolve(target.host, target.port,
                                   Then([](Transfer& t, boost::system::error_code ec, tcp::resolver::results_type found) {
                                       t.Resolved(ec, found);
                                   }));
        });
    }

private:
    void Resolved(const boost::system::error_code& ec, const tcp::resolver::results_type& endpoints) {
        if (Failed("Cannot resolve destination host", ec)) return;
        asio::async_connect(stream.lowest_layer(), endpoints,
                            Then([](Transfer& t, boost::system::error_code ec, const tcp::endpoint&) { t.Connected(ec); }));
    }

    void Connected(const boost::system::error_code& ec) {
        if (Failed("Cannot connect to destination host", ec)) return;
        try {
            // Has to come between connecting and the handshake, since the handshake is where the
            // certificate is compared with this name.
            SetPeerHost(stream, target.host);
        } catch (const std::exception& e) {
            return End(e.what());
        }
        stream.async_handshake(asio::ssl::stream_base::client,
                               Then([](Transfer& t, boost::system::error_code ec) { t.Secured(ec); }));
    }

    void Secured(const boost::system::error_code& ec) {
        if (Failed("Unable to complete SSL connection", ec)) return;
        request.method_string(method);
        request.target(target.target);
        request.version(11);
        const bool defaultPort = target.port == "443";
        const bool ipv6 = target.host.find(':') != std::string::npos;
        // Host "::1" with port "8443" gives "[::1]:8443"; a plain name on port 443 stands alone.
        std::string hostHeader = ipv6 ? "[" + target.host + "]" : target.host;
        if (!defaultPort) hostHeader += ":" + target.port;
        request.set(http::field::host, hostHeader);
        request.set(http::field::user_agent, "Rivuruv");
        request.set(http::field::connection, "close");
        // set replaces a field of the same name, so the caller's headers win over the three
        // defaults above.
        for (const auto& [name, value] : headers) request.set(name, value);
        request.body() = std::move(body);
        // Works out the length fields from the body, so it must follow the line that puts the body
        // in place.
        request.prepare_payload();
        http::async_write(stream, request, Then([](Transfer& t, boost::system::error_code ec, std::size_t) { t.Sent(ec); }));
    }

    void Sent(const boost::system::error_code& ec) {
        if (Failed("Cannot send request", ec)) return;
        parser.body_limit(MaxBodyBytes);
        http::async_read(stream, buffer, parser,
                         Then([](Transfer& t, boost::system::error_code ec, std::size_t) { t.Received(ec); }));
    }

    void Received(const boost::system::error_code& ec) {
        // Recorded before the error checks, so a response that breaks off in its body still
        // reports the status that arrived.
        if (parser.is_header_done()) outcome.code = static_cast<int>(parser.get().result_int());
        // Tested ahead of Failed, which would report the oversized body as a ConnectionError.
        if (ec == http::error::body_limit) {
            outcome.state = WebRequestState::DataProcessingError;
            return End("Response body too large");
        }
        if (Failed("Cannot read response", ec)) return;
        auto response = parser.release();
        for (const auto& field : response) {
            outcome.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
        }
        outcome.body = std::move(response.body());
        // The body and headers are already stored, so an error answer such as "HTTP/1.1 404 Not
        // Found" still hands them to the caller.
        if (outcome.code >= 400) {
            return End("HTTP/1.1 " + std::to_string(outcome.code) + " " + std::string(response.reason()),
                       WebRequestState::ProtocolError);
        }
        End(std::string(), WebRequestState::Success);
    }

    // Ends the transfer when the step failed, timed out or was aborted, with the time-out and the
    // abort taking precedence over what the socket saw.
    bool Failed(const std::string& what, const boost::system::error_code& ec) {
        // The flags count even when ec is clear: a step may have succeeded just before Abort ran,
        // with its handler still queued, and must not start another on the closed socket.
        if (!ec && !timedOut && !aborted) return false;
        End(timedOut ? "Request timeout" : aborted ? "Request aborted" : what + ": " + ec.message());
        return true;
    }

    void End(std::string error) { End(std::move(error), outcome.state); }
    void End(std::string error, WebRequestState state) {
        // Makes the callback run at most once, whichever of a failing step, an exception or a
        // normal finish comes first.
        if (finished) return;
        finished = true;
        // A timer left waiting would keep io.run() busy, and with it the join in Impl's
        // destructor, until it expired.
        timer.cancel();
        outcome.error = std::move(error);
        outcome.state = state;
        // Moved into a local so that the callback and what it captures are released after this one
        // call.
        OnEnd done = std::move(onEnd);
        done(*this, std::move(outcome));
    }

    tcp::resolver resolver;
    asio::ssl::stream<tcp::socket> stream;
    asio::steady_timer timer;
    OnEnd onEnd;
    ParsedUrl target;
    std::string method;
    std::string body;
    HttpHeaders headers;
    // The request, buffer and parser are members because the asynchronous write and read refer to
    // them until their handlers run.
    http::request<http::string_body> request;
    boost::beast::flat_buffer buffer;
    http::response_parser<http::string_body> parser;
    Outcome outcome;
    bool timedOut = false;
    bool aborted = false;
    bool finished = false;
};

struct HttpsWebRequestSender::Impl {
    explicit Impl(std::shared_ptr<asio::ssl::context> context)
        : tls(std::move(context)), work(asio::make_work_guard(io)), worker([this] { io.run(); }) {}

    // Posts the abort to the worker, where the set may be touched, then gives up the work guard so
    // that io.run() returns once the remaining handlers have finished. The join therefore waits
    // until the aborted transfers have reported their outcome.
    ~Impl() {
        asio::post(io, [this] {
            stopping = true;
            for (const auto& transfer : active) transfer->Abort(false);
        });
        work.reset();
        worker.join();
    }

    std::shared_ptr<asio::ssl::context> tls;
    asio::io_context io;
    // Keeps io.run() from returning while no transfer is under way.
    asio::executor_work_guard<asio::io_context::executor_type> work;
    std::set<std::shared_ptr<Transfer>> active;  // worker thread only
    bool stopping = false;                       // worker thread only
    // Declared last: members are built in this order, and the thread uses the ones above as soon
    // as it starts.
    std::thread worker;
};

HttpsWebRequestSender::HttpsWebRequestSender(std::shared_ptr<asio::ssl::context> tls) {
    if (!tls) throw std::invalid_argument("HttpsWebRequestSender needs a TLS context");
    _impl = std::make_unique<Impl>(std::move(tls));
}

// Defined here because destroying the unique_ptr needs the complete Impl. It blocks until the
// worker has been joined.
HttpsWebRequestSender::~HttpsWebRequestSender() = default;

Tasks::Task<void> HttpsWebRequestSender::Send(std::shared_ptr<WebRequest> request) {
    // Comes first, so a request sent before is refused without anything being posted.
    request->MarkSent();
    Tasks::TaskCompletionSource<Outcome> done;
    Impl* impl = _impl.get();
    // Copies the fields now, because a WebRequest belongs to the main thread and the worker must
    // not read it.
    asio::post(impl->io, [impl, done, method = request->Method(), url = request->Url(), body = request->Body(),
                          headers = request->RequestHeaders(), timeout = request->Timeout()]() mutable {
        auto transfer = std::make_shared<Transfer>(impl->io, *impl->tls, [impl, done](Transfer& ended, Outcome outcome) mutable {
            impl->active.erase(ended.shared_from_this());
            done.TrySetResult(std::move(outcome));
        });
        // Inserted before Start, which may end the transfer at once, for example for a bad
        // address. The callback's erase would otherwise come too early and leave an ended transfer
        // in the set.
        impl->active.insert(transfer);
        transfer->Start(url, std::move(method), std::move(body), std::move(headers), timeout, impl->stopping);
    });
    Outcome outcome = co_await done.Task();
    // After the wait the coroutine uses the request and the outcome, not the sender.
    request->Complete(outcome.state, outcome.code, std::move(outcome.error), std::move(outcome.body),
                      std::move(outcome.headers));
}

}  // namespace Engine::Net
