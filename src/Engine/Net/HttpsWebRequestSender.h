#pragma once

#include <memory>

#include "Engine/Net/WebRequest.h"

namespace boost::asio::ssl {
class context;
}

namespace Engine::Net {

// Sends requests over HTTPS (HTTP/1.1, one connection per request) on a worker thread of its own;
// each send task ends on the main thread. The server's certificate is checked against the given
// context and must carry the request's host name. A time-out ends the transfer as a connection error
// "Request timeout"; a status of 400 or more is a protocol error "HTTP/1.1 <code> <reason>".
// Destroying the sender aborts the transfers in flight (connection error "Request aborted").
class HttpsWebRequestSender final : public IWebRequestSender {
public:
    explicit HttpsWebRequestSender(std::shared_ptr<boost::asio::ssl::context> tls);
    ~HttpsWebRequestSender() override;
    HttpsWebRequestSender(const HttpsWebRequestSender&) = delete;
    HttpsWebRequestSender& operator=(const HttpsWebRequestSender&) = delete;

    Tasks::Task<void> Send(std::shared_ptr<WebRequest> request) override;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Engine::Net
