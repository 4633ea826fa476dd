#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Network::Ethereum {

using Bytes32 = std::array<std::uint8_t, 32>;

// Keccak-256 (the Ethereum hash, not SHA3-256).
Bytes32 Keccak256(std::string_view data);

// Lower-case hexadecimal without prefix.
std::string ToHex(const std::uint8_t* data, std::size_t size);

// A wallet account: a secp256k1 private key and the address it gives. The key never leaves the object
// except through PrivateKeyHex (for the account subsystem's encrypted store).
class EthereumAccount {
public:
    // From 64 hexadecimal digits, with or without "0x". Throws std::invalid_argument for a malformed or
    // out-of-range key (the text is not repeated in the message).
    explicit EthereumAccount(std::string_view privateKeyHex);

    // "0x" and the 40 hex digits in the mixed-case checksum form.
    const std::string& Address() const { return _address; }
    std::string PrivateKeyHex() const;

    // The signed-message signature of message's bytes: keccak256("\x19Ethereum Signed Message:\n" +
    // decimal length + message), recoverable, as "0x" + r + s + v (v 27 or 28), 132 characters.
    std::string SignPersonalMessage(std::string_view message) const;

private:
    Bytes32 _privateKey{};
    std::string _address;
};

// The checksummed address of the key that made signature over message; throws std::invalid_argument
// when the signature is malformed or recovers to no key.
std::string RecoverPersonalMessageSigner(std::string_view message, std::string_view signatureHex);

// The mixed-case checksum form of a 40-digit address (with or without "0x").
std::string ToChecksumAddress(std::string_view address);

}  // namespace Network::Ethereum
