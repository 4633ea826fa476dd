/*
 * Two P-256 keys are generated, the first certificate is signed with its own key, and that pair
 * then signs the server's certificate. Both certificates and the server's key are returned as PEM
 * text, while the authority's key is dropped when the call ends. OpenSSL objects are held by
 * unique_ptr where they outlive a single step, and Check turns a failed step into an exception.
 */
#include "Support/TestCertificate.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace TestSupport {
namespace {

// The deleters let unique_ptr release OpenSSL objects on every exit, including when Check throws
// halfway.
struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertFree {
    void operator()(X509* cert) const { X509_free(cert); }
};
struct BioFree {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;
using CertPtr = std::unique_ptr<X509, CertFree>;

void Check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("test certificate: ") + what + " failed");
}

KeyPtr MakeKey() {
    KeyPtr key(EVP_EC_gen("P-256"));
    Check(key != nullptr, "key generation");
    return key;
}

// The value uses OpenSSL's configuration syntax, such as "critical,CA:TRUE".
void AddExtension(X509* cert, X509V3_CTX& ctx, int nid, const char* value) {
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    Check(ext != nullptr, "extension");
    const int added = X509_add_ext(cert, ext, -1);
    // X509_add_ext stores a copy, so ext is still owned here. It is freed before the check so that
    // a failed add doesn't leak it.
    X509_EXTENSION_free(ext);
    Check(added == 1, "adding an extension");
}

// `issuer`/`issuerKey` null: self-signed authority.
CertPtr MakeCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey,
                        const std::vector<std::pair<int, const char*>>& extensions) {
    CertPtr cert(X509_new());
    Check(cert != nullptr, "X509_new");
    // The field counts from zero, so 2 means X.509 version 3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    unsigned char serial[16];
    Check(RAND_bytes(serial, sizeof serial) == 1, "serial");
    // Clearing the top bit lets the serial encode as a positive number without an extra zero byte;
    // 0xF3 becomes 0x73.
    serial[0] &= 0x7f;
    BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
    Check(bn && BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get())) != nullptr, "serial");
    BN_free(bn);
    // Validity starts an hour in the past, so a clock that is slightly behind still accepts the
    // certificate. It ends seven days from now.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 7L * 24 * 3600);
    // The key must be set before the extensions, because the "hash" subject key identifier is
    // computed from it.
    Check(X509_set_pubkey(cert.get(), key) == 1, "public key");
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Rivuruv tests"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName),
                               -1, -1, 0);
    // Without an issuer the certificate is its own signer. Its subject name must already be
    // complete, since it is copied as the issuer name next.
    X509* signer = issuer ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The context tells the extension code which certificates to take key identifiers from: the
    // signer for the authority's and the new one for the subject's.
    X509V3_set_ctx(&ctx, signer, cert.get(), nullptr, nullptr, 0);
    for (const auto& [nid, value] : extensions) AddExtension(cert.get(), ctx, nid, value);
    // Signing comes last because the signature covers everything set above. X509_sign returns the
    // signature's size, so success is any positive number.
    Check(X509_sign(cert.get(), issuerKey ? issuerKey : key, EVP_sha256()) > 0, "signing");
    return cert;
}

template <class Write>
std::string ToPem(Write write) {
    std::unique_ptr<BIO, BioFree> bio(BIO_new(BIO_s_mem()));
    Check(bio != nullptr && write(bio.get()) == 1, "PEM writing");
    char* data = nullptr;
    // The data still belongs to the BIO, so it is copied into the string before the BIO is freed.
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

}  // namespace

ServerCertificate MakeServerCertificate(const std::string& subjectAltNames) {
    KeyPtr caKey = MakeKey();
    CertPtr ca = MakeCertificate(caKey.get(), "Rivuruv test authority", nullptr, nullptr,
                                 {{NID_basic_constraints, "critical,CA:TRUE"},
                                  {NID_key_usage, "critical,keyCertSign,cRLSign"},
                                  {NID_subject_key_identifier, "hash"}});
    KeyPtr serverKey = MakeKey();
    // "keyid:always" needs a subject key identifier in the issuer, so the authority above must
    // keep its "hash" extension.
    CertPtr server = MakeCertificate(serverKey.get(), "Rivuruv test server", ca.get(), caKey.get(),
                                     {{NID_basic_constraints, "critical,CA:FALSE"},
                                      {NID_key_usage, "critical,digitalSignature,keyEncipherment"},
                                      {NID_ext_key_usage, "serverAuth"},
                                      {NID_subject_key_identifier, "hash"},
                                      {NID_authority_key_identifier, "keyid:always"},
                                      {NID_subject_alt_name, subjectAltNames.c_str()}});
    ServerCertificate out;
    out.CaPem = ToPem([&](BIO* bio) { return PEM_write_bio_X509(bio, ca.get()); });
    out.CertificatePem = ToPem([&](BIO* bio) { return PEM_write_bio_X509(bio, server.get()); });
    // No cipher or passphrase is given, so the key is written unencrypted and can be loaded
    // without a prompt.
    out.PrivateKeyPem = ToPem([&](BIO* bio) {
        return PEM_write_bio_PrivateKey(bio, serverKey.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    return out;
}

}  // namespace TestSupport
