/*
 * Checks the TLS client set-up through OpenSSL's own getters, without opening a connection. It
 * covers peer verification, the lowest protocol version, the handling of a CA file that cannot be
 * read and the server name sent for a host. The CA path is process-wide state, so a test that sets
 * it must also clear it.
 */
#include <gtest/gtest.h>
#include <openssl/ssl.h>

#include "Meta/NetworkManager/TlsContext.h"
#include "Meta/NetworkManager/TlsSettings.h"

namespace nm = Meta::NetworkManager;
namespace ssl = boost::asio::ssl;

namespace {

struct CaFileReset {
    // Runs however the test is left, by a failed assertion or an exception, so a bad path cannot
    // leak into later tests.
    ~CaFileReset() { nm::TlsSettings::SetCaFile({}); }
};

}  // namespace

TEST(TlsSettingsTest, ClientContextAlwaysVerifiesThePeerAndRefusesOldProtocols) {
    ssl::context context(ssl::context::tls_client);
    nm::ConfigureClientContext(context, {});
    // The mode is a bit mask; masking lets other flags be set without failing the check.
    EXPECT_EQ(SSL_CTX_get_verify_mode(context.native_handle()) & SSL_VERIFY_PEER, SSL_VERIFY_PEER);
    EXPECT_EQ(SSL_CTX_get_min_proto_version(context.native_handle()), TLS1_2_VERSION);
}

TEST(TlsSettingsTest, UnreadableCaFileFailsNamingThePath) {
    ssl::context context(ssl::context::tls_client);
    try {
        nm::ConfigureClientContext(context, "/nonexistent/ca.pem");
        FAIL() << "a missing CA file was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/ca.pem"), std::string::npos) << e.what();
    }
}

TEST(TlsSettingsTest, MakeClientContextUsesTheCaFileSetAtStartUp) {
    CaFileReset reset;
    nm::TlsSettings::SetCaFile("/nonexistent/start-up-ca.pem");
    EXPECT_EQ(nm::TlsSettings::CaFile(), "/nonexistent/start-up-ca.pem");
    // The throw proves that the stored path is really used. Once it is cleared, the next call
    // succeeds, so the path is read on each call and not remembered.
    EXPECT_THROW(nm::MakeClientContext(), std::runtime_error);
    nm::TlsSettings::SetCaFile({});
    EXPECT_NE(nm::MakeClientContext(), nullptr);
}

TEST(TlsSettingsTest, PeerHostSendsServerNameOnlyForHostNames) {
    struct Case {
        const char* host;
        const char* expectedSni;  // nullptr: no SNI
    };
    const Case cases[] = {{"game.example.org", "game.example.org"}, {"127.0.0.1", nullptr}, {"::1", nullptr}};
    ssl::context context(ssl::context::tls_client);
    nm::ConfigureClientContext(context, {});
    for (const auto& c : cases) {
        // A new connection per host, so a name set for an earlier case cannot show up where none
        // is expected.
        SSL* connection = SSL_new(context.native_handle());
        ASSERT_NE(connection, nullptr);
        nm::SetPeerHost(connection, c.host);
        const char* sni = SSL_get_servername(connection, TLSEXT_NAMETYPE_host_name);
        if (c.expectedSni == nullptr) {
            EXPECT_EQ(sni, nullptr) << c.host;
        } else {
            ASSERT_NE(sni, nullptr) << c.host;
            EXPECT_STREQ(sni, c.expectedSni);
        }
        SSL_free(connection);
    }
    // A null connection is reported as an exception; the cast gives the null its pointer type.
    EXPECT_THROW(nm::SetPeerHost(static_cast<SSL*>(nullptr), "x"), std::runtime_error);
}
