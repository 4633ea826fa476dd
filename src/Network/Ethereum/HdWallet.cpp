/*
 * Derives account keys from a seed or phrase, or reads one directly from text. A phrase is checked
 * word by word, turned into a seed, then into a master key, and Child is applied once per path
 * level; the last key becomes an EthereumAccount, as does a parsed private key. Each level needs
 * both the key and the chain code of the level above. Intermediate secrets are held in Wiped or
 * cleansed by hand, so they are cleared on the way.
 */
#include "Network/Ethereum/HdWallet.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <secp256k1.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Network::Ethereum {

namespace {

// The top bit of an index marks a hardened level: 44' is stored as 0x8000002C.
constexpr std::uint32_t Hardened = 0x80000000u;

struct ContextDeleter {
    void operator()(secp256k1_context* context) const { secp256k1_context_destroy(context); }
};

const secp256k1_context* Context() {
    static const std::unique_ptr<secp256k1_context, ContextDeleter> context(
        secp256k1_context_create(SECP256K1_CONTEXT_SIGN | SECP256K1_CONTEXT_VERIFY));
    return context.get();
}

// Wipes the bytes when it goes out of scope.
template <class T>
struct Wiped {
    T value{};
    // Runs during exception unwinding too. It overwrites only the object's own bytes, so T must
    // hold its secret inline, as std::array does, and not through a pointer.
    ~Wiped() { OPENSSL_cleanse(&value, sizeof(value)); }
};

void HmacSha512(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data, std::uint8_t out[64]) {
    unsigned int size = 64;
    if (HMAC(EVP_sha512(), key.data(), static_cast<int>(key.size()), data.data(), data.size(), out, &size) ==
            nullptr ||
        size != 64)
        throw std::runtime_error("HMAC-SHA512 failed");
}

// The left half becomes the key and the right half the chain code; the key is not range-checked
// here.
ExtendedPrivateKey Split(const std::uint8_t digest[64]) {
    ExtendedPrivateKey result;
    std::copy(digest, digest + 32, result.key.begin());
    std::copy(digest + 32, digest + 64, result.chainCode.begin());
    return result;
}

// CKDpriv of BIP-32.
ExtendedPrivateKey Child(const ExtendedPrivateKey& parent, std::uint32_t index) {
    // 33 bytes of key material followed by 4 bytes of index.
    Wiped<std::array<std::uint8_t, 37>> data;
    if (index & Hardened) {
        // A hardened level hashes the private key, padded with a zero byte to the 33 bytes a
        // compressed public key takes in the other branch.
        data.value[0] = 0;
        std::copy(parent.key.begin(), parent.key.end(), data.value.begin() + 1);
    } else {
        secp256k1_pubkey publicKey;
        if (secp256k1_ec_pubkey_create(Context(), &publicKey, parent.key.data()) != 1)
            throw std::invalid_argument("derivation: a parent key is not valid");
        std::size_t size = 33;
        secp256k1_ec_pubkey_serialize(Context(), data.value.data(), &size, &publicKey,
                                      SECP256K1_EC_COMPRESSED);
    }
    // Big-endian: 0x8000002C is written as 80 00 00 2C.
    for (int i = 0; i < 4; ++i) data.value[33 + i] = static_cast<std::uint8_t>(index >> (24 - 8 * i));
    Wiped<std::array<std::uint8_t, 64>> digest;
    HmacSha512(parent.chainCode, data.value, digest.value.data());
    ExtendedPrivateKey child = Split(digest.value.data());
    // child key = IL + parent key (mod n); fails when IL >= n or the sum is zero.
    Bytes32 tweak = child.key;
    // Split left IL in child.key. It moves to tweak and the parent key takes its place, because
    // the library adds the tweak in place; child.chainCode is already final.
    child.key = parent.key;
    const bool ok = secp256k1_ec_seckey_tweak_add(Context(), child.key.data(), tweak.data()) == 1;
    OPENSSL_cleanse(tweak.data(), tweak.size());
    if (!ok) throw std::invalid_argument("derivation: the child key at a level is not valid");
    return child;
}

// "m" alone gives no indices, which means the master key itself; "m/44'/0" gives 0x8000002C and 0.
// A trailing "/" is refused because no digits follow it.
std::vector<std::uint32_t> ParsePath(std::string_view path) {
    if (path.empty() || path[0] != 'm') throw std::invalid_argument("derivation path must start with \"m\"");
    std::vector<std::uint32_t> indices;
    std::size_t at = 1;
    while (at < path.size()) {
        if (path[at] != '/') throw std::invalid_argument("derivation path: expected \"/\"");
        ++at;
        std::uint32_t value = 0;
        const auto [end, error] = std::from_chars(path.data() + at, path.data() + path.size(), value);
        // Numbers too large for 32 bits arrive as an error; those from 2^31 up are refused because
        // that bit is reserved for the hardened mark.
        if (error != std::errc() || end == path.data() + at || value >= Hardened)
            throw std::invalid_argument("derivation path: expected an index below 2^31");
        at = static_cast<std::size_t>(end - path.data());
        if (at < path.size() && (path[at] == '\'' || path[at] == 'h' || path[at] == 'H')) {
            value |= Hardened;
            ++at;
        }
        indices.push_back(value);
    }
    return indices;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

ExtendedPrivateKey MasterKeyFromSeed(std::span<const std::uint8_t> seed) {
    if (seed.size() < 16 || seed.size() > 64) throw std::invalid_argument("a seed has 16 to 64 bytes");
    static constexpr std::string_view Salt = "Bitcoin seed";
    Wiped<std::array<std::uint8_t, 64>> digest;
    HmacSha512(std::span(reinterpret_cast<const std::uint8_t*>(Salt.data()), Salt.size()), seed,
               digest.value.data());
    ExtendedPrivateKey master = Split(digest.value.data());
    if (secp256k1_ec_seckey_verify(Context(), master.key.data()) != 1)
        throw std::invalid_argument("derivation: the master key of the seed is not valid");
    return master;
}

ExtendedPrivateKey DeriveKey(std::span<const std::uint8_t> seed, std::string_view path) {
    // Parsed first, so a malformed path throws before any key is computed.
    const std::vector<std::uint32_t> indices = ParsePath(path);
    ExtendedPrivateKey key = MasterKeyFromSeed(seed);
    for (const std::uint32_t index : indices) {
        ExtendedPrivateKey next = Child(key, index);
        // The parent is wiped before being overwritten, and the copy in next after it, so a
        // finished level leaves neither behind.
        OPENSSL_cleanse(&key, sizeof(key));
        key = next;
        OPENSSL_cleanse(&next, sizeof(next));
    }
    return key;
}

EthereumAccount AccountFromPhrase(std::string_view phrase, std::string_view passphrase,
                                  const Bip39WordList& list, std::string_view pathTemplate,
                                  std::uint32_t index) {
    const std::vector<std::string> words = Bip39::SplitWords(phrase);
    if (words.size() < 12 || words.size() > 24 || words.size() % 3 != 0)
        throw std::invalid_argument("Word count should be 12,15,18,21 or 24");
    // SplitWords keeps empty pieces, so a doubled, leading or trailing space yields an empty word
    // and is refused here.
    for (const auto& word : words)
        if (!list.Contains(word))
            throw std::invalid_argument("the phrase holds a word outside the word list");
    std::string path(pathTemplate);
    const std::size_t x = path.find('x');
    // Only the first "x" is replaced: index 3 turns the default template into m/44'/60'/0'/0/3. A
    // template without "x" is used as it stands, whatever the index.
    if (x != std::string::npos) path.replace(x, 1, std::to_string(index));
    Wiped<Bytes64> seed;
    seed.value = Bip39::Seed(phrase, passphrase);
    Wiped<ExtendedPrivateKey> key;
    key.value = DeriveKey(seed.value, path);
    return EthereumAccount(ToHex(key.value.key.data(), key.value.key.size()));
}

Bytes32 ParsePrivateKey(std::string_view text) {
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text.remove_prefix(2);
    // Digits are tested before length, so short text with a stray letter is reported as not
    // hexadecimal; empty text passes here and fails on length.
    if (!std::all_of(text.begin(), text.end(), [](char c) { return HexDigit(c) >= 0; }))
        throw std::invalid_argument("private key is not hexadecimal");
    if (text.size() != 64) throw std::invalid_argument("private key length incorrect");
    Bytes32 key{};
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<std::uint8_t>(HexDigit(text[2 * i]) << 4 | HexDigit(text[2 * i + 1]));
    return key;
}

EthereumAccount AccountFromPrivateKey(std::string_view text) {
    Wiped<Bytes32> key;
    key.value = ParsePrivateKey(text);
    // ParsePrivateKey checks only the form; the account's constructor refuses a key outside the
    // curve's range.
    return EthereumAccount(ToHex(key.value.data(), key.value.size()));
}

}  // namespace Network::Ethereum
