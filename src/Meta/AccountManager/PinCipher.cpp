/*
 * Encrypts text under a PIN with AES-256-GCM, using a key that also depends on a random device key
 * kept in the credential store. The result is the marker followed by the Base64 of a 32-byte
 * header, the encrypted bytes and a 16-byte tag. Decryption reads the iterations, salt and nonce
 * back from that header, so the caller supplies just the text, the PIN and the store. The
 * synchronous and asynchronous methods share EncryptWith and DecryptWith; the asynchronous ones
 * can move the slow key derivation to a worker.
 */
#include "Meta/AccountManager/PinCipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <stdexcept>

#include "Engine/Debug.h"
#include "Meta/AccountManager/AESEncryption.h"
#include "Meta/AccountManager/Saves/IProtectedCredentialStore.h"
#include "Tasks/Worker.h"

namespace Meta::AccountManager {

namespace {

constexpr std::size_t KeySize = 32;
constexpr std::size_t SaltSize = 16;
constexpr std::size_t NonceSize = 12;
constexpr std::size_t TagSize = 16;
// Iterations, then salt, then nonce: 4 + 16 + 12 = 32 bytes. Both directions use these offsets, so
// a changed size makes texts encrypted before unreadable.
constexpr std::size_t HeaderSize = 4 + SaltSize + NonceSize;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext NewContext() {
    // The unique_ptr frees the context on the throwing paths too.
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) throw std::runtime_error("AES-GCM: no cipher context");
    return context;
}

// Wipes its bytes when destroyed. With the copy operations declared, a move is a copy, and the
// source still wipes its own bytes in its destructor.
struct Key {
    Key() = default;
    Key(const Key&) = default;
    Key& operator=(const Key&) = default;
    std::array<unsigned char, KeySize> bytes{};
    ~Key() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

void RandomBytes(unsigned char* out, std::size_t size) {
    // Salt, nonce and device key come from here; a failure throws rather than leaving the buffer's
    // zeros in use.
    if (RAND_bytes(out, static_cast<int>(size)) != 1) throw std::runtime_error("the random source failed");
}

// HMAC-SHA256(device key, PBKDF2-HMAC-SHA256(pin, salt, iterations)).
void DeriveKey(std::string_view pin, const std::string& deviceKey, const unsigned char* salt,
               std::uint32_t iterations, Key& out) {
    // The slow step makes a PIN guess cost the full iteration count. The HMAC step then mixes in
    // the device key, so the PIN and the cipher text don't yield the key without it.
    Key stretched;
    if (PKCS5_PBKDF2_HMAC(pin.data(), static_cast<int>(pin.size()), salt, static_cast<int>(SaltSize),
                          static_cast<int>(iterations), EVP_sha256(), static_cast<int>(KeySize),
                          stretched.bytes.data()) != 1)
        throw std::runtime_error("PBKDF2-HMAC-SHA256 failed");
    unsigned int size = KeySize;
    if (HMAC(EVP_sha256(), deviceKey.data(), static_cast<int>(deviceKey.size()), stretched.bytes.data(),
             stretched.bytes.size(), out.bytes.data(), &size) == nullptr ||
        size != KeySize)
        throw std::runtime_error("HMAC-SHA256 failed");
}

// nullopt stands for both a missing key and one of the wrong length, whose bytes are wiped first.
// EncryptWith then makes a new key, while DecryptWith throws.
std::optional<std::string> ReadDeviceKey(Saves::IProtectedCredentialStore& store) {
    auto value = store.Read(PinCipher::DeviceKeyName);
    if (value && value->size() != KeySize) {
        OPENSSL_cleanse(value->data(), value->size());
        return std::nullopt;
    }
    return value;
}

// The stretched key, inline or on a worker. The worker gets its own copies of the PIN, the device key
// and the salt, and gives back only the key.
Tasks::Task<Key> StretchKey(std::string_view pin, std::string& deviceKey, const unsigned char* salt,
                            std::uint32_t iterations, KeyStretching where) {
    // This branch wipes the caller's device key in place, through the reference.
    if (where == KeyStretching::Inline) {
        Key key;
        DeriveKey(pin, deviceKey, salt, iterations, key);
        OPENSSL_cleanse(deviceKey.data(), deviceKey.size());
        co_return key;
    }
    std::array<unsigned char, SaltSize> saltCopy{};
    std::copy(salt, salt + SaltSize, saltCopy.begin());
    // The exchange hands the device key over and leaves the caller an empty string. The lambda is
    // mutable so that it can overwrite its captured strings after use.
    auto stretched =
        Tasks::RunOnWorker([pinCopy = std::string(pin), deviceKeyCopy = std::exchange(deviceKey, {}),
                            saltCopy, iterations]() mutable {
            Key key;
            DeriveKey(pinCopy, deviceKeyCopy, saltCopy.data(), iterations, key);
            OPENSSL_cleanse(pinCopy.data(), pinCopy.size());
            OPENSSL_cleanse(deviceKeyCopy.data(), deviceKeyCopy.size());
            return key;
        });
    co_return co_await std::move(stretched);
}

// Declared here because the public methods come first; the definitions follow where the unnamed
// namespace is reopened.
Tasks::Task<std::string> EncryptWith(std::string plainText, std::string pin,
                                     Saves::IProtectedCredentialStore& store, std::uint32_t iterations,
                                     KeyStretching where);
Tasks::Task<std::string> DecryptWith(std::string cipherText, std::string pin,
                                     Saves::IProtectedCredentialStore& store, KeyStretching where);

// GCM authenticates these bytes without encrypting them, so a header altered within the accepted
// range fails at the tag.
std::string AssociatedData(std::string_view header) {
    return std::string(PinCipher::Marker) + std::string(header);
}

}  // namespace

std::string PinCipher::Encrypt(std::string_view plainText, std::string_view pin,
                               Saves::IProtectedCredentialStore& store, std::uint32_t iterations) {
    // Inline stretching never suspends, so the task has ended here.
    return EncryptWith(std::string(plainText), std::string(pin), store, iterations, KeyStretching::Inline)
        .Result();
}

std::string PinCipher::Decrypt(std::string_view cipherText, std::string_view pin,
                               Saves::IProtectedCredentialStore& store) {
    return DecryptWith(std::string(cipherText), std::string(pin), store, KeyStretching::Inline).Result();
}

Tasks::Task<std::string> PinCipher::EncryptAsync(std::string plainText, std::string pin,
                                                 std::shared_ptr<Saves::IProtectedCredentialStore> store,
                                                 std::uint32_t iterations, KeyStretching where) {
    // EncryptWith takes the store by reference; the shared_ptr parameter lives in this coroutine
    // until the await ends and keeps the store alive.
    auto encrypting = EncryptWith(std::move(plainText), std::move(pin), *store, iterations, where);
    co_return co_await std::move(encrypting);
}

Tasks::Task<std::string> PinCipher::DecryptAsync(std::string cipherText, std::string pin,
                                                 std::shared_ptr<Saves::IProtectedCredentialStore> store,
                                                 KeyStretching where) {
    auto decrypting = DecryptWith(std::move(cipherText), std::move(pin), *store, where);
    co_return co_await std::move(decrypting);
}

namespace {

Tasks::Task<std::string> EncryptWith(std::string plainText, std::string pin,
                                     Saves::IProtectedCredentialStore& store, std::uint32_t iterations,
                                     KeyStretching where) {
    // Checked before the store is touched, so a bad count creates no device key. DecryptWith
    // refuses the same range, so no text is written that it would reject for its count.
    if (iterations == 0 || iterations > PinCipher::MaxIterations)
        throw std::invalid_argument("PinCipher: iterations out of range");
    std::optional<std::string> deviceKey = ReadDeviceKey(store);
    if (!deviceKey) {
        // The second read tells a damaged key from an absent one; a first use logs no warning.
        if (store.Read(PinCipher::DeviceKeyName))
            Engine::Debug::LogWarning("PinCipher device key damaged, making a new one");
        std::string fresh(KeySize, '\0');
        RandomBytes(reinterpret_cast<unsigned char*>(fresh.data()), fresh.size());
        // Stored before it is used: if Write throws, no cipher text exists that depends on an
        // unsaved key.
        store.Write(PinCipher::DeviceKeyName, fresh);
        deviceKey = std::move(fresh);
    }

    std::string header(HeaderSize, '\0');
    auto* h = reinterpret_cast<unsigned char*>(header.data());
    // Most significant byte first: 100000 is 0x000186A0 and gives 00 01 86 A0.
    for (int i = 0; i < 4; ++i) h[i] = static_cast<unsigned char>(iterations >> (24 - 8 * i));
    // One call fills bytes 4 to 31, the salt and the nonce behind it. GCM must not repeat a nonce
    // under one key; fresh values here make the same text and PIN encrypt differently each time.
    RandomBytes(h + 4, SaltSize + NonceSize);

    auto stretching = StretchKey(pin, *deviceKey, h + 4, iterations, where);
    const Key key = co_await std::move(stretching);
    // Not earlier: StretchKey reads the PIN through a view of this string.
    OPENSSL_cleanse(pin.data(), pin.size());

    const std::string aad = AssociatedData(header);
    // GCM output is as long as its input, so 10 bytes of text need 26 with the tag.
    std::string body(plainText.size() + TagSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(body.data());
    const CipherContext context = NewContext();
    int written = 0;
    int finished = 0;
    int ignored = 0;
    // The order matters: the cipher, the nonce length, then key and nonce. The associated data
    // goes in with a null output before the text, and the tag can be fetched only after the final
    // call.
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, NonceSize, nullptr) != 1 ||
        EVP_EncryptInit_ex(context.get(), nullptr, nullptr, key.bytes.data(), h + 4 + SaltSize) != 1 ||
        EVP_EncryptUpdate(context.get(), nullptr, &ignored,
                          reinterpret_cast<const unsigned char*>(aad.data()),
                          static_cast<int>(aad.size())) != 1 ||
        EVP_EncryptUpdate(context.get(), out, &written,
                          reinterpret_cast<const unsigned char*>(plainText.data()),
                          static_cast<int>(plainText.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), out + written, &finished) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, TagSize, out + written + finished) != 1)
        throw std::runtime_error("AES-256-GCM encryption failed");
    // The marker stays outside the Base64, so DecryptWith can check the format before decoding.
    // Ten bytes of text give 32 + 10 + 16 = 58 bytes to encode.
    co_return std::string(PinCipher::Marker) + ToBase64(header + body);
}

Tasks::Task<std::string> DecryptWith(std::string cipherText, std::string pin,
                                     Saves::IProtectedCredentialStore& store, KeyStretching where) {
    if (!PinCipher::HasMarker(cipherText))
        throw CryptographicException("the cipher text is not in the current format");
    const std::string bytes = FromBase64(std::string_view(cipherText).substr(PinCipher::Marker.size()));
    // 48 bytes is an encrypted empty text; with fewer, the subtraction for bodySize would wrap
    // around.
    if (bytes.size() < HeaderSize + TagSize) throw CryptographicException("the cipher text is too short");
    const auto* h = reinterpret_cast<const unsigned char*>(bytes.data());
    std::uint32_t iterations = 0;
    // Reverses the encoding: 00 01 86 A0 builds up as 0, 1, 390, 100000.
    for (int i = 0; i < 4; ++i) iterations = iterations << 8 | h[i];
    // The tag hasn't been checked yet, so the count is bounded before it decides how long the
    // stretching runs.
    if (iterations == 0 || iterations > PinCipher::MaxIterations)
        throw CryptographicException("the cipher text is damaged or the PIN is wrong");
    std::optional<std::string> deviceKey = ReadDeviceKey(store);
    // No new key is made here: a fresh one could not match the key the text was encrypted under.
    if (!deviceKey) throw CryptographicException("no device key in the credential store");

    auto stretching = StretchKey(pin, *deviceKey, h + 4, iterations, where);
    const Key key = co_await std::move(stretching);
    OPENSSL_cleanse(pin.data(), pin.size());

    const std::string aad = AssociatedData(std::string_view(bytes).substr(0, HeaderSize));
    const std::size_t bodySize = bytes.size() - HeaderSize - TagSize;
    const auto* body = h + HeaderSize;
    // GCM's tag is only set through a non-const pointer.
    std::array<unsigned char, TagSize> tag{};
    std::copy(body + bodySize, body + bodySize + TagSize, tag.begin());
    // The 16 bytes beyond the text are cut off by the resize below, once the real length is known.
    std::string plain(bodySize + 16, '\0');
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    const CipherContext context = NewContext();
    int written = 0;
    int finished = 0;
    int ignored = 0;
    // Mirrors the encryption, except that the expected tag must be set before the final call,
    // which compares it. Until that call succeeds the bytes in plain are unauthenticated.
    const bool ok =
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, NonceSize, nullptr) == 1 &&
        EVP_DecryptInit_ex(context.get(), nullptr, nullptr, key.bytes.data(), h + 4 + SaltSize) == 1 &&
        EVP_DecryptUpdate(context.get(), nullptr, &ignored,
                          reinterpret_cast<const unsigned char*>(aad.data()),
                          static_cast<int>(aad.size())) == 1 &&
        EVP_DecryptUpdate(context.get(), out, &written, body, static_cast<int>(bodySize)) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) == 1 &&
        EVP_DecryptFinal_ex(context.get(), out + written, &finished) == 1;
    // A wrong PIN gives another key and so a failing tag, just as damaged bytes do; the two can't
    // be told apart, hence one message for both.
    if (!ok) {
        OPENSSL_cleanse(plain.data(), plain.size());
        throw CryptographicException("the cipher text is damaged or the PIN is wrong");
    }
    plain.resize(static_cast<std::size_t>(written + finished));
    co_return plain;
}

}  // namespace

}  // namespace Meta::AccountManager
