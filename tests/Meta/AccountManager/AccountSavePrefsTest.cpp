/*
 * Follows the account save through AccountPrefsManager: loading it from PlayerPrefs, judging its
 * version, environment and readability, writing it back on a change, and keeping the tokens in the
 * credential store. The manager's state is static, so the fixture resets it around each test and
 * imitates a new run by deinitializing and initializing again. PlayerPrefs, the credential store,
 * the clock and the log are replaced or inspected to see what a load leaves behind. The tests at
 * the end cover how network hosts are matched to environments and turned into URLs.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Doubles/EngineFixture.h"
#include "Engine/Clock.h"
#include "Engine/GameObject.h"
#include "Engine/PlayerPrefs.h"
#include "Meta/AccountManager/AccountModuleConfig.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/NetworkDataProvider.h"
#include "Meta/AccountManager/PinCipher.h"
#include "Meta/AccountManager/Results/GetProgressResult.h"
#include "Meta/AccountManager/Saves/IProtectedCredentialStore.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "Support/InMemoryCredentialStore.h"
#include "Support/TempDir.h"

namespace AccountSaveTests {
namespace {

using Meta::AccountManager::AccountPrefsManager;
using Meta::AccountManager::LoginMethod;
using Meta::NetworkManager::NetworkConfig;
using Strings = std::vector<std::string>;

// The URL form of the fixture's current main host, so a save naming it belongs to the selected
// environment.
constexpr const char* Host = "https://main.test";
// Wallet addresses of the shape the save keeps.
constexpr const char* Wallet = "0x1234000000000000000000000000000000005678";
constexpr const char* OtherWallet = "0xfeed00000000000000000000000000000000beef";

// Builds the text the writer would produce, in its key order, so it can be compared with the
// stored document character by character. environment, version and wallet are inserted as raw JSON
// and must be null or already quoted; the two tokens get their quotes here.
std::string SaveText(const std::string& environment, const std::string& version,
                     const std::string& access = "", const std::string& refresh = "",
                     const std::string& wallet = "null") {
    return R"({"SaveEnviroment":)" + environment + R"(,"SaveVersion":)" + version +
           R"(,"EncryptedWords":null,"EncryptedPrivateKey":null,"WalletService":0,"LoginMethod":0,"WalletAddress":)" +
           wallet +
           R"(,"IsGuestAccount":false,"PinInputAttemptDate":"0001-01-01T00:00:00","PinInputsCount":0,"RefreshToken":")" +
           refresh + R"(","AccessToken":")" + access + R"("})";
}
// Adds the quotes only and escapes nothing.
std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Gives each test its own prefs file, credential store and module configuration. The helpers read
// and write PlayerPrefs directly, past the manager, so a test can plant a document and see exactly
// what was stored.
class AccountSavePrefsTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The file must be chosen before anything touches PlayerPrefs, so that no stored value
        // comes from another test.
        Engine::PlayerPrefs::SetFilePath((dir.Path() / "prefs.sqlite").string());
        Meta::AccountManager::Saves::SetCurrentCredentialStore(store);
        // Drops a save an earlier test may have left in the static manager.
        AccountPrefsManager::Deinitialize();
        // The host is looked up through this object at each call, so a test can assign host and
        // have the next load see it. TearDown has to remove the source again, since it refers to
        // the fixture.
        AccountPrefsManager::SetHostUrlSource([this] { return host; });
        account = std::make_shared<Meta::AccountManager::AccountModuleConfig>();
        // The environment cases depend on these hosts: main.test and its two proxies form one
        // environment, and other.test with its proxy another. The current one is deliberately
        // absent from networkConfigs.
        account->currentConfig = NetworkConfig{"main.test", {"proxy1.test", "proxy2.test"}};
        account->networkConfigs = {NetworkConfig{"game.prod.example", {}},
                                   NetworkConfig{"other.test", {"other-proxy.test"}}};
        auto global = std::make_shared<Core::Data::GlobalConfig::GlobalConfig>();
        global->SetModuleConfigs({account});
        Engine::GameObject::Create("App")->AddComponent<Core::App>()->SetGlobalConfig(global);
    }
    // Undoes in static state what SetUp and the tests installed. The callbacks capture the fixture
    // or locals of a finished test by reference, so leaving one in place would let a later test
    // call into destroyed objects.
    void TearDown() override {
        AccountPrefsManager::Deinitialize();
        AccountPrefsManager::SetHostUrlSource(nullptr);
        AccountPrefsManager::SetProgressSource(nullptr);
        AccountPrefsManager::SetPlayerProgressSink(nullptr);
        AccountPrefsManager::SetLocalSaveRemover(nullptr);
        AccountPrefsManager::SetReferralLinkPrefix("");
        Meta::AccountManager::Saves::SetCurrentCredentialStore(nullptr);
        // Closed here, while the temporary directory still exists; the members are destroyed only
        // after TearDown.
        Engine::PlayerPrefs::Close();
        Engine::PlayerPrefs::SetFilePath("");
        // Some tests fix the time, and that setting would otherwise outlast them.
        Engine::Clock::UseSystemClock();
        EngineFixture::TearDown();
    }

    // Gives no value for a missing key, so a document that was never written can be told from an
    // empty one.
    static std::optional<std::string> Stored(const std::string& key = AccountPrefsManager::PrefsSaveKey) {
        if (!Engine::PlayerPrefs::HasKey(key)) return std::nullopt;
        return Engine::PlayerPrefs::GetString(key);
    }
    static void Store(const std::string& text, const std::string& key = AccountPrefsManager::PrefsSaveKey) {
        Engine::PlayerPrefs::SetString(key, text);
    }
    // Loads the save as a new run would.
    static void Restart() {
        // Only the state in memory is dropped. The prefs file and the credential store stay, as
        // they would between two runs of the program.
        AccountPrefsManager::Deinitialize();
        AccountPrefsManager::Initialize();
    }
    // Searches the lines logged since the last Clear, so a test that clears the log midway checks
    // only what came after.
    void ExpectNoLineHolds(const Strings& secrets) {
        for (const auto& line : log->Lines())
            for (const auto& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }

    TestSupport::TempDir dir;
    std::shared_ptr<TestSupport::InMemoryCredentialStore> store =
        std::make_shared<TestSupport::InMemoryCredentialStore>();
    std::string host = Host;
    std::shared_ptr<Meta::AccountManager::AccountModuleConfig> account;
};

// A new save has no version, which counts as older than 0.0.1. The load therefore goes through
// DeleteAccountPrefs, and that also removes the separate local save planted here.
TEST_F(AccountSavePrefsTest, AFirstStartMakesANewSaveThatIsWrittenAtItsFirstChange) {
    Store("old local save", AccountPrefsManager::LocalSaveKey);
    AccountPrefsManager::Initialize();

    EXPECT_TRUE(AccountPrefsManager::IsInitialized());
    EXPECT_EQ(Stored(), std::nullopt);
    EXPECT_EQ(Stored(AccountPrefsManager::LocalSaveKey), std::nullopt);
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Log,
                      "AccountPrefsManager InitializeAccountPrefs DeleteAccountPrefs MinSavesVersion: 0.0.1 "
                      "SaveVersion: "));
    EXPECT_TRUE(log->Contains(Engine::LogType::Log, "AccountPrefsManager DeleteAccountPrefs"));

    // Setting a value to what it already is raises no change, so there must still be no document
    // afterwards.
    AccountPrefsManager::SetPinInputsCount(0);  // the value it has
    AccountPrefsManager::SetLoginMethod(LoginMethod::None);
    EXPECT_EQ(Stored(), std::nullopt);

    AccountPrefsManager::SetPinInputsCount(1);
    auto expected = SaveText(Quoted(Host), Quoted("0.0.1"));
    // The replaced piece is 18 characters long: the quoted key has 16, then come the colon and the
    // digit.
    expected.replace(expected.find("\"PinInputsCount\":0"), 18, "\"PinInputsCount\":1");
    EXPECT_EQ(Stored(), expected);
}

TEST_F(AccountSavePrefsTest, EverySavedValueIsWrittenAndReadByTheNextRun) {
    AccountPrefsManager::Initialize();
    AccountPrefsManager::SetEncryptedWords("ENC-WORDS");
    AccountPrefsManager::SetEncryptedPrivateKey("ENC-KEY");
    AccountPrefsManager::SetWalletService(Services::Wallets::WalletService::TrustWallet);
    AccountPrefsManager::SetLoginMethod(LoginMethod::SocialFacebook);
    AccountPrefsManager::SetWalletAddress(Wallet);
    AccountPrefsManager::SetIsGuestAccount(true);
    AccountPrefsManager::SetPinInputAttemptDate(621355968000000000);
    AccountPrefsManager::SetPinInputsCount(2);
    // Each setter above wrote the whole document again, so the stored text carries every value,
    // with the enums as numbers and the ticks as a date.
    EXPECT_EQ(Stored(),
              R"({"SaveEnviroment":"https://main.test","SaveVersion":"0.0.1","EncryptedWords":"ENC-WORDS",)"
              R"("EncryptedPrivateKey":"ENC-KEY","WalletService":3,"LoginMethod":3,)"
              R"("WalletAddress":"0x1234000000000000000000000000000000005678",)"
              R"("IsGuestAccount":true,"PinInputAttemptDate":"1970-01-01T00:00:00","PinInputsCount":2,)"
              R"("RefreshToken":"","AccessToken":""})");

    // From here the values can only come from the stored document, because the manager's memory
    // was dropped.
    Restart();
    EXPECT_EQ(AccountPrefsManager::EncryptedWords(), "ENC-WORDS");
    EXPECT_EQ(AccountPrefsManager::EncryptedPrivateKey(), "ENC-KEY");
    EXPECT_EQ(AccountPrefsManager::WalletService(), Services::Wallets::WalletService::TrustWallet);
    EXPECT_EQ(AccountPrefsManager::LoginMethod(), LoginMethod::SocialFacebook);
    EXPECT_EQ(AccountPrefsManager::WalletAddress(), Wallet);
    EXPECT_TRUE(AccountPrefsManager::IsGuestAccount());
    EXPECT_EQ(AccountPrefsManager::PinInputAttemptDate(), 621355968000000000);
    EXPECT_EQ(AccountPrefsManager::PinInputsCount(), 2);
}

// Values are set before deinitializing to show that the getters do not hand out leftovers. The
// access token is still in the credential store at that point, yet without a loaded save it is not
// returned. Setters throw instead of dropping the value silently.
TEST_F(AccountSavePrefsTest, WithoutALoadedSaveTheValuesAreEmptyAndTheSettersRefuse) {
    AccountPrefsManager::Initialize();
    AccountPrefsManager::SetWalletAddress(Wallet);
    AccountPrefsManager::SetAccessToken("ACCESS");
    AccountPrefsManager::Deinitialize();

    EXPECT_FALSE(AccountPrefsManager::IsInitialized());
    EXPECT_EQ(AccountPrefsManager::WalletAddress(), std::nullopt);
    EXPECT_EQ(AccountPrefsManager::AccessToken(), std::nullopt);
    EXPECT_EQ(AccountPrefsManager::LoginMethod(), LoginMethod::None);
    EXPECT_THROW(AccountPrefsManager::SetWalletAddress("0x9"), std::logic_error);
    EXPECT_THROW(AccountPrefsManager::SetAccessToken("A"), std::logic_error);
    EXPECT_THROW(AccountPrefsManager::SetPinInputsCount(1), std::logic_error);
}

TEST_F(AccountSavePrefsTest, TokensLiveInTheProtectedStoreAndNeverInTheDocumentOrTheLog) {
    AccountPrefsManager::Initialize();
    AccountPrefsManager::SetAccessToken("ACCESS-SECRET");
    AccountPrefsManager::SetRefreshToken("REFRESH-SECRET");
    // Comparing the whole map also proves that nothing else was put into the store. The names are
    // the save key followed by the key of the token.
    EXPECT_EQ(store->Values,
              (std::map<std::string, std::string>{{"accountSave.AccessToken", "ACCESS-SECRET"},
                                                  {"accountSave.RefreshToken", "REFRESH-SECRET"}}));
    EXPECT_EQ(Stored(), std::nullopt);  // the tokens are no change of the document
    EXPECT_EQ(AccountPrefsManager::AccessToken(), "ACCESS-SECRET");

    // An empty token and no token both erase the entry, and the getter then reports no value, not
    // an empty text.
    AccountPrefsManager::SetAccessToken("");
    AccountPrefsManager::SetRefreshToken(std::nullopt);
    EXPECT_TRUE(store->Values.empty());
    EXPECT_EQ(AccountPrefsManager::AccessToken(), std::nullopt);

    // With no store at all the getter throws, so a missing store cannot be mistaken for a player
    // who is not signed in.
    Meta::AccountManager::Saves::SetCurrentCredentialStore(nullptr);
    EXPECT_THROW((void)AccountPrefsManager::AccessToken(), std::logic_error);
    ExpectNoLineHolds({"SECRET"});
}

TEST_F(AccountSavePrefsTest, ALegacyDocumentsTokensMoveToTheProtectedStoreOnFirstRead) {
    // Documents of this form still carry the tokens in plain text. Loading moves them to the
    // credential store and rewrites the document with both fields empty, leaving the other values
    // as they were.
    Store(SaveText(Quoted(Host), Quoted("0.0.1"), "LEGACY-ACCESS", "LEGACY-REFRESH", Quoted(OtherWallet)));
    AccountPrefsManager::Initialize();

    EXPECT_EQ(store->Values,
              (std::map<std::string, std::string>{{"accountSave.AccessToken", "LEGACY-ACCESS"},
                                                  {"accountSave.RefreshToken", "LEGACY-REFRESH"}}));
    EXPECT_EQ(Stored(), SaveText(Quoted(Host), Quoted("0.0.1"), "", "", Quoted(OtherWallet)));
    EXPECT_EQ(AccountPrefsManager::AccessToken(), "LEGACY-ACCESS");
    EXPECT_EQ(AccountPrefsManager::RefreshToken(), "LEGACY-REFRESH");
    EXPECT_EQ(AccountPrefsManager::WalletAddress(), OtherWallet);

    // Only the access token: the refresh token already in the store stays.
    store->Values["accountSave.RefreshToken"] = "KEPT";
    // The refresh token is empty in this document. The move must skip it, or the empty value would
    // wipe the one kept in the store.
    Store(SaveText(Quoted(Host), Quoted("0.0.1"), "SECOND-ACCESS"));
    Restart();
    EXPECT_EQ(AccountPrefsManager::AccessToken(), "SECOND-ACCESS");
    EXPECT_EQ(AccountPrefsManager::RefreshToken(), "KEPT");
    EXPECT_EQ(Stored(), SaveText(Quoted(Host), Quoted("0.0.1")));
    ExpectNoLineHolds({"LEGACY", "SECOND-ACCESS", "KEPT"});
}

TEST_F(AccountSavePrefsTest, AKeptDocumentIsNotRewrittenByReadingIt) {
    // The text lacks most keys and has one the reader does not know. Writing it again would add
    // the former and drop the latter, so an identical text proves that nothing was written.
    const std::string text =
        std::string(R"({"SaveVersion":"0.0.1","WalletAddress":")") + Wallet + R"(","Unknown":[1]})";
    Store(text);
    AccountPrefsManager::Initialize();
    EXPECT_EQ(Stored(), text);
    EXPECT_EQ(AccountPrefsManager::WalletAddress(), Wallet);
}

TEST_F(AccountSavePrefsTest, TheVersionMustBeADottedOneFrom001On) {
    struct Case {
        std::string version;
        bool kept;
    };
    // The parts are compared as numbers from the left, so 0.1 is newer than 0.0.1 while 0.0 and
    // 0.0.0 are older. Text that is not numbers between single dots is treated like a missing
    // version.
    const Case cases[] = {
        {Quoted("0.0.1"), true}, {Quoted("0.1"), true},  {Quoted("1.0.0.5"), true},
        {Quoted(""), false},     {"null", false},        {Quoted("0.0.0"), false},
        {Quoted("0.0"), false},  {Quoted("abc"), false}, {Quoted("0..1"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        // The local save shares the fate of the account save here: it survives when the version is
        // accepted and is deleted when it is not.
        Store("x", AccountPrefsManager::LocalSaveKey);
        Store(SaveText(Quoted(Host), c.version, "", "", Quoted(Wallet)));
        // Without this, a line from an earlier case could satisfy the search below.
        log->Clear();
        Restart();
        EXPECT_EQ(AccountPrefsManager::WalletAddress() == Wallet, c.kept);
        EXPECT_EQ(Stored(AccountPrefsManager::LocalSaveKey).has_value(), c.kept);
        if (!c.kept) {
            // Strips the quotes to get the version as it is logged: the quoted 0.0 has five
            // characters and leaves the middle three. A null version is logged as nothing.
            const std::string version = c.version == "null" ? "" : c.version.substr(1, c.version.size() - 2);
            EXPECT_TRUE(log->Contains(
                "AccountPrefsManager InitializeAccountPrefs DeleteAccountPrefs MinSavesVersion: "
                "0.0.1 SaveVersion: " +
                version));
            EXPECT_EQ(Stored(), std::nullopt);
        }
    }
}

TEST_F(AccountSavePrefsTest, ASaveOfAnotherEnvironmentIsDiscardedAndOneOfTheSameIsKept) {
    struct Case {
        const char* name;
        std::string saved;
        std::string host;
        bool kept;
        std::string environmentAfter;  // written at the next change
    };
    // A kept save normally holds on to the environment text it came with, even null, or a proxy of
    // the selected host. The old names PROD and DEV are the exception: on a matching host they are
    // replaced by that host's URL, and PROD on another host means the save is discarded.
    const Case cases[] = {
        {"the same host", Quoted(Host), Host, true, Host},
        {"no environment", "null", Host, true, "null"},
        {"an empty environment", Quoted(""), Host, true, Quoted("")},
        {"legacy PROD on a prod host", Quoted("PROD"), "https://game.prod.example", true,
         Quoted("https://game.prod.example")},
        {"legacy DEV on a dev host", Quoted("DEV"), "https://dev.test", true, Quoted("https://dev.test")},
        {"legacy PROD on another host", Quoted("PROD"), Host, false, ""},
        {"the main host while a proxy is selected", Quoted(Host), "https://proxy2.test", true, Quoted(Host)},
        {"a proxy while the main host is selected", Quoted("https://proxy1.test"), Host, true,
         Quoted("https://proxy1.test")},
        {"another environment", Quoted("https://other.test"), Host, false, ""},
        {"a host no environment lists", Quoted("https://gone.test"), Host, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store(SaveText(c.saved, Quoted("0.0.1"), "", "", Quoted(Wallet)));
        host = c.host;
        log->Clear();
        Restart();
        EXPECT_EQ(AccountPrefsManager::WalletAddress() == Wallet, c.kept);
        // A kept save is not rewritten by loading it, so a real change is needed before the stored
        // environment can be inspected. For a discarded save this writes the new one, which
        // carries the selected host.
        AccountPrefsManager::SetPinInputsCount(1);
        const std::string written = Stored().value_or("");
        // environmentAfter holds the bare URL in the rows that expect Host and finished JSON text
        // in the others, so only the former gets quotes.
        const std::string environment =
            c.kept ? (c.environmentAfter == Host ? Quoted(Host) : c.environmentAfter) : Quoted(c.host);
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test. The comma in the prefix ensures the value ends there.
        EXPECT_EQ(written.rfind(R"({"SaveEnviroment":)" + environment + ",", 0), 0u) << written;
        // The discarded PROD row is left out of the check for this log line.
        if (!c.kept && c.saved != Quoted("PROD")) {
            const std::string saved = c.saved.substr(1, c.saved.size() - 2);
            EXPECT_TRUE(log->Contains(
                "AccountPrefsManager IsEnvironmentCorrect result: False SaveEnviroment: " + saved +
                " EnvironmentVersion: " + c.host));
        }
    }
}

TEST_F(AccountSavePrefsTest, AnUnreadableSaveIsSetAsideOnceAndTheClientStartsWithoutAnAccount) {
    // These seconds are 2026-12-27 09:00:00 UTC, which gives the suffix 20261227T090000Z of the
    // key the save is set aside under.
    Engine::Clock::SetUtcNow(std::chrono::system_clock::time_point(std::chrono::seconds(1798362000)));
    Store("kept local save", AccountPrefsManager::LocalSaveKey);
    store->Values["accountSave.AccessToken"] = "OLD-ACCESS";
    // Cut off inside the access token, so it cannot be parsed, yet it contains an address and a
    // token that must not reach the log.
    const std::string broken = R"({"WalletAddress":"0xabc","AccessToken":"BROKEN-SECRET)";
    Store(broken);

    AccountPrefsManager::Initialize();

    // The text is moved as it stands, so nothing of the account is lost, and the normal key is
    // left empty for a new save.
    EXPECT_EQ(Stored("accountSave.unreadable.20261227T090000Z"), broken);
    EXPECT_EQ(Stored(), std::nullopt);
    // Unlike a save with too old a version, an unreadable one does not take the local save with
    // it.
    EXPECT_EQ(Stored(AccountPrefsManager::LocalSaveKey), "kept local save");
    // The token in the store belonged to the account that can no longer be read, so it goes as
    // well.
    EXPECT_TRUE(store->Values.empty());
    EXPECT_TRUE(AccountPrefsManager::IsInitialized());
    EXPECT_EQ(AccountPrefsManager::WalletAddress(), std::nullopt);
    const auto errors = log->Lines(Engine::LogType::Error);
    // Exactly one error is expected, and it names the key under which the text can be found.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("accountSave.unreadable.20261227T090000Z"), std::string::npos) << errors[0];
    ExpectNoLineHolds({"BROKEN-SECRET", "0xabc", "OLD-ACCESS"});

    // The next run finds no save at all and logs nothing more about it.
    log->Clear();
    // The save was moved and not copied, so this load starts from an empty key and leaves the text
    // set aside untouched.
    Restart();
    EXPECT_TRUE(log->Lines(Engine::LogType::Error).empty());
    EXPECT_EQ(Stored("accountSave.unreadable.20261227T090000Z"), broken);
}

// Secrets sealed with the device key of a credential store that has since been renewed (a damaged one set
// aside) cannot be opened: the save is set aside with a warning and the client starts without an account,
// on the start screen's import path. With the key, or with secrets of the earlier format, it stays.
TEST_F(AccountSavePrefsTest, SecretsWithoutTheirDeviceKeySetTheSaveAsideForTheImportPath) {
    Engine::Clock::SetUtcNow(std::chrono::system_clock::time_point(std::chrono::seconds(1798362000)));
    // Encrypt puts its device key into the store it is given, and the next assertion confirms that
    // before the test relies on it.
    const std::string sealed =
        Meta::AccountManager::PinCipher::Encrypt("words of the wallet", "1234", *store, 1);
    ASSERT_TRUE(store->Values.count(Meta::AccountManager::PinCipher::DeviceKeyName));
    // Swaps the null words for the given ones. The number 21 is the length of the replaced piece:
    // 16 for the quoted key, one for the colon and four for null.
    const auto saveWith = [](const std::string& words) {
        std::string text = SaveText(Quoted(Host), Quoted("0.0.1"), "", "", Quoted(Wallet));
        text.replace(text.find(R"("EncryptedWords":null)"), 21, R"("EncryptedWords":")" + words + R"(")");
        return text;
    };
    Store("kept local save", AccountPrefsManager::LocalSaveKey);

    Store(saveWith(sealed));
    Restart();
    EXPECT_EQ(AccountPrefsManager::WalletAddress(), Wallet) << "the device key is there";

    Store(saveWith("bGVnYWN5"));  // the earlier format, opened with the PIN alone
    // Removes the device key along with the rest of the store. Words in the earlier format do not
    // need it, so the save must still load.
    store->Values.clear();
    Restart();
    EXPECT_EQ(AccountPrefsManager::WalletAddress(), Wallet);

    // The same document that loaded at first, now without its key, so the missing key is the only
    // difference between the two outcomes.
    const std::string text = saveWith(sealed);
    Store(text);
    log->Clear();
    Restart();
    EXPECT_EQ(AccountPrefsManager::WalletAddress(), std::nullopt);
    EXPECT_EQ(Stored("accountSave.unreadable.20261227T090000Z"), text);
    EXPECT_EQ(Stored(), std::nullopt);
    // As with an unreadable document, the local save stays and the text is kept under the dated
    // key. The report is a single warning here and not an error.
    EXPECT_EQ(Stored(AccountPrefsManager::LocalSaveKey), "kept local save");
    EXPECT_TRUE(log->Lines(Engine::LogType::Error).empty());
    const auto warnings = log->Lines(Engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("no device key"), std::string::npos) << warnings[0];
    // The sealed words must stay out of the log too, although they are encrypted.
    ExpectNoLineHolds({sealed});
}

TEST_F(AccountSavePrefsTest, InitializingTwiceLogsTheErrorAndLoadsAgain) {
    AccountPrefsManager::Initialize();
    AccountPrefsManager::SetWalletAddress(Wallet);
    // The second call reports the mistake but still loads. The address is found because its setter
    // had already written it to the prefs.
    AccountPrefsManager::Initialize();
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Error, "[AccountPrefsManager Initialize] but not Deinitialized"));
    EXPECT_EQ(AccountPrefsManager::WalletAddress(), Wallet);
}

TEST_F(AccountSavePrefsTest, RemoveCurrentDeletesTheAccountOnTheDeviceAndStartsANewOne) {
    AccountPrefsManager::Initialize();
    // The setter takes this text although the reader would refuse it as an address. That does not
    // matter here, since the save is deleted before it is read back.
    AccountPrefsManager::SetWalletAddress("0xgone");
    AccountPrefsManager::SetLoginMethod(LoginMethod::DeviceID);
    AccountPrefsManager::SetAccessToken("A");
    AccountPrefsManager::SetRefreshToken("R");
    AccountPrefsManager::SetAccountReferrer("REF");
    AccountPrefsManager::SetPreferredLanguage("Spanish");
    AccountPrefsManager::SetInternalId("internal-1");
    std::vector<std::optional<std::string>> removed;
    // Records what the hook is called with. It must get the address of the account being removed,
    // so the manager has to hand it over before the save is replaced.
    AccountPrefsManager::SetLocalSaveRemover(
        [&](const std::optional<std::string>& wallet) { removed.push_back(wallet); });

    AccountPrefsManager::RemoveCurrent();

    EXPECT_EQ(removed, (std::vector<std::optional<std::string>>{"0xgone"}));
    // The manager is ready for use straight after the removal, without another Initialize, and
    // holds a new save that is not yet written.
    EXPECT_TRUE(AccountPrefsManager::IsInitialized());
    EXPECT_EQ(AccountPrefsManager::WalletAddress(), std::nullopt);
    EXPECT_EQ(AccountPrefsManager::LoginMethod(), LoginMethod::None);
    EXPECT_EQ(AccountPrefsManager::InternalId(), std::nullopt);
    EXPECT_TRUE(store->Values.empty());
    EXPECT_EQ(Stored(), std::nullopt);
    EXPECT_EQ(Stored(AccountPrefsManager::PrefsReferrerKey), std::nullopt);
    // The language is stored under its own key and outlives the account, while the referrer, also
    // under its own key, is removed.
    EXPECT_EQ(AccountPrefsManager::PreferredLanguage(), "Spanish");
    EXPECT_TRUE(log->Contains("AccountPrefsManager RemoveCurrent"));
    // Any real change will do: it makes the new save appear, which shows that it already has its
    // environment and version and is being observed.
    AccountPrefsManager::SetPinInputsCount(4);
    EXPECT_EQ(
        Stored().value_or("").rfind(R"({"SaveEnviroment":"https://main.test","SaveVersion":"0.0.1",)", 0),
        0u);
}

TEST_F(AccountSavePrefsTest, AReferralLinkKeepsItsCodeOnlyWhenItStartsWithTheBaseAddress) {
    struct Case {
        std::string prefix;
        std::string link;
        std::string referrer;
    };
    // The code is what remains after the base address: WALLET1 in the first row. The link in the
    // third row is shorter than the base address, so the comparison must not run past its end.
    const Case cases[] = {
        {"https://rivuruv.example/ref/", "https://rivuruv.example/ref/WALLET1", "WALLET1"},
        {"https://rivuruv.example/ref/", "https://other.example/ref/WALLET2", "before"},
        {"https://rivuruv.example/ref/", "https://rivuruv.example/re", "before"},
        {"", "https://rivuruv.example/ref/WALLET3", "before"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        // A known value beforehand shows whether a refused link left the referrer alone. No save
        // is loaded in this test, as the referrer does not live in it.
        AccountPrefsManager::SetAccountReferrer("before");
        AccountPrefsManager::SetReferralLinkPrefix(c.prefix);
        log->Clear();
        AccountPrefsManager::RegisterReferralLink(c.link);
        EXPECT_EQ(AccountPrefsManager::AccountReferrer(), c.referrer);
        // The link is logged exactly once whether or not it is accepted.
        EXPECT_EQ(log->Lines(), (Strings{"AccountPrefsManager RegisterReferralLink " + c.link}));
    }
}

// These values work without Initialize because they lie outside the save document. The literal
// names are what devices already hold, so renaming a key would lose the stored value.
TEST_F(AccountSavePrefsTest, TheFurtherKeysAreSavedUnderTheirNames) {
    AccountPrefsManager::SetPreferredLanguage("German");
    AccountPrefsManager::SetAccountReferrer("0xref");
    AccountPrefsManager::SetEncryptedMigratedWords("MW");
    AccountPrefsManager::SetEncryptedMigratedPrivateKey("MK");
    EXPECT_EQ(Stored("preferredLanguage"), "German");
    EXPECT_EQ(Stored("accountReferrer"), "0xref");
    EXPECT_EQ(Stored("encryptedMigratedWordsKey"), "MW");
    EXPECT_EQ(Stored("encryptedMigratedPrivateKeyKey"), "MK");
    EXPECT_EQ(AccountPrefsManager::EncryptedMigratedWords(), "MW");
    EXPECT_EQ(AccountPrefsManager::EncryptedMigratedPrivateKey(), "MK");
}

TEST_F(AccountSavePrefsTest, AFakeWalletIsNoneEmptyOrThePlaceholderPrefix) {
    AccountPrefsManager::Initialize();
    struct Case {
        std::optional<std::string> address;
        bool fake;
    };
    // The placeholder is 0x followed by eight zeros, and whatever comes after them is ignored.
    // Seven zeros are too few, and a 1 in the first place breaks the match.
    const Case cases[] = {
        {std::nullopt, true},          {"", true},           {"0x00000000", true},
        {"0x000000001234abcd", true},  {"0x0000000", false}, {"0x10000000aaaa", false},
        {"0xAbCdEf0000000000", false},
    };
    for (const auto& c : cases) {
        AccountPrefsManager::SetWalletAddress(c.address);
        EXPECT_EQ(AccountPrefsManager::IsFakeWallet(), c.fake) << c.address.value_or("<none>");
    }
}

TEST_F(AccountSavePrefsTest, RefreshingTheProgressFillsTheCacheAndAFailureLeavesIt) {
    using GameShared::Nft::Data::TransferStatus;
    using GameShared::Nft::Data::ZylReward;
    AccountPrefsManager::Initialize();
    int loads = 0;
    bool fail = false;
    // The source is a coroutine, so the exception thrown inside it is kept in the task and appears
    // only when Result is called. The lambda refers to loads and fail, which lets the test switch
    // to failure without installing another source.
    AccountPrefsManager::SetProgressSource([&]() -> Tasks::Task<Meta::AccountManager::GetProgressResult> {
        ++loads;
        if (fail) throw std::runtime_error("server down");
        Meta::AccountManager::GetProgressResult result;
        result.Progress.RivuruvId = 5;
        result.Progress.ProgressId = "tmp_77";
        result.Progress.Ownership = GameShared::User::Data::ProgressOwnershipStatus::BlockchainNftOwnership;
        result.ZylRewardsReceivedOnWallet = {ZylReward::FirstLevel, ZylReward::RegisterGate};
        co_return result;
    });
    std::vector<std::int64_t> handedOver;
    AccountPrefsManager::SetPlayerProgressSink(
        [&](const GameShared::User::Data::PlayerProgressDto& progress) {
            handedOver.push_back(progress.RivuruvId);
        });

    auto refresh = AccountPrefsManager::RefreshPlayerProgressDtoAsync();
    // Nothing here waits, so the task must already be finished. Asserting it first keeps Result
    // from being asked for a value that is not there.
    ASSERT_TRUE(refresh.IsCompleted());
    refresh.Result();
    // The sink receives the same progress that fills the manager's cache, once for each successful
    // refresh.
    EXPECT_EQ(handedOver, (std::vector<std::int64_t>{5}));
    EXPECT_TRUE(AccountPrefsManager::IsPlayerLogined());
    EXPECT_EQ(AccountPrefsManager::RivuruvId(), 5);
    // One result feeds these answers: the tmp_ id makes the account temporary and serves as the
    // NFT id, and the ownership status makes it count as transferred.
    EXPECT_TRUE(AccountPrefsManager::IsTempAccount());
    EXPECT_TRUE(AccountPrefsManager::IsTransferred());
    EXPECT_TRUE(AccountPrefsManager::HaveToUpdateNftCard());
    EXPECT_EQ(AccountPrefsManager::NftID(), "tmp_77");
    EXPECT_EQ(AccountPrefsManager::LoggedInProgressId(), "tmp_77");
    EXPECT_EQ(AccountPrefsManager::ZylRewardsReceivedOnWallet(),
              (std::vector<ZylReward>{ZylReward::FirstLevel, ZylReward::RegisterGate}));

    // The second refresh fails at the source. The cached id stays 5 and the sink is not called
    // again, while loads reaching 2 proves that the source was really asked.
    fail = true;
    auto failed = AccountPrefsManager::RefreshPlayerProgressDtoAsync();
    ASSERT_TRUE(failed.IsCompleted());
    EXPECT_THROW(failed.Result(), std::runtime_error);
    EXPECT_EQ(AccountPrefsManager::RivuruvId(), 5);
    EXPECT_EQ(handedOver.size(), 1u);
    EXPECT_EQ(loads, 2);

    // The progress goes with the rest of the state, and the getters fall back to defaults instead
    // of throwing.
    AccountPrefsManager::Deinitialize();
    EXPECT_FALSE(AccountPrefsManager::IsPlayerLogined());
    EXPECT_TRUE(AccountPrefsManager::IsTempAccount());  // no progress: no id
    EXPECT_FALSE(AccountPrefsManager::HaveToUpdateNftCard());
    EXPECT_EQ(AccountPrefsManager::TempTransferStatus(), TransferStatus::NotMinted);
    EXPECT_TRUE(AccountPrefsManager::ZylRewardsReceivedOnWallet().empty());
}

TEST_F(AccountSavePrefsTest, AnNftCardIsUpdatedWhileATransferIsUnderWay) {
    AccountPrefsManager::Initialize();
    using GameShared::Nft::Data::TransferStatus;
    // No progress is loaded here, so the answer follows the temporary status alone. It is true
    // from InProgress on and therefore still holds once the transfer is done.
    const std::pair<TransferStatus, bool> cases[] = {{TransferStatus::NotMinted, false},
                                                     {TransferStatus::NotTransferred, false},
                                                     {TransferStatus::InProgress, true},
                                                     {TransferStatus::Transferred, true}};
    for (const auto& [status, update] : cases) {
        AccountPrefsManager::SetTempTransferStatus(status);
        EXPECT_EQ(AccountPrefsManager::HaveToUpdateNftCard(), update) << static_cast<int>(status);
    }
}

TEST(NetworkConfigTest, BothHostsMustBelongToTheEnvironment) {
    const NetworkConfig config{"main.test", {"p1.test", "p2.test"}, "dev"};
    struct Case {
        const char* host1;
        const char* host2;
        bool same;
    };
    // The main host and the proxies count equally, and a host pairs with itself when it is listed.
    // The comparison is exact, so a capital letter is enough to miss.
    const Case cases[] = {
        {"main.test", "main.test", true}, {"main.test", "p2.test", true},    {"p1.test", "p2.test", true},
        {"main.test", "x.test", false},   {"Main.test", "main.test", false}, {"", "main.test", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(config.IsSameHosts(c.host1, c.host2), c.same) << c.host1 << " " << c.host2;
}

TEST(NetworkDataProviderTest, AConfigurationGivesItsMainHostThenItsProxies) {
    // The main host comes first and is selected at the start. The configuration holds bare hosts,
    // and the provider adds the https or wss scheme.
    Meta::AccountManager::NetworkDataProvider provider(NetworkConfig{"main.test", {"p1.test", "p2.test"}});
    EXPECT_EQ(provider.Ips(), (Strings{"main.test", "p1.test", "p2.test"}));
    EXPECT_EQ(provider.SelectedIpIndex(), 0);
    EXPECT_EQ(provider.HostUrl(), "https://main.test");
    EXPECT_EQ(provider.WebsocketHostUrl(), "wss://main.test");
    // An override replaces the whole list, proxies included, and the scheme is cut off before the
    // host is stored.
    provider.OverrideHost("https://over.test");
    EXPECT_EQ(provider.Ips(), (Strings{"over.test"}));
    // Index 1 selects the second host, b, and the URL follows the selection.
    provider.OverrideHost({"a", "b"}, 1);
    EXPECT_EQ(provider.HostUrl(), "https://b");
}

// Needs the engine fixture because the comparison reports through the log, which is examined at
// the end.
class AccountModuleConfigEnvironmentTest : public CoreTests::EngineFixture {};

TEST_F(AccountModuleConfigEnvironmentTest, AddressesAreComparedByTheirHostsAcrossEveryEnvironment) {
    Meta::AccountManager::AccountModuleConfig config;
    config.currentConfig = NetworkConfig{"main.test", {"proxy.test"}};
    // The second entry is written with a scheme and the proxies with or without a port, so
    // configured addresses have to be reduced to hosts just like the ones being compared.
    config.networkConfigs = {NetworkConfig{"prod.test", {"prod-proxy.test"}},
                             NetworkConfig{"https://127.0.0.1:8443", {"localhost:9443"}}};
    struct Case {
        const char* host1;
        const char* host2;
        bool same;
    };
    // Scheme, user, port and path play no part: the second row compares prod.test with
    // prod-proxy.test. Letter case is ignored for URLs as well, although IsSameHosts itself is
    // exact. A bare main.test without a scheme yields no host and so matches nothing, not even its
    // own URL.
    const Case cases[] = {
        {"https://main.test", "https://proxy.test/x", true},
        {"https://prod.test:443", "wss://user@prod-proxy.test", true},
        {"https://MAIN.test", "https://main.test", true},
        {"https://main.test", "https://prod.test", false},
        {"main.test", "https://main.test", false},
        {"https://127.0.0.1:8443", "https://localhost:9443", true},
        {"https://127.0.0.1:8443", "https://main.test", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(config.IsSameEnvironment(c.host1, c.host2), c.same) << c.host1 << " " << c.host2;
    // The line shows the extracted hosts and not the full addresses that were passed in.
    EXPECT_TRUE(log->Contains(
        Engine::LogType::Log,
        "AccountModuleConfig IsSameEnvironment host1: main.test host2: proxy.test result: True"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Invalid URL format "));
    EXPECT_EQ(Meta::AccountManager::AccountModuleConfig::GetHostFromUrl("https://a.b:1/c?d"), "a.b");
    // Text that is no URL gives an empty host, so an old environment name such as PROD cannot
    // match through this comparison.
    EXPECT_EQ(Meta::AccountManager::AccountModuleConfig::GetHostFromUrl("PROD"), "");
}

}  // namespace
}  // namespace AccountSaveTests
