#pragma once

// The current format of the PIN-encrypted wallet secrets:
//
//   "rv2:" + Base64( iterations (4 bytes, big-endian) | salt (16) | nonce (12) | cipher text | tag (16) )
//
// AES-256-GCM under HMAC-SHA256(device key, PBKDF2-HMAC-SHA256(PIN, salt, iterations)), with the marker
// and the header (iterations, salt, nonce) as associated data. The device key is 32 random bytes in the
// protected credential store, made on the first encryption: a save copied to another device (or whose
// store was wiped) opens with no PIN, and the PIN alone cannot be tried offline. A flipped byte anywhere
// fails the tag exactly as a wrong PIN does. Main thread; the async forms run only the PBKDF2 stretching
// on a worker thread (Tasks/Worker.h), every other step (the store, the cipher) on the main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Tasks/Task.h"

namespace Meta::AccountManager::Saves {
class IProtectedCredentialStore;
}

namespace Meta::AccountManager {

// Where the PIN stretching of a cipher operation runs: inline on the calling (main) thread, or on a
// worker thread while the main thread keeps running frames.
enum class KeyStretching { Inline, OnWorker };

class PinCipher {
public:
    // ':' is outside the Base64 alphabet, so no legacy text can start like this.
    static constexpr std::string_view Marker = "rv2:";
    // The entry of the credential store that holds the device key.
    static constexpr const char* DeviceKeyName = "pinCipherDeviceKey";
    // PBKDF2 rounds of a stored secret: 0.19 s per try on the development machine (AMD EPYC, best of
    // twelve; up to 0.36 s while it builds), so that the 10,000 PINs cost over half an hour even with
    // the device key in hand.
    static constexpr std::uint32_t ProductionIterations = 600000;
    // A text asking for more rounds than this is refused rather than tried (a damaged count).
    static constexpr std::uint32_t MaxIterations = 16 * ProductionIterations;

    // Encrypts with a fresh salt and nonce from RAND_bytes; makes and stores the device key when the
    // store has none (or a damaged one, which could open nothing). std::invalid_argument for iterations 0
    // or above MaxIterations; std::runtime_error when the store cannot be written or OpenSSL fails.
    static std::string Encrypt(std::string_view plainText, std::string_view pin,
                               Saves::IProtectedCredentialStore& store,
                               std::uint32_t iterations = ProductionIterations);

    // The plain text; CryptographicException (AESEncryption.h) for a text without the marker, damaged,
    // under another PIN, or when the store holds no device key (nothing is written to the store).
    static std::string Decrypt(std::string_view cipherText, std::string_view pin,
                               Saves::IProtectedCredentialStore& store);

    // Encrypt and Decrypt with the stretching where asked; the task ends on the main thread with what
    // they give or throw. The store is kept alive until then.
    static Tasks::Task<std::string> EncryptAsync(std::string plainText, std::string pin,
                                                 std::shared_ptr<Saves::IProtectedCredentialStore> store,
                                                 std::uint32_t iterations, KeyStretching where);
    static Tasks::Task<std::string> DecryptAsync(std::string cipherText, std::string pin,
                                                 std::shared_ptr<Saves::IProtectedCredentialStore> store,
                                                 KeyStretching where);

    static bool HasMarker(std::string_view cipherText) { return cipherText.starts_with(Marker); }
};

}  // namespace Meta::AccountManager
