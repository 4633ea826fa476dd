/*
 * Turns a private key text into an account that signs messages, and finds the signer's address
 * from a signature. Both directions go through PersonalMessageHash, so they hash the same bytes,
 * and through AddressOf, so they give the same address form. The constructor checks the key and
 * computes the address once; signing relies on that check. The libsecp256k1 calls share one
 * context, created on first use and kept until the program ends.
 */
#include "Network/Ethereum/EthereumAccount.h"

#include <cryptopp/keccak.h>
#include <secp256k1.h>
#include <secp256k1_recovery.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace Network::Ethereum {

namespace {

const secp256k1_context* Context() {
    static const std::unique_ptr<secp256k1_context, decltype(&secp256k1_context_destroy)> context(
        secp256k1_context_create(SECP256K1_CONTEXT_SIGN | SECP256K1_CONTEXT_VERIFY),
        &secp256k1_context_destroy);
    return context.get();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Removes one prefix at most; "0x" alone becomes empty text, which the length checks of the
// callers then reject.
std::string_view StripPrefix(std::string_view hex) {
    if (hex.size() >= 2 && hex[0] == '0' && (hex[1] == 'x' || hex[1] == 'X')) hex.remove_prefix(2);
    return hex;
}

// False when the text is not exactly out.size() bytes of hexadecimal.
template <std::size_t N>
bool ParseHex(std::string_view hex, std::array<std::uint8_t, N>& out) {
    hex = StripPrefix(hex);
    if (hex.size() != 2 * N) return false;
    for (std::size_t i = 0; i < N; ++i) {
        const int high = HexDigit(hex[2 * i]);
        const int low = HexDigit(hex[2 * i + 1]);
        // Bytes converted before the bad digit stay in out, so a caller must not use out after
        // false.
        if (high < 0 || low < 0) return false;
        // "7f" gives high 7 and low 15, so 7 << 4 | 15 = 127.
        out[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
    return true;
}

Bytes32 PersonalMessageHash(std::string_view message) {
    // The literal is split after \x19 because E is a hex digit and would otherwise be read as part
    // of the escape. The length is a decimal count of bytes, not characters: "hello" is hashed as
    // the prefix, "5", then "hello".
    std::string prefixed =
        "\x19"
        "Ethereum Signed Message:\n" +
        std::to_string(message.size());
    prefixed.append(message);
    return Keccak256(prefixed);
}

std::string AddressOf(const secp256k1_pubkey& key) {
    std::array<std::uint8_t, 65> serialized{};
    std::size_t size = serialized.size();
    secp256k1_ec_pubkey_serialize(Context(), serialized.data(), &size, &key, SECP256K1_EC_UNCOMPRESSED);
    // The uncompressed form is a format byte followed by the 64 bytes of X and Y; only those 64
    // are hashed. The address is the last 20 of the 32 hash bytes, hence the offset 12.
    const Bytes32 hash = Keccak256(
        std::string_view(reinterpret_cast<const char*>(serialized.data() + 1), serialized.size() - 1));
    return ToChecksumAddress(ToHex(hash.data() + 12, 20));
}

}  // namespace

Bytes32 Keccak256(std::string_view data) {
    Bytes32 digest{};
    CryptoPP::Keccak_256 hash;
    hash.CalculateDigest(digest.data(), reinterpret_cast<const CryptoPP::byte*>(data.data()), data.size());
    return digest;
}

std::string ToHex(const std::uint8_t* data, std::size_t size) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        hex.push_back(Digits[data[i] >> 4]);
        hex.push_back(Digits[data[i] & 0x0F]);
    }
    return hex;
}

std::string ToChecksumAddress(std::string_view address) {
    std::string lower(StripPrefix(address));
    if (lower.size() != 40) throw std::invalid_argument("Ethereum address needs 40 hex digits");
    for (char& c : lower) {
        if (HexDigit(c) < 0) throw std::invalid_argument("Ethereum address is not hexadecimal");
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
    }
    // The hash covers the 40 lower-case characters as text, without "0x", not the 20 bytes they
    // stand for. Lowering them first makes the result independent of the input's case.
    const Bytes32 hash = Keccak256(lower);
    std::string result = "0x";
    for (std::size_t i = 0; i < lower.size(); ++i) {
        // Digit i is paired with hex digit i of the hash: a first hash byte of 0x93 gives 9 for
        // digit 0 and 3 for digit 1, so a letter at 0 becomes upper case and one at 1 stays lower.
        const int nibble = i % 2 == 0 ? hash[i / 2] >> 4 : hash[i / 2] & 0x0F;
        const char c = lower[i];
        result.push_back(c >= 'a' && c <= 'f' && nibble >= 8 ? static_cast<char>(c - 'a' + 'A') : c);
    }
    return result;
}

EthereumAccount::EthereumAccount(std::string_view privateKeyHex) {
    // The range check runs only on fully parsed bytes; it refuses zero and values not below the
    // curve order.
    if (!ParseHex(privateKeyHex, _privateKey) ||
        secp256k1_ec_seckey_verify(Context(), _privateKey.data()) != 1) {
        _privateKey.fill(0);
        throw std::invalid_argument("EthereumAccount: the private key is not a valid secp256k1 key");
    }
    secp256k1_pubkey publicKey;
    if (secp256k1_ec_pubkey_create(Context(), &publicKey, _privateKey.data()) != 1) {
        throw std::invalid_argument("EthereumAccount: cannot derive the public key");
    }
    _address = AddressOf(publicKey);
}

std::string EthereumAccount::PrivateKeyHex() const {
    return "0x" + ToHex(_privateKey.data(), _privateKey.size());
}

std::string EthereumAccount::SignPersonalMessage(std::string_view message) const {
    const Bytes32 hash = PersonalMessageHash(message);
    secp256k1_ecdsa_recoverable_signature signature;
    // Null nonce arguments select the library's default deterministic nonce, so the same key and
    // message give the same signature.
    if (secp256k1_ecdsa_sign_recoverable(Context(), &signature, hash.data(), _privateKey.data(), nullptr,
                                         nullptr) != 1) {
        throw std::runtime_error("EthereumAccount: signing failed");
    }
    std::array<std::uint8_t, 65> compact{};
    int recoveryId = 0;
    secp256k1_ecdsa_recoverable_signature_serialize_compact(Context(), compact.data(), &recoveryId,
                                                            &signature);
    compact[64] = static_cast<std::uint8_t>(27 + recoveryId);
    return "0x" + ToHex(compact.data(), compact.size());
}

std::string RecoverPersonalMessageSigner(std::string_view message, std::string_view signatureHex) {
    std::array<std::uint8_t, 65> compact{};
    if (!ParseHex(signatureHex, compact))
        throw std::invalid_argument("signature needs 65 bytes of hexadecimal");
    // Takes the last byte as 27 to 30 or as a bare 0 to 3: 28 becomes 1 and 1 stays 1, while 26
    // and 31 (which becomes 4) are refused below.
    int recoveryId = compact[64] >= 27 ? compact[64] - 27 : compact[64];
    if (recoveryId < 0 || recoveryId > 3) throw std::invalid_argument("signature has an invalid recovery id");
    secp256k1_ecdsa_recoverable_signature signature;
    if (secp256k1_ecdsa_recoverable_signature_parse_compact(Context(), &signature, compact.data(),
                                                            recoveryId) != 1) {
        throw std::invalid_argument("signature cannot be parsed");
    }
    const Bytes32 hash = PersonalMessageHash(message);
    secp256k1_pubkey publicKey;
    // Recovery yields a key, not a verdict: a signature made over another message can still
    // recover to some address, so the caller has to compare the result with the expected one.
    if (secp256k1_ecdsa_recover(Context(), &publicKey, &signature, hash.data()) != 1) {
        throw std::invalid_argument("signature recovers to no key");
    }
    return AddressOf(publicKey);
}

}  // namespace Network::Ethereum
