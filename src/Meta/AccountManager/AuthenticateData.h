#pragma once

// The temporary login data of a running login flow, and the decryption of a saved account with a PIN.
// At most one kind of secret is held at a time (words, private key, external wallet, sign-in): each Set
// operation clears the others first. Words and key keep the PIN; an external wallet and a sign-in drop
// it. No log line of this class holds a PIN, a word, a key or a token. Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Meta/AccountManager/LoginMethod.h"
#include "Meta/AccountManager/PinCipher.h"
#include "Services/Wallets/WalletService.h"

namespace Network::Ethereum {
class EthereumAccount;
}

namespace Meta::AccountManager {

class AuthenticateData {
public:
    using WalletAccount = std::shared_ptr<const Network::Ethereum::EthereumAccount>;

    const std::vector<std::string>& Words() const { return _words; }
    // The words joined by single spaces.
    std::string WordsString() const;
    const std::string& PrivateKey() const { return _privateKey; }
    const std::string& Pin() const { return _pin; }
    Services::Wallets::WalletService Service() const { return _service; }
    Meta::AccountManager::LoginMethod LoginMethod() const { return _loginMethod; }
    const std::string& Address() const { return _address; }
    const std::string& AccessToken() const { return _accessToken; }
    const std::string& RefreshToken() const { return _refreshToken; }

    void SetWords(std::vector<std::string> value);
    void SetPrivateKey(std::string value);
    void SetSideWallet(Services::Wallets::WalletService service, std::string address);
    void SetLoginMethod(Meta::AccountManager::LoginMethod loginMethod, std::string address,
                        std::string accessToken, std::string refreshToken);
    void SetPin(std::string value);
    void ClearWords();
    void ClearPrivateKey();
    void ClearPin();
    void ClearSideWallet();
    void ClearLoginMethod();

    // The account of the saved secrets: by the words when they decrypt to valid words, else by the
    // private key. account is null unless true.
    static bool TryDecryptAccountFromPin(const std::string& pin, const std::string& encriptedWords,
                                         const std::string& encriptedPrivateKey, WalletAccount& account);
    // The decrypted phrase when it consists of list words only.
    static bool TryDecryptWordsFromPin(const std::string& pin, const std::string& encriptedWords,
                                       std::string& decryptedWords);
    // Either format (AESEncryption.h). A text that does not decrypt, not Base64 included, is false with a
    // warning; decrypted is emptied unless true. The current format needs the process's credential store
    // to be set (std::logic_error otherwise: a start-up fault, not a wrong PIN).
    static bool TryDecryptFromPin(const std::string& pin, const std::string& encriptedString,
                                  std::string& decrypted);
    static bool TryGetAccountForPrivateKey(const std::string& privateKeyString, WalletAccount& account);
    static bool TryGetAccountFromWords(const std::string& decryptedWords, WalletAccount& account);
    // Every piece between single spaces is a word of the list (neither count nor checksum is tested).
    static bool IsValidWords(const std::string& words);
    static bool IsValidWord(const std::string& word);

    // TryDecryptAccountFromPin, and on success every saved text that opened and is still in the legacy
    // format is replaced by the same secret in the current format, so the caller writes both back to the
    // save. Unchanged texts on false. iterations is the stretching cost of the rewritten texts (lower it
    // only in tests). Throws what AESEncryption::EncryptNotEmptyString throws (no credential store).
    static bool TryDecryptAndUpgradeFromPin(const std::string& pin, std::string& encriptedWords,
                                            std::string& encriptedPrivateKey, WalletAccount& account,
                                            std::uint32_t iterations = PinCipher::ProductionIterations);
    static bool TryDecryptAndUpgradeFromPin(const std::string& pin, std::string& encriptedWords,
                                            std::string& encriptedPrivateKey,
                                            std::uint32_t iterations = PinCipher::ProductionIterations);

    // The texts a successful unlock leaves for the save (upgraded where they were legacy).
    struct Unlocked {
        WalletAccount account;  // null when nothing opened
        std::string encriptedWords;
        std::string encriptedPrivateKey;
    };
    // TryDecryptAccountFromPin and TryDecryptAndUpgradeFromPin with the PIN stretching where asked; the
    // same log lines and results, the tasks end on the main thread.
    static Tasks::Task<WalletAccount> DecryptAccountFromPinAsync(std::string pin, std::string encriptedWords,
                                                                 std::string encriptedPrivateKey,
                                                                 KeyStretching where);
    static Tasks::Task<Unlocked> DecryptAndUpgradeFromPinAsync(std::string pin, std::string encriptedWords,
                                                               std::string encriptedPrivateKey,
                                                               std::uint32_t iterations, KeyStretching where);

private:
    std::vector<std::string> _words;
    std::string _privateKey;
    std::string _pin;
    Services::Wallets::WalletService _service = Services::Wallets::WalletService::None;
    Meta::AccountManager::LoginMethod _loginMethod = Meta::AccountManager::LoginMethod::None;
    std::string _address;
    std::string _accessToken;
    std::string _refreshToken;
};

}  // namespace Meta::AccountManager
