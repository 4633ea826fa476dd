/*
 * Drives the wallet manager against a fake connection client, with frames advanced by hand through
 * Steps. A test prepares the client, builds the manager around it, chooses a wallet app with Init
 * and then connects, signs or disconnects. The results are read from the manager, from what the
 * client recorded and from the captured log. The order matters, because the manager receives its
 * client when it is built. Problems with the relay, the directory or a signature appear as log
 * lines and empty results, not as exceptions; calling Connect or Sign with no service chosen is an
 * error.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/CapturingLogSink.h"
#include "Engine/Debug.h"
#include "Services/Wallets/HeadlessWalletConnectionClient.h"
#include "Services/Wallets/WalletConnectService.h"
#include "Services/Wallets/WalletManager.h"
#include "Support/FakeWalletConnectionClient.h"
#include "Tasks/TaskCompletionSource.h"
#include "Tasks/TasksFixture.h"

namespace ServicesTests {
namespace {

using Services::Wallets::IWalletConnectionClient;
using Services::Wallets::WalletConnectService;
using Services::Wallets::WalletManager;
using Services::Wallets::WalletService;
using View = IWalletConnectionClient::View;

class WalletManagerTest : public TasksTest::TasksFixture {
protected:
    void SetUp() override {
        TasksFixture::SetUp();
        // Turns off the default sink, so that expected errors are collected by the capturing sink
        // without also being printed. TearDown turns it on again for other tests.
        Engine::Debug::SetDefaultSinkEnabled(false);
        client = std::make_shared<TestSupport::FakeWalletConnectionClient>();
    }
    void TearDown() override {
        // The manager is missing when a test ends before building one, so it is checked first.
        if (manager) manager->Dispose();
        Engine::Debug::SetDefaultSinkEnabled(true);
        TasksFixture::TearDown();
    }

    // Builds a new manager around whatever client is set at that moment, so a test that wants
    // another client must assign it before this call. The previous manager is destroyed by the
    // assignment, and references returned earlier then dangle.
    WalletManager& Make(std::function<Tasks::Task<bool>()> sync = {}) {
        WalletManager::Dependencies dependencies;
        dependencies.client = client;
        dependencies.settings.projectId = "project";
        dependencies.synchronizeWalletNfts = std::move(sync);
        manager = std::make_unique<WalletManager>(std::move(dependencies));
        return *manager;
    }
    // Chooses the service and runs two steps, within which the initialisation must finish. Result
    // then rethrows a stored failure. A failed ASSERT leaves only this helper, not the test that
    // called it.
    void Init(WalletService service) {
        auto init = manager->Initialize(service);
        Steps(2);
        ASSERT_TRUE(init.IsCompleted());
        init.Result();
    }
    // Needs a manager whose service object exists, so it must not be used after choosing None. The
    // cast to a reference throws bad_cast if the object is of another class.
    const WalletConnectService& Service() const {
        return dynamic_cast<const WalletConnectService&>(*manager->WalletServiceObject());
    }

    Engine::CapturingLogSink log;
    std::shared_ptr<TestSupport::FakeWalletConnectionClient> client;
    std::unique_ptr<WalletManager> manager;
};

TEST_F(WalletManagerTest, WithoutAServiceNothingConnectsOrSigns) {
    auto& wallet = Make();
    Init(WalletService::None);
    EXPECT_EQ(wallet.WalletServiceObject(), nullptr);
    EXPECT_EQ(client->initializations, 0);
    EXPECT_FALSE(wallet.IsConnected());
    // Without a service there is no address at all. With a service but no account the address is
    // an empty text instead, and callers can tell the two apart.
    EXPECT_EQ(wallet.Address(), std::nullopt);
    try {
        wallet.Connect();
        FAIL() << "Connect without a service must throw";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "WalletManager service not initialized");
    }
    // Connect throws at the call, while Sign returns a task that holds the same error until Result
    // is read.
    auto signing = wallet.Sign("m");
    ASSERT_TRUE(signing.IsFaulted());
    try {
        signing.Result();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "WalletManager service not initialized");
    }
}

// The keys are the texts that wallets are searched by, so they need not match the enum names: one
// contains a space and another has a different ending. The generic choice has an empty key, which
// later sends Connect to the recent wallet or to the search.
TEST_F(WalletManagerTest, EachWalletAppGetsItsSearchKey) {
    const struct {
        WalletService service;
        std::string key;
    } cases[] = {
        {WalletService::Metamask, "Metamask"},
        {WalletService::WalletConnect, ""},
        {WalletService::TrustWallet, "Trust Wallet"},
        {WalletService::Bybit, "Bybit"},
        {WalletService::OKX, "OKX"},
        {WalletService::GateIO, "GateWallet"},
        {WalletService::Binance, "Binance"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.service));
        Make();
        Init(c.service);
        EXPECT_EQ(manager->Service(), c.service);
        EXPECT_EQ(Service().SearchKey(), c.key);
        EXPECT_EQ(client->settings.projectId, "project");
    }
    Make();
    EXPECT_THROW(manager->Initialize(static_cast<WalletService>(9)).Result(), std::out_of_range);
    // The choice is stored before its key is looked up, so it stays at 9 although the
    // initialisation failed.
    EXPECT_EQ(manager->Service(), static_cast<WalletService>(9));
}

TEST_F(WalletManagerTest, TheSameChoiceAgainDoesNothingAndAnotherReusesTheService) {
    // The failing client makes the first attempt end with a logged error, and Init still returns
    // normally. Choosing the same value again is no retry: the client's count stays at 1.
    client->failInitialize = true;
    Make();
    Init(WalletService::Metamask);
    Init(WalletService::Metamask);
    EXPECT_EQ(client->initializations, 1) << "the same value again must not initialise again";
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "relay unreachable"));

    // A new client starts its counters at zero, so the second half is not affected by the failed
    // attempt.
    client = std::make_shared<TestSupport::FakeWalletConnectionClient>();
    Make();
    Init(WalletService::Metamask);
    const auto* first = manager->WalletServiceObject();
    client->ConnectAccount("0xabc");
    ASSERT_TRUE(manager->IsConnected());
    EXPECT_EQ(manager->Address(), "0xabc");
    // Switching apps while connected ends the session once and replaces the key, but keeps the
    // service object. A pointer taken before the switch therefore still refers to the current
    // service.
    Init(WalletService::TrustWallet);
    EXPECT_EQ(client->sessionEnds, 1);
    EXPECT_EQ(manager->WalletServiceObject(), first);
    EXPECT_EQ(Service().SearchKey(), "Trust Wallet");
    EXPECT_EQ(manager->Address(), "");
    EXPECT_EQ(client->initializations, 1) << "an initialised client is not initialised again";
}

TEST_F(WalletManagerTest, ConnectShowsTheChosenRecentOrSearchView) {
    // An app's own key, or else the recent wallet, selects an entry from the directory and opens
    // its view. The generic choice with no recent wallet opens the search. If the entry is not
    // listed, or the directory cannot be read, nothing follows the first connection view.
    const struct {
        const char* name;
        WalletService service;
        std::optional<std::string> recent;
        std::vector<std::string> directory;
        bool failDirectory;
        std::vector<View> views;  // after the one-off open of the connection view
        std::optional<std::string> lastViewed;
    } cases[] = {
        {"chosen app", WalletService::Bybit, std::nullopt, {"Bybit"}, false, {View::Wallet}, "Bybit"},
        {"generic with recent", WalletService::WalletConnect, "OKX", {"OKX"}, false, {View::Wallet}, "OKX"},
        {"generic without recent",
         WalletService::WalletConnect,
         std::nullopt,
         {"OKX"},
         false,
         {View::WalletSearch},
         std::nullopt},
        {"not in directory", WalletService::Binance, std::nullopt, {"OKX"}, false, {}, std::nullopt},
        {"directory fails", WalletService::Binance, std::nullopt, {"Binance"}, true, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The client gathers views and closes for as long as it lives, so a case needs its own to
        // start from empty lists.
        client = std::make_shared<TestSupport::FakeWalletConnectionClient>();
        if (c.recent) client->recent = IWalletConnectionClient::Wallet{*c.recent};
        for (const auto& name : c.directory) client->directory.push_back({name});
        client->failDirectory = c.failDirectory;
        Make();
        Init(c.service);
        manager->Connect();
        Steps(2);
        // The first Connect of a run opens the connection view and closes it again before the real
        // target, so it leads the expected list even in cases that open nothing else.
        std::vector<View> expected{View::Connect};
        expected.insert(expected.end(), c.views.begin(), c.views.end());
        EXPECT_EQ(client->views, expected);
        EXPECT_EQ(client->closes, 1);
        EXPECT_EQ(client->lastViewed ? std::optional(client->lastViewed->name) : std::nullopt, c.lastViewed);

        manager->Connect();
        Steps(2);
        EXPECT_EQ(client->closes, 1) << "the connection view opens and closes once per run";
        // Only the connection view is counted, because the second call is free to open the wallet
        // or search view again.
        EXPECT_EQ(std::count(client->views.begin(), client->views.end(), View::Connect), 1);
    }
}

TEST_F(WalletManagerTest, ConnectWhileConnectedOrUninitialisedOpensNothing) {
    Make();
    Init(WalletService::Metamask);
    // An account is already connected, so Connect has nothing to do and opens no view, not even
    // the one-off connection view.
    client->ConnectAccount("0x1");
    manager->Connect();
    EXPECT_TRUE(client->views.empty());

    client = std::make_shared<TestSupport::FakeWalletConnectionClient>();
    // The service object exists but its client never became ready. Connect then reports this in
    // the log and does not throw.
    client->failInitialize = true;
    Make();
    Init(WalletService::Metamask);
    manager->Connect();
    EXPECT_TRUE(client->views.empty());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[WalletConnectService] Connect"));
}

TEST_F(WalletManagerTest, DisconectForgetsKeyAndRememberedWallets) {
    client->recent = IWalletConnectionClient::Wallet{"Metamask"};
    client->directory = {{"Metamask"}};
    Make();
    Init(WalletService::Metamask);
    client->ConnectAccount("0x1");
    auto disconnecting = manager->Disconect();
    Steps(1);
    ASSERT_TRUE(disconnecting.IsCompleted());
    EXPECT_EQ(client->sessionEnds, 1);
    // The key is cleared together with the remembered wallets, so nothing is left to point at the
    // former app. The Connect below therefore takes the generic route to the search, although the
    // app is still in the directory.
    EXPECT_EQ(Service().SearchKey(), "");
    EXPECT_FALSE(client->recent);
    EXPECT_FALSE(client->lastViewed);
    manager->Connect();
    Steps(2);
    EXPECT_EQ(client->views, (std::vector<View>{View::Connect, View::WalletSearch}));
}

TEST_F(WalletManagerTest, AccountEventsReachTheManager) {
    Make();
    Init(WalletService::Metamask);
    int changes = 0;
    // Counts the notifications: one for the new account and one for its loss.
    auto subscription = manager->OnAccountChanged.Subscribe([&] { ++changes; });
    client->ConnectAccount("0xfeed", "56");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(manager->Address(), "0xfeed");
    EXPECT_EQ(manager->ChainId(), "56");
    // The fake's account is removed before the event is raised, so whoever reacts to the event
    // already finds the disconnected state.
    client->account.reset();
    client->AccountDisconnected.Invoke();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(manager->Address(), "");
    EXPECT_FALSE(manager->IsConnected());
}

TEST_F(WalletManagerTest, SignGivesTheSignatureOrAnEmptyText) {
    // The waits of 59 and 61 seconds lie on either side of the time limit. Whether the request is
    // rejected or runs out of time, the task still completes, with an empty text, and only the log
    // tells the two apart.
    const struct {
        const char* name;
        bool fail;
        bool hold;
        double waitSeconds;  // of scaled frame time before the answer
        std::string expected;
        const char* logged;
    } cases[] = {
        {"signed", false, false, 0, "sig:hello", "[WalletConnectService] Sign done"},
        {"rejected", true, false, 0, "", "[WalletConnectService] Sign catch exception user rejected"},
        {"answered in time", false, true, 59, "late", "[WalletConnectService] Sign done"},
        {"timed out", false, true, 61, "", "[WalletConnectService] Sign catch timeout exception"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        client = std::make_shared<TestSupport::FakeWalletConnectionClient>();
        client->recent = IWalletConnectionClient::Wallet{"OKX"};
        client->failSign = c.fail;
        client->holdSign = c.hold;
        // Two cases expect the same log line, so lines from an earlier case must not satisfy a
        // later one.
        log.Clear();
        Make();
        Init(WalletService::OKX);
        client->ConnectAccount("0x1");
        auto signing = manager->Sign("hello");
        // Half-second steps, hence twice as many as seconds: 59 seconds take 118 steps and 61 take
        // 122. Cases without a wait run none here.
        Steps(static_cast<int>(c.waitSeconds * 2), 0.5);
        // In the timed-out case this answer comes after the limit has passed, and the empty result
        // must stand.
        if (c.hold && client->pendingSign) client->pendingSign->TrySetResult(std::string("late"));
        Steps(2);
        ASSERT_TRUE(signing.IsCompleted());
        EXPECT_EQ(signing.Result(), c.expected);
        EXPECT_EQ(client->lastViewed->name, "OKX") << "the request goes to the recent wallet";
        EXPECT_TRUE(log.Contains(c.logged));
    }
}

TEST_F(WalletManagerTest, SignTimeoutCountsScaledFrameTime) {
    client->holdSign = true;
    Make();
    Init(WalletService::OKX);
    auto signing = manager->Sign("hello");
    // 200 steps of half a second at time scale zero are 100 seconds of unscaled time, well past
    // the limit, yet the request must still be pending. The 121 steps that follow add 60.5 scaled
    // seconds and end it.
    Steps(200, 0.5, 0.0);
    EXPECT_FALSE(signing.IsCompleted()) << "paused game time must not run the limit down";
    Steps(121, 0.5);
    ASSERT_TRUE(signing.IsCompleted());
    EXPECT_EQ(signing.Result(), "");
}

TEST_F(WalletManagerTest, TheSyncFlagIsFalseWhileSynchronising) {
    std::shared_ptr<Tasks::TaskCompletionSource<bool>> answer;
    auto& wallet = Make([&]() -> Tasks::Task<bool> {
        // Made anew for each synchronisation, because a completion source can be completed only
        // once. The loop below uses it right after the call, so the callback must already have
        // started by then.
        answer = std::make_shared<Tasks::TaskCompletionSource<bool>>();
        co_return co_await answer->Task();
    });
    EXPECT_FALSE(wallet.IsWalletSynchronized());
    // The second run starts with the flag at true from the first, which shows that it drops to
    // false while a synchronisation is pending. The last run shows that a false answer leaves it
    // there.
    for (const bool result : {true, true, false}) {
        auto sync = wallet.TrySynchronizeWalletNfts();
        EXPECT_FALSE(wallet.IsWalletSynchronized());
        answer->TrySetResult(result);
        Steps(1);
        ASSERT_TRUE(sync.IsCompleted());
        EXPECT_EQ(wallet.IsWalletSynchronized(), result);
    }
}

TEST_F(WalletManagerTest, TheHeadlessClientConnectsNothingAndSaysSo) {
    // Built by hand instead of through Make, because the client here is not the fake one.
    WalletManager::Dependencies dependencies;
    dependencies.client = std::make_shared<Services::Wallets::HeadlessWalletConnectionClient>();
    manager = std::make_unique<WalletManager>(std::move(dependencies));
    Init(WalletService::Metamask);
    // Initialisation with this client completes normally and reports the lack of a connection as
    // an error in the log.
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error, Services::Wallets::HeadlessWalletConnectionClient::NoClient));
    manager->Connect();
    EXPECT_FALSE(manager->IsConnected());
    auto signing = manager->Sign("m");
    Steps(1);
    ASSERT_TRUE(signing.IsCompleted());
    // Signing ends like a rejected request, with an empty text and no exception, and needs no time
    // limit to run out.
    EXPECT_EQ(signing.Result(), "");
}

}  // namespace
}  // namespace ServicesTests
