/*
 * Talks to a server on this machine over TLS, either with one blocking HTTPS request or through a
 * WebSocket that stays open. Both paths share the same certificate setup and handshake. The socket
 * has no thread of its own: one asynchronous read is kept pending, and its handler runs only while
 * Write, Read, Closed or the destructor drives the io_context. Arriving messages therefore wait in
 * a queue that Read empties from the front.
 */
#include "Support/RawLink.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <stdexcept>

namespace TestLink {

namespace net = boost::asio;
namespace ssl = boost::asio::ssl;
namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using tcp = boost::asio::ip::tcp;

namespace {

void Prepare(ssl::context& tls, const std::string& caFile) {
    tls.set_verify_mode(ssl::verify_peer);
    tls.load_verify_file(caFile);
}

void Handshake(beast::ssl_stream<beast::tcp_stream>& stream, std::uint16_t port,
               const std::string& hostName) {
    if (!SSL_set_tlsext_host_name(stream.native_handle(), hostName.c_str()))
        throw std::runtime_error("SNI failed");
    stream.set_verify_callback(ssl::host_name_verification(hostName));
    beast::get_lowest_layer(stream).connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), port));
    stream.handshake(ssl::stream_base::client);
}

}  // namespace

HttpAnswer Https(std::uint16_t port, const std::string& caFile, const HttpCall& call,
                 const std::string& hostName) {
    net::io_context io;
    ssl::context tls(ssl::context::tls_client);
    Prepare(tls, caFile);
    beast::ssl_stream<beast::tcp_stream> stream(io, tls);
    Handshake(stream, port, hostName);
    http::request<http::string_body> request(http::string_to_verb(call.Method), call.Target, 11);
    request.set(http::field::host, hostName + ":" + std::to_string(port));
    if (!call.ContentType.empty()) request.set(http::field::content_type, call.ContentType);
    if (!call.Cookie.empty()) request.set(http::field::cookie, call.Cookie);
    request.body() = call.Body;
    // Derives Content-Length from the body, so it has to follow the body assignment.
    request.prepare_payload();
    http::write(stream, request);
    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    http::read(stream, buffer, response);
    HttpAnswer answer;
    answer.Status = static_cast<int>(response.result_int());
    answer.Body = response.body();
    answer.ContentType = std::string(response[http::field::content_type]);
    // Beast keeps fields of the same name next to each other, so the walk from the first
    // Set-Cookie can stop at the first other name.
    for (auto it = response.find(http::field::set_cookie);
         it != response.end() && it->name() == http::field::set_cookie; ++it)
        answer.SetCookies.emplace_back(it->value());
    beast::get_lowest_layer(stream).close();
    return answer;
}

std::string CookieFrom(const std::vector<std::string>& setCookies, const std::string& name) {
    // For name "sid" and "sid=abc; Path=/", the semicolon is at 7, so 7 - 3 - 1 = 3 characters
    // from index 4 give "abc". Without a semicolon the count is huge and substr stops at the end
    // of the string. Including "=" in the prefix keeps "sid2=..." from matching.
    for (const auto& cookie : setCookies)
        if (cookie.rfind(name + "=", 0) == 0)
            return cookie.substr(name.size() + 1, cookie.find(';') - name.size() - 1);
    return {};
}

struct RawSocket::Impl {
    // Ws is built from Io and Tls, so they must be declared before it; they are also destroyed
    // after it.
    net::io_context Io;
    ssl::context Tls{ssl::context::tls_client};
    websocket::stream<beast::ssl_stream<beast::tcp_stream>> Ws{Io, Tls};
    beast::flat_buffer Buffer;
    std::deque<Bytes> Frames;
    bool Ended = false;

    void StartRead() {
        Ws.async_read(Buffer, [this](beast::error_code ec, std::size_t) {
            if (ec) {
                // An error ends the chain of reads for good, since no new read is started.
                Ended = true;
                return;
            }
            const auto data = Buffer.cdata();
            const auto* begin = static_cast<const std::uint8_t*>(data.data());
            Frames.emplace_back(begin, begin + data.size());
            // async_read appends to the buffer, so without this the next frame would begin with
            // the bytes of this one.
            Buffer.consume(Buffer.size());
            StartRead();
        });
    }
};

RawSocket::RawSocket(std::uint16_t port, const std::string& caFile, const std::string& path,
                     const std::string& hostName)
    : _impl(std::make_unique<Impl>()) {
    Prepare(_impl->Tls, caFile);
    // The stream took the context by reference before it was prepared; verification is set per stream.
    _impl->Ws.next_layer().set_verify_mode(ssl::verify_peer);
    Handshake(_impl->Ws.next_layer(), port, hostName);
    _impl->Ws.binary(true);
    _impl->Ws.handshake(hostName + ":" + std::to_string(port), path);
    _impl->StartRead();
}

RawSocket::~RawSocket() {
    beast::error_code ec;
    // Closing the socket cancels the pending read; the poll below lets its handler run while the
    // Impl it points to still exists.
    beast::get_lowest_layer(_impl->Ws).socket().close(ec);
    _impl->Io.restart();
    _impl->Io.poll();
}

void RawSocket::Write(const Bytes& frame) {
    bool done = false;
    beast::error_code result;
    _impl->Ws.async_write(net::buffer(frame), [&](beast::error_code ec, std::size_t) {
        result = ec;
        done = true;
    });
    // The handler writes to locals and the operation uses the caller's frame without a copy, so
    // returning before it is done would leave dangling references. The five seconds limit one
    // wait, not the whole write. Read handlers may run here too and queue messages.
    while (!done) {
        _impl->Io.restart();
        _impl->Io.run_one_for(std::chrono::seconds(5));
    }
    if (result) throw beast::system_error(result);
}

std::optional<Bytes> RawSocket::Read(std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    // The deadline is fixed once, so handlers that deliver no message do not extend the wait.
    // Queued frames are still handed out after the link has ended, or with a zero timeout.
    while (_impl->Frames.empty() && !_impl->Ended && std::chrono::steady_clock::now() < end) {
        _impl->Io.restart();
        _impl->Io.run_one_until(end);
    }
    if (_impl->Frames.empty()) return std::nullopt;
    Bytes frame = std::move(_impl->Frames.front());
    _impl->Frames.pop_front();
    return frame;
}

bool RawSocket::Closed() {
    // A context that ran out of work or was stopped runs nothing until restarted. The poll then
    // handles what is ready without waiting, so the answer can be true while unread frames remain.
    _impl->Io.restart();
    _impl->Io.poll();
    return _impl->Ended;
}

}  // namespace TestLink
