#pragma once
// A certificate authority and a server certificate for 127.0.0.1 and localhost, made fresh for one run.

#include <string>

namespace TestServer {

struct ServerCertificate {
    std::string CaPem;           // the authority's certificate: what a client trusts
    std::string CertificatePem;  // the server's certificate, signed by the authority
    std::string PrivateKeyPem;   // the server's key
};

// Throws std::runtime_error when OpenSSL fails.
ServerCertificate MakeServerCertificate();

}  // namespace TestServer
