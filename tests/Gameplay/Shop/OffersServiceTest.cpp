// The offers service: the first-in first-out popup queue with each offer at most once, the once-only rule of
// each kind, the starter packs' shop list and their server records, gifts with the ad or VIP multiplier,
// and Dispose, which ends every offer and its conditions.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Gameplay/Interfaces/ITutorialManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Shop/IOffersConditionFactory.h"
#include "Gameplay/Shop/Offers/IOffersEnvironment.h"
#include "Gameplay/Shop/Offers/Offer.h"
#include "Gameplay/Shop/OffersService.h"
#include "Gameplay/Shop/SubscriptionsDouble.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/Static/Core/ClientConfigsShop.h"
#include "Network/GameShared/Static/Core/ClientGiftStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "Tasks/TaskCompletionSource.h"

namespace ShopTests {
namespace {

using Gameplay::Shop::OffersService;
using GameShared::Static::Core::ClientGiftStatic;
using GameShared::Static::Core::OfferClientConfig;
using OfferType = ::Core::Purchases::OfferType;
using Gameplay::Items::InventoryItemPair;

// A condition the test makes hold and fire.
class ManualCondition final : public Gameplay::Shop::IOfferCondition {
public:
    // Constant, so a test steers the condition through holds and Fire alone.
    bool IsTrigger() const override { return true; }
    bool Check() override { return holds; }
    void Dispose() override { ++disposed; }
    // Raises the completion event whatever holds says. The two are independent, so a test can also
    // let a condition hold without firing it, which is how the forced checks are tried.
    void Fire() { OnComplete.Invoke(); }
    bool holds = false;
    // A count and not a flag, so the Dispose test can tell one disposal from two.
    int disposed = 0;
};

// Keeps a share of each condition it hands out, so a test can still drive it after the service has
// taken it. The list runs on across the services made in one test: when the first service asked
// for two conditions, those of the second start at index 2.
class ManualConditions final : public Gameplay::Shop::IOffersConditionFactory {
public:
    std::shared_ptr<Gameplay::Shop::IOfferCondition> Create(
        const GameShared::Static::Core::OffersConditionClientConfig&) override {
        // The config is not read, so default-constructed condition entries are enough in the
        // tests.
        made.push_back(std::make_shared<ManualCondition>());
        return made.back();
    }
    std::vector<std::shared_ptr<ManualCondition>> made;
};

// Global variables in memory. Product offers keep their shown mark here, and a test may set or
// read the map directly.
class Tutorials final : public Gameplay::Tutorial::ITutorialManager {
public:
    bool GetGlobalVariable(const std::string& id) const override {
        // The contains check comes first because at throws on a missing key; a variable that was
        // not set reads as false.
        return variables.contains(id) && variables.at(id);
    }
    void SetGlobalVariable(const std::string& id, bool value) override { variables[id] = value; }
    void Dispose() override {}
    std::map<std::string, bool> variables;
};

// One popup the environment was asked to show: its screen, what it shows, and its after-hide callback.
struct Popup {
    std::string screen;
    std::string id;
    std::function<void()> afterHide;
};

// Plays the world around the offers service: requests are written to lists and counters, and the
// answers come from fields the test sets, such as failSave, giftRefusal and adWatched. A popup
// does not close by itself; the test closes it with HideLast, which runs the callback the service
// passed.
class OffersEnvironment final : public Gameplay::Shop::Offers::IOffersEnvironment {
public:
    Tasks::Task<void> SaveOfferShow(std::string recipeId) override {
        // Recorded before the refusal below, so saved lists attempts and a failed one appears in
        // it too.
        saved.push_back(recipeId);
        if (failSave)
            throw GameShared::ExceptionWithCode(GameShared::RpcErrorCode::UnhandledException, "refused");
        co_return;
    }
    Tasks::Task<void> GetClientGift(std::uint32_t giftId,
                                    std::optional<GameShared::User::Data::AdWatchedData> ad) override {
        // Notes the gift id and whether ad data came with the claim, as {8, true} after a watched
        // ad. A refused claim is noted as well.
        gifts.emplace_back(giftId, ad.has_value());
        if (giftRefusal) throw GameShared::ExceptionWithCode(*giftRefusal, "gift refused");
        co_return;
    }
    Tasks::Task<void> RefreshPlayerProgress() override {
        ++refreshes;
        co_return;
    }
    std::shared_ptr<const GameShared::User::Data::PlayerProgressDto> PlayerProgress() const override {
        // The fixture's own object, so a test prepares shown and bought packs by editing progress
        // before it calls Make.
        return progress;
    }
    Wire::DateTime ServerNow() const override { return now; }
    Tasks::Task<std::optional<GameShared::User::Data::AdWatchedData>> TryShowGiftAd() override {
        ++ads;
        co_return adWatched ? std::optional(GameShared::User::Data::AdWatchedData{"user", "ad"})
                            : std::nullopt;
    }
    void GiveReward(std::vector<InventoryItemPair> items) override { rewards.push_back(std::move(items)); }
    void FireEvent(Services::Analytics::AnalyticEventId eventId,
                   const Services::Analytics::AnalyticParameters&) override {
        events.push_back(eventId);
    }
    void ShowProductView(std::shared_ptr<const Gameplay::Shop::Configs::IProductConfig> product,
                         const std::string& offerId, Callback afterHide) override {
        // The id joins product and offer, as in "blood_10/offer_blood_10", so one comparison
        // checks both.
        popups.push_back(
            {"OfferPurchasePopupView", (product ? product->Id() : "") + "/" + offerId, std::move(afterHide)});
    }
    void ShowStarterPackView(std::shared_ptr<const Gameplay::Shop::Configs::StarterPackConfig> pack,
                             Callback afterHide) override {
        popups.push_back({"StarterPackPopupView", pack ? pack->Id() : "", std::move(afterHide)});
    }
    void ShowGiftView(std::shared_ptr<Gameplay::Shop::IOffersService>,
                      std::shared_ptr<const ClientGiftStatic> gift, Callback afterHide) override {
        popups.push_back(
            {"OfferGiftPopupView", gift ? std::to_string(gift->StaticId) : "", std::move(afterHide)});
    }
    void ShowStarterPackPurchasedView(
        std::shared_ptr<const Gameplay::Shop::Configs::StarterPackConfig> pack) override {
        // Kept apart from popups: this view brings no after-hide callback, so HideLast must not
        // pick it.
        purchased.push_back(pack ? pack->Id() : "");
    }

    // Hides the last popup shown.
    void HideLast() {
        // An ASSERT inside a helper leaves only the helper; the test is marked failed but runs on.
        ASSERT_FALSE(popups.empty());
        // Copied out first, because the callback may make the service open the next queued popup.
        // That appends to popups, and a reallocation would destroy the function while it runs.
        auto afterHide = popups.back().afterHide;
        if (afterHide) afterHide();
    }
    // Hidden popups stay in the list, so this is the history in order of opening and not what is
    // open now.
    std::vector<std::string> Screens() const {
        std::vector<std::string> screens;
        for (const auto& popup : popups) screens.push_back(popup.screen + " " + popup.id);
        return screens;
    }

    std::shared_ptr<GameShared::User::Data::PlayerProgressDto> progress =
        std::make_shared<GameShared::User::Data::PlayerProgressDto>();
    Wire::DateTime now{std::chrono::hours(1000)};
    std::vector<std::string> saved;
    bool failSave = false;
    std::vector<std::pair<std::uint32_t, bool>> gifts;
    std::optional<GameShared::RpcErrorCode> giftRefusal;
    int refreshes = 0;
    int ads = 0;
    bool adWatched = true;
    std::vector<std::vector<InventoryItemPair>> rewards;
    std::vector<Services::Analytics::AnalyticEventId> events;
    std::vector<Popup> popups;
    std::vector<std::string> purchased;
};

// An enabled entry with the given number of default conditions; the service asks the factory for
// one condition per element.
OfferClientConfig Entry(OfferType type, std::string purchaseId, std::size_t conditions = 1) {
    OfferClientConfig config;
    config.OfferType = type;
    config.PurchaseId = std::move(purchaseId);
    // Reads the config's field, since the parameter has been moved from by now. The product
    // "blood_10" gets the mark "offer_blood_10".
    config.GlobalVariable = type == OfferType::Product ? "offer_" + config.PurchaseId : "";
    config.IsEnabled = true;
    config.Conditions.resize(conditions);
    return config;
}

// The id must be among the gifts SetUp loads, 7 or 8, for the offer to be built; 99 serves as the
// failing case.
OfferClientConfig GiftEntry(std::uint32_t giftId, std::size_t conditions = 1) {
    auto config = Entry(OfferType::Gift, "", conditions);
    config.GiftId = giftId;
    return config;
}

// From addToShopAfterLevel on, the pack goes straight to the shop list instead of opening a popup.
// The bound is inclusive: a pack of level 5 is due at level 5.
OfferClientConfig PackEntry(std::string id, std::int32_t addToShopAfterLevel, std::size_t conditions = 1) {
    auto config = Entry(OfferType::StarterPack, std::move(id), conditions);
    config.AddToShopAfterLevel = addToShopAfterLevel;
    return config;
}

// Gifts 7 (5 blood) and 8 (2 aid kits), an ad multiplier of 3; the starter packs "pack_a", "pack_b" and the
// product "blood_10" of the shop.
class OffersServiceTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameShared::Config::SharedConfigRoot root;
        root.Common.AdWatchedRewardMultiplier = 3;
        root.ClientGifts = {
            GameShared::Config::ClientGiftConfig{
                7, GameShared::Config::RewardConfig({{"currency_blooddrop", 5}}), "gift_blood", 5},
            GameShared::Config::ClientGiftConfig{
                8, GameShared::Config::RewardConfig({{"currency_aid_kit", 2}}), "gift_kit", 2}};
        // Must come before a test calls Gift or Make, as both look gifts up by id in the statics.
        statics->Initialize(root);
        std::vector<std::shared_ptr<const Gameplay::Shop::Configs::StarterPackConfig>> packs;
        for (const char* id : {"pack_a", "pack_b"}) {
            auto pack = std::make_shared<Gameplay::Shop::Configs::StarterPackConfig>();
            pack->_productId = id;
            packs.push_back(pack);
        }
        module->SetStarterPackConfigs(packs);
        auto product = std::make_shared<Gameplay::Shop::Configs::InAppProductConfig>();
        product->_productId = "blood_10";
        module->SetProductConfigs({product});
        // Below the 9 that many packs use as their shop level, so those are not due unless a test
        // raises the level.
        player->SetLevel(2);
    }

    // Builds a service over the fixture's shared doubles. A second service in one test therefore
    // sees the same player and progress, adds to the same recorded lists and continues the
    // condition indexes. The members are read at the call, so replacing player affects later
    // services only.
    std::shared_ptr<OffersService> Make(std::vector<OfferClientConfig> offers) {
        OffersService::Dependencies dependencies;
        dependencies.offerConfigs = std::move(offers);
        dependencies.conditionFactory = conditions;
        dependencies.inAppModuleConfig = module;
        dependencies.statics = statics;
        dependencies.playerInfo = player;
        dependencies.tutorialManager = tutorials;
        dependencies.subscriptions = subscriptions;
        dependencies.environment = environment;
        return std::make_shared<OffersService>(std::move(dependencies));
    }
    // The index counts conditions in order of creation, not offers. A wrong index throws instead
    // of reading past the end.
    std::shared_ptr<ManualCondition> Condition(std::size_t index) { return conditions->made.at(index); }
    // Makes the offer's (only) condition hold and fire.
    void Complete(std::size_t index) {
        // Set before firing, so a listener that calls Check during the event already gets true.
        Condition(index)->holds = true;
        Condition(index)->Fire();
    }
    std::shared_ptr<const ClientGiftStatic> Gift(std::uint32_t id) {
        return statics->Get<ClientGiftStatic>(id);
    }

    std::shared_ptr<GameShared::Static::Statics> statics = std::make_shared<GameShared::Static::Statics>();
    std::shared_ptr<Gameplay::Shop::Configs::InAppModuleConfig> module =
        std::make_shared<Gameplay::Shop::Configs::InAppModuleConfig>();
    std::shared_ptr<Gameplay::Player::PlayerInfo> player = std::make_shared<Gameplay::Player::PlayerInfo>();
    std::shared_ptr<ManualConditions> conditions = std::make_shared<ManualConditions>();
    std::shared_ptr<Tutorials> tutorials = std::make_shared<Tutorials>();
    std::shared_ptr<TestSubscriptions> subscriptions = std::make_shared<TestSubscriptions>();
    std::shared_ptr<OffersEnvironment> environment = std::make_shared<OffersEnvironment>();
};

// Conditions 0, 1 and 2 belong to gift 7, gift 8 and the product. Gift 7 opens at once; then the
// product completes before gift 8, so the popups must follow the order of completion and not that
// of the configs.
TEST_F(OffersServiceTest, OffersCompletingDuringAPopupWaitInOrderAndEachAtMostOnce) {
    auto service = Make({GiftEntry(7), GiftEntry(8), Entry(OfferType::Product, "blood_10")});
    Complete(0);
    EXPECT_TRUE(service->IsShowingOffer());
    // Both complete while the first popup is open; the product completes twice, and the gift once more.
    Complete(2);
    Complete(1);
    Condition(2)->Fire();
    // The open popup is not counted: the product and gift 8 wait, and the repeated completion
    // added nothing.
    EXPECT_EQ(service->QueuedOffers(), 2u);
    EXPECT_EQ(environment->Screens(), (std::vector<std::string>{"OfferGiftPopupView 7"}));

    environment->HideLast();
    EXPECT_EQ(
        environment->Screens(),
        (std::vector<std::string>{"OfferGiftPopupView 7", "OfferPurchasePopupView blood_10/offer_blood_10"}));
    environment->HideLast();
    EXPECT_EQ(environment->Screens().back(), "OfferGiftPopupView 8");
    environment->HideLast();
    EXPECT_FALSE(service->IsShowingOffer());
    EXPECT_EQ(environment->popups.size(), 3u);
}

TEST_F(OffersServiceTest, AProductOfferIsMarkedBeforeItsPopupOpensAndNeverShownOnceMarked) {
    // Set before Make, because the service reads the mark when it decides whether an offer starts
    // enabled.
    tutorials->variables["offer_marked"] = true;
    auto service = Make({Entry(OfferType::Product, "blood_10"), Entry(OfferType::Product, "marked")});
    // The marked one does not listen any more; asked anyway, its kind's rule skips it.
    EXPECT_TRUE(service->Offers()[0]->IsEnabled());
    EXPECT_FALSE(service->Offers()[1]->IsEnabled());
    // Only the marked offer's condition holds here, so the missing popup is due to the mark; the
    // unmarked one stays away because its condition is still false.
    Condition(1)->holds = true;
    service->ForceCheckConditions();
    EXPECT_TRUE(environment->popups.empty());
    EXPECT_FALSE(service->IsShowingOffer());

    Complete(0);
    ASSERT_EQ(environment->popups.size(), 1u);
    // Marked before the popup: closing it at once still counts as shown.
    EXPECT_TRUE(tutorials->variables["offer_blood_10"]);
    environment->HideLast();
    // The condition still holds after Complete(0), so nothing but the mark can stop a second
    // popup.
    service->ForceCheckConditions();
    EXPECT_EQ(environment->popups.size(), 1u);
}

TEST_F(OffersServiceTest, AStarterPackDueInTheShopShowsNoPopupAndLaterOffersWaitForTheNextCompletion) {
    player->SetLevel(5);
    auto service = Make({PackEntry("pack_a", 5), GiftEntry(7)});
    // Level 5 has reached the pack's level: listed and recorded at the start already.
    EXPECT_EQ(service->StarterPacksToShow(), (std::vector<std::string>{"pack_a"}));
    EXPECT_EQ(environment->saved, (std::vector<std::string>{"pack_a"}));
    EXPECT_FALSE(service->Offers()[0]->IsEnabled());

    // A pack not yet shown at start, queued behind an open popup with a gift: once the popup hides it goes to
    // the shop without a popup and is recorded; the gift behind it waits for the next completion.
    player->SetLevel(1);
    // Drops the "pack_a" record of the first service, so that saved shows the second service's
    // records alone.
    environment->saved.clear();
    // The first service used conditions 0 and 1, so here the product has 2, "pack_b" 3, the gift 4
    // and "other" 5.
    auto later = Make({Entry(OfferType::Product, "blood_10"), PackEntry("pack_b", 3), GiftEntry(7),
                       Entry(OfferType::Product, "other")});
    EXPECT_TRUE(later->StarterPacksToShow().empty());
    // Raised after Make: at level 1 the pack was not due at the start, and at level 3 it is due by
    // the time the queue reaches it.
    player->SetLevel(3);
    Complete(2);
    Complete(3);
    Complete(4);
    environment->HideLast();
    EXPECT_EQ(environment->popups.size(), 1u);
    EXPECT_EQ(later->StarterPacksToShow(), (std::vector<std::string>{"pack_b"}));
    EXPECT_EQ(environment->saved, (std::vector<std::string>{"pack_b"}));
    // Not showing although one offer is queued: a waiting offer alone does not count as a popup on
    // screen.
    EXPECT_FALSE(later->IsShowingOffer());
    EXPECT_EQ(later->QueuedOffers(), 1u);
    // The next completion takes the queue on, the gift first.
    Complete(5);
    EXPECT_EQ(environment->Screens().back(), "OfferGiftPopupView 7");
    EXPECT_EQ(later->QueuedOffers(), 1u);
}

// "bought" is due at level 2 but already used, "pack_a" is not due but was shown before, and
// "pack_b" is neither. So only "pack_a" is listed and only "pack_b" still listens.
TEST_F(OffersServiceTest, AtStartPacksShownBeforeOrDueAreListedAndBoughtOnesNever) {
    environment->progress->OfferData.OfferShows = {{"pack_a", Wire::DateTime{}}};
    environment->progress->OfferData.UsedRecipes = {"bought"};
    player->SetLevel(2);
    auto service = Make({PackEntry("bought", 1), PackEntry("pack_b", 9), PackEntry("pack_a", 9)});
    EXPECT_EQ(service->StarterPacksToShow(), (std::vector<std::string>{"pack_a"}));
    // The server already holds the show of "pack_a", so listing it at the start sends no new
    // record.
    EXPECT_TRUE(environment->saved.empty());
    EXPECT_FALSE(service->Offers()[0]->IsEnabled());
    EXPECT_TRUE(service->Offers()[1]->IsEnabled());
    EXPECT_FALSE(service->Offers()[2]->IsEnabled());

    // The one not shown opens its popup and is recorded as shown first; it is then listed.
    Complete(1);
    EXPECT_EQ(environment->Screens(), (std::vector<std::string>{"StarterPackPopupView pack_b"}));
    EXPECT_EQ(environment->saved, (std::vector<std::string>{"pack_b"}));
    EXPECT_TRUE(service->IsStarterPackShown("pack_b"));
    EXPECT_EQ(service->StarterPacksToShow(), (std::vector<std::string>{"pack_a", "pack_b"}));
    // Shown: it never opens again.
    environment->HideLast();
    // The condition still holds, so both the event and the forced check would open the popup again
    // if the shown mark did not prevent it.
    Condition(1)->Fire();
    service->ForceCheckConditions();
    EXPECT_EQ(environment->popups.size(), 1u);
}

TEST_F(OffersServiceTest, ACustomTriggerPackIsShownOnDemandUnlessBoughtListedOrShown) {
    environment->progress->OfferData.UsedRecipes = {"bought"};
    environment->progress->OfferData.OfferShows = {{"shown", Wire::DateTime{}}};
    // Level 4 has passed the shop level 3 of "listed" but not the 9 of the others.
    player->SetLevel(4);
    // No conditions: these packs are opened by a direct call with their id and not by a condition.
    auto service = Make({PackEntry("bought", 9, 0), PackEntry("shown", 9, 0), PackEntry("listed", 3, 0),
                         PackEntry(OffersService::UnionsStarterPackRecipeId, 9, 0)});
    EXPECT_FALSE(service->TryShowCustomTriggerStarterPack("bought"));
    EXPECT_FALSE(service->TryShowCustomTriggerStarterPack("shown"));
    EXPECT_FALSE(service->TryShowCustomTriggerStarterPack("listed"));
    EXPECT_FALSE(service->TryShowCustomTriggerStarterPack("nobody"));
    EXPECT_TRUE(service->TryShowCustomTriggerStarterPack("recipe_diplomat"));
    EXPECT_EQ(environment->Screens(), (std::vector<std::string>{"StarterPackPopupView "}));
    // The first call marked the pack as shown, so the same id is now refused.
    EXPECT_FALSE(service->TryShowCustomTriggerStarterPack("recipe_diplomat"));
}

TEST_F(OffersServiceTest, ABoughtPackLeavesTheShopListAndItsPurchasedPopupOpens) {
    environment->progress->OfferData.OfferShows = {{"pack_a", Wire::DateTime{}}};
    auto service = Make({PackEntry("pack_a", 9), PackEntry("pack_b", 9)});
    ASSERT_EQ(service->StarterPacksToShow(), (std::vector<std::string>{"pack_a"}));
    // Result rethrows what the task failed with, so an error in the purchase would fail the test
    // here.
    service->UseOffer(module->GetStarterPackConfig("pack_a")).Result();
    EXPECT_TRUE(service->StarterPacksToShow().empty());
    EXPECT_TRUE(service->IsStarterPackBought("pack_a"));
    // Shown before the purchase, so buying it needs no further record.
    EXPECT_TRUE(environment->saved.empty());
    EXPECT_EQ(environment->purchased, (std::vector<std::string>{"pack_a"}));

    // Bought without ever being shown: recorded as shown first.
    service->UseOffer(module->GetStarterPackConfig("pack_b")).Result();
    EXPECT_EQ(environment->saved, (std::vector<std::string>{"pack_b"}));
    EXPECT_EQ(environment->purchased, (std::vector<std::string>{"pack_a", "pack_b"}));
    EXPECT_FALSE(service->TryShowCustomTriggerStarterPack("pack_b"));

    // A failed record stops the rest; the local mark stays.
    environment->failSave = true;
    // At level 2 the pack is not due, so Make itself saves nothing and the refusal hits only
    // UseOffer.
    auto third = Make({PackEntry("pack_c", 9)});
    auto pack = std::make_shared<Gameplay::Shop::Configs::StarterPackConfig>();
    // SetUp registers no "pack_c", so its config is built by hand.
    pack->_productId = "pack_c";
    EXPECT_THROW(third->UseOffer(pack).Result(), GameShared::ExceptionWithCode);
    // The local shown mark is set before the server call and is not taken back when that call
    // fails; the bought mark comes after it and is not reached.
    EXPECT_TRUE(third->IsStarterPackShown("pack_c"));
    EXPECT_FALSE(third->IsStarterPackBought("pack_c"));
}

TEST_F(OffersServiceTest, AGiftIsClaimedPlainlyOrMultipliedAfterAnAdOrForVip) {
    auto service = Make({});
    EXPECT_TRUE(service->TryGiveClientGift(Gift(7), false).Result());
    EXPECT_TRUE(service->IsGiftReceived(*Gift(7)));
    ASSERT_EQ(environment->rewards.size(), 1u);
    EXPECT_EQ(environment->rewards[0], (std::vector<InventoryItemPair>{{"currency_blooddrop", 5}}));
    EXPECT_EQ(environment->events, (std::vector{Services::Analytics::AnalyticEventId::GiftReceived}));
    // Received: true at once, without a call.
    EXPECT_TRUE(service->TryGiveClientGift(Gift(7), true).Result());
    EXPECT_EQ(environment->gifts.size(), 1u);
    EXPECT_EQ(environment->ads, 0);

    // The ad multiplies; an ad not watched claims nothing.
    environment->adWatched = false;
    // Without a watched ad the claim ends before the server call: gifts still holds the one entry
    // of gift 7.
    EXPECT_FALSE(service->TryGiveClientGift(Gift(8), true).Result());
    EXPECT_EQ(environment->gifts.size(), 1u);
    environment->adWatched = true;
    EXPECT_TRUE(service->TryGiveClientGift(Gift(8), true).Result());
    EXPECT_EQ(environment->gifts.back(), (std::pair<std::uint32_t, bool>{8, true}));
    // 2 aid kits times the ad multiplier 3.
    EXPECT_EQ(environment->rewards.back(), (std::vector<InventoryItemPair>{{"currency_aid_kit", 6}}));

    // VIP multiplies without an ad.
    player = std::make_shared<Gameplay::Player::PlayerInfo>();
    subscriptions->CurrentVipCategoryObservable().SetValue(GameShared::User::Data::VipCategory::Gold);
    auto vip = Make({});
    EXPECT_TRUE(vip->IsVipFree());
    EXPECT_TRUE(vip->TryGiveClientGift(Gift(7), false).Result());
    // 5 blood times 3, although no ad was asked for.
    EXPECT_EQ(environment->rewards.back(), (std::vector<InventoryItemPair>{{"currency_blooddrop", 15}}));
}

TEST_F(OffersServiceTest, ARefusedGiftRefreshesTheProgressAndFailsOtherErrorsReturnFalse) {
    auto service = Make({});
    // NotAllowed is the code that makes the service reload the player's progress and pass the
    // error on.
    environment->giftRefusal = GameShared::RpcErrorCode::NotAllowed;
    try {
        (void)service->TryGiveClientGift(Gift(7), false).Result();
        // Reached only if nothing was thrown. A try block is used because the error's code is
        // checked too.
        ADD_FAILURE() << "no failure";
    } catch (const GameShared::ExceptionWithCode& error) {
        EXPECT_EQ(error.Code, GameShared::RpcErrorCode::NotAllowed);
    }
    EXPECT_EQ(environment->refreshes, 1);
    EXPECT_TRUE(log->Contains("Client gift 7 NotAllowed, refresh player progress"));
    EXPECT_FALSE(service->IsGiftReceived(*Gift(7)));

    environment->giftRefusal = GameShared::RpcErrorCode::UnhandledException;
    EXPECT_FALSE(service->TryGiveClientGift(Gift(7), false).Result());
    // Still 1 from the first refusal: another error code reloads nothing.
    EXPECT_EQ(environment->refreshes, 1);
    EXPECT_TRUE(environment->rewards.empty());
}

TEST_F(OffersServiceTest, AGiftClosedUnclaimedIsOfferedAgainAtAForcedCheck) {
    auto service = Make({GiftEntry(7)});
    Complete(0);
    environment->HideLast();
    EXPECT_FALSE(service->Offers()[0]->IsEnabled());
    // It no longer hears its condition, but a forced check asks it.
    Condition(0)->Fire();
    EXPECT_EQ(environment->popups.size(), 1u);
    // A forced check asks the condition directly and so passes over the disabled state; the gift
    // is still unclaimed and opens again.
    service->ForceCheckConditions();
    EXPECT_EQ(environment->popups.size(), 2u);
    environment->HideLast();
    // Received: never again.
    player->AddReceivedGift(7);
    service->ForceCheckConditions();
    EXPECT_EQ(environment->popups.size(), 2u);
    // A new service leaves a received gift disabled from the start.
    EXPECT_FALSE(Make({GiftEntry(7)})->Offers()[0]->IsEnabled());
}

// With no condition to fail, the offer counts as complete at a forced check. The gift stays
// unclaimed, so a second check opens it again once the first popup is hidden.
TEST_F(OffersServiceTest, AnOfferWithoutConditionsCompletesAtEveryForcedCheck) {
    auto service = Make({GiftEntry(7, 0)});
    service->ForceCheckConditions();
    environment->HideLast();
    service->ForceCheckConditions();
    EXPECT_EQ(environment->Screens(),
              (std::vector<std::string>{"OfferGiftPopupView 7", "OfferGiftPopupView 7"}));
}

TEST_F(OffersServiceTest, DisabledUnknownAndUnbuildableEntriesAreLeftOut) {
    auto disabled = GiftEntry(7);
    disabled.IsEnabled = false;
    auto unknown = Entry(static_cast<OfferType>(5), "odd");
    auto service = Make({disabled, GiftEntry(99), unknown});
    // What remains is the unknown kind: the disabled entry is dropped and gift 99 has no static to
    // build from.
    ASSERT_EQ(service->Offers().size(), 1u);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Unknown offer type: 5"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "OffersService the offer  (gift 99) is skipped"));
    // The unknown kind is skipped in the queue and never deactivated.
    log->Clear();
    // Index 0 is the unknown entry's condition, as the two entries left out asked for none. The
    // log was cleared, so the message expected below comes from the queue step.
    Complete(0);
    EXPECT_TRUE(environment->popups.empty());
    EXPECT_FALSE(service->IsShowingOffer());
    EXPECT_TRUE(service->Offers()[0]->IsEnabled());
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Unknown offer type: 5"));
}

TEST_F(OffersServiceTest, DisposeEndsEveryOfferAndItsConditions) {
    auto service = Make({GiftEntry(7, 2), Entry(OfferType::Product, "blood_10")});
    // Two conditions of the gift and one of the product.
    ASSERT_EQ(conditions->made.size(), 3u);
    service->Dispose();
    for (const auto& condition : conditions->made) EXPECT_EQ(condition->disposed, 1);
    for (const auto& condition : conditions->made) {
        // Made to hold, so that the forced check below finds nothing because of Dispose and not
        // because the conditions are false.
        condition->holds = true;
        EXPECT_EQ(condition->OnComplete.Count(), 0u);
        condition->Fire();
    }
    service->ForceCheckConditions();
    EXPECT_TRUE(environment->popups.empty());
    // A second Dispose must not dispose the conditions again, so the counts stay at 1.
    service->Dispose();
    for (const auto& condition : conditions->made) EXPECT_EQ(condition->disposed, 1);
}

}  // namespace
}  // namespace ShopTests
