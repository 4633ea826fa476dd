// The account manager over a recording environment: the login flow's start and completion, the minimum
// version loop, the saved account per kind of temporary data, the PIN decryption, the transfer to
// another wallet and the return to the login.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "AccountManagerDoubles.h"
#include "Engine/CapturingLogSink.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Network/Ethereum/EthereumAccount.h"
#include "Support/AccountSaveScope.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Scheduler.h"

namespace AccountTests {
namespace {

using namespace std::chrono_literals;
using Engine::Net::WebRequestState;
using Meta::AccountManager::AccountManager;
using Meta::AccountManager::AccountPrefsManager;
using Meta::AccountManager::LoginMethod;
using Services::Analytics::AnaliticParameterId;
using Services::Analytics::AnalyticEventId;
using Services::Wallets::WalletService;

// The same twelve words as in Phrase, held as the list SetTempWords takes, while Phrase is the
// joined form searched for in the log. The two have to change together, and PhraseAddress with
// them.
const std::vector<std::string> Words = {"legal", "winner", "thank", "year",   "wave",  "sausage",
                                        "worth", "useful", "legal", "winner", "thank", "yellow"};
const std::string Phrase = "legal winner thank year wave sausage worth useful legal winner thank yellow";
const std::string PhraseAddress = "0x58A57ed9d8d624cBD12e2C467D34787555bB1b25";
const std::string Key = "0x4c0883a69102937d6231471b5dbb6204fe5129617082792ae468d01a3f362318";
const std::string KeyAddress = "0x2c7536E3605D9C16a7a3D7b1898e529396a65c23";
const std::string Pin = "4821";

class AccountManagerTest : public ::testing::Test {
protected:
    // A low iteration count keeps the many PIN encryptions and decryptions quick; the worker test
    // raises it again because it needs a slow one.
    AccountManagerTest() { manager->SetPinCipherIterations(1000); }

    // For tasks that are already finished when the call returns. The check is an EXPECT because a
    // fatal gtest assertion needs a function returning void.
    template <class T>
    T Run(Tasks::Task<T> task) {
        EXPECT_TRUE(task.IsCompleted());
        return std::move(task).Result();
    }
    std::vector<AnalyticEventId> EventIds() const {
        std::vector<AnalyticEventId> ids;
        for (const auto& event : env->events) ids.push_back(event.id);
        return ids;
    }
    // The search is pinned to position 0, so only lines that begin with the prefix are dropped:
    // "GetAppMinVersion" removes "GetAppMinVersion androidmin" as well.
    std::vector<std::string> JournalWithout(const std::string& prefix) const {
        std::vector<std::string> lines;
        for (const auto& line : env->journal)
            if (line.rfind(prefix, 0) != 0) lines.push_back(line);
        return lines;
    }

    // Members are built in this order and destroyed in reverse, so save and log exist before the
    // manager and outlive this fixture's reference to it. env has to precede manager, whose
    // initialiser uses it.
    TestSupport::AccountSaveScope save;
    Engine::CapturingLogSink log;
    std::shared_ptr<RecordingEnvironment> env = std::make_shared<RecordingEnvironment>();
    std::shared_ptr<TestAccountManager> manager = std::make_shared<TestAccountManager>(env);
};

TEST_F(AccountManagerTest, StartingWhileAFlowRunsCompletesItOnceAndStartsAfreshWithEmptyData) {
    int completions = 0;
    auto subscription = manager->OnLoginCompleted.Subscribe([&] { ++completions; });
    manager->StartLoginFlow();
    manager->SetTempWords(Words);
    manager->SetTempPin(Pin);
    manager->SetIsPinForgotten(true);
    manager->SetAccount(std::make_shared<Network::Ethereum::EthereumAccount>(Key));

    // The second start logs an error but is not refused: it completes the running flow, which
    // accounts for the single completion, and then begins a new one without the words, PIN, flag
    // and account set above.
    manager->StartLoginFlow();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "AccountManager StartLoginFlow but it's not stopped"));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(manager->IsLoginFlowRunning());
    EXPECT_TRUE(manager->TempWords().empty());
    EXPECT_FALSE(manager->TempPin().has_value());
    EXPECT_FALSE(manager->IsPinForgotten());
    EXPECT_EQ(manager->CurrentAccount(), nullptr);
    // The first pair belongs to the first start, the second pair to the completion forced by the
    // second start, and the last pair to the new flow.
    EXPECT_EQ(EventIds(),
              (std::vector<AnalyticEventId>{AnalyticEventId::LoginStarted, AnalyticEventId::LoginStep,
                                            AnalyticEventId::LoginCompleted, AnalyticEventId::LoginStep,
                                            AnalyticEventId::LoginStarted, AnalyticEventId::LoginStep}));
}

TEST_F(AccountManagerTest, CompletionReportsLanguageAndSystemAndASilentOneRaisesNothing) {
    int completions = 0;
    auto subscription = manager->OnLoginCompleted.Subscribe([&] { ++completions; });
    // With no flow running, completion does nothing. The count of 1 checked further down also
    // shows that this call notified no subscriber.
    manager->CompleteLoginFlow(false);
    EXPECT_TRUE(env->events.empty());
    EXPECT_TRUE(env->journal.empty());

    AccountPrefsManager::SetPreferredLanguage("German");
    manager->StartLoginFlow();
    // Drops the events of the start, so that indexes 0 and 1 below belong to the completion.
    env->events.clear();
    manager->CompleteLoginFlow(false);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(manager->IsLoginFlowRunning());
    ASSERT_EQ(env->events.size(), 2u);
    EXPECT_EQ(env->events[0].id, AnalyticEventId::LoginCompleted);
    using Services::Analytics::AnalyticValue;
    EXPECT_EQ(env->events[0].parameters, (Services::Analytics::AnalyticParameters{
                                             {AnaliticParameterId::Language, AnalyticValue("German")},
                                             {AnaliticParameterId::System, AnalyticValue("TestOS 1")}}));
    EXPECT_EQ(env->events[1].parameters,
              (Services::Analytics::AnalyticParameters{
                  {AnaliticParameterId::LoginStep, AnalyticValue("start screen completed")}}));
    EXPECT_EQ(JournalWithout("RunLoginFlow"), (std::vector<std::string>{"LoginCompletedMessage"}));

    manager->StartLoginFlow();
    // The argument true makes the completion silent: a flow was running, yet the subscriber count
    // stays at 1.
    manager->CompleteLoginFlow(true);
    EXPECT_EQ(completions, 1);
}

TEST_F(AccountManagerTest, FailedVersionQueriesShowThePopupOnceAndWaitLongerEachTime) {
    // Seven failures and a success make eight queries with seven pauses between them, hence
    // attempt 8 in the log.
    for (int i = 0; i < 7; ++i)
        env->versionAnswers.push_back(FailedRequest(WebRequestState::ProtocolError, 503));
    env->versionAnswers.push_back(VersionAnswer("1.2.0"));
    EXPECT_TRUE(Run(manager->CheckAppMinVersionAsync({})));
    // Seven failures show the popup once, and the loop does not hide it when the last query
    // succeeds.
    EXPECT_EQ(JournalWithout("GetAppMinVersion"),
              (std::vector<std::string>{"ErrorPopup account/no_connection_to_server"}));
    EXPECT_EQ(env->journal.front(), "GetAppMinVersion androidmin");
    // The pause starts at 500 ms and doubles after each failure until it reaches 8000 ms, where it
    // stays: the fifth, sixth and seventh are equal.
    EXPECT_EQ(env->pauses, (std::vector<std::chrono::milliseconds>{500ms, 1000ms, 2000ms, 4000ms, 8000ms,
                                                                   8000ms, 8000ms}));
    EXPECT_TRUE(log.Contains("Trying to get min version. Attempt #8"));
    EXPECT_TRUE(log.Contains("Version min: 1.2.0, current: 1.2.0, isAllowed: True"));
}

TEST_F(AccountManagerTest, TheMinimumIsComparedPartByPartAndABlockedVersionAsksForTheUpdate) {
    struct Case {
        const char* min;
        const char* app;
        bool allowed;
    };
    // The parts compare as numbers, so a minimum of 1.10 blocks 1.9, although as text "1.10" sorts
    // first. The first differing part decides: 0.0.1 allows 0.1.0. Lengths may differ: a minimum
    // of 1.2 allows 1.2.0, while 1.2.1 blocks 1.2.
    for (const Case& c :
         {Case{"1.2.0", "1.2.0", true}, Case{"1.10", "1.9", false}, Case{"1.9", "1.10", true},
          Case{"1.2", "1.2.0", true}, Case{"1.2.1", "1.2", false}, Case{"0.0.1", "0.1.0", true}}) {
        SCOPED_TRACE(std::string(c.min) + " <= " + c.app);
        env->journal.clear();
        // Assigning replaces what the previous case left in the queue, which keeps its last
        // answer.
        env->versionAnswers = {VersionAnswer(c.min)};
        env->appVersion = c.app;
        EXPECT_EQ(Run(manager->CheckAppMinVersionAsync({})), c.allowed);
        const std::vector<std::string> expected =
            c.allowed ? std::vector<std::string>{}
                      : std::vector<std::string>{"HideErrorPopup", "UpdateAppPopup"};
        EXPECT_EQ(JournalWithout("GetAppMinVersion"), expected);
    }
    // Text that does not parse as a version gives no verdict at all, which callers have to tell
    // apart from a blocked version.
    EXPECT_FALSE(AccountManager::IsVersionAllowed("1.x", "1.0").has_value());
    EXPECT_FALSE(AccountManager::IsVersionAllowed("", "1.0").has_value());
}

TEST_F(AccountManagerTest, CancellingTheVersionLoopEndsItWithTheCancellation) {
    Tasks::CancellationTokenSource source;
    // This one failure is repeated for each query, so only the cancellation can end the loop.
    env->versionAnswers = {FailedRequest(WebRequestState::ConnectionError, 0)};
    env->onWait = [&] {
        // The current pause is already in the list when this runs, so the source is cancelled
        // during the third one. The final count of 3 shows that no further pause was begun.
        if (env->pauses.size() == 3) source.Cancel();
    };
    auto task = manager->CheckAppMinVersionAsync(source.Token());
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(std::move(task).Result(), Tasks::OperationCanceledException);
    EXPECT_EQ(env->pauses.size(), 3u);
}

TEST_F(AccountManagerTest, FailedRequestsNameTheSideAtFault) {
    struct Case {
        WebRequestState state;
        int status;
        const char* key;
    };
    // A 404 blames the player's connection, while 500, 503 and a connection error without a status
    // blame the server.
    for (const Case& c : {Case{WebRequestState::ProtocolError, 404, "account/no_internet_connection"},
                          Case{WebRequestState::ProtocolError, 503, "account/no_connection_to_server"},
                          Case{WebRequestState::ProtocolError, 500, "account/no_connection_to_server"},
                          Case{WebRequestState::ConnectionError, 0, "account/no_connection_to_server"}}) {
        EXPECT_EQ(AccountManager::GetErrorMessage(FailedRequest(c.state, c.status)), c.key) << c.status;
    }
}

TEST_F(AccountManagerTest, AGuestAccountIsADeviceIdAccountWithoutAnySecret) {
    manager->StartLoginFlow();
    // Set to true first, so that the false expected below has to come from CreateGuestAccount.
    AccountPrefsManager::SetIsGuestAccount(true);
    manager->CreateGuestAccount();
    // Compared as a number, so the test also pins the numeric value of the login method and fails
    // if the enum is renumbered.
    EXPECT_EQ(static_cast<int>(AccountPrefsManager::LoginMethod()), 4);
    // The fallback differs from the expected value, so a field that was not written fails here.
    // For the two tokens below the fallback equals the expectation, so an absent token passes as
    // well.
    EXPECT_EQ(AccountPrefsManager::EncryptedWords().value_or("x"), "");
    EXPECT_EQ(AccountPrefsManager::EncryptedPrivateKey().value_or("x"), "");
    EXPECT_EQ(AccountPrefsManager::WalletAddress().value_or("x"), "");
    EXPECT_EQ(AccountPrefsManager::AccessToken().value_or(""), "");
    EXPECT_EQ(AccountPrefsManager::RefreshToken().value_or(""), "");
    EXPECT_FALSE(AccountPrefsManager::IsGuestAccount());
    EXPECT_EQ(AccountPrefsManager::WalletService(), WalletService::None);
    // The guest PIN was used and dropped: nothing is held any more.
    EXPECT_FALSE(manager->TempPin().has_value());
    EXPECT_EQ(manager->TempLoginMethod(), LoginMethod::None);
}

TEST_F(AccountManagerTest, EachKindOfTemporaryDataSavesItsOwnFields) {
    struct Case {
        const char* name;
        std::function<void(AccountManager&)> fill;
        std::shared_ptr<const Network::Ethereum::EthereumAccount> account;
        // Whether encrypted words or an encrypted private key must have been saved. If so, the
        // expected address is taken from account and the address field is not used.
        bool secret;
        std::string address;
        std::string access;
    };
    const auto keyAccount = std::make_shared<const Network::Ethereum::EthereumAccount>(Key);
    const std::vector<Case> cases = {
        {"external wallet", [](AccountManager& m) { m.SetTempSideWallet(WalletService::Metamask, "0xside"); },
         nullptr, false, "0xside", ""},
        {"login method",
         [](AccountManager& m) {
             m.SetTempLoginMethod(LoginMethod::SocialGoogle, "0xsocial", "acc-1", "ref-1");
         },
         nullptr, false, "0xsocial", "acc-1"},
        {"words",
         [](AccountManager& m) {
             m.SetTempWords(Words);
             m.SetTempPin(Pin);
         },
         std::make_shared<const Network::Ethereum::EthereumAccount>(
             "0x" + std::string(64, '1')),  // the address comes from the given account
         true, "", ""},
        {"private key",
         [](AccountManager& m) {
             m.SetTempPrivateKey(Key);
             m.SetTempPin(Pin);
         },
         keyAccount, true, KeyAddress, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The login method case saves a token, which would otherwise still be there when the later
        // cases expect none.
        AccountPrefsManager::SetAccessToken(std::nullopt);
        // A new start empties the temporary data, so the fields of one case do not leak into the
        // next.
        manager->StartLoginFlow();
        c.fill(*manager);
        manager->StoreAccountTempDataInPrefs(c.account);
        EXPECT_FALSE(AccountPrefsManager::IsGuestAccount());
        EXPECT_EQ(AccountPrefsManager::WalletService(), manager->TempService());
        EXPECT_EQ(AccountPrefsManager::LoginMethod(), manager->TempLoginMethod());
        // Both encrypted fields have to be empty for a case without a secret, and at least one
        // must be filled for a case with one.
        EXPECT_EQ(AccountPrefsManager::EncryptedWords().value_or("").empty() &&
                      AccountPrefsManager::EncryptedPrivateKey().value_or("").empty(),
                  !c.secret);
        // The words case passes an account made from an unrelated key, so this check fails if the
        // address is derived from the words instead of the account given.
        const std::string address = c.account && c.secret ? c.account->Address() : c.address;
        EXPECT_EQ(AccountPrefsManager::WalletAddress().value_or(""), address);
        EXPECT_EQ(AccountPrefsManager::AccessToken().value_or(""), c.access);
        if (c.secret) {
            // Only the temporary PIN opens what was saved.
            std::string opened;
            EXPECT_FALSE(manager->TryDecryptPrivateKeyFromPin("0000", opened));
            // Drops the temporary secrets, so the decryptions below have to work from what was
            // saved; with them gone, a wrong PIN is refused.
            manager->ClearTempData(true);
            EXPECT_TRUE(manager->TryDecryptTempAccount(Pin));
            EXPECT_FALSE(manager->TryDecryptTempAccount("0000"));
        }
    }
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.find(Phrase), std::string::npos) << line;
        // Searched without the leading "0x", so the key is found in the log whether or not it was
        // written with that prefix.
        EXPECT_EQ(line.find(Key.substr(2)), std::string::npos) << line;
        EXPECT_EQ(line.find("acc-1"), std::string::npos) << line;
    }
}

TEST_F(AccountManagerTest, DecryptingBeforeAnythingIsSavedTakesAnyPinForValidTemporarySecrets) {
    manager->StartLoginFlow();
    // Nothing is saved and no temporary secret is set, so there is nothing to open and the account
    // stays null.
    EXPECT_FALSE(manager->TryDecryptTempAccount(Pin));
    EXPECT_EQ(manager->CurrentAccount(), nullptr);

    manager->SetTempWords(Words);
    // No encrypted text exists yet to check a PIN against, so the account is built from the
    // temporary words and any PIN passes.
    EXPECT_TRUE(manager->TryDecryptTempAccount("1111"));
    ASSERT_NE(manager->CurrentAccount(), nullptr);
    EXPECT_EQ(manager->CurrentAccount()->Address(), PhraseAddress);
    EXPECT_TRUE(log.Contains("AccountManager SetAccount " + PhraseAddress));

    // The private key set later wins over the words set before it: the account changes from
    // PhraseAddress to KeyAddress.
    manager->SetTempPrivateKey(Key);
    EXPECT_TRUE(manager->TryDecryptTempAccount("2222"));
    EXPECT_EQ(manager->CurrentAccount()->Address(), KeyAddress);
}

TEST_F(AccountManagerTest, AnUnlockOnAWorkerSetsTheAccountOnlyWhenItEndsOnTheMainThread) {
    manager->StartLoginFlow();
    manager->SetTempWords(Words);
    manager->SetTempPin(Pin);
    // The full cost: the stretch outlasts the steps below by far.
    manager->SetPinCipherIterations(Meta::AccountManager::PinCipher::ProductionIterations);
    manager->StoreAccountTempDataInPrefs(nullptr);
    // Without the temporary words and PIN, the unlock below depends on the saved text alone.
    manager->ClearTempData(true);
    const std::string saved = AccountPrefsManager::EncryptedWords().value_or("");
    ASSERT_FALSE(saved.empty());
    struct Case {
        const char* pin;
        // Cancelled while the worker stretches (the player left the PIN's screen).
        bool left;
        bool opens;
    };
    // The last case uses the right PIN but is cancelled, so its false result comes from the
    // cancellation and not from a failed decryption.
    for (const Case& c :
         {Case{"0000", false, false}, Case{Pin.c_str(), false, true}, Case{Pin.c_str(), true, false}}) {
        SCOPED_TRACE(std::string(c.pin) + (c.left ? " left" : ""));
        // The case that opens leaves an account behind, and the next one must start from null for
        // its checks to mean anything.
        manager->SetAccount(nullptr);
        Tasks::Scheduler::Main().Reset();
        Tasks::CancellationTokenSource check;
        auto unlocking = manager->TryDecryptTempAccountAsync(c.pin, check.Token());
        // Until a frame takes the worker's key nothing of the account has changed.
        EXPECT_FALSE(unlocking.IsCompleted());
        EXPECT_EQ(manager->CurrentAccount(), nullptr);
        // Cancelled before the first update pass, so the worker's result cannot have been taken
        // over yet.
        if (c.left) check.Cancel();
        Tasks::FrameTimes times;
        // The unlock ends only through an update pass on this thread, so the test plays the frames
        // itself. The limit of 4999 passes, each after a sleep of at least 1 ms, turns an unlock
        // that does not end into a failure instead of a hang.
        for (int frame = 1; frame < 5000 && !unlocking.IsCompleted(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            times.frameCount = frame;
            Tasks::Scheduler::Main().RunUpdatePass(times);
        }
        ASSERT_TRUE(unlocking.IsCompleted());
        // A cancelled unlock reports false as its result; it does not throw, unlike the version
        // loop.
        EXPECT_EQ(std::move(unlocking).Result(), c.opens);
        EXPECT_EQ(manager->CurrentAccount() != nullptr, c.opens);
        if (c.opens) EXPECT_EQ(manager->CurrentAccount()->Address(), PhraseAddress);
        // Unlocking only reads the saved text: neither a wrong PIN nor a cancellation may alter
        // it.
        EXPECT_EQ(AccountPrefsManager::EncryptedWords().value_or(""), saved);
    }
    // The main scheduler is reached through a static call and is not part of the fixture, so
    // whatever is left in it would carry over to the next test.
    Tasks::Scheduler::Main().Reset();
}

TEST_F(AccountManagerTest, ReturningToTheLoginRunsTheStepsInOrderAndDeletesBeforeTheSocketCloses) {
    // Gives the return something to erase, so that the missing address below is a real change.
    AccountPrefsManager::SetWalletAddress("0xsaved");
    int restarts = 0;
    auto subscription = manager->OnLoginRestartRequested.Subscribe([&] { ++restarts; });
    Run(manager->ReturnToLogin(true));
    // The whole journal is compared, so an added, missing or swapped step fails. The account is
    // deleted after the logout and before the socket closes, and the loading screen goes before
    // gameplay is left.
    EXPECT_EQ(env->journal,
              (std::vector<std::string>{"ShowLoading", "LeaveRoom", "ResetPushToken", "DisconnectWallet",
                                        "Logout", "DeleteAccount", "CloseSocket", "ForgetSharedConfigRoot",
                                        "RemovePlayerAvatar", "HideSettingsWindow", "HideLoading",
                                        "LeaveGameplay", "HideVisibleScreens"}));
    EXPECT_FALSE(AccountPrefsManager::WalletAddress().has_value());
    EXPECT_EQ(restarts, 1);

    env->journal.clear();
    // With false, the account on the server is kept: the deletion step is left out.
    Run(manager->ReturnToLogin(false));
    EXPECT_EQ(std::count(env->journal.begin(), env->journal.end(), "DeleteAccount"), 0);
}

TEST_F(AccountManagerTest, AFailingStepIsLoggedAndTheLoginStillRestartsWithoutTheAccount) {
    // The selection covers steps that fail inside a task, one that throws directly from an
    // environment call, and one that throws from the screen operations.
    for (const std::string step :
         {"LeaveRoom", "Logout", "CloseSocket", "ForgetSharedConfigRoot", "ShowLoading"}) {
        SCOPED_TRACE(step);
        env->journal.clear();
        // Replaces the set, so just one step fails in each round.
        env->failingSteps = {step};
        AccountPrefsManager::SetWalletAddress("0xsaved");
        int restarts = 0;
        // The subscription is declared after the counter it captures by reference, so it is
        // destroyed first at the end of each round.
        auto subscription = manager->OnLoginRestartRequested.Subscribe([&] { ++restarts; });
        Run(manager->ReturnToLogin(false));
        EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                                 "AccountManager ReturnToLogin " + step + " failed: " + step + " broke"));
        EXPECT_NE(std::find(env->journal.begin(), env->journal.end(), "HideLoading"), env->journal.end());
        // This holds even when CloseSocket is the failing step, because a step is noted before it
        // throws.
        EXPECT_NE(std::find(env->journal.begin(), env->journal.end(), "CloseSocket"), env->journal.end());
        EXPECT_FALSE(AccountPrefsManager::WalletAddress().has_value());
        EXPECT_EQ(restarts, 1);
    }
}

TEST_F(AccountManagerTest, ABannedWalletShowsItsPopupAndReturnsToTheLogin) {
    int restarts = 0;
    auto subscription = manager->OnLoginRestartRequested.Subscribe([&] { ++restarts; });
    manager->ProcessOnWalletBanned();
    EXPECT_TRUE(log.Contains("Wallet is banned"));
    // Fatal, because the two lines below index into the journal.
    ASSERT_GE(env->journal.size(), 2u);
    EXPECT_EQ(env->journal[0], "InfoPopup popup/wallet_banned_title");
    EXPECT_EQ(env->journal[1], "ShowLoading");
    // The restart has already been requested when the call returns, since the environment's steps
    // finish without suspending.
    EXPECT_EQ(restarts, 1);
}

TEST_F(AccountManagerTest, TransferringTheProgressSignsInWithTheNewWallet) {
    struct Case {
        const char* name;
        std::function<void(AccountManager&)> fill;
        bool transferAccepted;
        bool pinAccepted;
        std::optional<std::string> transfer;  // none: no transfer was asked for
        // The PIN expected at the authorisation; none means that step must not be reached.
        std::optional<std::string> pin;
        bool result;
        bool importPopup;
    };
    const std::vector<Case> cases = {
        {"external wallet", [](AccountManager& m) { m.SetTempSideWallet(WalletService::Metamask, "0xside"); },
         true, true, "1 0xside no account", "9426", true, false},
        {"words",
         [](AccountManager& m) {
             m.SetTempWords(Words);
             m.SetTempPin(Pin);
         },
         true, true, "0 " + PhraseAddress + " account", Pin, true, false},
        {"private key",
         [](AccountManager& m) {
             m.SetTempPrivateKey(Key);
             m.SetTempPin(Pin);
         },
         true, true, "0 " + KeyAddress + " account", Pin, true, false},
        {"bad key", [](AccountManager& m) { m.SetTempPrivateKey("0x12"); }, true, true, std::nullopt,
         std::nullopt, false, true},
        {"refused by the server", [](AccountManager& m) { m.SetTempPrivateKey(Key); }, false, true,
         "0 " + KeyAddress + " account", std::nullopt, false, false},
        {"not authorised", [](AccountManager& m) { m.SetTempSideWallet(WalletService::OKX, "0xokx"); }, true,
         false, "5 0xokx no account", "9426", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        manager->StartLoginFlow();
        // Cleared after the start, which writes its own line; otherwise the comparison with a lone
        // popup entry below could not match.
        env->journal.clear();
        env->transfers.clear();
        env->pins.clear();
        env->transferAccepted = c.transferAccepted;
        env->pinAccepted = c.pinAccepted;
        AccountPrefsManager::SetAccessToken("old-access");
        c.fill(*manager);
        EXPECT_EQ(Run(manager->TransferProgressToNewWalletAsync()), c.result);
        EXPECT_EQ(env->transfers,
                  c.transfer ? std::vector<std::string>{*c.transfer} : std::vector<std::string>{});
        EXPECT_EQ(env->pins, c.pin ? std::vector<std::string>{*c.pin} : std::vector<std::string>{});
        // Both sides are booleans. With a popup expected, its line has to be the only one in the
        // journal; otherwise the journal just has to differ from that.
        EXPECT_EQ(env->journal == std::vector<std::string>{"InfoPopup popup/error_import_wallet_title"},
                  c.importPopup);
        // The old tokens go once the transfer went through.
        EXPECT_EQ(AccountPrefsManager::AccessToken().has_value(), !c.pin.has_value());
    }
}

}  // namespace
}  // namespace AccountTests
