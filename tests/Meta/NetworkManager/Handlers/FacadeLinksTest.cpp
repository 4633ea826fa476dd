/*
 * Checks which web addresses the network facade builds and opens, and what it logs or throws when
 * a page is not set up. Most addresses come from the "urls" client configuration, reached through
 * the App, while the app's own store page is handed to the facade when it is built. Opened pages
 * are read back from the system browser double, whose list is shared by the whole process and is
 * therefore reset around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Engine/SystemBrowser.h"
#include "Meta/NetworkManager/Doubles/FakeSocket.h"
#include "Meta/NetworkManager/Doubles/OfflineFacade.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Meta/NetworkManager/HttpFixture.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Support/ConfigRootBuilder.h"

namespace NetworkTests {
namespace {

using Meta::NetworkManager::GameNetworkManager;

// The facade with a store page and, unless a test drops it, an App whose "urls" configuration names
// every page the links read.
class FacadeLinksTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::SystemBrowser::Reset();
        GameShared::Config::ClientConfig urls;
        urls.StaticId = "urls";
        // {0} marks the place of the id or wallet address. It can stand in the middle, as in the
        // NftStore page, so the id cannot simply be appended.
        urls.JsonData = R"({"BlockchainWallet": "https://scan.example/address/{0}#tokens",
            "RivuruvStoreBase": "https://store.example/rivuruvs", "RivuruvStore": "https://store.example/rivuruv/{0}",
            "NftStoreBase": "https://earn.example/", "NftStore": "https://earn.example/nft/{0}/view",
            "SubscriptionGooglePlay": "https://play.example/subscriptions", "BuyNftEarn": "https://earn.example/buy"})";
        ConfigRootFixtures::ConfigRootBuilder builder;
        builder.Add(&GameShared::Config::SharedConfigRoot::ClientConfigs, urls);
        auto config = std::make_shared<Core::Data::GlobalConfig::GlobalConfig>();
        // The configuration is filled before the App gets it, so the links find their entry from
        // the first call on.
        config->InitializeStatics(builder.Root());
        app = Engine::GameObject::Create("App")->AddComponent<Core::App>();
        app->SetGlobalConfig(config);
        facade = MakeFacade("https://play.example/store/app");
    }
    void TearDown() override {
        // The facade goes first, while the engine objects it may use still exist; the base fixture
        // is taken down last.
        facade.reset();
        Engine::SystemBrowser::Reset();
        EngineFixture::TearDown();
    }
    // The store page is fixed when the facade is built, so a test that wants another one has to
    // make a new facade.
    std::unique_ptr<GameNetworkManager> MakeFacade(std::string storePage) {
        auto dependencies = OfflineFacadeDependencies(transport);
        dependencies.thanksGooglePlay = std::move(storePage);
        return std::make_unique<GameNetworkManager>(std::move(dependencies));
    }

    // Declared before the facade, whose dependencies are made from it. Members are destroyed in
    // reverse order, so the transport outlives the facade.
    FakeTransport transport;
    Core::App* app = nullptr;
    std::unique_ptr<GameNetworkManager> facade;
};

TEST_F(FacadeLinksTest, StorePagesAreTheBasePageWithoutAnIdAndTheFormattedPageWithOne) {
    // The names cross over: GetNftURL uses the RivuruvStore entries and GetNftEarnURL the NftStore
    // entries. An empty id picks the base page, so no address with an unfilled place comes out.
    EXPECT_EQ(facade->GetNftURL(""), "https://store.example/rivuruvs");
    EXPECT_EQ(facade->GetNftURL("7"), "https://store.example/rivuruv/7");
    EXPECT_EQ(facade->GetNftEarnURL(""), "https://earn.example/");
    EXPECT_EQ(facade->GetNftEarnURL("12"), "https://earn.example/nft/12/view");
}

TEST_F(FacadeLinksTest, EachLinkOpensItsAddressAndTheLoggedOnesSayWhich) {
    facade->OpenBlockchainURL("0xabc");
    facade->OpenNftURL("7");
    facade->OpenNftEarnURL("");
    facade->OpenStoreURL();
    facade->OpenSubscriptionsUrl();
    facade->OpenBuyNftEarnURL();
    // Compares the whole list, so the order counts and a link that opened two pages would fail.
    // The empty id above opens the base page of the earn site.
    EXPECT_EQ(Engine::SystemBrowser::OpenedUrls(),
              (std::vector<std::string>{"https://scan.example/address/0xabc#tokens",
                                        "https://store.example/rivuruv/7", "https://earn.example/",
                                        "https://play.example/store/app",
                                        "https://play.example/subscriptions", "https://earn.example/buy"}));
    // The log has the finished address, with the wallet already put in place of {0}.
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Log, "OpenBlockchainURL: https://scan.example/address/0xabc#tokens"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Log, "OpenNftURL: https://store.example/rivuruv/7"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Log, "OpenNftEarnURL: https://earn.example/"));
}

TEST_F(FacadeLinksTest, WithoutAStorePageNothingOpensAndTheLackIsLogged) {
    // Replaces the facade from SetUp; the App and its configuration stay, so the missing store
    // page is the one difference.
    facade = MakeFacade("");
    facade->OpenStoreURL();
    EXPECT_TRUE(Engine::SystemBrowser::OpenedUrls().empty());
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Error, "NetworkManager OpenStoreURL: no store page is configured"));
}

TEST_F(FacadeLinksTest, WithoutAGlobalConfigurationTheConfiguredLinksFailClearly) {
    // Dropped after the facade was built, and the calls below still fail, so the configuration is
    // looked up at the time of each call and not kept from construction.
    app->SetGlobalConfig(nullptr);
    EXPECT_THROW(facade->GetNftURL("7"), std::runtime_error);
    EXPECT_THROW(facade->OpenSubscriptionsUrl(), std::runtime_error);
    // The exception comes before the browser is asked, so no empty or half-built address is
    // opened.
    EXPECT_TRUE(Engine::SystemBrowser::OpenedUrls().empty());
}

}  // namespace
}  // namespace NetworkTests
