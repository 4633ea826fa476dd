/*
 * Sets up OpenSSL for client connections in two stages. ConfigureClientContext fixes the protocol
 * versions and trusted authorities for a whole context, and SetPeerHost then ties a single
 * connection to the host it is meant to reach. Both are needed: the first has the certificate
 * chain verified, the second has the certificate matched to the host. Refusals by OpenSSL are
 * thrown as std::runtime_error.
 */
#include "Engine/Net/Tls.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <boost/asio/ip/address.hpp>
#include <stdexcept>

namespace Engine::Net {

void ConfigureClientContext(boost::asio::ssl::context& context, const std::string& caFile) {
    namespace ssl = boost::asio::ssl;
    context.set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                        ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
    if (SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION) != 1) {
        throw std::runtime_error("TLS: cannot require TLS 1.2");
    }
    context.set_verify_mode(ssl::verify_peer);
    boost::system::error_code error;
    // The two sources exclude each other: with a CA file given, the system's store is not loaded.
    if (caFile.empty()) {
        context.set_default_verify_paths(error);
        if (error) {
            throw std::runtime_error("TLS: cannot load the system trust store: " + error.message());
        }
    } else {
        context.load_verify_file(caFile, error);
        if (error) {
            throw std::runtime_error("TLS: cannot load CA file '" + caFile + "': " + error.message());
        }
    }
}

void SetPeerHost(SSL* ssl, const std::string& host) {
    // OpenSSL takes an empty name as a request for no name check, so it is refused here.
    if (ssl == nullptr || host.empty()) {
        throw std::runtime_error("TLS: a connection needs a host name");
    }
    boost::system::error_code notAnAddress;
    // Used just as a test: "::1" parses and takes the address branch, while "[::1]" would not, so
    // the brackets must be gone by now.
    boost::asio::ip::make_address(host, notAnAddress);
    // Still owned by ssl, so it is not freed here.
    X509_VERIFY_PARAM* param = SSL_get0_param(ssl);
    if (!notAnAddress) {
        if (X509_VERIFY_PARAM_set1_ip_asc(param, host.c_str()) != 1) {
            throw std::runtime_error("TLS: cannot verify address '" + host + "'");
        }
        return;
    }
    // A wildcard must fill its whole label: "*.example.org" can match, "w*.example.org" cannot.
    X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
    if (SSL_set1_host(ssl, host.c_str()) != 1) {
        throw std::runtime_error("TLS: cannot verify host '" + host + "'");
    }
    // Separate from the check above: this tells the server which name is wanted, so that it can
    // choose the matching certificate.
    if (SSL_set_tlsext_host_name(ssl, host.c_str()) != 1) {
        throw std::runtime_error("TLS: cannot send server name '" + host + "'");
    }
}

}  // namespace Engine::Net
