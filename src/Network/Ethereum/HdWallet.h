#pragma once

// Hierarchical deterministic keys (BIP-32, private derivation only) and the wallet accounts of a recovery
// phrase or of a private key text. HMAC-SHA512 comes from OpenSSL, the key arithmetic from libsecp256k1.
// Failure messages never hold a key, a seed or a word. Any thread.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "Network/Ethereum/Bip39.h"
#include "Network/Ethereum/EthereumAccount.h"

namespace Network::Ethereum {

// The path template of the wallet accounts; "x" stands for the account index.
inline constexpr std::string_view DefaultDerivationPathTemplate = "m/44'/60'/0'/0/x";

struct ExtendedPrivateKey {
    Bytes32 key{};
    Bytes32 chainCode{};
};

// The master key of a seed (16 to 64 bytes); std::invalid_argument for another size or a seed whose
// master key is not a valid secp256k1 key.
ExtendedPrivateKey MasterKeyFromSeed(std::span<const std::uint8_t> seed);

// The key at path ("m", then "/" and an index per level, hardened with "'" or "h"), from the master key
// of seed. std::invalid_argument for a malformed path or a level whose key is not valid (a case BIP-32
// puts at about 1 in 2^127).
ExtendedPrivateKey DeriveKey(std::span<const std::uint8_t> seed, std::string_view path);

// The account of a phrase: the phrase's seed with passphrase, derived along pathTemplate with its "x"
// replaced by index. std::invalid_argument when the phrase does not have 12, 15, 18, 21 or 24 words, all
// in the list (the checksum is not tested; Bip39::IsValidChecksum does that), or the path is malformed.
EthereumAccount AccountFromPhrase(std::string_view phrase, std::string_view passphrase,
                                  const Bip39WordList& list,
                                  std::string_view pathTemplate = DefaultDerivationPathTemplate,
                                  std::uint32_t index = 0);

// The 32 bytes of a private key text: hexadecimal digits in either case, with or without "0x".
// std::invalid_argument "private key length incorrect" when they are not 32 bytes, "private key is not
// hexadecimal" when the text holds anything else.
Bytes32 ParsePrivateKey(std::string_view text);

// The account of a private key text (ParsePrivateKey, then a valid secp256k1 key); std::invalid_argument.
EthereumAccount AccountFromPrivateKey(std::string_view text);

}  // namespace Network::Ethereum
