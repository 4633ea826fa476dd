/*
 * Encrypts text under a password and decrypts it again, in two formats. Decryption looks for the
 * marker first: marked text goes to PinCipher with the process's credential store, and the rest
 * goes through Base64 decoding and AES-256-CBC here. EncryptNotEmptyString writes through
 * PinCipher, while the legacy writer is reached by its own method. The plain and the task forms
 * make the same choice of format, so a change to it has to be made in both.
 */
#include "Meta/AccountManager/AESEncryption.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <memory>
#include <vector>

#include "Meta/AccountManager/PinCipher.h"
#include "Meta/AccountManager/Saves/IProtectedCredentialStore.h"

namespace Meta::AccountManager {

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverse of Alphabet: 'A' gives 0, 'a' 26, '0' 52. '=' gives -1 like a foreign character, so the
// caller skips padding positions before asking.
int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext NewContext() {
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) throw std::runtime_error("AES: no cipher context");
    return context;
}

// The legacy key: SHA-256 of the password's bytes; wiped on destruction.
struct LegacyKey {
    explicit LegacyKey(std::string_view password) {
        // The digest is 32 bytes, exactly the key length AES-256 takes.
        SHA256(reinterpret_cast<const unsigned char*>(password.data()), password.size(), bytes);
    }
    // A plain memset on an object about to die may be optimised away; OPENSSL_cleanse is not.
    ~LegacyKey() { OPENSSL_cleanse(bytes, sizeof(bytes)); }
    unsigned char bytes[SHA256_DIGEST_LENGTH];
};

}  // namespace

std::string ToBase64(std::string_view bytes) {
    std::string text;
    // Four characters for each started group of three bytes: 4 bytes give (4 + 2) / 3 * 4 = 8.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // char may be signed: without the casts a byte such as 0xFF would sign-extend over the
        // bits of its neighbours.
        const std::uint32_t n = static_cast<std::uint8_t>(bytes[i]) << 16 |
                                static_cast<std::uint8_t>(bytes[i + 1]) << 8 |
                                static_cast<std::uint8_t>(bytes[i + 2]);
        // Cuts 24 bits into four digits, highest first: "Man" is 0x4D616E, digits 19, 22, 5, 46,
        // so "TWFu".
        for (int shift = 18; shift >= 0; shift -= 6) text.push_back(Alphabet[(n >> shift) & 63]);
    }
    const std::size_t rest = bytes.size() - i;
    // One byte left gives two digits, two bytes give three, and '=' fills the group: "M" becomes
    // "TQ==", "Ma" becomes "TWE=".
    if (rest > 0) {
        std::uint32_t n = static_cast<std::uint8_t>(bytes[i]) << 16;
        if (rest == 2) n |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
        text.push_back(Alphabet[(n >> 18) & 63]);
        text.push_back(Alphabet[(n >> 12) & 63]);
        text.push_back(rest == 2 ? Alphabet[(n >> 6) & 63] : '=');
        text.push_back('=');
    }
    return text;
}

std::string FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) throw CryptographicException("the cipher text is not Base64");
    std::size_t padding = 0;
    // The length check above leaves at least four characters in a non-empty text, so size() - 2 is
    // in range.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        // Only the last group may be padded. In "TQ==TWFu" the first group has pad 0, so its '='
        // reaches Base64Value and is refused.
        const std::size_t pad = i + 4 == text.size() ? padding : 0;
        std::uint32_t n = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const int value = j < 4 - pad ? Base64Value(text[i + j]) : 0;
            if (value < 0) throw CryptographicException("the cipher text is not Base64");
            n = n << 6 | static_cast<std::uint32_t>(value);
        }
        // "TQ==" gives n = 0x4D0000 and pad 2, so this byte alone is kept.
        bytes.push_back(static_cast<char>(n >> 16));
        if (pad < 2) bytes.push_back(static_cast<char>(n >> 8 & 0xFF));
        if (pad < 1) bytes.push_back(static_cast<char>(n & 0xFF));
    }
    return bytes;
}

std::string AESEncryption::EncryptString(std::string_view plainText, std::string_view password) {
    const LegacyKey key(password);
    const CipherContext context = NewContext();
    // The padding adds 1 to 16 bytes: 5 bytes become 16, and 16 become 32.
    std::vector<unsigned char> out(plainText.size() + 16);
    int written = 0;
    int finished = 0;
    // The || chain fixes the order: Final runs after Update has set written, which is where the
    // last block goes.
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.bytes, IV.data()) != 1 ||
        EVP_EncryptUpdate(context.get(), out.data(), &written,
                          reinterpret_cast<const unsigned char*>(plainText.data()),
                          static_cast<int>(plainText.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), out.data() + written, &finished) != 1)
        throw std::runtime_error("AES-256-CBC encryption failed");
    return ToBase64(std::string_view(reinterpret_cast<const char*>(out.data()),
                                     static_cast<std::size_t>(written + finished)));
}

std::string AESEncryption::DecryptLegacyString(std::string_view cipherText, std::string_view password) {
    const std::string bytes = FromBase64(cipherText);
    // Even an empty plain text is padded to one block, so zero bytes cannot be a legacy cipher
    // text.
    if (bytes.empty() || bytes.size() % 16 != 0)
        throw CryptographicException("the cipher text is not a whole number of blocks");
    const LegacyKey key(password);
    const CipherContext context = NewContext();
    // EVP_DecryptUpdate may need room for one block more than its input.
    std::string plain(bytes.size() + 16, '\0');
    int written = 0;
    int finished = 0;
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.bytes, IV.data()) != 1 ||
        EVP_DecryptUpdate(context.get(), reinterpret_cast<unsigned char*>(plain.data()), &written,
                          reinterpret_cast<const unsigned char*>(bytes.data()),
                          static_cast<int>(bytes.size())) != 1) {
        // The buffer may already hold decrypted blocks, and the string's destructor would not
        // clear them.
        OPENSSL_cleanse(plain.data(), plain.size());
        throw CryptographicException("AES-256-CBC decryption failed");
    }
    // CBC accepts a wrong key without an error; the padding check here is where a wrong password
    // shows.
    if (EVP_DecryptFinal_ex(context.get(), reinterpret_cast<unsigned char*>(plain.data()) + written,
                            &finished) != 1) {
        OPENSSL_cleanse(plain.data(), plain.size());
        throw CryptographicException("Padding is invalid and cannot be removed.");
    }
    // resize only moves the end of the string, so the unused tail is cleared first. One block
    // holding 5 characters leaves 27 of 32 bytes to clear.
    OPENSSL_cleanse(plain.data() + written + finished,
                    plain.size() - static_cast<std::size_t>(written + finished));
    plain.resize(static_cast<std::size_t>(written + finished));
    return plain;
}

std::string AESEncryption::EncryptNotEmptyString(std::string_view plainText, std::string_view password) {
    return EncryptNotEmptyString(plainText, password, PinCipher::ProductionIterations);
}

std::string AESEncryption::EncryptNotEmptyString(std::string_view plainText, std::string_view password,
                                                 std::uint32_t iterations) {
    // Returns before the credential store is asked for, so an absent secret needs no store and
    // stays recognisable by empty().
    if (plainText.empty()) return {};
    return PinCipher::Encrypt(plainText, password, *Saves::CurrentCredentialStore(), iterations);
}

std::string AESEncryption::DecryptString(std::string_view cipherText, std::string_view password) {
    // There is no second try: a marked text that fails is not read as a legacy one.
    if (PinCipher::HasMarker(cipherText))
        return PinCipher::Decrypt(cipherText, password, *Saves::CurrentCredentialStore());
    return DecryptLegacyString(cipherText, password);
}

Tasks::Task<std::string> AESEncryption::EncryptNotEmptyStringAsync(std::string plainText,
                                                                   std::string password,
                                                                   std::uint32_t iterations,
                                                                   KeyStretching where) {
    // The parameters are strings by value because they live in the coroutine's frame; a view could
    // dangle once the task suspends.
    if (plainText.empty()) co_return std::string();
    auto encrypting = PinCipher::EncryptAsync(std::move(plainText), std::move(password),
                                              Saves::CurrentCredentialStore(), iterations, where);
    co_return co_await std::move(encrypting);
}

Tasks::Task<std::string> AESEncryption::DecryptStringAsync(std::string cipherText, std::string password,
                                                           KeyStretching where) {
    // Legacy text has no stretching, so it is decrypted on the calling thread whatever where says.
    if (!PinCipher::HasMarker(cipherText)) co_return DecryptLegacyString(cipherText, password);
    auto decrypting = PinCipher::DecryptAsync(std::move(cipherText), std::move(password),
                                              Saves::CurrentCredentialStore(), where);
    co_return co_await std::move(decrypting);
}

bool AESEncryption::IsLegacyFormat(std::string_view cipherText) {
    // Tests the marker alone, so a damaged text without it gives true as well.
    return !PinCipher::HasMarker(cipherText);
}

}  // namespace Meta::AccountManager
