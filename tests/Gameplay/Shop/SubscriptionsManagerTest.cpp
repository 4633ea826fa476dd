// The VIP subscriptions: the serialised CheckVip refresh (focus and resume together make one call), the
// weekly glory fragments, the purchase branching, web-shop purchases granted once the reward controller is
// there, the VIP cache and the VIP offer popup, and Dispose.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/ApplicationMessages.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Gameplay/Items/IRewardEnvironment.h"
#include "Gameplay/Items/RewardController.h"
#include "Gameplay/Player/PlayerCustomizationDouble.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "Gameplay/Shop/ShopDoubles.h"
#include "Gameplay/Shop/SubscriptionsManager.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GameShared/User/Message/PurchaseFromSiteMessage.h"
#include "Support/RecordingScreenOperations.h"
#include "Tasks/TaskCompletionSource.h"

namespace ShopTests {
namespace {

using Gameplay::Shop::SubscriptionsManager;
using GameShared::User::Data::VipCategory;
using GameShared::Vip::Rpc::CheckVipResponse;

// The local player's id, as RivuruvId gives it. The tests use 5, 6, 9 and 77 for other players, so
// it must differ from those.
constexpr std::int64_t OwnId = 1001;

// Plays the backend, the message bus and the offer popup for the manager. A test sets the answer
// fields before it acts and reads the counters and vectors after. The callbacks the manager hands
// in are kept in sitePurchase and closeOffer, so the test decides when they run.
class SubscriptionsEnvironment final : public Gameplay::Shop::ISubscriptionsEnvironment {
public:
    bool IsGameplayRunning() override { return gameplay; }
    Tasks::CancellationToken LifetimeToken() override { return lifetime.Token(); }
    // The count goes up first, so a refused check counts as well. A refusal wins over hold, and
    // hold over the ready answer; with hold set the caller stays suspended until the test
    // completes the source.
    Tasks::Task<CheckVipResponse> CheckVip() override {
        ++checks;
        if (refusal) throw GameShared::ExceptionWithCode(*refusal, "refused");
        if (hold) co_return co_await hold->Task();
        co_return answer;
    }
    // The ids are recorded before the failure is thrown. The categories go back whatever their
    // number, which lets a test answer two ids with one category.
    Tasks::Task<std::vector<std::optional<VipCategory>>> GetVipCategories(
        std::vector<std::int64_t> ids) override {
        asked.push_back(ids);
        if (failCategories) throw std::runtime_error("no categories");
        co_return categories;
    }
    std::int64_t RivuruvId() override { return OwnId; }
    void ConfirmPendingPurchase(const std::string& productId) override { confirmed.push_back(productId); }
    std::function<void()> SubscribePurchaseFromSite(
        std::function<void(const GameShared::PurchaseFromSiteMessage&)> handler) override {
        sitePurchase = std::move(handler);
        // The function captures this, so the environment must outlive whoever holds it. Each call
        // is counted, so a test can see whether a second Dispose unsubscribes again.
        return [this] {
            sitePurchase = nullptr;
            ++siteUnsubscribed;
        };
    }
    Core::MessageSystem::IMessageBus* MessageBus() override { return &bus; }
    void ShowVipOfferPopup(std::shared_ptr<Gameplay::Shop::ISubscriptionsManager>,
                           std::shared_ptr<const Gameplay::Shop::Configs::SubscriptionConfig> config,
                           const std::string& buttonId, const std::string&,
                           std::function<void()> close) override {
        // Writes an offer as product id and button id, such as "vip_platinum Sense". A null config
        // gives "none Sense".
        offers.push_back((config ? config->Id() : std::string("none")) + " " + buttonId);
        closeOffer = std::move(close);
    }

    void PushSitePurchase(const std::string& item, std::int32_t quantity) {
        GameShared::PurchaseFromSiteMessage message;
        message.ShopItemId = item;
        message.Quantity = quantity;
        // ASSERT_TRUE leaves only this helper, not the test that called it. Without it a push with
        // no handler would throw std::bad_function_call from the next line.
        ASSERT_TRUE(sitePurchase);
        sitePurchase(message);
    }

    bool gameplay = true;
    Tasks::CancellationTokenSource lifetime;
    int checks = 0;
    CheckVipResponse answer;
    // A set code refuses each check until the test clears or replaces it.
    std::optional<GameShared::RpcErrorCode> refusal;
    std::shared_ptr<Tasks::TaskCompletionSource<CheckVipResponse>> hold;
    std::vector<std::vector<std::int64_t>> asked;
    std::vector<std::optional<VipCategory>> categories;
    bool failCategories = false;
    std::vector<std::string> confirmed;
    std::function<void(const GameShared::PurchaseFromSiteMessage&)> sitePurchase;
    int siteUnsubscribed = 0;
    Core::MessageSystem::MessageBus bus;
    std::vector<std::string> offers;
    std::function<void()> closeOffer;
};

// Gives back the term itself as its translation and no visual for a product, so a RewardController
// can be built without localisation data.
class Translations final : public Gameplay::Items::IRewardEnvironment {
public:
    std::string GetTranslation(const std::string& term) override { return term; }
    std::optional<std::string> GetProductRewardVisualId(const std::string&) override { return std::nullopt; }
};

// Gold and Platinum days are passed apart because the player's VIP days are their sum: 10 Gold and
// 5 Platinum days become 15.
CheckVipResponse Vip(std::optional<VipCategory> category, std::uint32_t gold, std::uint32_t platinum = 0) {
    CheckVipResponse response;
    response.VipCategory = category;
    response.GoldVipDays = gold;
    response.PlatinumVipDays = platinum;
    return response;
}

// A VIP record of 40 glory fragments a week; the shop sells Gold ("vip_gold") and Platinum ("vip_platinum")
// and, on the web shop, "blood_pack" (10 blood) and "vip_week" (7 Gold days, 5 blood).
class SubscriptionsManagerTest : public CoreTests::EngineFixture {
protected:
    // One root fills both statics, the manager's and the purchasing environment's, so both know
    // the same shop items and VIP record. The purchasing manager is made last, when the module and
    // the store already have their products.
    void SetUp() override {
        EngineFixture::SetUp();
        GameShared::Config::SharedConfigRoot root;
        root.Vip.GloryFragmentsForWeekOfSubscription = 40;
        GameShared::Config::ShopItemConfig blood;
        blood.StaticId = "blood_pack";
        blood.Reward = GameShared::Config::RewardConfig({{"currency_blooddrop", 10}});
        GameShared::Config::ShopItemConfig week;
        week.StaticId = "vip_week";
        week.Reward = GameShared::Config::RewardConfig({{"currency_blooddrop", 5}});
        week.GoldVipDays = 7;
        root.ShopItems = {blood, week};
        statics->Initialize(root);
        purchasingEnvironment->statics.Initialize(root);
        purchasingEnvironment->player = player;
        // The tests index subscriptionConfigs by this order: 0 is Gold, 1 is Platinum. Diamond is
        // left out on purpose of the offer test, which needs a level without a product.
        for (const auto& [id, category] : std::vector<std::pair<std::string, VipCategory>>{
                 {"vip_gold", VipCategory::Gold}, {"vip_platinum", VipCategory::Platinum}}) {
            auto config = std::make_shared<Gameplay::Shop::Configs::SubscriptionConfig>();
            config->_productId = id;
            config->SetVipCategory(category);
            subscriptionConfigs.push_back(config);
            store->Add(id);
        }
        // A store product without a subscription config; its completed purchase must leave the VIP
        // state alone.
        store->Add("coins");
        module->SetSubscriptionConfigs(subscriptionConfigs);
        purchasing = std::make_shared<Gameplay::Shop::PurchasingManager>(
            Gameplay::Shop::PurchasingManager::Dependencies{module, store, player, purchasingEnvironment});
        purchasing->Initialize();
    }
    // The manager is null if a test made none, and may already have been disposed by the test, so
    // its Dispose has to bear a repeated call. It goes before the purchasing manager that it was
    // given.
    void TearDown() override {
        if (manager) manager->Dispose();
        purchasing->Dispose();
        EngineFixture::TearDown();
    }

    // The dependencies are taken from the fixture's fields at the moment of the call, so a test
    // that replaces the player, or sets it to null, must do so before this.
    std::shared_ptr<SubscriptionsManager> Make() {
        SubscriptionsManager::Dependencies dependencies;
        dependencies.moduleConfig = module;
        dependencies.statics = statics;
        dependencies.playerInfo = player;
        dependencies.purchasing = purchasing;
        dependencies.screens = screens;
        dependencies.environment = environment;
        manager = std::make_shared<SubscriptionsManager>(std::move(dependencies));
        return manager;
    }
    // Initialize already makes one CheckVip when there is a player, which is why the tests that
    // start from here count their checks from 1.
    std::shared_ptr<SubscriptionsManager> Initialized() {
        auto made = Make();
        made->Initialize().Result();
        return made;
    }
    // Builds the controller on the player the fixture holds now, so what it grants can be read
    // with Held.
    std::shared_ptr<Gameplay::Items::RewardController> Rewards() {
        Gameplay::Items::RewardController::Dependencies dependencies;
        dependencies.playerInfo = player;
        dependencies.environment = std::make_shared<Translations>();
        dependencies.screens = screens;
        // Held here as the gameplay services hold it: the manager keeps only a weak reference.
        rewardControllers.push_back(
            std::make_shared<Gameplay::Items::RewardController>(std::move(dependencies)));
        return rewardControllers.back();
    }
    std::vector<std::shared_ptr<Gameplay::Items::RewardController>> rewardControllers;
    // An item that was never granted is created by the lookup and reads as 0.
    int Held(const std::string& id) { return player->Inventory().GetItemOrCreate(id)->Count(); }

    // Must stay declared before player, whose initialiser uses it: members are initialised in the
    // order of their declaration.
    std::shared_ptr<GameplayTests::PlayerCustomizationDouble> look =
        std::make_shared<GameplayTests::PlayerCustomizationDouble>();
    std::shared_ptr<Gameplay::Player::PlayerInfo> player =
        std::make_shared<Gameplay::Player::PlayerInfo>(look);
    std::shared_ptr<GameShared::Static::Statics> statics = std::make_shared<GameShared::Static::Statics>();
    std::shared_ptr<Gameplay::Shop::Configs::InAppModuleConfig> module =
        std::make_shared<Gameplay::Shop::Configs::InAppModuleConfig>();
    std::vector<std::shared_ptr<const Gameplay::Shop::Configs::SubscriptionConfig>> subscriptionConfigs;
    std::shared_ptr<FakeStore> store = std::make_shared<FakeStore>();
    std::shared_ptr<PurchasingEnvironmentDouble> purchasingEnvironment =
        std::make_shared<PurchasingEnvironmentDouble>();
    std::shared_ptr<Gameplay::Shop::PurchasingManager> purchasing;
    std::shared_ptr<TestSupport::RecordingScreenOperations> screens =
        std::make_shared<TestSupport::RecordingScreenOperations>();
    std::shared_ptr<SubscriptionsEnvironment> environment = std::make_shared<SubscriptionsEnvironment>();
    std::shared_ptr<SubscriptionsManager> manager;
};

TEST_F(SubscriptionsManagerTest, TheFirstRefreshWritesTheCategoryIntoTheLookAndTheOwnCacheEntry) {
    // No Gold days and 3 Platinum days, so the 3 expected in VipDays below can only come from the
    // Platinum count.
    environment->answer = Vip(VipCategory::Platinum, 0, 3);
    auto subscriptions = Initialized();
    EXPECT_EQ(environment->checks, 1);
    EXPECT_EQ(subscriptions->CurrentVipCategory(), VipCategory::Platinum);
    EXPECT_EQ(look->VipCategory().Value(), VipCategory::Platinum);
    EXPECT_TRUE(subscriptions->HasVip());
    EXPECT_EQ(subscriptions->GetVipCategory(OwnId), VipCategory::Platinum);
    // Nobody asked for player 77. An unknown player reads as nullopt, the same as a known one
    // without VIP.
    EXPECT_EQ(subscriptions->GetVipCategory(77), std::nullopt);
    EXPECT_EQ(player->VipDays(), 3u);
    EXPECT_TRUE(log->Contains("[SUBSCRIPTIONS] SetCurrentVip: Platinum"));
    // Initialize runs once.
    subscriptions->Initialize().Result();
    EXPECT_EQ(environment->checks, 1);
}

// Fragments are paid for each multiple of 7 that the day total newly reaches: (after / 7 - before
// / 7) * 40 in whole numbers. From 6 to 13 days that is 1 - 0, so 40; from 20 down to 14 it is 2 -
// 2, so nothing.
TEST_F(SubscriptionsManagerTest, EachNewlyCompletedWeekOfVipDaysGrantsGloryFragments) {
    struct Case {
        std::uint32_t before;
        std::uint32_t goldDays;
        std::uint32_t platinumDays;
        std::uint32_t after;
        int glory;
    };
    // The columns follow the fields of Case. The fourth row tells the rule from a plain count of
    // added days: 6 to 15 adds nine days, which is one full week, yet passes both 7 and 14 and so
    // pays 80.
    const Case cases[] = {
        {6, 13, 0, 13, 40}, {6, 6, 0, 6, 0}, {20, 14, 0, 14, 0}, {6, 10, 5, 15, 80}, {0, 6, 0, 6, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.before) + " -> " +
                     testing::PrintToString(c.goldDays + c.platinumDays));
        // A new player for each case starts with an empty inventory, so fragments from the case
        // before are not counted again.
        player = std::make_shared<Gameplay::Player::PlayerInfo>(look);
        player->SetVipDays(c.before);
        environment->answer = Vip(VipCategory::Gold, c.goldDays, c.platinumDays);
        auto subscriptions = Make();
        // The controller comes before Initialize so that the first refresh can pay its fragments
        // straight into the inventory checked below.
        subscriptions->InitializeRewardController(Rewards()).Result();
        subscriptions->Initialize().Result();
        EXPECT_EQ(player->VipDays(), c.after);
        EXPECT_EQ(Held("currency_glory_fragments"), c.glory);
        // The managers of all cases share one environment and its bus, and the fixture remembers
        // only the latest. Each case therefore disposes its own.
        subscriptions->Dispose();
    }
}

TEST_F(SubscriptionsManagerTest, FocusAndResumeTogetherMakeOneCallAfterTheirDelay) {
    auto subscriptions = Initialized();
    ASSERT_EQ(environment->checks, 1);
    // The refresh counts as running from the first message on, its delay included, so the second
    // message finds it busy and starts nothing.
    environment->bus.SendMessage(Core::ApplicationFocusMessage(true));
    environment->bus.SendMessage(Core::ApplicationPauseMessage(false));
    EXPECT_TRUE(subscriptions->IsRefreshing());
    // Two frames of 0.02 s make 0.04 s, which is still inside the delay; the ten after them bring
    // it to 0.24 s, which is past it. A changed delay has to stay between the two or these frame
    // counts must follow.
    Frames(2, 0.02f);
    EXPECT_EQ(environment->checks, 1);
    Frames(10, 0.02f);
    EXPECT_EQ(environment->checks, 2);
    EXPECT_FALSE(subscriptions->IsRefreshing());

    // Lost focus and a pause refresh nothing; a (re)connection refreshes at once.
    environment->bus.SendMessage(Core::ApplicationFocusMessage(false));
    environment->bus.SendMessage(Core::ApplicationPauseMessage(true));
    // Frames have to pass before the count is read, because a delayed refresh would not show in it
    // at once.
    Frames(10, 0.02f);
    EXPECT_EQ(environment->checks, 2);
    environment->bus.SendMessage(Core::WebSocketConnectedMessage{});
    EXPECT_EQ(environment->checks, 3);
}

TEST_F(SubscriptionsManagerTest, ARequestWhileARefreshRunsIsDroppedAndAStoppedAppRefreshesNothing) {
    auto subscriptions = Initialized();
    // From here CheckVip suspends on this source, so the first request below is still under way
    // when the second one and the connection message arrive. The expected 2 is the check of
    // Initialize plus that first request. The dropped ones are not made up later: the count is
    // still 2 further down.
    environment->hold = std::make_shared<Tasks::TaskCompletionSource<CheckVipResponse>>();
    subscriptions->RefreshSubscriptions();
    subscriptions->RefreshSubscriptions();
    environment->bus.SendMessage(Core::WebSocketConnectedMessage{});
    EXPECT_EQ(environment->checks, 2);
    environment->hold->TrySetResult(Vip(VipCategory::Gold, 1));
    // Gives the suspended refresh a frame to go on with the result and finish.
    Frames(1);
    EXPECT_FALSE(subscriptions->IsRefreshing());
    EXPECT_EQ(subscriptions->CurrentVipCategory(), VipCategory::Gold);

    // The app ends during the delay: the refresh stops.
    environment->hold.reset();
    environment->bus.SendMessage(Core::ApplicationFocusMessage(true));
    // The cancel falls into the delay, before the backend is asked, so the count stays at 2.
    // IsRefreshing still has to return to false, since a refresh that looks busy makes later
    // requests drop.
    environment->lifetime.Cancel();
    Frames(10, 0.02f);
    EXPECT_EQ(environment->checks, 2);
    EXPECT_FALSE(subscriptions->IsRefreshing());

    // Outside gameplay nothing is asked.
    environment->gameplay = false;
    subscriptions->RefreshSubscriptions();
    EXPECT_EQ(environment->checks, 2);
}

TEST_F(SubscriptionsManagerTest, ARefusedCheckKeepsTheCategoryQuietlyWhenNotAuthorizedElseLogged) {
    environment->answer = Vip(VipCategory::Gold, 2);
    auto subscriptions = Initialized();
    // The answer of Initialize has already stored Gold, so there is a category to be kept.
    environment->refusal = GameShared::RpcErrorCode::NotAuthorized;
    subscriptions->RefreshSubscriptions();
    EXPECT_EQ(subscriptions->CurrentVipCategory(), VipCategory::Gold);
    // Has to be checked before the second refusal, which writes an error line into the same log.
    EXPECT_TRUE(log->Lines(Engine::LogType::Error).empty());
    environment->refusal = GameShared::RpcErrorCode::UnhandledException;
    subscriptions->RefreshSubscriptions();
    EXPECT_EQ(subscriptions->CurrentVipCategory(), VipCategory::Gold);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                              "[SUBSCRIPTIONS] SynchronizeWithBackendActiveVip catch exception"));
    // The busy state must be cleared after an exception too, or no later refresh would start.
    EXPECT_FALSE(subscriptions->IsRefreshing());
}

// The levels rank Gold, Platinum, Diamond from low to high. With Gold held, buying Gold is ignored
// and Platinum goes to the store; with Diamond held, Platinum only brings up the popup.
TEST_F(SubscriptionsManagerTest, APurchaseOfTheSameLevelDoesNothingAHigherStartsALowerExplains) {
    environment->answer = Vip(VipCategory::Gold, 1);
    auto subscriptions = Initialized();
    subscriptions->PurchaseSubscription(subscriptionConfigs[0], "Buy", "Shop");
    EXPECT_TRUE(store->initiated.empty());
    subscriptions->PurchaseSubscription(subscriptionConfigs[1], "Buy", "Shop");
    EXPECT_EQ(store->initiated, (std::vector<std::string>{"vip_platinum"}));
    ASSERT_EQ(screens->events.size(), 1u);
    EXPECT_EQ(screens->events[0].first, Services::Analytics::AnalyticEventId::SubscriptionPurchaseStart);

    environment->answer = Vip(VipCategory::Diamond, 1);
    // The purchase is judged by the category of the last refresh, so the new answer counts only
    // after this call.
    subscriptions->RefreshSubscriptions();
    subscriptions->PurchaseSubscription(subscriptionConfigs[1], "Buy", "Shop");
    // Still the one purchase from above: the lower level did not get as far as the store.
    EXPECT_EQ(store->initiated.size(), 1u);
    ASSERT_EQ(screens->infoPopups.size(), 1u);
    EXPECT_EQ(screens->infoPopups[0].title, "purchases/shop_subscription_level_more_title");

    // A purchase the store cannot start sends no event.
    environment->answer = Vip(std::nullopt, 0);
    // The category is cleared first so that Gold is a step up. With Diamond still held the call
    // would end at the popup and the store's state would not matter.
    subscriptions->RefreshSubscriptions();
    store->initialized = false;
    subscriptions->PurchaseSubscription(subscriptionConfigs[0], "Buy", "Shop");
    // The one event is the Platinum start from above. The event depends on the store having taken
    // the purchase, not on the button press.
    EXPECT_EQ(screens->events.size(), 1u);
}

// Only products with a subscription config are handled: "coins" completes in the same store and
// causes neither a confirmation nor a check.
TEST_F(SubscriptionsManagerTest, TheEndOfASubscriptionPurchaseConfirmsAndRefreshesUnderTheLoadingOverlay) {
    auto subscriptions = Initialized();
    store->Complete("coins");
    EXPECT_EQ(environment->checks, 1);
    EXPECT_TRUE(environment->confirmed.empty());
    environment->answer = Vip(VipCategory::Gold, 30);
    // The refresh runs inside this call, so the answer has to be set before it. The new category
    // is there without a frame passing.
    store->Complete("vip_gold");
    EXPECT_EQ(environment->confirmed, (std::vector<std::string>{"vip_gold"}));
    EXPECT_EQ(environment->checks, 2);
    EXPECT_EQ(subscriptions->CurrentVipCategory(), VipCategory::Gold);
    ASSERT_EQ(screens->shownLoadings.size(), 1u);
    EXPECT_EQ(screens->shownLoadings[0].key, "loading");
    // One hide for the one show; without it the overlay would stay over the game after the
    // purchase.
    EXPECT_EQ(screens->hiddenLoadings.size(), 1u);
    // A failed purchase also asks the backend again, hence the third check, but it is not
    // confirmed: the list still holds vip_gold alone.
    store->Fail("vip_platinum");
    EXPECT_EQ(environment->checks, 3);
    EXPECT_EQ(environment->confirmed.size(), 1u);
}

TEST_F(SubscriptionsManagerTest, SitePurchasesWaitForTheRewardControllerAndAreGrantedInOrder) {
    auto subscriptions = Initialized();
    environment->PushSitePurchase("blood_pack", 2);
    // A quantity of 0 is logged and goes no further: the queue and the popups stay at one entry
    // each, both from the push before.
    environment->PushSitePurchase("blood_pack", 0);
    EXPECT_EQ(subscriptions->AwaitedRewards(), 1u);
    EXPECT_EQ(screens->infoPopups.size(), 1u);
    EXPECT_EQ(screens->infoPopups[0].title, "purchases/purchase_site_success_title");
    EXPECT_TRUE(log->Contains("OnPurchaseFromSiteMessage blood_pack x 0"));
    EXPECT_EQ(Held("currency_blooddrop"), 0);
    // Handing over the controller pays out what has been waiting: 2 packs of 10 blood make 20, and
    // the queue is empty afterwards.
    subscriptions->InitializeRewardController(Rewards()).Result();
    EXPECT_EQ(Held("currency_blooddrop"), 20);
    EXPECT_EQ(subscriptions->AwaitedRewards(), 0u);

    // Days of VIP refresh the state.
    environment->answer = Vip(VipCategory::Gold, 7);
    // With the controller there the reward is granted at once: 5 blood on top of 20 make 25. The
    // item's Gold days also cause a check, whose answer takes the player from 0 to 7 VIP days.
    // That completes one week and pays 40 fragments.
    environment->PushSitePurchase("vip_week", 1);
    EXPECT_EQ(Held("currency_blooddrop"), 25);
    EXPECT_EQ(environment->checks, 2);
    EXPECT_EQ(Held("currency_glory_fragments"), 40);
}

TEST_F(SubscriptionsManagerTest, OtherPlayersCategoriesAreCachedFromOneCall) {
    auto subscriptions = Initialized();
    // An empty list ends before the backend is asked.
    subscriptions->RequestVipCategories({}).Result();
    EXPECT_TRUE(environment->asked.empty());
    environment->categories = {VipCategory::Gold, std::nullopt};
    // Ids and categories are matched by position: 5 gets Gold, and 6 gets the nullopt of a player
    // without VIP.
    subscriptions->RequestVipCategories({5, 6}).Result();
    EXPECT_EQ(subscriptions->GetVipCategory(5), VipCategory::Gold);
    EXPECT_EQ(subscriptions->GetVipCategory(6), std::nullopt);

    // A wrong length or a failure is logged and keeps the cache.
    environment->categories = {VipCategory::Platinum};
    // One category for two ids cannot be matched, so the whole answer is dropped. Player 5 stays
    // Gold and does not become the Platinum that came first in the answer.
    subscriptions->RequestVipCategories({5, 6}).Result();
    EXPECT_EQ(subscriptions->GetVipCategory(5), VipCategory::Gold);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                              "Incorrect VIP categories count vipCategories: 1 != rivuruvIds: 2"));
    environment->failCategories = true;
    // The exception ends in the manager's log and does not reach the caller, so this task still
    // completes normally.
    subscriptions->RequestVipCategories({5}).Result();
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "RequestVipCategories catch exception no categories"));
    EXPECT_EQ(subscriptions->GetVipCategory(5), VipCategory::Gold);
    subscriptions->SetVipCategory(9, VipCategory::Diamond);
    EXPECT_EQ(subscriptions->GetVipCategory(9), VipCategory::Diamond);
}

TEST_F(SubscriptionsManagerTest, TheVipOfferCompletesWhenItsPopupCloses) {
    auto subscriptions = Initialized();
    // The task waits for the close callback that the environment has kept, so showing the popup
    // alone does not complete it.
    auto offer = subscriptions->ShowVipOfferAsync(VipCategory::Platinum, "Sense", "Location");
    EXPECT_FALSE(offer.IsCompleted());
    EXPECT_EQ(environment->offers, (std::vector<std::string>{"vip_platinum Sense"}));
    environment->closeOffer();
    Frames(1);
    EXPECT_TRUE(offer.IsCompleted());
    // A level without a subscription product gets a popup without a card.
    auto diamond = subscriptions->ShowVipOfferAsync(VipCategory::Diamond, "Sense", "Location");
    // The manager finds no config for Diamond and passes null, which the environment writes as
    // "none". The popup is still shown.
    EXPECT_EQ(environment->offers.back(), "none Sense");
}

TEST_F(SubscriptionsManagerTest, DisposeEndsEveryListening) {
    auto subscriptions = Initialized();
    subscriptions->Dispose();
    EXPECT_EQ(environment->siteUnsubscribed, 1);
    // Either this message or the completed purchase below would raise the count if the manager
    // still listened. It stays at the 1 from Initialize.
    environment->bus.SendMessage(Core::WebSocketConnectedMessage{});
    store->Complete("vip_gold");
    EXPECT_EQ(environment->checks, 1);
    EXPECT_TRUE(environment->confirmed.empty());
    // A repeated Dispose must not call the unsubscribe function again. TearDown adds a third call
    // after this one.
    subscriptions->Dispose();
    EXPECT_EQ(environment->siteUnsubscribed, 1);
}

TEST_F(SubscriptionsManagerTest, WithoutAPlayerTheCategoryIsKeptByTheManager) {
    // Must come before Initialized, which passes the pointer on to the manager. The purchasing
    // manager was already built with the first player.
    player = nullptr;
    auto subscriptions = Initialized();
    // Initialize completes without a player but asks the backend nothing.
    EXPECT_EQ(environment->checks, 0);
    // There is no player's look to write to here, so the value has to live in the manager, and
    // HasVip must read it from the same place.
    subscriptions->CurrentVipCategoryObservable().SetValue(VipCategory::Gold);
    EXPECT_TRUE(subscriptions->HasVip());
}

}  // namespace
}  // namespace ShopTests
