#pragma once
// A certificate authority and a server certificate signed by it, made fresh for one run: what the loopback
// server double and the transport tests serve, and what their clients trust.

#include <string>

namespace TestSupport {

struct ServerCertificate {
    std::string CaPem;           // the authority's certificate: what a client trusts
    std::string CertificatePem;  // the server's certificate, signed by the authority
    std::string PrivateKeyPem;   // the server's key
};

// The server certificate is valid for `subjectAltNames` only (OpenSSL's form, "IP:127.0.0.1,DNS:localhost");
// its subject names no host. Throws std::runtime_error when OpenSSL fails.
ServerCertificate MakeServerCertificate(const std::string& subjectAltNames = "IP:127.0.0.1,DNS:localhost");

}  // namespace TestSupport
