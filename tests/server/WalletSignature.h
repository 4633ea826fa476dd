#pragma once
// What the double checks of a wallet sign-in: the address that signed a personal message.

#include <optional>
#include <string>
#include <string_view>

namespace TestServer {

// The lower-case "0x" address whose key made `signatureHex` (65 bytes r, s, v as hex, "0x" optional,
// v 0/1 or 27/28) over the Ethereum signed-message form of `message`; nullopt for a malformed or
// unrecoverable signature.
std::optional<std::string> RecoverPersonalSignAddress(std::string_view message, std::string_view signatureHex);

// The lower-case "0x" address of a 32-byte secp256k1 private key (tests make wallets with it).
std::string AddressOfPrivateKey(std::string_view privateKeyHex);

// Signs `message` the way a wallet does (for the double's own tests): "0x" + r s v hex, v 27/28.
std::string SignPersonalMessage(std::string_view message, std::string_view privateKeyHex);

}  // namespace TestServer
