// The session player's goods limited per period against the loopback server: the player model reaches
// the app's server clock, static data, game server interface and the session's reward grant, asks the
// server first and grants only after its answer.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/GameObject.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Inventory/AppShopGoodsEnvironment.h"
#include "Gameplay/Items/RewardController.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Rewards/RewardDoubles.h"
#include "Integration/FacadeFixture.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/RpcCommands/RpcCommands.h"
#include "Support/ConfigRootBuilder.h"
#include "Support/RecordingScreenOperations.h"
#include "server/ScriptedAnswers.h"

namespace IntegrationTests {
namespace {

namespace Commands = Network::RpcCommands;
using Gameplay::GameplayFlow::GameplayServices;
using GameShared::Config::ItemPair;
using GameShared::Config::SharedConfigRoot;

// Builds just enough of the app for a purchase: the facade supplies the clock and the server call,
// the App holds the configuration, and GameplayServices holds the player and the reward
// controller. The App and the services are reached through static state, so what SetUp puts there
// TearDown has to take out again.
class ShopGoodsRunTest : public FacadeFixture {
protected:
    // The player, the reward environment and the screens are created by their member initialisers,
    // before this runs. The reward controller is made here from those three.
    void SetUp() override {
        FacadeFixture::SetUp();
        ConnectFacade();
        // 2025-09-25 12:00 UTC: period 1 of one day.
        facade->ServerTime().SetTime(Wire::DateTime(std::chrono::seconds(1758801600)));

        // The offer has a single price step: 10 currency_blooddrop for one coffin_rare, in periods
        // of 24 hours. With one step, one purchase uses up the whole period, which the lock test
        // relies on.
        GameShared::Config::ItemWithPriceProgressionConfig offer;
        offer.StaticId = "offer_coffin";
        offer.PriceProgression.SetEmpty();
        offer.PriceProgression.push_back(
            GameShared::Config::PriceConfig({ItemPair("currency_blooddrop", 10)}));
        offer.Reward = GameShared::Config::RewardConfig({ItemPair("coffin_rare", 1)});
        offer.ProgressionPeriod = std::chrono::hours(24);
        ConfigRootFixtures::ConfigRootBuilder builder;
        builder.Add(&SharedConfigRoot::ItemWithPriceProgression, offer);
        auto global = std::make_shared<Core::Data::GlobalConfig::GlobalConfig>();
        global->InitializeStatics(builder.Root());
        // Only the configuration is needed of the app: its start (and its services) never run.
        appObject = Engine::GameObject::Create("App");
        auto* app = appObject->AddComponent<Core::App>();
        // Disabled right after it is added, before any frame is played, so that the component's
        // start does not run.
        app->SetEnabled(false);
        app->SetGlobalConfig(global);
        // The deleter does nothing because the fixture keeps ownership of the facade. The App
        // therefore holds a pointer that does not extend the facade's life, and TearDown clears it
        // before the base teardown.
        Core::App::SetNetworkManager(
            std::shared_ptr<Meta::NetworkManager::NetworkManager>(facade.get(), [](auto*) {}));

        GameplayServices::InitializeEmpty();
        auto& services = GameplayServices::Instance()->Services();
        services.Register<Gameplay::Player::PlayerInfo>(player);
        // Only the player, the environment double and the recording screens are supplied; the
        // other dependencies are null or empty. A test whose reward needs one of them has to
        // provide it here.
        rewards = std::make_shared<Gameplay::Items::RewardController>(
            Gameplay::Items::RewardController::Dependencies{player,
                                                            nullptr,
                                                            nullptr,
                                                            nullptr,
                                                            nullptr,
                                                            nullptr,
                                                            nullptr,
                                                            {},
                                                            {},
                                                            nullptr,
                                                            environment,
                                                            screens});
        services.Register<Gameplay::Items::RewardController>(rewards);
        // 15 covers the price of 10 and leaves 5, so a charge is visible as a change from 15 to 5.
        player->Inventory().SetItem("currency_blooddrop", 15);
    }
    void TearDown() override {
        // The services and the network manager are withdrawn before the app object is destroyed.
        // The singleton's shared state is reset last, so the next test can set up its own App.
        GameplayServices::Deinitialize();
        Core::App::SetNetworkManager(nullptr);
        Engine::Object::DestroyImmediate(appObject);
        Core::Patterns::SingletonCrossScene<Core::App>::ResetSharedState();
        FacadeFixture::TearDown();
    }
    // An item the player never received counts as 0, because the lookup creates a missing entry
    // instead of returning null.
    int Count(const std::string& id) { return player->Inventory().GetItemOrCreate(id)->Count(); }
    // Picks the purchase commands out of all recorded calls and decodes the item id of each, in
    // the order of the record. An empty list means no purchase was sent.
    std::vector<std::string> BuyRequests() const {
        std::vector<std::string> items;
        for (const auto& call : server.Calls())
            if (call.CommandName == "BuyItemWithPriceProgressionCommand")
                items.push_back(std::string(
                    TestServer::RequestOf<Commands::BuyItemWithPriceProgressionCommand::Request>(call)
                        .ItemId));
        return items;
    }

    // A plain pointer to an engine object; TearDown destroys it explicitly.
    Engine::GameObject* appObject = nullptr;
    // With the app's shop goods environment, as the gameplay services make it.
    std::shared_ptr<Gameplay::Player::PlayerInfo> player = std::make_shared<Gameplay::Player::PlayerInfo>(
        nullptr, std::make_shared<Gameplay::Inventory::AppShopGoodsEnvironment>());
    std::shared_ptr<RewardTests::RewardEnvironmentDouble> environment =
        std::make_shared<RewardTests::RewardEnvironmentDouble>();
    // Records the toasts, which lets the tests tell a grant that was shown from one that never
    // happened.
    std::shared_ptr<TestSupport::RecordingScreenOperations> screens =
        std::make_shared<TestSupport::RecordingScreenOperations>();
    std::shared_ptr<Gameplay::Items::RewardController> rewards;
};

TEST_F(ShopGoodsRunTest, APurchaseGoesToTheServerThenGrantsTakesThePriceAndLocksTheItemForThePeriod) {
    // The answer is an empty response, so the coffin and the price checked below come from the
    // client's configuration and not from the server's reply.
    server.OnCall("BuyItemWithPriceProgressionCommand", [](const TestServer::CallInfo&) {
        return TestServer::Reply(Commands::BuyItemWithPriceProgressionCommand::Response{});
    });
    auto& goods = player->Inventory().ItemsWithProgressionModel();
    EXPECT_TRUE(Finish(goods.BuyItemWithPriceProgression("offer_coffin")));

    EXPECT_EQ(BuyRequests(), std::vector<std::string>{"offer_coffin"});
    EXPECT_EQ(Count("coffin_rare"), 1);
    EXPECT_EQ(Count("currency_blooddrop"), 5);
    // The purchase is stored with the number of the period the clock was set to, and that is what
    // locks the offer until the next one.
    EXPECT_EQ(goods.GetItemWithProgression("offer_coffin")->LastPeriodItemBuy.Value(), 1);
    EXPECT_EQ(screens->toasts.size(), 1u) << "the grant's toast";
    // The one step is bought: locked until 2025-09-26 00:00 UTC, twelve hours on less the frames played.
    const auto locked = goods.GetItemWithProgressionTimeToUnlock("offer_coffin");
    // From 12:00 to midnight is twelve hours. The clock may move on while frames are played, so
    // the check allows up to five minutes less instead of an exact value.
    EXPECT_LE(locked, std::chrono::hours(12));
    EXPECT_GT(locked, std::chrono::hours(12) - std::chrono::minutes(5));
    // A locked offer yields false rather than an exception, and the request count stays at 1, so
    // the lock is decided on the client.
    EXPECT_FALSE(Finish(goods.BuyItemWithPriceProgression("offer_coffin")));
    EXPECT_EQ(BuyRequests().size(), 1u) << "a locked item is not sent";
}

// The request goes out before anything is changed locally, so a refusal leaves nothing to undo: no
// coffin, all 15 drops, no purchase counted in the period and no toast.
TEST_F(ShopGoodsRunTest, ARefusedPurchaseReachesTheCallerAndLeavesTheInventoryAsItWas) {
    server.OnCall("BuyItemWithPriceProgressionCommand", [](const TestServer::CallInfo&) {
        return TestServer::Fail(GameShared::RpcErrorCode::NotAllowed);
    });
    auto& goods = player->Inventory().ItemsWithProgressionModel();
    // The server's error code surfaces as an exception from the purchase, which distinguishes a
    // refusal from the plain false of a locked item.
    EXPECT_THROW(Finish(goods.BuyItemWithPriceProgression("offer_coffin")), GameShared::ExceptionWithCode);
    EXPECT_EQ(Count("coffin_rare"), 0);
    EXPECT_EQ(Count("currency_blooddrop"), 15);
    EXPECT_EQ(goods.GetItemWithProgression("offer_coffin")->ItemBuyInPeriod.Value(), 0);
    EXPECT_TRUE(screens->toasts.empty());
}

}  // namespace
}  // namespace IntegrationTests
