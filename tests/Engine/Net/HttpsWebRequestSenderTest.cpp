/*
 * Drives the HTTPS sender against real sockets on the loopback address. A small server with a
 * certificate made for the test runs on its own thread, while the test thread steps the engine's
 * runtime until the send task completes. Failures are expected to end up in the request, as a
 * result state and an error text, and not as exceptions from the sender. Listening sockets that
 * never answer stand in for servers that hang.
 */
#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "Engine/Net/HttpsWebRequestSender.h"
#include "Engine/Net/Tls.h"
#include "Engine/Runtime.h"
#include "Support/TempDir.h"
#include "Support/TestCertificate.h"

namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using Engine::Net::WebRequest;
using Engine::Net::WebRequestState;
using tcp = asio::ip::tcp;

// One-connection-at-a-time HTTPS server on 127.0.0.1 answering every request with two Set-Cookie headers
// and its method, target, Host header and body.
class TinyHttpsServer {
public:
    // Port 0 lets the system choose a free port, which Port() reads back for the URLs.
    explicit TinyHttpsServer(const TestSupport::ServerCertificate& certificate)
        : _tls(asio::ssl::context::tls_server),
          _acceptor(_io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
        _tls.use_certificate_chain(asio::buffer(certificate.CertificatePem));
        _tls.use_private_key(asio::buffer(certificate.PrivateKeyPem), asio::ssl::context::pem);
        // The first accept must be pending before the thread starts, because run() returns as soon
        // as the context has no work.
        Accept();
        _thread = std::thread([this] { _io.run(); });
    }
    ~TinyHttpsServer() {
        // Stopping comes first: a pending accept would otherwise keep run() going and the join
        // would never return. The thread must be joined before its destructor runs, or the program
        // terminates.
        _io.stop();
        _thread.join();
    }
    unsigned short Port() const { return _acceptor.local_endpoint().port(); }

private:
    void Accept() {
        _acceptor.async_accept([this](boost::system::error_code ec, tcp::socket socket) {
            // Returning without another Accept() ends the loop, since nothing else queues one.
            if (ec) return;
            // Serve blocks until the exchange is over, so the next connection is accepted only
            // after this one. It also returns normally when a client breaks off, and the server
            // goes on accepting.
            Serve(std::move(socket));
            Accept();
        });
    }
    void Serve(tcp::socket socket) {
        asio::ssl::stream<tcp::socket> stream(std::move(socket), _tls);
        boost::system::error_code ec;
        stream.handshake(asio::ssl::stream_base::server, ec);
        // A client that rejects the certificate breaks off the handshake. Returning destroys the
        // stream and with it closes the socket.
        if (ec) return;
        boost::beast::flat_buffer buffer;
        http::request<http::string_body> request;
        http::read(stream, buffer, request, ec);
        if (ec) return;
        // 11 is Beast's notation for HTTP/1.1.
        http::response<http::string_body> response(http::status::ok, 11);
        response.insert(http::field::set_cookie, ".AspNetCore.Access=A1; path=/");
        // insert adds a second field of the same name, where set would replace the first. The
        // client therefore receives two separate Set-Cookie lines to join.
        response.insert(http::field::set_cookie, ".AspNetCore.Refresh=R2; path=/");
        response.body() = std::string(request.method_string()) + " " + std::string(request.target()) + " " +
                          std::string(request[http::field::host]) + " " + request.body();
        // Has to follow the body, because it derives Content-Length from it.
        response.prepare_payload();
        http::write(stream, response, ec);
        stream.shutdown(ec);
    }

    // The context is declared before the acceptor that uses it, so it is also destroyed after it.
    asio::io_context _io;
    asio::ssl::context _tls;
    tcp::acceptor _acceptor;
    std::thread _thread;
};

class HttpsWebRequestSenderTest : public ::testing::Test {
protected:
    // When no CA file is given, the test's own CA is not among the trusted ones, and the server
    // above is refused.
    std::shared_ptr<asio::ssl::context> Trusting(const std::string& caFile) {
        auto context = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_client);
        Engine::Net::ConfigureClientContext(*context, caFile);
        return context;
    }
    std::string WriteCa() {
        const std::string path = (dir.Path() / "ca.pem").string();
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before anyone reads it.
        std::ofstream(path) << certificate.CaPem;
        return path;
    }
    // Steps real frames until the request is done (at most ~10 s).
    void Send(Engine::Net::IWebRequestSender& sender, const std::shared_ptr<WebRequest>& request) {
        auto task = sender.Send(request);
        for (int i = 0; i < 1000 && !task.IsCompleted(); ++i) {
            // Real time has to pass for the sockets, and the runtime is then stepped by the same
            // 10 ms.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            runtime.Step(0.01f);
        }
        ASSERT_TRUE(task.IsCompleted());
        std::move(task).Result();
    }

    Engine::Runtime runtime;
    TestSupport::TempDir dir;
    // For 127.0.0.1 only, so that "localhost" is another name.
    TestSupport::ServerCertificate certificate = TestSupport::MakeServerCertificate("IP:127.0.0.1");
};

TEST(WebRequestTest, RepeatedResponseHeadersAreJoinedAndNamesIgnoreCase) {
    WebRequest request("GET", "https://h/x");
    request.SetRequestHeader("Cookie", "a");
    // Setting a request header again replaces its value even when the case differs. Repeated
    // response headers are joined instead, as checked below.
    request.SetRequestHeader("cookie", "b");
    EXPECT_EQ(request.RequestHeaders().size(), 1u);
    EXPECT_EQ(request.GetRequestHeader("COOKIE"), "b");
    request.Complete(
        WebRequestState::Success, 200, "", "body",
        {{"Set-Cookie", "x=1; path=/"}, {"Content-Type", "text/plain"}, {"set-cookie", "y=2; path=/"}});
    // Values are joined with a comma and a space in the order received, whatever the case of each
    // name.
    EXPECT_EQ(request.GetResponseHeader("SET-COOKIE"), "x=1; path=/, y=2; path=/");
    EXPECT_EQ(request.GetResponseHeader("Location"), std::nullopt);
    // A request can be marked as sent once; a second attempt is a programming error and throws.
    request.MarkSent();
    EXPECT_THROW(request.MarkSent(), std::logic_error);
}

TEST_F(HttpsWebRequestSenderTest, TrustedServerAnswersWithItsBodyAndJoinedCookies) {
    TinyHttpsServer server(certificate);
    Engine::Net::HttpsWebRequestSender sender(Trusting(WriteCa()));
    auto request = WebRequest::Post("https://127.0.0.1:" + std::to_string(server.Port()) + "/signin/json?x=1",
                                    R"({"a":1})", "application/json");
    request->SetTimeout(10);
    Send(sender, request);
    EXPECT_EQ(request->Result(), WebRequestState::Success) << request->Error();
    EXPECT_EQ(request->ResponseCode(), 200);
    // The server echoes method, target, Host header and body. The Host value carries the port,
    // since it is not 443.
    EXPECT_EQ(request->DownloadedData(),
              "POST /signin/json?x=1 127.0.0.1:" + std::to_string(server.Port()) + R"( {"a":1})");
    EXPECT_EQ(request->GetResponseHeader("Set-Cookie"),
              ".AspNetCore.Access=A1; path=/, .AspNetCore.Refresh=R2; path=/");
}

TEST_F(HttpsWebRequestSenderTest, UntrustedOrMisnamedCertificateEndsAsAConnectionError) {
    TinyHttpsServer server(certificate);
    struct Case {
        const char* name;
        bool trustTheCertificate;
        std::string host;
    };
    // The second row trusts the CA and reaches the same server, so the name is the only thing left
    // to refuse: the certificate covers the IP address and not "localhost".
    const Case cases[] = {{"certificate not trusted", false, "127.0.0.1"},
                          {"certificate for another name", true, "localhost"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Net::HttpsWebRequestSender sender(
            Trusting(c.trustTheCertificate ? WriteCa() : std::string()));
        auto request = WebRequest::Get("https://" + c.host + ":" + std::to_string(server.Port()) + "/x");
        request->SetTimeout(10);
        Send(sender, request);
        EXPECT_EQ(request->Result(), WebRequestState::ConnectionError);
        // The code stays 0 because no HTTP response was ever received.
        EXPECT_EQ(request->ResponseCode(), 0);
        EXPECT_NE(request->Error().find("Unable to complete SSL connection"), std::string::npos)
            << request->Error();
    }
}

TEST_F(HttpsWebRequestSenderTest, UnusableAddressesRefusedPortsAndSilentServersFailWithoutHanging) {
    asio::io_context io;
    // The system completes TCP connections for a listening socket even if nobody accepts them. The
    // client therefore connects and then waits in the TLS handshake until its timeout.
    tcp::acceptor silent(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));  // never answers
    unsigned short closedPort = 0;
    {
        // Binding and closing again yields a port number on which nothing listens, so connecting
        // to it is refused.
        tcp::acceptor closed(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
        closedPort = closed.local_endpoint().port();
    }
    struct Case {
        std::string url;
        int timeout;
        std::string errorStart;
    };
    // The first three rows fail on the address alone; 99999 is above the highest port, 65535. The
    // silent server gets a timeout of one second because that row has to wait it out.
    const Case cases[] = {
        {"http://127.0.0.1/x", 5, "Unsupported address"},
        {"https://", 5, "Unsupported address"},
        {"https://127.0.0.1:99999/x", 5, "Unsupported address"},
        {"https://127.0.0.1:" + std::to_string(closedPort) + "/x", 5, "Cannot connect to destination host"},
        {"https://127.0.0.1:" + std::to_string(silent.local_endpoint().port()) + "/x", 1, "Request timeout"},
    };
    Engine::Net::HttpsWebRequestSender sender(Trusting({}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = WebRequest::Get(c.url);
        request->SetTimeout(c.timeout);
        const auto started = std::chrono::steady_clock::now();
        Send(sender, request);
        EXPECT_EQ(request->Result(), WebRequestState::ConnectionError);
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(request->Error().rfind(c.errorStart, 0), 0u) << request->Error();
        // Two seconds of slack on top of the timeout allow for a slow machine and still catch a
        // request that hangs.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(c.timeout + 2));
    }
}

}  // namespace

namespace {

TEST_F(HttpsWebRequestSenderTest, DestroyingTheSenderAbortsTransfersInFlight) {
    asio::io_context io;
    tcp::acceptor silent(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    // Held by pointer so that the test can destroy the sender while its request is still running.
    auto sender = std::make_unique<Engine::Net::HttpsWebRequestSender>(Trusting({}));
    auto request =
        WebRequest::Get("https://127.0.0.1:" + std::to_string(silent.local_endpoint().port()) + "/x");
    // Far longer than the second or so this test waits, so the request cannot end by its timeout.
    request->SetTimeout(30);
    auto task = sender->Send(request);
    for (int i = 0; i < 10; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        runtime.Step(0.01f);
    }
    EXPECT_FALSE(task.IsCompleted());
    sender.reset();
    // Frames go on after the sender has gone, because the task must still complete; otherwise code
    // awaiting it would wait forever.
    for (int i = 0; i < 100 && !task.IsCompleted(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        runtime.Step(0.01f);
    }
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(request->Result(), WebRequestState::ConnectionError);
    EXPECT_EQ(request->Error(), "Request aborted");
}

}  // namespace
