/*
 * Drives a PurchasingManager against a fake store and a recording environment, and checks what
 * reaches the inventory, the popups, the toasts and the log. The fixture fills the static data and
 * the store, then makes the product configurations, and hands the lot to the manager before
 * Initialize. A test starts a purchase or delivers a verdict, reads the recorded grants, and calls
 * RunPosted where it needs the success popup and the OnConsumeProduct event, which come through
 * the posted queue. The manager and the environment share one player, so a payment and a grant
 * meet in the same item counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/CapturingLogSink.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Shop/Providers/IPurchaseCompletedPopupProvider.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "Gameplay/Shop/ShopDoubles.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"

namespace ShopTests {
namespace {

using Gameplay::Items::InventoryItemPair;
using Gameplay::Shop::InitiateResult;
using Gameplay::Shop::PurchaseVerdict;
using Gameplay::Shop::PurchasingManager;
using Gameplay::Shop::Configs::InAppModuleConfig;
using Gameplay::Shop::Configs::InAppProductConfig;
using Gameplay::Shop::Configs::ProductConfigType;
using GameShared::Config::ItemPair;
using Pairs = std::vector<InventoryItemPair>;

constexpr const char* Blood = "currency_blooddrop";

// The reward may be empty: "vip_gold" is a shop item that gives nothing, which the subscription
// case of the verdict table relies on. Both arguments are taken by value and moved into the
// configuration.
GameShared::Config::ShopItemConfig ShopItem(std::string id, std::vector<ItemPair> reward) {
    GameShared::Config::ShopItemConfig config;
    config.StaticId = std::move(id);
    config.Reward = GameShared::Config::RewardConfig(std::move(reward));
    return config;
}

// A shop of: "blood_10" (10 blood for money), "health_potion" (a recipe: 3 blood for a potion), "heal_kit"
// (a recipe whose price no store product sells) and "gold_sub" (a subscription).
class PurchasingManagerTest : public ::testing::Test {
protected:
    // Replaces the whole fixture state, so a test may call it again in a loop. Whatever a test
    // adds to the player, store, module or environment has to come after this call, or it lands in
    // objects that are no longer used.
    void SetUp() override {
        // Fresh for each case of a table.
        player = std::make_shared<Gameplay::Player::PlayerInfo>();
        environment = std::make_shared<PurchasingEnvironmentDouble>();
        store = std::make_shared<FakeStore>();
        module = std::make_shared<InAppModuleConfig>();
        provider = std::make_shared<RecordingProvider>();
        consumedIds.clear();
        GameShared::Config::SharedConfigRoot root;
        // The rewards are what ties a recipe to the store: "blood_3" gives exactly the 3 blood
        // that "recipe_potion" costs, while no item here gives the 7 blood that "recipe_kit"
        // costs.
        root.ShopItems = {ShopItem("blood_10", {ItemPair(Blood, 10)}),
                          ShopItem("blood_3", {ItemPair(Blood, 3)}), ShopItem("vip_gold", {})};
        root.Recipes = {GameShared::Config::RecipeConfig{
                            "recipe_potion", GameShared::Config::PriceConfig({ItemPair(Blood, 3)}),
                            GameShared::Config::RewardConfig({ItemPair("currency_aid_kit", 1)})},
                        GameShared::Config::RecipeConfig{
                            "recipe_kit", GameShared::Config::PriceConfig({ItemPair(Blood, 7)}),
                            GameShared::Config::RewardConfig({ItemPair("currency_aid_kit", 2)})}};
        root.Common.RewardForSocialNetwork = GameShared::Config::RewardConfig({ItemPair(Blood, 25)});
        environment->statics.Initialize(root);
        // The environment grants into the same inventory the manager pays from. Without this line
        // GiveReward would still record the grant, but the counts read by Held would not move.
        environment->player = player;

        store->Add("blood_10");
        store->Add("blood_3");
        store->Add("vip_gold");

        blood = Product(ProductConfigType::Product, "blood_10");
        potion = Product(ProductConfigType::Recipe, "recipe_potion");
        kit = Product(ProductConfigType::Recipe, "recipe_kit");
        auto subscription = std::make_shared<Gameplay::Shop::Configs::SubscriptionConfig>();
        subscription->_productId = "vip_gold";
        subscription->_purchaseCompletePopupProvider = provider;
        gold = subscription;
        module->SetProductConfigs({blood, potion, kit});
        module->SetSubscriptionConfigs({subscription});

        manager = std::make_shared<PurchasingManager>(
            PurchasingManager::Dependencies{module, store, player, environment});
        manager->Initialize();
        // Collects ids in the order the event is raised. The list stays empty until the posted
        // actions run, so a test has to call RunPosted before expecting an id in it.
        consumed = manager->OnConsumeProduct.Subscribe(
            [this](auto product) { consumedIds.push_back(product->Id()); });
    }
    void TearDown() override {
        manager->Dispose();
        provider->close = nullptr;  // it holds its product, which holds the provider
    }

    // The conditional yields the member itself, so the assignment writes either _recipeId or
    // _productId and leaves the other at its default. An AdsProduct made here gets its id in
    // _productId as well, not in _adsProductId. The shared provider is attached so that a
    // completed purchase is recorded in provider->shown.
    template <class Config = InAppProductConfig>
    std::shared_ptr<const Config> Product(ProductConfigType type, const std::string& id) {
        auto product = std::make_shared<Config>();
        product->_productConfigType = type;
        (type == ProductConfigType::Recipe ? product->_recipeId : product->_productId) = id;
        product->_purchaseCompletePopupProvider = provider;
        return product;
    }
    // Reads 0 for an item the player never had, because the lookup creates the entry. That lets a
    // test expect an absent reward without checking for the item first.
    std::int32_t Held(const std::string& id) { return player->Inventory().GetItemOrCreate(id)->Count(); }
    // Sets the count rather than adding to it: Hold(Blood, 10) after a purchase leaves exactly 10,
    // whatever was there before.
    void Hold(const std::string& id, std::int32_t count) {
        player->Inventory().GetItemOrCreate(id)->SetCount(count);
    }

    std::shared_ptr<Gameplay::Player::PlayerInfo> player;
    std::shared_ptr<PurchasingEnvironmentDouble> environment;
    std::shared_ptr<FakeStore> store;
    std::shared_ptr<InAppModuleConfig> module;
    std::shared_ptr<RecordingProvider> provider;
    std::shared_ptr<const InAppProductConfig> blood, potion, kit;
    std::shared_ptr<const Gameplay::Shop::Configs::IProductConfig> gold;
    std::shared_ptr<PurchasingManager> manager;
    // SetUp clears it, so ids from one table case do not carry over into the next.
    std::vector<std::string> consumedIds;
    Engine::Subscription consumed;
};

// The short route: the 5 blood held cover the price of 3, so no store purchase is needed. The
// environment's coroutines never wait for anything, which is why the payment and the grant can be
// checked as soon as InitiatePurchase returns.
TEST_F(PurchasingManagerTest, ARecipePaidFromTheInventoryIsGrantedThenItsPopupOpensOnTheNextPass) {
    Hold(Blood, 5);
    EXPECT_EQ(manager->InitiatePurchase(potion), InitiateResult::Done);

    EXPECT_TRUE(store->initiated.empty());
    EXPECT_EQ(environment->recipesUsed, std::vector<std::string>{"recipe_potion"});
    // 5 held minus the price of 3. The double's UseRecipe just records the id, so the deduction
    // comes from the code under test and not from the environment.
    EXPECT_EQ(Held(Blood), 2);
    EXPECT_EQ(Held("currency_aid_kit"), 1);
    ASSERT_EQ(environment->grants.size(), 1u);
    EXPECT_TRUE(environment->grants[0].notify);
    // Not inside the grant: the popup and the event wait for the executor.
    EXPECT_TRUE(provider->shown.empty());
    EXPECT_TRUE(consumedIds.empty());
    ASSERT_EQ(environment->posted.size(), 1u);
    EXPECT_EQ(environment->posted[0].first, "OpenPurchaseSuccessPopup");
    environment->RunPosted();
    EXPECT_EQ(provider->shown, std::vector<std::string>{"recipe_potion"});
    EXPECT_EQ(consumedIds, std::vector<std::string>{"recipe_potion"});
    // Running the queue must not queue the popup again, or it would open on each following pass.
    EXPECT_TRUE(environment->posted.empty());
}

// The server's refusal arrives as an exception from UseRecipe. The manager has to log it, skip the
// grant and the popup, and ask for the player's progress again so that the inventory agrees with
// the server.
TEST_F(PurchasingManagerTest, ARefusedRecipeGrantsNothingAndTheRefreshPutsThePriceBack) {
    Engine::CapturingLogSink log;
    Hold(Blood, 5);
    environment->refuseRecipe = GameShared::RpcErrorCode::NotAllowed;
    // The refresh writes this 5 over whatever count the failed payment left behind.
    environment->serverInventory[Blood] = 5;

    // Done comes back for a refused recipe too, so a caller cannot take it as proof that something
    // was granted. The failure is visible in the log and in the refresh.
    EXPECT_EQ(manager->InitiatePurchase(potion), InitiateResult::Done);

    EXPECT_EQ(environment->refreshes, 1);
    EXPECT_EQ(Held(Blood), 5);
    EXPECT_EQ(Held("currency_aid_kit"), 0);
    EXPECT_TRUE(environment->grants.empty());
    EXPECT_TRUE(environment->posted.empty());
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error, "PurchasingManager ConsumeProductInternal catch exception"));
}

// The long route: 1 blood does not cover the price of 3, so the manager buys the store product
// that gives the price and remembers the recipe until the verdict arrives. The full price is
// bought, not the missing 2.
TEST_F(PurchasingManagerTest, ARecipeThePlayerCannotPayBuysItsPriceFromTheStoreAndTheVerdictGrantsBoth) {
    Hold(Blood, 1);
    EXPECT_EQ(manager->InitiatePurchase(potion), InitiateResult::Await);
    EXPECT_EQ(store->initiated, std::vector<std::string>{"blood_3"});
    // Both ids are kept on the player while the store works. They are how the later verdict for
    // "blood_3" is recognised as the payment for "recipe_potion", and both must be empty again
    // once it is settled.
    EXPECT_EQ(player->InitiatedOriginalPurchase.Value(), "blood_3");
    EXPECT_EQ(player->InitiatedRecipePurchase.Value(), "recipe_potion");

    manager->ConsumeProduct(store->FindProduct("blood_3"), PurchaseVerdict::Success).Forget();

    // The bought blood without a toast, then the recipe paid with it and granted with one.
    ASSERT_EQ(environment->grants.size(), 2u);
    EXPECT_FALSE(environment->grants[0].notify);
    EXPECT_TRUE(environment->grants[1].notify);
    // 1 held plus 3 bought makes 4, and the recipe takes 3, so 1 is left. A count of 4 here would
    // mean the recipe was granted without being paid.
    EXPECT_EQ(Held(Blood), 1);
    EXPECT_EQ(Held("currency_aid_kit"), 1);
    EXPECT_EQ(player->InitiatedOriginalPurchase.Value(), "");
    EXPECT_EQ(player->InitiatedRecipePurchase.Value(), "");
    environment->RunPosted();
    // Just the recipe is announced. The blood bought on the way is an intermediate step and gets
    // no event of its own.
    EXPECT_EQ(consumedIds, std::vector<std::string>{"recipe_potion"});
    ASSERT_FALSE(environment->events.empty());
    EXPECT_EQ(environment->events[0].first, Services::Analytics::AnalyticEventId::PurchaseComplete);
}

// A failure raised by the store has to pass through the manager once and drop both pending ids. An
// id left behind could tie a later purchase of the same store product to a recipe the player had
// given up.
TEST_F(PurchasingManagerTest, AFailedStorePurchaseClearsThePendingRecipeAndIsAnnounced) {
    Hold(Blood, 1);
    int failures = 0;
    auto failed = manager->OnPurchaseFailed.Subscribe([&](auto, auto) { ++failures; });
    ASSERT_EQ(manager->InitiatePurchase(potion), InitiateResult::Await);
    store->Fail("blood_3");
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(player->InitiatedOriginalPurchase.Value(), "");
    EXPECT_EQ(player->InitiatedRecipePurchase.Value(), "");
}

// Runs one verdict per row against a fresh fixture. The consumed column is compared with both the
// events and the popups, since the two are expected to go together, and the blood column is the
// final count starting from 0.
TEST_F(PurchasingManagerTest, TheVerdictsOfAStoreProduct) {
    struct Case {
        const char* name;
        const char* productId;
        PurchaseVerdict verdict;
        std::vector<std::string> consumed;
        int alreadyBought;
        std::int32_t blood;
    };
    const Case cases[] = {
        // A product of its own is granted as itself even while a recipe waits for it.
        {"success", "blood_10", PurchaseVerdict::Success, {"blood_10"}, 0, 10},
        {"already done", "blood_10", PurchaseVerdict::AlreadyDone, {}, 1, 0},
        {"failure", "blood_10", PurchaseVerdict::Failure, {}, 0, 0},
        // No items, but still its popup and its event.
        {"subscription", "vip_gold", PurchaseVerdict::Success, {"vip_gold"}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The loop builds and disposes a fixture for each row, on top of the calls the framework
        // makes around the test. After the last row the framework calls TearDown again on the same
        // manager, so Dispose has to tolerate a second call.
        SetUp();
        // Puts a recipe in waiting without going through InitiatePurchase. "blood_10" gives 10
        // blood, not the recipe's price of 3, so it must not be spent on the recipe.
        player->InitiatedOriginalPurchase.SetValue("blood_10");
        player->InitiatedRecipePurchase.SetValue("recipe_potion");
        int alreadyBought = 0;
        auto subscription = manager->OnProductAlreadyBought.Subscribe([&](auto) { ++alreadyBought; });
        manager->ConsumeProduct(store->FindProduct(c.productId), c.verdict).Forget();
        environment->RunPosted();
        EXPECT_EQ(consumedIds, c.consumed);
        EXPECT_EQ(alreadyBought, c.alreadyBought);
        EXPECT_EQ(Held(Blood), c.blood);
        // In the success row the player ends with 10 blood, enough for the potion's 3, yet the
        // waiting recipe is not paid from it.
        EXPECT_EQ(Held("currency_aid_kit"), 0);
        EXPECT_EQ(provider->shown, c.consumed);
        TearDown();
    }
}

// Three ways for a product to be unavailable: there is none, the store lists it as not available,
// or a recipe's price has no store product. Each gives Failed and one toast, and neither the store
// nor the server is asked.
TEST_F(PurchasingManagerTest, UnavailableProductsAreRefusedWithTheToast) {
    Engine::CapturingLogSink log;
    store->Add("blood_10", false);
    const std::shared_ptr<const Gameplay::Shop::Configs::IProductConfig> products[] = {nullptr, blood, kit};
    for (const auto& product : products) {
        SCOPED_TRACE(product ? product->Id() : "none");
        // 10 blood would cover the 7 that "recipe_kit" costs, so its refusal shows that
        // availability is checked before the player's means.
        Hold(Blood, 10);
        EXPECT_EQ(manager->InitiatePurchase(product), InitiateResult::Failed);
    }
    EXPECT_EQ(environment->toasts.size(), 3u);
    EXPECT_EQ(environment->toasts[0], "purchases/purchase_not_available");
    EXPECT_TRUE(store->initiated.empty());
    EXPECT_TRUE(environment->recipesUsed.empty());
    // The recipe whose price no store product sells: one warning, no null access.
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
    EXPECT_FALSE(kit->IsAvailable());

    // The player still holds 10 blood, more than the potion's price of 3. A recipe is refused all
    // the same while the store is not initialized, even though its payment would not go through
    // the store.
    store->initialized = false;
    EXPECT_EQ(manager->InitiatePurchase(potion), InitiateResult::Failed);
    manager->ShowUnavailablePopupIfNeeded();
    EXPECT_EQ(environment->messages, std::vector<std::string>{"purchases/shop_not_available"});
}

// A recipe has no store product of its own, so its id and its displayed price are those of the
// shop item whose reward equals the recipe's price: 3 blood leads to "blood_3", which the fake
// store sells for $0.99.
TEST_F(PurchasingManagerTest, ProductDataComesFromTheStaticsAndARecipeMapsToTheStoreProductOfItsPrice) {
    ASSERT_NE(manager->GetInAppProductData("blood_10"), nullptr);
    EXPECT_EQ(manager->GetInAppProductData("blood_10")->Items, (Pairs{{Blood, 10}}));
    EXPECT_EQ(manager->GetRecipeProductData("recipe_potion").Price, (Pairs{{Blood, 3}}));
    EXPECT_EQ(manager->GetRecipeProductId("recipe_potion"), "blood_3");
    EXPECT_EQ(potion->GetItems(), (Pairs{{"currency_aid_kit", 1}}));
    EXPECT_EQ(potion->LocalizedPriceString(), "$0.99");
    Engine::CapturingLogSink log;
    // An unknown id gives null and an error in the log instead of an exception, so callers have to
    // test the pointer.
    EXPECT_EQ(manager->GetInAppProductData("missing"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "PurchasingManager not found ProductData: missing"));

    // The same answers after clearing show that the caches are filled again on demand and need no
    // new Initialize.
    manager->ClearCaches();
    EXPECT_EQ(manager->GetRecipeProductId("recipe_potion"), "blood_3");
    EXPECT_EQ(manager->GetInAppProductData("blood_10")->Items, (Pairs{{Blood, 10}}));
}

// Follows a promo through a first claim, a claim the server does not reward, and a rebuild of the
// promo products. Completion has two sources: the player's progress when the product is made, and
// the claim itself afterwards.
TEST_F(PurchasingManagerTest, APromoIsClaimedOnceAndItsStateFollowsTheServer) {
    using GameShared::User::Data::SocialNetworkType;
    auto telegram = std::make_shared<Gameplay::Shop::Configs::PromoConfig>();
    telegram->_id = "promo_telegram";
    telegram->_socialNetworkType = SocialNetworkType::Telegram;
    auto discord = std::make_shared<Gameplay::Shop::Configs::PromoConfig>();
    discord->_id = "promo_discord";
    discord->_socialNetworkType = SocialNetworkType::Discord;
    auto mexc = std::make_shared<Gameplay::Shop::Configs::PromoExchangeConfig>();
    mexc->_id = "promo_mexc";
    mexc->_zylRewardType = GameShared::Nft::Data::ZylReward::RegisterMexc;
    module->SetPromoConfigs({telegram, discord});
    module->SetPromoExchangeConfigs({mexc});
    // Has to be set before promoProducts is first called, because a promo takes its completed
    // state from the progress at the moment it is made.
    environment->progress->SocialNetwork.DiscordClicked = true;
    environment->progress->SocialNetwork.MexcClicked = true;

    // A copy, so the old products stay alive after ClearCaches and can be compared with the ones
    // made anew.
    const auto products = manager->promoProducts();
    ASSERT_EQ(products.size(), 2u);
    EXPECT_FALSE(products[0]->IsCompleted().Value());
    EXPECT_TRUE(products[1]->IsCompleted().Value()) << "read from the progress when made";
    EXPECT_TRUE(manager->promoExchangeProducts()[0]->IsCompleted().Value());

    // The server gives the reward: granted without the toast, completed.
    manager->ApplyPromoProductAsync(products[0]).Forget();
    EXPECT_EQ(environment->clicks, std::vector<SocialNetworkType>{SocialNetworkType::Telegram});
    ASSERT_EQ(environment->grants.size(), 1u);
    EXPECT_FALSE(environment->grants[0].notify);
    EXPECT_EQ(environment->grants[0].items, (Pairs{{Blood, 25}}));
    EXPECT_TRUE(products[0]->IsCompleted().Value());
    EXPECT_EQ(environment->refreshes, 0);

    // It gives nothing: no grant, still completed, and the progress is read again.
    environment->rewardGiven = false;
    // The progress is edited by hand because the double's refresh does not touch it. It also
    // decides the state of the products rebuilt at the end of the test.
    environment->progress->SocialNetwork.TelegramClicked = true;
    manager->ApplyPromoProductAsync(products[0]).Forget();
    EXPECT_EQ(environment->grants.size(), 1u);
    EXPECT_TRUE(products[0]->IsCompleted().Value());
    EXPECT_EQ(environment->refreshes, 1);

    Engine::CapturingLogSink log;
    // Telling the manager about a click it already knows is logged as an error but changes
    // nothing: the promo stays completed.
    manager->UpdatePromoProductsState(SocialNetworkType::Telegram);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Promo product is already clicked"));
    EXPECT_TRUE(products[0]->IsCompleted().Value());

    // After ClearCaches the promo products are made again from the progress.
    manager->ClearCaches();
    EXPECT_NE(manager->promoProducts()[0], products[0]);
    EXPECT_TRUE(manager->promoProducts()[0]->IsCompleted().Value());
}

// "blood_10" and "starter_1" have no product entry, "vip_gold" has a hidden one and "missing" has
// no configuration, so the category's own list yields nothing. The pack gets in through the offers
// alone, where "unknown_pack" is skipped for want of a configuration.
TEST_F(PurchasingManagerTest, ACategoryListsTheOffersStarterPacksBeforeItsVisibleProducts) {
    auto pack = Product<Gameplay::Shop::Configs::StarterPackConfig>(ProductConfigType::Product, "starter_1");
    module->SetStarterPackConfigs({pack});
    auto category = std::make_shared<Gameplay::Shop::Configs::ShopCategoryConfig>();
    category->_id = ::Core::Purchases::InAppShopCategory::Blood;
    module->SetCategoryConfigs({category});
    environment->clientConfig.Categories = {{::Core::Purchases::InAppShopCategory::Blood,
                                             true,
                                             {"blood_10", "missing", "vip_gold", "starter_1"},
                                             true}};
    GameShared::Static::Core::ShopItemProductClientConfig hidden;
    hidden.Id = "vip_gold";
    hidden.IsVisible = false;
    environment->clientConfig.Products = {hidden};
    environment->starterPacks = {"starter_1", "unknown_pack"};

    // Products without a visible entry and ids without a config drop out; the offers' packs come first.
    EXPECT_EQ(manager->GetProductSelectors(*category), std::vector<PurchasingManager::ProductPtr>{pack});
    // Without the offers nothing is left. The change is seen without ClearCaches, so the selection
    // follows the client configuration as it is at the call.
    environment->clientConfig.Categories[0].ShowAvailableOffers = false;
    EXPECT_TRUE(manager->GetProductSelectors(*category).empty());
}

// Seven calls give five popups: the ads product and the null one open none. The ads product stands
// before "blood_10" in the list, so finding "blood_10" at index 3 proves that it was skipped.
TEST_F(PurchasingManagerTest, EachProductKindOpensItsPurchasePopupAndAnAdsProductNone) {
    using Kind = Gameplay::Shop::PurchasePopupKind;
    auto lootbox = std::make_shared<Gameplay::Shop::Configs::LootboxProductConfig>();
    lootbox->_productId = "coffin";
    auto pack = Product<Gameplay::Shop::Configs::StarterPackConfig>(ProductConfigType::Product, "starter_1");
    auto ads = Product(ProductConfigType::AdsProduct, "");
    module->SetLootboxConfigs({lootbox});
    module->SetStarterPackConfigs({pack});
    for (const auto& product : std::vector<std::shared_ptr<const Gameplay::Shop::Configs::IProductConfig>>{
             gold, lootbox, pack, ads, blood, nullptr})
        manager->ShowPurchasePopup(product, "Buy", "Shop", nullptr);
    // The overload that takes an id has to find the product itself and then behaves as if it had
    // been handed the configuration.
    manager->ShowPurchasePopup("recipe_potion", "Buy", "Shop", nullptr);
    ASSERT_EQ(environment->popups.size(), 5u);
    EXPECT_EQ(environment->popups[0].kind, Kind::Subscription);
    EXPECT_EQ(environment->popups[1].kind, Kind::Lootbox);
    EXPECT_EQ(environment->popups[2].kind, Kind::StarterPack);
    EXPECT_EQ(environment->popups[3].kind, Kind::InApp);
    EXPECT_EQ(environment->popups[3].productId, "blood_10");
    EXPECT_EQ(environment->popups[4].productId, "recipe_potion");
}

}  // namespace
}  // namespace ShopTests
