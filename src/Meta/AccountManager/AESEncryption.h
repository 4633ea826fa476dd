#pragma once

// The PIN encryption of the stored wallet secrets ("EncryptedWords", "EncryptedPrivateKey").
//
// Two formats are read. The legacy one, written by earlier versions: Base64 of AES-256-CBC with PKCS#7
// padding, the key SHA-256 of the PIN, one fixed vector. It has no salt and no MAC, so a copied save falls
// to 10,000 offline tries; it is only read, and rewritten in the current format after the first
// successful PIN entry. The current one (PinCipher.h) starts with "rv2:", which no Base64 text can
// contain, and needs the device key of the protected credential store besides the PIN.
// Main thread (the current format reads the process's credential store); the async forms may stretch the
// PIN on a worker (PinCipher.h).

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Meta/AccountManager/PinCipher.h"
#include "Tasks/Task.h"

namespace Meta::AccountManager {

// A cipher text that does not decrypt: a wrong PIN, a damaged or foreign text, text that is not Base64,
// or a missing device key. The message never holds the text, the PIN or the plain text.
class CryptographicException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AESEncryption {
public:
    // The initialisation vector of the legacy format, shared by every legacy text.
    static constexpr std::array<std::uint8_t, 16> IV = {0x9c, 0x4e, 0x7f, 0xa2, 0xb8, 0x6d, 0x1e, 0x35,
                                                        0xf0, 0x7a, 0x9b, 0x2c, 0x4d, 0x61, 0xe8, 0xf3};

    // The legacy format of plainText under password (the same text for the same input, every time).
    static std::string EncryptString(std::string_view plainText, std::string_view password);

    // What a save stores: the empty string for an empty plain text, else the current format (a fresh
    // salt and nonce each time, the device key made on first use). iterations is the PIN stretching cost;
    // lower it only in tests. Throws std::runtime_error when the credential store cannot be written and
    // std::logic_error when the process has none.
    static std::string EncryptNotEmptyString(std::string_view plainText, std::string_view password);
    static std::string EncryptNotEmptyString(std::string_view plainText, std::string_view password,
                                             std::uint32_t iterations);

    // The plain text of a text in either format; CryptographicException when it does not decrypt. A text
    // in the current format reads the process's credential store (std::logic_error while none is set).
    static std::string DecryptString(std::string_view cipherText, std::string_view password);

    // The same, with the stretching of the current format where asked; the tasks end on the main thread.
    static Tasks::Task<std::string> EncryptNotEmptyStringAsync(std::string plainText, std::string password,
                                                               std::uint32_t iterations, KeyStretching where);
    static Tasks::Task<std::string> DecryptStringAsync(std::string cipherText, std::string password,
                                                       KeyStretching where);

    // Whether the text is in the legacy format (any text without the current format's marker).
    static bool IsLegacyFormat(std::string_view cipherText);

    // The legacy format's decryption alone.
    static std::string DecryptLegacyString(std::string_view cipherText, std::string_view password);
};

// Standard Base64 with padding, and its strict reverse (CryptographicException for anything that is not
// such a text, whitespace included).
std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

}  // namespace Meta::AccountManager
