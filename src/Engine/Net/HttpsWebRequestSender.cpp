#include "Engine/Net/HttpsWebRequestSender.h"

// GCC 12 misreads the frame allocator of Asio's awaitable as a mismatched new/delete.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <mutex>
#include <set>
#include <thread>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include "Engine/Net/SecureUrl.h"
#include "Engine/Net/Tls.h"
#include "Tasks/TaskCompletionSource.h"

namespace Engine::Net {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;

namespace {

constexpr std::uint64_t MaxBodyBytes = 256ull * 1024 * 1024;

struct Outcome {
    WebRequestState state = WebRequestState::ConnectionError;
    int code = 0;
    std::string error;
    std::string body;
    HttpHeaders headers;
};

}  // namespace

// One transfer: lives on the worker thread until its coroutine ends.
struct Transfer : std::enable_shared_from_this<Transfer> {
    Transfer(asio::io_context& io, asio::ssl::context& tls) : resolver(io), stream(io, tls), timer(io) {}

    void Abort(bool timeout) {
        if (finished) return;
        if (timeout) timedOut = true;
        else aborted = true;
        resolver.cancel();
        boost::system::error_code ignored;
        stream.lowest_layer().close(ignored);
    }

    // The text of a failure, with the time-out and the abort taking precedence over what the socket saw.
    std::string FailureText(const std::string& what, const boost::system::error_code& ec) const {
        if (timedOut) return "Request timeout";
        if (aborted) return "Request aborted";
        return what + ": " + ec.message();
    }

    tcp::resolver resolver;
    asio::ssl::stream<tcp::socket> stream;
    asio::steady_timer timer;
    bool timedOut = false;
    bool aborted = false;
    bool finished = false;
};

struct HttpsWebRequestSender::Impl {
    explicit Impl(std::shared_ptr<asio::ssl::context> context)
        : tls(std::move(context)), work(asio::make_work_guard(io)), worker([this] { io.run(); }) {}

    ~Impl() {
        asio::post(io, [this] {
            stopping = true;
            for (const auto& transfer : active) transfer->Abort(false);
        });
        work.reset();
        worker.join();
    }

    asio::awaitable<Outcome> Run(std::shared_ptr<Transfer> transfer, std::string method, std::string url,
                                 std::string body, HttpHeaders headers, int timeoutSeconds) {
        Outcome outcome;
        const auto parsed = ParseSecureUrl(url, "https://");
        if (!parsed) {
            outcome.error = "Unsupported address";
            co_return outcome;
        }
        if (stopping) {
            outcome.error = "Request aborted";
            co_return outcome;
        }
        if (timeoutSeconds > 0) {
            transfer->timer.expires_after(std::chrono::seconds(timeoutSeconds));
            transfer->timer.async_wait([weak = std::weak_ptr<Transfer>(transfer)](boost::system::error_code ec) {
                if (auto self = weak.lock(); self && !ec) self->Abort(true);
            });
        }
        boost::system::error_code ec;
        auto endpoints = co_await transfer->resolver.async_resolve(parsed->Host, parsed->Port,
                                                                   asio::redirect_error(asio::use_awaitable, ec));
        if (ec || transfer->timedOut || transfer->aborted) {
            outcome.error = transfer->FailureText("Cannot resolve destination host", ec);
            co_return outcome;
        }
        co_await asio::async_connect(transfer->stream.lowest_layer(), endpoints,
                                     asio::redirect_error(asio::use_awaitable, ec));
        if (ec || transfer->timedOut || transfer->aborted) {
            outcome.error = transfer->FailureText("Cannot connect to destination host", ec);
            co_return outcome;
        }
        try {
            SetPeerHost(transfer->stream, parsed->Host);
        } catch (const std::exception& e) {
            outcome.error = e.what();
            co_return outcome;
        }
        co_await transfer->stream.async_handshake(asio::ssl::stream_base::client,
                                                  asio::redirect_error(asio::use_awaitable, ec));
        if (ec || transfer->timedOut || transfer->aborted) {
            outcome.error = transfer->FailureText("Unable to complete SSL connection", ec);
            co_return outcome;
        }

        http::request<http::string_body> request;
        request.method_string(method);
        request.target(parsed->Target);
        request.version(11);
        request.set(http::field::host, parsed->HostHeader());
        request.set(http::field::user_agent, "Rivuruv");
        request.set(http::field::connection, "close");
        for (const auto& [name, value] : headers) request.set(name, value);
        request.body() = std::move(body);
        request.prepare_payload();
        co_await http::async_write(transfer->stream, request, asio::redirect_error(asio::use_awaitable, ec));
        if (ec || transfer->timedOut || transfer->aborted) {
            outcome.error = transfer->FailureText("Cannot send request", ec);
            co_return outcome;
        }

        boost::beast::flat_buffer buffer;
        http::response_parser<http::string_body> parser;
        parser.body_limit(MaxBodyBytes);
        co_await http::async_read(transfer->stream, buffer, parser, asio::redirect_error(asio::use_awaitable, ec));
        if (parser.is_header_done()) outcome.code = static_cast<int>(parser.get().result_int());
        if (ec == http::error::body_limit) {
            outcome.state = WebRequestState::DataProcessingError;
            outcome.error = "Response body too large";
            co_return outcome;
        }
        if (ec || transfer->timedOut || transfer->aborted) {
            outcome.error = transfer->FailureText("Cannot read response", ec);
            co_return outcome;
        }
        auto response = parser.release();
        for (const auto& field : response) {
            outcome.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
        }
        outcome.body = std::move(response.body());
        if (outcome.code >= 400) {
            outcome.state = WebRequestState::ProtocolError;
            outcome.error = "HTTP/1.1 " + std::to_string(outcome.code) + " " + std::string(response.reason());
        } else {
            outcome.state = WebRequestState::Success;
        }
        co_return outcome;
    }

    std::shared_ptr<asio::ssl::context> tls;
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> work;
    std::set<std::shared_ptr<Transfer>> active;  // worker thread only
    bool stopping = false;                       // worker thread only
    std::thread worker;
};

HttpsWebRequestSender::HttpsWebRequestSender(std::shared_ptr<asio::ssl::context> tls) {
    if (!tls) throw std::invalid_argument("HttpsWebRequestSender needs a TLS context");
    _impl = std::make_unique<Impl>(std::move(tls));
}

HttpsWebRequestSender::~HttpsWebRequestSender() = default;

Tasks::Task<void> HttpsWebRequestSender::Send(std::shared_ptr<WebRequest> request) {
    request->MarkSent();
    Tasks::TaskCompletionSource<Outcome> done;
    Impl* impl = _impl.get();
    asio::post(impl->io, [impl, done, method = request->Method(), url = request->Url(), body = request->Body(),
                          headers = request->RequestHeaders(), timeout = request->Timeout()]() mutable {
        auto transfer = std::make_shared<Transfer>(impl->io, *impl->tls);
        impl->active.insert(transfer);
        asio::co_spawn(
            impl->io,
            impl->Run(transfer, std::move(method), std::move(url), std::move(body), std::move(headers), timeout),
            [impl, transfer, done](std::exception_ptr error, Outcome outcome) mutable {
                transfer->finished = true;
                transfer->timer.cancel();
                impl->active.erase(transfer);
                if (error) {
                    outcome = Outcome{};
                    try {
                        std::rethrow_exception(error);
                    } catch (const std::exception& e) {
                        outcome.error = e.what();
                    } catch (...) {
                        outcome.error = "Unknown transfer failure";
                    }
                }
                done.TrySetResult(std::move(outcome));
            });
    });
    Outcome outcome = co_await done.Task();
    request->Complete(outcome.state, outcome.code, std::move(outcome.error), std::move(outcome.body),
                      std::move(outcome.headers));
}

}  // namespace Engine::Net
