/*
 * Recovers the address behind a signed personal message, and makes addresses and signatures from a
 * private key. Signing and recovery share PersonalMessageHash, and both ways to an address end in
 * AddressOf, so a signature made here recovers to the address of the key that made it. Hex input
 * passes through FromHex, whose callers check the length themselves. Bad input gives nullopt on
 * the recovery side and an exception on the private key side.
 */
#include "server/WalletSignature.h"

#include <cryptopp/keccak.h>
#include <secp256k1.h>
#include <secp256k1_recovery.h>

#include <array>
#include <cctype>
#include <stdexcept>
#include <vector>

namespace TestServer {
namespace {

using Hash = std::array<unsigned char, 32>;

// Ethereum uses the original Keccak padding; the standardised SHA3-256 pads differently and would
// give other hashes and addresses.
Hash Keccak256(const unsigned char* data, std::size_t size) {
    CryptoPP::Keccak_256 keccak;
    keccak.Update(data, size);
    Hash out{};
    keccak.Final(out.data());
    return out;
}

Hash PersonalMessageHash(std::string_view message) {
    // The literal is split after \x19 because the E that follows is a hex digit and would be read
    // as part of the escape. The size is the byte count in decimal, so "hello" is hashed as the
    // prefix, then "5hello".
    std::string prefixed = "\x19" "Ethereum Signed Message:\n" + std::to_string(message.size());
    prefixed.append(message);
    return Keccak256(reinterpret_cast<const unsigned char*>(prefixed.data()), prefixed.size());
}

// Takes either letter case and an optional 0x. An odd number of digits or a foreign character
// gives nullopt, while empty text gives an empty vector.
std::optional<std::vector<unsigned char>> FromHex(std::string_view hex) {
    if (hex.size() >= 2 && hex[0] == '0' && (hex[1] == 'x' || hex[1] == 'X')) hex.remove_prefix(2);
    if (hex.size() % 2 != 0) return std::nullopt;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::vector<unsigned char> out;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = nibble(hex[i]), lo = nibble(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // The first digit is the high half: "1f" gives 1 * 16 + 15 = 31.
        out.push_back(static_cast<unsigned char>(hi * 16 + lo));
    }
    return out;
}

std::string ToHex(const unsigned char* data, std::size_t size) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < size; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

struct Context {
    secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_SIGN | SECP256K1_CONTEXT_VERIFY);
    ~Context() { secp256k1_context_destroy(ctx); }
};

secp256k1_context* Secp() {
    // Built on the first call and then shared; the language makes this initialisation happen once
    // even with several threads.
    static Context context;
    return context.ctx;
}

std::string AddressOf(const secp256k1_pubkey& key) {
    unsigned char serialized[65];
    std::size_t length = sizeof serialized;
    secp256k1_ec_pubkey_serialize(Secp(), serialized, &length, &key, SECP256K1_EC_UNCOMPRESSED);
    // The uncompressed form is a tag byte followed by the 64 bytes of both coordinates. The tag is
    // not part of the hash, and the address is the last 20 of the 32 hash bytes, hence the offset
    // 12.
    const Hash hash = Keccak256(serialized + 1, 64);
    return "0x" + ToHex(hash.data() + 12, 20);
}

}  // namespace

std::optional<std::string> RecoverPersonalSignAddress(std::string_view message, std::string_view signatureHex) {
    const auto bytes = FromHex(signatureHex);
    if (!bytes || bytes->size() != 65) return std::nullopt;
    int v = (*bytes)[64];
    // Brings both forms of v to the recovery id: 27 becomes 0 and 28 becomes 1, while 0 and 1 pass
    // as they are. A 29 becomes 2 and is refused.
    if (v >= 27) v -= 27;
    if (v != 0 && v != 1) return std::nullopt;
    secp256k1_ecdsa_recoverable_signature signature;
    if (!secp256k1_ecdsa_recoverable_signature_parse_compact(Secp(), &signature, bytes->data(), v))
        return std::nullopt;
    const Hash hash = PersonalMessageHash(message);
    secp256k1_pubkey key;
    // A signature over another message usually still recovers, but to a different address, so a
    // result alone proves nothing until the caller compares it with the expected address.
    if (!secp256k1_ecdsa_recover(Secp(), &key, &signature, hash.data())) return std::nullopt;
    return AddressOf(key);
}

std::string AddressOfPrivateKey(std::string_view privateKeyHex) {
    const auto secret = FromHex(privateKeyHex);
    secp256k1_pubkey key;
    // The library also refuses a key of zero or one not below the curve order, so 32 bytes alone
    // are not enough.
    if (!secret || secret->size() != 32 || !secp256k1_ec_pubkey_create(Secp(), &key, secret->data()))
        throw std::invalid_argument("not a secp256k1 private key");
    return AddressOf(key);
}

std::string SignPersonalMessage(std::string_view message, std::string_view privateKeyHex) {
    const auto secret = FromHex(privateKeyHex);
    if (!secret || secret->size() != 32) throw std::invalid_argument("not a secp256k1 private key");
    const Hash hash = PersonalMessageHash(message);
    secp256k1_ecdsa_recoverable_signature signature;
    // With no nonce function given, the library derives the nonce from the key and the hash, so
    // the same message and key give the same signature each time.
    if (!secp256k1_ecdsa_sign_recoverable(Secp(), &signature, hash.data(), secret->data(), nullptr, nullptr))
        throw std::invalid_argument("signing failed");
    unsigned char compact[65];
    int recid = 0;
    secp256k1_ecdsa_recoverable_signature_serialize_compact(Secp(), compact, &recid, &signature);
    // The recovery id goes after the 64 bytes of r and s: an id of 1 is written as 28, which
    // RecoverPersonalSignAddress turns back into 1.
    compact[64] = static_cast<unsigned char>(27 + recid);
    return "0x" + ToHex(compact, 65);
}

}  // namespace TestServer
