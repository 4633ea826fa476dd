/*
 * Checks that AuthenticateData holds one kind of login at a time, decrypts saved texts with a PIN
 * and turns them into wallet accounts. The setter tests work on a plain object; the others call
 * static methods that return a bool and hand results back through reference arguments. Saved texts
 * come in two forms, the legacy one from EncryptString and the current one from
 * EncryptNotEmptyString, and a rewritten save also depends on what the credential store holds. The
 * store and the log belong to the fixture, so a step whose log lines are compared starts by
 * clearing the log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Meta/AccountManager/AESEncryption.h"
#include "Meta/AccountManager/AuthenticateData.h"
#include "Network/Ethereum/EthereumAccount.h"
#include "SecretsFixture.h"

namespace MetaTests {
namespace {

using Meta::AccountManager::AESEncryption;
using Meta::AccountManager::AuthenticateData;
using Meta::AccountManager::LoginMethod;
using Services::Wallets::WalletService;

// Must stay equal to Phrase split at its single spaces: the tests set this list and expect
// WordsString() to return Phrase.
const std::vector<std::string> Words = {"legal", "winner", "thank", "year",   "wave",  "sausage",
                                        "worth", "useful", "legal", "winner", "thank", "yellow"};
const std::string Phrase = "legal winner thank year wave sausage worth useful legal winner thank yellow";
// Derived from Phrase, as KeyAddress is from Key. Changing a phrase or key without its address
// breaks the account tests.
const std::string PhraseAddress = "0x58A57ed9d8d624cBD12e2C467D34787555bB1b25";
const std::string Key = "0x4c0883a69102937d6231471b5dbb6204fe5129617082792ae468d01a3f362318";
const std::string KeyAddress = "0x2c7536E3605D9C16a7a3D7b1898e529396a65c23";
const std::string AccessToken = "access-token-3f9a1c";
const std::string RefreshToken = "refresh-token-77b2e0";
// Must differ from "1357", which the tests use as the wrong PIN.
const std::string Pin = "4821";

// Binds the shared fixture to the constants above, so that a test can end with a check that takes
// no arguments.
class AuthenticateDataTest : public SecretsFixture {
protected:
    std::vector<std::string> Lines() const { return log->Lines(); }
    // Hides the base method of the same name, hence the qualified call inside. Single words are
    // listed beside the phrase to catch a partial leak, and Key.substr(2) catches the key logged
    // without its "0x". A new secret constant has to be added here to be looked for.
    void ExpectNoSecretLogged() {
        SecretsFixture::ExpectNoSecretLogged(
            {Phrase, "winner", "sausage", "useful", "yellow", Key, Key.substr(2), AccessToken, RefreshToken},
            {Pin, "1357"});
    }
};

// Table test: each row builds a state, runs one action, then compares the log and the resulting
// fields. The rows also fix which logins keep a PIN: words and a private key do, an external
// wallet and a sign-in do not.
TEST_F(AuthenticateDataTest, EachKindOfSecretClearsTheOthersAndLogsWhatChanged) {
    using Step = std::function<void(AuthenticateData&)>;
    const Step words = [](AuthenticateData& d) { d.SetWords(Words); };
    const Step key = [](AuthenticateData& d) { d.SetPrivateKey(Key); };
    const Step pin = [](AuthenticateData& d) { d.SetPin(Pin); };
    const Step side = [](AuthenticateData& d) { d.SetSideWallet(WalletService::Metamask, "0xside"); };
    const Step login = [](AuthenticateData& d) {
        d.SetLoginMethod(LoginMethod::DeviceID, "0xdevice", AccessToken, RefreshToken);
    };
    struct Case {
        const char* name;
        // Run in order before the action; their log lines are discarded.
        std::vector<Step> before;
        Step act;
        // Compared as a whole vector, so a missing, extra or reordered line fails the row.
        std::vector<std::string> lines;
        // May be nullptr when the log lines alone settle the row.
        std::function<void(const AuthenticateData&)> check;
    };
    const Case cases[] = {
        {"words over a key keep the PIN",
         {pin, key},
         words,
         {"AuthenticateData ClearPrivateKey", "AuthenticateData SetWords"},
         [](const AuthenticateData& d) {
             EXPECT_EQ(d.Words(), Words);
             EXPECT_EQ(d.WordsString(), Phrase);
             EXPECT_EQ(d.PrivateKey(), "");
             // The PIN was set before the key and has outlived both the key and the words that
             // replaced it.
             EXPECT_EQ(d.Pin(), Pin);
         }},
        {"words over a sign-in",
         {login},
         words,
         {"AuthenticateData ClearLoginMethod", "AuthenticateData SetWords"},
         [](const AuthenticateData& d) {
             EXPECT_EQ(d.LoginMethod(), LoginMethod::None);
             // Sign-in and external wallet both report through Address(), so a leftover address
             // would be visible after switching to words.
             EXPECT_EQ(d.Address(), "");
             EXPECT_EQ(d.AccessToken(), "");
             EXPECT_EQ(d.RefreshToken(), "");
         }},
        {"words over an external wallet",
         {side},
         words,
         {"AuthenticateData ClearSideWallet", "AuthenticateData SetWords"},
         [](const AuthenticateData& d) {
             EXPECT_EQ(d.Service(), WalletService::None);
             EXPECT_EQ(d.Address(), "");
         }},
        {"a key over words",
         {pin, words},
         key,
         {"AuthenticateData ClearWords", "AuthenticateData SetPrivateKey"},
         [](const AuthenticateData& d) {
             EXPECT_TRUE(d.Words().empty());
             EXPECT_EQ(d.PrivateKey(), Key);
             EXPECT_EQ(d.Pin(), Pin);
         }},
        {"an external wallet drops words and PIN",
         {words, pin},
         side,
         {"AuthenticateData ClearWords", "AuthenticateData ClearPin", "AuthenticateData SetSideWallet"},
         [](const AuthenticateData& d) {
             // Unlike words or a key, an external wallet takes the PIN away with the old login.
             EXPECT_EQ(d.Pin(), "");
             EXPECT_EQ(d.Service(), WalletService::Metamask);
             EXPECT_EQ(d.Address(), "0xside");
         }},
        {"a sign-in drops the PIN and the external wallet",
         {side, pin},
         login,
         {"AuthenticateData ClearPin", "AuthenticateData ClearSideWallet",
          "AuthenticateData SetLoginMethod DeviceID"},
         [](const AuthenticateData& d) {
             // The wallet was set before the PIN, yet the expected lines clear the PIN first: the
             // order is the setter's own, not the order in which values arrived.
             EXPECT_EQ(d.Service(), WalletService::None);
             EXPECT_EQ(d.LoginMethod(), LoginMethod::DeviceID);
             EXPECT_EQ(d.Address(), "0xdevice");
             EXPECT_EQ(d.AccessToken(), AccessToken);
             EXPECT_EQ(d.RefreshToken(), RefreshToken);
         }},
        {"a PIN after a sign-in stays",
         {login},
         pin,
         {"AuthenticateData SetPin"},
         [](const AuthenticateData& d) {
             // Only the order differs from the row above: a sign-in removes an earlier PIN, but a
             // PIN set afterwards stays and leaves the sign-in in place.
             EXPECT_EQ(d.Pin(), Pin);
             EXPECT_EQ(d.LoginMethod(), LoginMethod::DeviceID);
         }},
        {"a set on fresh data logs only itself", {}, key, {"AuthenticateData SetPrivateKey"}, nullptr},
        {"clears of empty data log nothing",
         {},
         [](AuthenticateData& d) {
             // Clearing is silent when there is nothing to clear, which is why a setter on fresh
             // data logs a single line.
             d.ClearWords();
             d.ClearPrivateKey();
             d.ClearPin();
             d.ClearSideWallet();
             d.ClearLoginMethod();
         },
         {},
         nullptr},
        {"clear a sign-in",
         {login},
         [](AuthenticateData& d) { d.ClearLoginMethod(); },
         {"AuthenticateData ClearLoginMethod"},
         [](const AuthenticateData& d) { EXPECT_EQ(d.AccessToken(), ""); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AuthenticateData data;
        for (const auto& step : c.before) step(data);
        // Drops the lines of the setup steps, so that only those of the action are compared.
        log->Clear();
        c.act(data);
        EXPECT_EQ(Lines(), c.lines);
        if (c.check) c.check(data);
    }
    ExpectNoSecretLogged();
}

// A wrong PIN and a damaged text give the same result and the same line, so a caller cannot tell
// them apart from either.
TEST_F(AuthenticateDataTest, DecryptingAValueReportsEveryFailureAsFalseWithItsLine) {
    const std::string cipher = AESEncryption::EncryptString("hello", "1234");
    struct Case {
        std::string pin;
        std::string cipher;
        Engine::LogType type;
        // Only the start of the message, since further text may follow it.
        const char* line;
    };
    // Two empty inputs are errors; the other three rows are warnings: a PIN one digit off, a text
    // that is not base64, and one with the "rv2:" prefix followed by characters outside the base64
    // alphabet.
    const Case cases[] = {
        {"", cipher, Engine::LogType::Error, "TryDecryptFromPin empty pin!"},
        {"1234", "", Engine::LogType::Error, "TryDecryptFromPin empty encriptedString!"},
        {"1235", cipher, Engine::LogType::Warning,
         "TryDecryptFromPin Couldn't decrypt Cryptographic Exception! "},
        {"1234", "not base64!", Engine::LogType::Warning,
         "TryDecryptFromPin Couldn't decrypt Cryptographic Exception! "},
        {"1234", "rv2:@@@@", Engine::LogType::Warning,
         "TryDecryptFromPin Couldn't decrypt Cryptographic Exception! "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        log->Clear();
        // Starts non-empty to prove that a failure empties the output instead of leaving the old
        // value.
        std::string plain = "left over";
        EXPECT_FALSE(AuthenticateData::TryDecryptFromPin(c.pin, c.cipher, plain));
        EXPECT_EQ(plain, "");
        // Asserted, not expected, because the next lines index the first entry.
        ASSERT_EQ(log->Count(), 1u);
        EXPECT_EQ(log->Entries()[0].type, c.type);
        EXPECT_TRUE(log->Entries()[0].message.starts_with(c.line)) << log->Entries()[0].message;
    }
    std::string plain;
    EXPECT_TRUE(AuthenticateData::TryDecryptFromPin("1234", cipher, plain));
    EXPECT_EQ(plain, "hello");
}

TEST_F(AuthenticateDataTest, WordsDecryptOnlyWithTheirPinAndOnlyWhenTheyAreListWords) {
    // The legacy format is deterministic: the same phrase and PIN give the same text.
    EXPECT_EQ(AESEncryption::EncryptString(Phrase, Pin), AESEncryption::EncryptString(Phrase, Pin));
    // Both formats must behave alike here: the legacy text first, then the current one with the
    // reduced test round count.
    for (const std::string& cipher : {AESEncryption::EncryptString(Phrase, Pin),
                                      AESEncryption::EncryptNotEmptyString(Phrase, Pin, TestIterations)}) {
        std::string words;
        EXPECT_TRUE(AuthenticateData::TryDecryptWordsFromPin(Pin, cipher, words));
        EXPECT_EQ(words, Phrase);
        EXPECT_FALSE(AuthenticateData::TryDecryptWordsFromPin("1357", cipher, words));
        // The variable held the phrase from the successful call just before, so the empty value
        // shows that the failed call wiped it.
        EXPECT_EQ(words, "");
    }
    log->Clear();
    std::string words;
    // Decrypts correctly with its PIN but ends in a piece that is not a list word, so the refusal
    // comes from the word check and not from the cipher.
    const std::string notWords = AESEncryption::EncryptString("legal winner sausagex", Pin);
    EXPECT_FALSE(AuthenticateData::TryDecryptWordsFromPin(Pin, notWords, words));
    EXPECT_EQ(log->Lines(Engine::LogType::Error),
              std::vector<std::string>{"TryDecryptWordsFromPin Invalid words!"});
    // The error names the problem without quoting the decrypted text.
    EXPECT_FALSE(log->Contains("sausagex"));
    ExpectNoSecretLogged();
}

TEST_F(AuthenticateDataTest, WordValidityIsListMembershipOfEveryPiece) {
    EXPECT_TRUE(AuthenticateData::IsValidWords(Phrase));
    EXPECT_TRUE(AuthenticateData::IsValidWords("legal"));
    // Neither the count nor the checksum counts.
    EXPECT_TRUE(AuthenticateData::IsValidWords("legal legal legal"));
    // Nothing is trimmed or case-folded: a doubled, leading or trailing space, an empty string and
    // a capital letter are each enough for a refusal.
    for (const char* phrase : {"legal  winner", " legal", "legal ", "", "Legal winner", "legal winnerx"})
        EXPECT_FALSE(AuthenticateData::IsValidWords(phrase)) << '"' << phrase << '"';
    EXPECT_TRUE(AuthenticateData::IsValidWord("zoo"));
    // The match is on the whole word, so the prefix "zo" of "zoo" fails as well.
    for (const char* word : {"", "Zoo", "zoo ", "zo"})
        EXPECT_FALSE(AuthenticateData::IsValidWord(word)) << word;
}

TEST_F(AuthenticateDataTest, AccountsComeFromWordsOrFromA32BytePrivateKey) {
    AuthenticateData::WalletAccount account;
    // Asserted because the account is dereferenced on the next line.
    ASSERT_TRUE(AuthenticateData::TryGetAccountFromWords(Phrase, account));
    EXPECT_EQ(account->Address(), PhraseAddress);
    ASSERT_TRUE(AuthenticateData::TryGetAccountForPrivateKey(Key, account));
    EXPECT_EQ(account->Address(), KeyAddress);

    // Key is "0x" plus 64 hex digits. Cutting two digits leaves 31 bytes and adding "00" makes 33,
    // one to either side of the accepted 32.
    for (const std::string& wrongLength : {Key.substr(0, Key.size() - 2), Key + "00"}) {
        log->Clear();
        EXPECT_FALSE(AuthenticateData::TryGetAccountForPrivateKey(wrongLength, account));
        // On the first pass the variable still held the account opened above, so null proves that
        // a failure resets it.
        EXPECT_EQ(account, nullptr);
        EXPECT_EQ(log->Lines(Engine::LogType::Error),
                  std::vector<std::string>{
                      "TryGetAccountForPrivateKey catch exception private key length incorrect"});
    }
    log->Clear();
    // All three are list words, so they would pass IsValidWords; it is the derivation that refuses
    // the count.
    EXPECT_FALSE(AuthenticateData::TryGetAccountFromWords("legal winner thank", account));
    EXPECT_EQ(account, nullptr);
    ASSERT_EQ(log->Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(
        log->Lines()[0].starts_with("Wallet create catch exception Word count should be 12,15,18,21 or 24\n"))
        << log->Lines()[0];
    ExpectNoSecretLogged();
}

// Covers the order of preference: the words text is used when there is one, and the key text when
// the words text is empty.
TEST_F(AuthenticateDataTest, ASavedAccountOpensByItsWordsElseByItsKey) {
    AuthenticateData::WalletAccount account;
    const std::string words = AESEncryption::EncryptString(Phrase, Pin);
    // The key is in the current format while the words are in the legacy one, so opening an
    // account is tried with both.
    const std::string key = AESEncryption::EncryptNotEmptyString(Key, Pin, TestIterations);

    EXPECT_TRUE(AuthenticateData::TryDecryptAccountFromPin(Pin, words, "", account));
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->Address(), PhraseAddress);
    EXPECT_TRUE(log->Contains("TryDecryptAccountFromPin Decrypted account by words"));

    log->Clear();
    EXPECT_TRUE(AuthenticateData::TryDecryptAccountFromPin(Pin, "", key, account));
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->Address(), KeyAddress);
    EXPECT_TRUE(log->Contains("TryDecryptAccountFromPin Decrypted account by private key"));

    log->Clear();
    // With both texts present, a PIN that fits neither gives false and a null account.
    EXPECT_FALSE(AuthenticateData::TryDecryptAccountFromPin("1357", words, key, account));
    EXPECT_EQ(account, nullptr);
    EXPECT_FALSE(AuthenticateData::TryDecryptAccountFromPin("", words, key, account));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "TryDecryptAccountFromPin empty pin!"));

    // Words that are list words but no phrase: the derivation fails and the key is not tried.
    log->Clear();
    const std::string shortWords = AESEncryption::EncryptString("legal winner thank", Pin);
    // The key text passed here opened with this same PIN above, so a false result shows that there
    // was no fallback to it.
    EXPECT_FALSE(AuthenticateData::TryDecryptAccountFromPin(Pin, shortWords, key, account));
    EXPECT_EQ(account, nullptr);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Wallet create catch exception "));
    EXPECT_FALSE(log->Contains("Decrypted account by private key"));

    // A decrypted key of 31 bytes gives no account.
    const std::string shortKey = AESEncryption::EncryptString(Key.substr(0, Key.size() - 2), Pin);
    EXPECT_FALSE(AuthenticateData::TryDecryptAccountFromPin(Pin, "", shortKey, account));
    EXPECT_EQ(account, nullptr);
    ExpectNoSecretLogged();
}

// Covers the in-place upgrade: a wrong PIN changes nothing, the right one replaces the legacy
// text, and a repeated call leaves the new text as it is.
TEST_F(AuthenticateDataTest, TheFirstSuccessfulPinRewritesLegacyTextsInTheCurrentFormat) {
    struct Case {
        const char* name;
        // In each row one of words and key is empty, and the upgrade must leave that one empty.
        std::string words;
        std::string key;
        std::string address;
    };
    const Case cases[] = {
        {"a phrase", AESEncryption::EncryptString(Phrase, Pin), "", PhraseAddress},
        {"a private key", "", AESEncryption::EncryptString(Key, Pin), KeyAddress},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Copies, because the call rewrites its arguments in place and the originals are needed
        // for comparison.
        std::string words = c.words;
        std::string key = c.key;
        // A wrong PIN leaves both texts as they were and makes no device key.
        EXPECT_FALSE(AuthenticateData::TryDecryptAndUpgradeFromPin("1357", words, key, TestIterations));
        EXPECT_EQ(words, c.words);
        EXPECT_EQ(key, c.key);
        // An empty store is what shows that no device key was made.
        EXPECT_TRUE(store->Values.empty());

        AuthenticateData::WalletAccount account;
        ASSERT_TRUE(AuthenticateData::TryDecryptAndUpgradeFromPin(Pin, words, key, account, TestIterations));
        EXPECT_EQ(account->Address(), c.address);
        // Pairs each original with its text after the call. In the phrase row, words must have
        // left the legacy format while key is still "".
        for (const auto& [before, after] : {std::pair{c.words, words}, std::pair{c.key, key}}) {
            if (before.empty()) {
                EXPECT_EQ(after, "");
            } else {
                EXPECT_FALSE(AESEncryption::IsLegacyFormat(after));
            }
        }
        // The rewritten save opens with the same PIN, and only with it.
        ASSERT_TRUE(AuthenticateData::TryDecryptAccountFromPin(Pin, words, key, account));
        EXPECT_EQ(account->Address(), c.address);
        EXPECT_FALSE(AuthenticateData::TryDecryptAccountFromPin("1357", words, key, account));

        // Current texts are left alone.
        const std::string currentWords = words;
        const std::string currentKey = key;
        EXPECT_TRUE(AuthenticateData::TryDecryptAndUpgradeFromPin(Pin, words, key, TestIterations));
        EXPECT_EQ(words, currentWords);
        EXPECT_EQ(key, currentKey);
        // The next row again expects an empty store after its wrong PIN, so the device key made by
        // this one has to go.
        store->Values.clear();
    }
    ExpectNoSecretLogged();
}

// Shows that a rewritten save is tied to the credential store it was written with, not to the PIN
// alone.
TEST_F(AuthenticateDataTest, ACopiedSaveOpensWithNoPinOnAnotherDevice) {
    // Written with a single round, so that every one of the 10,000 PINs can be tried quickly.
    std::string words = AESEncryption::EncryptString(Phrase, Pin);
    std::string key;
    ASSERT_TRUE(AuthenticateData::TryDecryptAndUpgradeFromPin(Pin, words, key, 1));

    for (const bool ownKey : {false, true}) {
        SCOPED_TRACE(ownKey ? "a device with a key of its own" : "a device without a key");
        // Swaps in an empty store to play the other device; the fixture's store member keeps the
        // original for the end of the test.
        Meta::AccountManager::Saves::SetCurrentCredentialStore(
            std::make_shared<TestSupport::InMemoryCredentialStore>());
        // Called only for its side effect of putting a key into the new store; the encrypted text
        // is discarded.
        if (ownKey) (void)AESEncryption::EncryptNotEmptyString("own", "0000", 1);
        int opened = 0;
        for (int n = 0; n < 10000; ++n) {
            std::string pin = std::to_string(n);
            // Pads to four digits, so 7 becomes "0007". The loop ends at 9999, so the size never
            // exceeds 4 and the subtraction cannot wrap.
            pin.insert(0, 4 - pin.size(), '0');
            AuthenticateData::WalletAccount account;
            if (AuthenticateData::TryDecryptAccountFromPin(pin, words, key, account)) ++opened;
        }
        // The tries include 4821, the right PIN, so even that one fails without the original
        // store.
        EXPECT_EQ(opened, 0);
    }
    // With the original store back, the same texts open, which proves that the zero above was due
    // to the store and not to damaged texts.
    Meta::AccountManager::Saves::SetCurrentCredentialStore(store);
    AuthenticateData::WalletAccount account;
    EXPECT_TRUE(AuthenticateData::TryDecryptAccountFromPin(Pin, words, key, account));
}

}  // namespace
}  // namespace MetaTests
