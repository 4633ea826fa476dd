/*
 * Holds the secrets of a login in progress and turns saved encrypted secrets back into a wallet
 * account with a PIN. The setters first clear the competing kinds of login data, and the clearing
 * methods overwrite secret text before dropping it. Unlocking tries the saved words first and
 * falls back to the private key when no valid words come out. The coroutines contain the logic;
 * the synchronous Try methods run the same coroutines with inline key stretching and read the
 * result at once. A successful unlock can also re-encrypt texts that are still in the legacy
 * format, which the caller then has to save.
 */
#include "Meta/AccountManager/AuthenticateData.h"

#include <openssl/crypto.h>

#include <exception>
#include <optional>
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

// The switch has no default, so a value outside the listed ones falls through to the empty view,
// which MethodText takes as "no name".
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

// A value without a name is written as its number: a LoginMethod cast from 42 is logged as "42",
// so the log line still tells which value arrived.
std::string MethodText(LoginMethod method) {
    const std::string_view name = MethodName(method);
    return name.empty() ? std::to_string(static_cast<int>(method)) : std::string(name);
}

// The overwrite must come before clear(), because clear() sets the size to zero and there would be
// no bytes left to cover. OPENSSL_cleanse is used since a plain memset on a buffer that is about
// to be dropped may be optimized away. Only the current size() bytes of this string are covered,
// not copies made elsewhere.
void Wipe(std::string& text) {
    OPENSSL_cleanse(text.data(), text.size());
    text.clear();
}

// The trace is taken inside the catch handler, after unwinding, so it shows who asked for the
// wallet and not where the exception was thrown.
void LogWalletCreateFailure(const std::exception& error) {
    Debug::LogError(std::string("Wallet create catch exception ") + error.what() + "\n" +
                    Engine::StackTrace());
}

// The decrypted text, or nothing (with the log line) when it does not open.
Tasks::Task<std::optional<std::string>> DecryptFromPin(std::string pin, std::string cipherText,
                                                       KeyStretching where) {
    // Empty input is answered before any key stretching is spent on it. An account saved with only
    // one kind of secret reaches these tests with the other text empty, so the empty-text error
    // can appear in the log of an unlock that succeeds.
    if (pin.empty()) {
        Debug::LogError("TryDecryptFromPin empty pin!");
        co_return std::nullopt;
    }
    if (cipherText.empty()) {
        Debug::LogError("TryDecryptFromPin empty encriptedString!");
        co_return std::nullopt;
    }
    std::optional<std::string> plain;
    try {
        auto decrypting = AESEncryption::DecryptStringAsync(std::move(cipherText), std::move(pin), where);
        plain = co_await std::move(decrypting);
    } catch (const CryptographicException& error) {
        // Only a cryptographic failure becomes "nothing", with plain still unset. Other
        // exceptions, such as the std::logic_error for a missing credential store, pass through to
        // whoever awaits the task, so a set-up fault is not mistaken for a wrong PIN.
        Debug::LogWarning(std::string("TryDecryptFromPin Couldn't decrypt Cryptographic Exception! ") +
                          error.what());
    }
    co_return plain;
}

Tasks::Task<std::optional<std::string>> DecryptWordsFromPin(std::string pin, std::string cipherText,
                                                            KeyStretching where) {
    auto decrypting = DecryptFromPin(std::move(pin), std::move(cipherText), where);
    std::optional<std::string> words = co_await std::move(decrypting);
    // Text that decrypts but is not made of list words counts as not opened. It is wiped before it
    // is dropped, and the empty result lets DecryptAccountFromPinAsync go on to the private key.
    if (words && !AuthenticateData::IsValidWords(*words)) {
        Wipe(*words);
        Debug::LogError("TryDecryptWordsFromPin Invalid words!");
        co_return std::nullopt;
    }
    co_return words;
}

// A secret that opened under the PIN and is still in the legacy format, in the current one.
Tasks::Task<std::string> Upgrade(std::string pin, std::string cipherText, std::uint32_t iterations,
                                 KeyStretching where) {
    // Empty and current-format texts come back as they are, so the caller can pass both saved
    // texts through here without sorting them first.
    if (cipherText.empty() || !AESEncryption::IsLegacyFormat(cipherText)) co_return cipherText;
    auto decrypting = DecryptFromPin(pin, cipherText, where);
    std::optional<std::string> plain = co_await std::move(decrypting);
    // A text that does not open under this PIN is kept unchanged instead of being lost. This
    // happens when the account was opened by the words while the saved key belongs to another PIN.
    if (!plain) co_return cipherText;
    auto encrypting = AESEncryption::EncryptNotEmptyStringAsync(*plain, std::move(pin), iterations, where);
    Wipe(*plain);
    co_return co_await std::move(encrypting);
}

}  // namespace

std::string AuthenticateData::WordsString() const {
    std::string joined;
    // The separator goes before every word but the first, so {"a", "b", "c"} gives "a b c" and an
    // empty list gives an empty string.
    for (std::size_t i = 0; i < _words.size(); ++i) {
        if (i != 0) joined.push_back(' ');
        joined += _words[i];
    }
    return joined;
}

// The PIN is left alone, since words are later encrypted or opened with it. The other kinds are
// cleared before the new value is stored.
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

// _address is shared with the sign-in data, so ClearLoginMethod has to run before the new address
// is stored; after it, the clear would erase the new address. The PIN is dropped too, unlike in
// SetWords and SetPrivateKey.
void AuthenticateData::SetSideWallet(Services::Wallets::WalletService service, std::string address) {
    ClearWords();
    ClearPrivateKey();
    ClearPin();
    ClearLoginMethod();
    _address = std::move(address);
    _service = service;
    Debug::Log("AuthenticateData SetSideWallet");
}

// Here ClearSideWallet must come before the assignments for the same reason: it empties the shared
// _address. Only the method's name goes to the log, not the address or the tokens.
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
    // Returning early when nothing is held keeps the log to real changes, since the setters call
    // the clearing methods every time.
    if (_words.empty()) return;
    // Each word's characters are overwritten first, because clearing the vector alone would
    // release the strings with their text still in memory.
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
    // The service value tells whether _address belongs to an external wallet. When it is None, the
    // address may be that of a sign-in and must stay untouched.
    if (_service == Services::Wallets::WalletService::None) return;
    _service = Services::Wallets::WalletService::None;
    _address.clear();
    Debug::Log("AuthenticateData ClearSideWallet");
}

void AuthenticateData::ClearLoginMethod() {
    // The counterpart of the test in ClearSideWallet: with no sign-in held, _address may belong to
    // an external wallet and is left as it is.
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
    // Inline stretching never suspends, so the task has ended here.
    account =
        DecryptAccountFromPinAsync(pin, encriptedWords, encriptedPrivateKey, KeyStretching::Inline).Result();
    return account != nullptr;
}

bool AuthenticateData::TryDecryptWordsFromPin(const std::string& pin, const std::string& encriptedWords,
                                              std::string& decryptedWords) {
    // The output is wiped before the attempt, so a failed call cannot leave an earlier phrase in
    // the caller's string.
    Wipe(decryptedWords);
    std::optional<std::string> words =
        DecryptWordsFromPin(pin, encriptedWords, KeyStretching::Inline).Result();
    if (!words) return false;
    decryptedWords = std::move(*words);
    return true;
}

bool AuthenticateData::TryDecryptFromPin(const std::string& pin, const std::string& encriptedString,
                                         std::string& decrypted) {
    Wipe(decrypted);
    std::optional<std::string> plain = DecryptFromPin(pin, encriptedString, KeyStretching::Inline).Result();
    if (!plain) return false;
    decrypted = std::move(*plain);
    return true;
}

Tasks::Task<AuthenticateData::WalletAccount> AuthenticateData::DecryptAccountFromPinAsync(
    std::string pin, std::string encriptedWords, std::string encriptedPrivateKey, KeyStretching where) {
    if (pin.empty()) {
        Debug::LogError("TryDecryptAccountFromPin empty pin!");
        co_return nullptr;
    }
    // The PIN is copied here because the private key attempt below still needs it; that later call
    // can take it by move.
    auto decryptingWords = DecryptWordsFromPin(pin, std::move(encriptedWords), where);
    std::optional<std::string> words = co_await std::move(decryptingWords);
    WalletAccount account;
    if (words) {
        Debug::Log("TryDecryptAccountFromPin Decrypted account by words");
        (void)TryGetAccountFromWords(*words, account);
        Wipe(*words);
        co_return account;
    }
    auto decryptingKey = DecryptFromPin(std::move(pin), std::move(encriptedPrivateKey), where);
    std::optional<std::string> key = co_await std::move(decryptingKey);
    if (key && TryGetAccountForPrivateKey(*key, account)) {
        Wipe(*key);
        Debug::Log("TryDecryptAccountFromPin Decrypted account by private key");
        co_return account;
    }
    // Reached with a key only when it decrypted but gave no account. The plain key is wiped on
    // this path as well as on the successful one.
    if (key) Wipe(*key);
    co_return nullptr;
}

bool AuthenticateData::TryGetAccountForPrivateKey(const std::string& privateKeyString,
                                                  WalletAccount& account) {
    account = nullptr;
    try {
        auto made = std::make_shared<const Network::Ethereum::EthereumAccount>(
            Network::Ethereum::AccountFromPrivateKey(privateKeyString));
        // An account without an address counts as a failure. The output was set to null at the
        // start and is assigned only after this test, so a caller never receives such an account.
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
        // The passphrase and the word list both take part in deriving the account: changing either
        // would give a different wallet for the same saved words. An exception from the derivation
        // is logged and reported as false, with account still null.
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
    // Stops at the first piece that is not in the list. An empty piece fails too, so a phrase with
    // two spaces in a row between words is rejected.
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
    Unlocked unlocked = DecryptAndUpgradeFromPinAsync(pin, encriptedWords, encriptedPrivateKey, iterations,
                                                      KeyStretching::Inline)
                            .Result();
    // account is overwritten even on failure, when it becomes null. The two saved texts are
    // replaced only after the test below, so a wrong PIN leaves the caller's copies as they were.
    account = std::move(unlocked.account);
    if (!account) return false;
    encriptedWords = std::move(unlocked.encriptedWords);
    encriptedPrivateKey = std::move(unlocked.encriptedPrivateKey);
    return true;
}

bool AuthenticateData::TryDecryptAndUpgradeFromPin(const std::string& pin, std::string& encriptedWords,
                                                   std::string& encriptedPrivateKey,
                                                   std::uint32_t iterations) {
    // For callers that only want the upgraded texts: the account is made to prove that the PIN
    // opens the secrets and is then released.
    WalletAccount account;
    return TryDecryptAndUpgradeFromPin(pin, encriptedWords, encriptedPrivateKey, account, iterations);
}

Tasks::Task<AuthenticateData::Unlocked> AuthenticateData::DecryptAndUpgradeFromPinAsync(
    std::string pin, std::string encriptedWords, std::string encriptedPrivateKey, std::uint32_t iterations,
    KeyStretching where) {
    // Starts out with the texts as given, so both early returns below hand back something that can
    // be saved unchanged.
    Unlocked unlocked{nullptr, encriptedWords, encriptedPrivateKey};
    auto decrypting = DecryptAccountFromPinAsync(pin, encriptedWords, encriptedPrivateKey, where);
    unlocked.account = co_await std::move(decrypting);
    if (!unlocked.account) co_return unlocked;
    // Must be worked out before the texts are moved from below. One legacy text is enough: with
    // legacy words and a current-format key, the words are rewritten and Upgrade returns the key
    // as it came.
    const bool legacy = (!encriptedWords.empty() && AESEncryption::IsLegacyFormat(encriptedWords)) ||
                        (!encriptedPrivateKey.empty() && AESEncryption::IsLegacyFormat(encriptedPrivateKey));
    if (!legacy) co_return unlocked;
    // Each legacy text costs one more decryption and a new encryption on top of the unlock. The
    // PIN is copied for the words and moved for the key, so this order matters.
    auto upgradingWords = Upgrade(pin, std::move(encriptedWords), iterations, where);
    unlocked.encriptedWords = co_await std::move(upgradingWords);
    auto upgradingKey = Upgrade(std::move(pin), std::move(encriptedPrivateKey), iterations, where);
    unlocked.encriptedPrivateKey = co_await std::move(upgradingKey);
    Debug::Log("AuthenticateData rewrote the saved secrets in the current format");
    co_return unlocked;
}

}  // namespace Meta::AccountManager
