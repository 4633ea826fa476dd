/*
 * Checks GameNetworkManager as a whole, with in-memory doubles in place of servers, accounts and
 * screens. FacadeTest builds a facade over two configurations, and its tests look at the host
 * list, the log lines and the fake transport's counters. OverrideHostTest runs a table of host
 * changes on the same fixture. The dependency tests build their own facades from
 * OfflineFacadeDependencies with one entry spoilt.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/UI/AppScreenOperations.h"
#include "Meta/AccountManager/AccountModuleConfig.h"
#include "Meta/AccountManager/INetworkDataProvider.h"
#include "Meta/NetworkManager/Doubles/FakeSocket.h"
#include "Meta/NetworkManager/Doubles/HttpDoubles.h"
#include "Meta/NetworkManager/Doubles/OfflineFacade.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Meta/NetworkManager/Handlers/AppPlayerProgressEnvironment.h"
#include "Meta/NetworkManager/HttpFixture.h"
#include "Meta/NetworkManager/WebRequestHandler.h"

namespace NetworkTests {
namespace {

using GameShared::User::Data::Language;
using Meta::NetworkManager::GameNetworkManager;

class FacadeTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameNetworkManager::Dependencies dependencies;
        // The first main host carries a scheme on purpose: the tests expect it bare in the host
        // list, followed by its two proxies.
        dependencies.networkConfigs = {{"https://main.a", {"p1.a", "p2.a"}}, {"main.b", {}}};
        dependencies.accountManager = std::make_shared<FakeAccountManager>();
        dependencies.webRequestSender = std::make_shared<HttpTest::InMemoryWebRequestSender>();
        dependencies.analytics = std::make_shared<HttpTest::AnalyticsRecorder>();
        // The factory refers back to transport, and appDestroy is passed by address below, so both
        // members must outlive the facade.
        dependencies.socketClientFactory = transport.Factory();
        dependencies.progressEnvironment =
            std::make_shared<Meta::NetworkManager::AppPlayerProgressEnvironment>();
        dependencies.screens = std::make_shared<Core::UI::AppScreenOperations>();
        dependencies.appDestroy = &appDestroy;
        facade = std::make_unique<GameNetworkManager>(std::move(dependencies));
    }
    void TearDown() override {
        // Destroyed first, while the engine fixture, the transport and the event it was given
        // still exist.
        facade.reset();
        EngineFixture::TearDown();
    }

    FakeTransport transport;
    Engine::Event<> appDestroy;
    std::unique_ptr<GameNetworkManager> facade;
};

// Construction alone must open no socket, hence the check that the transport has made no client.
TEST_F(FacadeTest, StartsWithTheCurrentConfigurationsHostsAndNoConnection) {
    EXPECT_EQ(facade->NetworkDataProvider().Ips(), (std::vector<std::string>{"main.a", "p1.a", "p2.a"}));
    EXPECT_EQ(facade->NetworkDataProvider().SelectedIpIndex(), 0);
    EXPECT_FALSE(facade->IsReady());
    EXPECT_EQ(transport.Links, 0);
}

// One row of the host table: the hosts applied, then the list and the selected index expected
// after the last of them.
struct OverrideCase {
    const char* name;
    std::vector<std::string> before;  // hosts given first (in order), then the one under test
    std::string newHost;
    std::vector<std::string> ips;
    int selected;
};

class OverrideHostTest : public FacadeTest, public ::testing::WithParamInterface<OverrideCase> {};

TEST_P(OverrideHostTest, PointsTheHostListAtTheMatchingConfiguration) {
    const OverrideCase& c = GetParam();
    // Brings the facade into the starting state through the same method that is under test.
    for (const auto& host : c.before) facade->OverrideHost(host);
    facade->OverrideHost(c.newHost);
    EXPECT_EQ(facade->NetworkDataProvider().Ips(), c.ips);
    EXPECT_EQ(facade->NetworkDataProvider().SelectedIpIndex(), c.selected);
}

// The full list of the first configuration. The main host has index 0, so p1.a is 1 and p2.a is 2
// in the rows below.
const std::vector<std::string> kA{"main.a", "p1.a", "p2.a"};

// A known host, with or without a scheme, brings in the whole list of its configuration and its
// own index: p2.a gives index 2. An unknown host replaces the list, losing its scheme but keeping
// its port. The row names become test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, OverrideHostTest,
    ::testing::Values(
        OverrideCase{"SelectedHostWithSchemeChangesNothing", {"p1.a"}, "https://p1.a", kA, 1},
        OverrideCase{"SecondProxyBare", {}, "p2.a", kA, 2},
        OverrideCase{"SecondProxyWithScheme", {}, "https://p2.a", kA, 2},
        OverrideCase{"MainHostOfAnotherConfiguration", {}, "https://main.b", {"main.b"}, 0},
        OverrideCase{"BackToTheMainHost", {"main.b"}, "main.a", kA, 0},
        OverrideCase{"UnknownHostBecomesTheOnlyOne", {}, "https://other.host:8443", {"other.host:8443"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Both environments name shared.p, so only the order of the search decides. Starting from the
// current one would leave main.b in the list; the expected result is main.a with the proxy at
// index 1.
TEST_F(FacadeTest, OverEnvironmentsInModuleOrderAProxySharedByTwoPicksTheFirstConfigured) {
    // The current environment is the second: the override must still find the first that names the
    // proxy, as the module lists them.
    Meta::AccountManager::AccountModuleConfig module;
    module.networkConfigs = {{"main.a", {"shared.p"}}, {"main.b", {"shared.p"}}};
    module.currentConfig = {"main.b", {"shared.p"}};
    auto environments = module.EnvironmentsInModuleOrder();
    GameNetworkManager::Dependencies dependencies;
    dependencies.networkConfigs = std::move(environments.configs);
    // The position of the current environment within configs, passed on separately so that the
    // list can stay in module order.
    dependencies.currentNetworkConfig = environments.current;
    dependencies.accountManager = std::make_shared<FakeAccountManager>();
    dependencies.webRequestSender = std::make_shared<HttpTest::InMemoryWebRequestSender>();
    dependencies.analytics = std::make_shared<HttpTest::AnalyticsRecorder>();
    dependencies.socketClientFactory = transport.Factory();
    dependencies.progressEnvironment = std::make_shared<Meta::NetworkManager::AppPlayerProgressEnvironment>();
    dependencies.screens = std::make_shared<Core::UI::AppScreenOperations>();
    dependencies.appDestroy = &appDestroy;
    // The new facade is built before the one from SetUp is destroyed, so for a moment both exist
    // on the same transport and event.
    facade = std::make_unique<GameNetworkManager>(std::move(dependencies));
    // Shows that the facade starts from the current environment although it is second in the list;
    // without this the override below would prove little.
    EXPECT_EQ(facade->NetworkDataProvider().Ips(), (std::vector<std::string>{"main.b", "shared.p"}));

    facade->OverrideHost("https://shared.p");
    EXPECT_EQ(facade->NetworkDataProvider().Ips(), (std::vector<std::string>{"main.a", "shared.p"}));
    EXPECT_EQ(facade->NetworkDataProvider().SelectedIpIndex(), 1);
}

TEST_F(FacadeTest, ARefusedWebRequestReachesTheSessionAndOtherFailuresOnlyLog) {
    Meta::NetworkManager::WebRequestResult serverError;
    serverError.responseCode = 500;
    serverError.error = "HTTP/1.1 500 Internal Server Error";
    facade->GetWebRequestHandler().onWebRequestCatchError.Invoke(serverError);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 1u);
    // Has to be checked before the refused request is raised, because the log keeps its lines and
    // the text is expected there afterwards.
    EXPECT_FALSE(log->Contains("OnWebRequestCatchError NotAuthorized"));

    Meta::NetworkManager::WebRequestResult refused;
    // Carries both the 401 code and the error text, so the test does not show which of the two
    // marks a refusal.
    refused.responseCode = 401;
    refused.error = "NotAuthorized";
    facade->GetWebRequestHandler().onWebRequestCatchError.Invoke(refused);
    EXPECT_TRUE(log->Contains(Engine::LogType::Log, "OnWebRequestCatchError NotAuthorized"));
}

TEST_F(FacadeTest, DisposeCancelsTheAwaitedOperationsOnce) {
    facade->Dispose();
    // The second call must add no further cancel line.
    facade->Dispose();
    std::size_t cancels = 0;
    // The comparison adds 1 for each line that equals the text in full; a line that merely
    // contains it is not counted.
    for (const auto& line : log->Lines()) cancels += line == "NetworkManager CancelAwaitedOperations";
    EXPECT_EQ(cancels, 1u);
}

// The match is case-sensitive: "Russian" finds its language while "russian" falls back to English.
// "eNGLISH" gives English by that same fallback. "Chinese" stands for the simplified script.
TEST(LanguageKeyTest, ExactNamesMapToTheServersCodesAndOtherSpellingsToEnglish) {
    const std::vector<std::pair<std::string, Language>> cases = {
        {"English", Language::English},           {"eNGLISH", Language::English},
        {"Klingon", Language::English},           {"", Language::English},
        {"Chinese", Language::ChineseSimplified}, {"Polish", Language::Polish},
        {"Russian", Language::Russian},           {"russian", Language::English},
        {"Indonesian", Language::Indonesian}};
    for (const auto& [name, key] : cases) EXPECT_EQ(Meta::NetworkManager::GetLanguageKey(name), key) << name;
}

// What the root must give: each missing one is refused at construction, naming it.
class FacadeDependenciesTest : public CoreTests::EngineFixture {};

TEST_F(FacadeDependenciesTest, EachRequiredDependencyMissingIsRefused) {
    // A row names the entry, spoils it in otherwise complete dependencies and gives the exact
    // message expected.
    struct Case {
        const char* missing;
        std::function<void(GameNetworkManager::Dependencies&)> drop;
        std::string error;
    };
    // OfflineFacadeDependencies lists a single configuration, so index 0 is the only valid one and
    // 1 lies just past the end. It is refused with the same message as an empty list.
    const Case cases[] = {
        {"network configuration", [](auto& d) { d.networkConfigs.clear(); },
         "GameNetworkManager needs its network configuration"},
        {"current configuration", [](auto& d) { d.currentNetworkConfig = 1; },
         "GameNetworkManager needs its network configuration"},
        // Without one given it follows App's, and there is none.
        {"account manager", [](auto& d) { d.accountManager = nullptr; },
         "GameNetworkManager needs an account manager"},
        {"progress environment", [](auto& d) { d.progressEnvironment = nullptr; },
         "GameNetworkManager needs a progress environment"},
        {"screen operations", [](auto& d) { d.screens = nullptr; },
         "GameNetworkManager needs the screen operations"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        // Declared before the dependencies, whose socket factory refers to it, so it is destroyed
        // after them.
        FakeTransport transport;
        // Made anew for every row, so each facade lacks one thing only and an earlier row cannot
        // affect a later one.
        auto dependencies = OfflineFacadeDependencies(transport);
        c.drop(dependencies);
        try {
            GameNetworkManager facade(std::move(dependencies));
            // Reached only when the constructor did not throw. An exception of another type passes
            // the catch below and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            // One side is a std::string, so the texts are compared and not the pointers.
            EXPECT_EQ(e.what(), c.error);
        }
    }
}

}  // namespace
}  // namespace NetworkTests
