#include "Meta/AccountManager/AuthenticateData.h"

#include <openssl/crypto.h>

#include <exception>
#include <utility>

#include "Engine/Debug.h"
#include "Meta/AccountManager/AESEncryption.h"
#include "Network/Ethereum/Bip39.h"
#include "Network/Ethereum/EthereumAccount.h"
#include "Network/Ethereum/HdWallet.h"

namespace Meta::AccountManager {

namespace {

using Engine::Debug;

// The empty BIP-39 passphrase of every wallet of the game.
constexpr std::string_view SeedPassword = "";

std::string_view MethodName(LoginMethod method) {
    switch (method) {
        case LoginMethod::None:
            return "None";
        case LoginMethod::SocialApple:
            return "SocialApple";
        case LoginMethod::SocialGoogle:
            return "SocialGoogle";
        case LoginMethod::SocialFacebook:
            return "SocialFacebook";
        case LoginMethod::DeviceID:
            return "DeviceID";
        case LoginMethod::WalletConnect:
            return "WalletConnect";
        case LoginMethod::WalletID:
            return "WalletID";
    }
    return {};
}

std::string MethodText(LoginMethod method) {
    const std::string_view name = MethodName(method);
    return name.empty() ? std::to_string(static_cast<int>(method)) : std::string(name);
}

void Wipe(std::string& text) {
    OPENSSL_cleanse(text.data(), text.size());
    text.clear();
}

void LogWalletCreateFailure(const std::exception& error) {
    Debug::LogError(std::string("Wallet create catch exception ") + error.what() + "\n" +
                    Engine::StackTrace());
}

// A secret that opened under the PIN and is still in the legacy format, in the current one.
void Upgrade(const std::string& pin, std::string& cipherText, std::uint32_t iterations) {
    if (cipherText.empty() || !AESEncryption::IsLegacyFormat(cipherText)) return;
    std::string plain;
    if (!AuthenticateData::TryDecryptFromPin(pin, cipherText, plain)) return;
    cipherText = AESEncryption::EncryptNotEmptyString(plain, pin, iterations);
    Wipe(plain);
}

}  // namespace

std::string AuthenticateData::WordsString() const {
    std::string joined;
    for (std::size_t i = 0; i < _words.size(); ++i) {
        if (i != 0) joined.push_back(' ');
        joined += _words[i];
    }
    return joined;
}

void AuthenticateData::SetWords(std::vector<std::string> value) {
    ClearPrivateKey();
    ClearSideWallet();
    ClearLoginMethod();
    _words = std::move(value);
    Debug::Log("AuthenticateData SetWords");
}

void AuthenticateData::SetPrivateKey(std::string value) {
    ClearWords();
    ClearSideWallet();
    ClearLoginMethod();
    _privateKey = std::move(value);
    Debug::Log("AuthenticateData SetPrivateKey");
}

void AuthenticateData::SetSideWallet(Services::Wallets::WalletService service, std::string address) {
    ClearWords();
    ClearPrivateKey();
    ClearPin();
    ClearLoginMethod();
    _address = std::move(address);
    _service = service;
    Debug::Log("AuthenticateData SetSideWallet");
}

void AuthenticateData::SetLoginMethod(Meta::AccountManager::LoginMethod loginMethod, std::string address,
                                      std::string accessToken, std::string refreshToken) {
    ClearWords();
    ClearPrivateKey();
    ClearPin();
    ClearSideWallet();
    _loginMethod = loginMethod;
    _address = std::move(address);
    _accessToken = std::move(accessToken);
    _refreshToken = std::move(refreshToken);
    Debug::Log("AuthenticateData SetLoginMethod " + MethodText(loginMethod));
}

void AuthenticateData::SetPin(std::string value) {
    _pin = std::move(value);
    Debug::Log("AuthenticateData SetPin");
}

void AuthenticateData::ClearWords() {
    if (_words.empty()) return;
    for (auto& word : _words) Wipe(word);
    _words.clear();
    Debug::Log("AuthenticateData ClearWords");
}

void AuthenticateData::ClearPrivateKey() {
    if (_privateKey.empty()) return;
    Wipe(_privateKey);
    Debug::Log("AuthenticateData ClearPrivateKey");
}

void AuthenticateData::ClearPin() {
    if (_pin.empty()) return;
    Wipe(_pin);
    Debug::Log("AuthenticateData ClearPin");
}

void AuthenticateData::ClearSideWallet() {
    if (_service == Services::Wallets::WalletService::None) return;
    _service = Services::Wallets::WalletService::None;
    _address.clear();
    Debug::Log("AuthenticateData ClearSideWallet");
}

void AuthenticateData::ClearLoginMethod() {
    if (_loginMethod == Meta::AccountManager::LoginMethod::None) return;
    _loginMethod = Meta::AccountManager::LoginMethod::None;
    _address.clear();
    Wipe(_accessToken);
    Wipe(_refreshToken);
    Debug::Log("AuthenticateData ClearLoginMethod");
}

bool AuthenticateData::TryDecryptAccountFromPin(const std::string& pin, const std::string& encriptedWords,
                                                const std::string& encriptedPrivateKey,
                                                WalletAccount& account) {
    account = nullptr;
    if (pin.empty()) {
        Debug::LogError("TryDecryptAccountFromPin empty pin!");
        return false;
    }
    std::string words;
    if (TryDecryptWordsFromPin(pin, encriptedWords, words)) {
        Debug::Log("TryDecryptAccountFromPin Decrypted account by words");
        const bool derived = TryGetAccountFromWords(words, account);
        Wipe(words);
        return derived;
    }
    std::string key;
    if (TryDecryptFromPin(pin, encriptedPrivateKey, key) && TryGetAccountForPrivateKey(key, account)) {
        Wipe(key);
        Debug::Log("TryDecryptAccountFromPin Decrypted account by private key");
        return true;
    }
    Wipe(key);
    return false;
}

bool AuthenticateData::TryDecryptWordsFromPin(const std::string& pin, const std::string& encriptedWords,
                                              std::string& decryptedWords) {
    if (!TryDecryptFromPin(pin, encriptedWords, decryptedWords)) return false;
    if (!IsValidWords(decryptedWords)) {
        Wipe(decryptedWords);
        Debug::LogError("TryDecryptWordsFromPin Invalid words!");
        return false;
    }
    return true;
}

bool AuthenticateData::TryDecryptFromPin(const std::string& pin, const std::string& encriptedString,
                                         std::string& decrypted) {
    Wipe(decrypted);
    if (pin.empty()) {
        Debug::LogError("TryDecryptFromPin empty pin!");
        return false;
    }
    if (encriptedString.empty()) {
        Debug::LogError("TryDecryptFromPin empty encriptedString!");
        return false;
    }
    try {
        decrypted = AESEncryption::DecryptString(encriptedString, pin);
        return true;
    } catch (const CryptographicException& error) {
        Debug::LogWarning(std::string("TryDecryptFromPin Couldn't decrypt Cryptographic Exception! ") +
                          error.what());
        return false;
    }
}

bool AuthenticateData::TryGetAccountForPrivateKey(const std::string& privateKeyString,
                                                  WalletAccount& account) {
    account = nullptr;
    try {
        auto made = std::make_shared<const Network::Ethereum::EthereumAccount>(
            Network::Ethereum::AccountFromPrivateKey(privateKeyString));
        if (made->Address().empty()) return false;
        account = std::move(made);
        return true;
    } catch (const std::exception& error) {
        Debug::LogError(std::string("TryGetAccountForPrivateKey catch exception ") + error.what());
        return false;
    }
}

bool AuthenticateData::TryGetAccountFromWords(const std::string& decryptedWords, WalletAccount& account) {
    account = nullptr;
    try {
        account =
            std::make_shared<const Network::Ethereum::EthereumAccount>(Network::Ethereum::AccountFromPhrase(
                decryptedWords, SeedPassword, Network::Ethereum::Bip39WordList::English()));
        return true;
    } catch (const std::exception& error) {
        LogWalletCreateFailure(error);
        return false;
    }
}

bool AuthenticateData::IsValidWords(const std::string& words) {
    for (const auto& word : Network::Ethereum::Bip39::SplitWords(words))
        if (!IsValidWord(word)) return false;
    return true;
}

bool AuthenticateData::IsValidWord(const std::string& word) {
    return !word.empty() && Network::Ethereum::Bip39WordList::English().Contains(word);
}

bool AuthenticateData::TryDecryptAndUpgradeFromPin(const std::string& pin, std::string& encriptedWords,
                                                   std::string& encriptedPrivateKey, WalletAccount& account,
                                                   std::uint32_t iterations) {
    if (!TryDecryptAccountFromPin(pin, encriptedWords, encriptedPrivateKey, account)) return false;
    const bool legacy = (!encriptedWords.empty() && AESEncryption::IsLegacyFormat(encriptedWords)) ||
                        (!encriptedPrivateKey.empty() && AESEncryption::IsLegacyFormat(encriptedPrivateKey));
    if (!legacy) return true;
    std::string words = encriptedWords;
    std::string key = encriptedPrivateKey;
    Upgrade(pin, words, iterations);
    Upgrade(pin, key, iterations);
    encriptedWords = std::move(words);
    encriptedPrivateKey = std::move(key);
    Debug::Log("AuthenticateData rewrote the saved secrets in the current format");
    return true;
}

bool AuthenticateData::TryDecryptAndUpgradeFromPin(const std::string& pin, std::string& encriptedWords,
                                                   std::string& encriptedPrivateKey,
                                                   std::uint32_t iterations) {
    WalletAccount account;
    return TryDecryptAndUpgradeFromPin(pin, encriptedWords, encriptedPrivateKey, account, iterations);
}

}  // namespace Meta::AccountManager
