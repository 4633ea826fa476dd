// The offers' and VIP screens: the price texts (the sale half to even, no full price for a sale of 100 or
// more), the starter-pack card, the gift popup's claim, and the VIP card following the VIP category.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Shop/OffersDouble.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "Gameplay/Shop/ShopDoubles.h"
#include "Gameplay/Shop/SubscriptionsDouble.h"
#include "Gameplay/Shop/UI/OfferPopups.h"
#include "Gameplay/Shop/UI/ProductPrices.h"
#include "Gameplay/Shop/UI/SubscriptionScreens.h"
#include "Network/GameShared/Config/ClientGiftConfig.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/Static/Core/ClientGiftStatic.h"
#include "Tasks/TaskCompletionSource.h"

namespace ShopTests {
namespace {

using Gameplay::Shop::UI::ProductPrices;
using GameShared::User::Data::VipCategory;

// The sale text rounds a tie to the even neighbour, so 12.5 gives 12 while 13.5 gives 14. Plain
// half-up rounding would turn the first into 13 and fail here.
TEST(ProductPricesTest, TheSaleIsRoundedHalfToEvenAndAFullPriceNeedsASaleBelowAHundred) {
    EXPECT_EQ(ProductPrices::SaleText(12.5f), "-12%");
    EXPECT_EQ(ProductPrices::SaleText(13.5f), "-14%");
    EXPECT_EQ(ProductPrices::SaleText(25.0f), "-25%");
    // A sale that rounds to zero still keeps its minus sign and percent sign.
    EXPECT_EQ(ProductPrices::SaleText(0.4f), "-0%");
    // The bare value is not rounded and has no sign, unlike the sale text of the same 12.5.
    EXPECT_EQ(ProductPrices::SaleValue(12.5f), "12.5");
    EXPECT_EQ(ProductPrices::PriceText(4.99f, "USD"), "4.99 USD");
    // The full price is worked back from the sale price: 4.99 / (1 - 0.25) = 6.653, shown with two
    // decimals as 6.65.
    EXPECT_EQ(ProductPrices::FullPriceText(4.99f, 25.0f), "6.65");
    // With no sale the full price equals the price, and a whole number is shown without decimals.
    EXPECT_EQ(ProductPrices::FullPriceText(4.0f, 0.0f), "4");
    // At 100 the divisor 1 - sale / 100 is zero, and above it the result turns negative: a sale of
    // 250 would give 4.99 / -1.5, about -3.33. The number is therefore absent and its text is
    // empty, rather than infinite or below zero.
    for (const float sale : {100.0f, 100.5f, 250.0f}) {
        EXPECT_EQ(ProductPrices::FullPrice(4.99f, sale), std::nullopt) << sale;
        EXPECT_EQ(ProductPrices::FullPriceText(4.99f, sale), "") << sale;
    }
}

// A shop bound to a purchasing manager whose store sells "pack" at 4.99 USD, "vip_platinum" and "vip_gold".
class OfferScreensTest : public CoreTests::EngineFixture {
protected:
    // The base fixture goes first. The player and the store's products are put in place before the
    // manager is built and initialized, so it starts with them already there.
    void SetUp() override {
        EngineFixture::SetUp();
        purchasingEnvironment->player = player;
        store->Add("pack", true, 4.99);
        store->Add("vip_gold");
        store->Add("vip_platinum");
        purchasing = std::make_shared<Gameplay::Shop::PurchasingManager>(
            Gameplay::Shop::PurchasingManager::Dependencies{module, store, player, purchasingEnvironment});
        purchasing->Initialize();
    }
    // The manager is disposed while the base fixture's engine state still exists, the reverse of
    // the order in SetUp.
    void TearDown() override {
        purchasing->Dispose();
        EngineFixture::TearDown();
    }
    // Creates a fresh object with a RectTransform and adds T to it. The result is a plain pointer
    // that the test does not own and must not delete.
    template <class T>
    T* Object(const char* name) {
        return Engine::GameObject::Create<Engine::RectTransform>(name)->AddComponent<T>();
    }
    // Builds a starter pack for the store's "pack" product and hands it to the module as its whole
    // list of packs. Rewards are numbered from zero with counts from one: Pack(25, 3) gives
    // reward_0 x1, reward_1 x2 and reward_2 x3.
    std::shared_ptr<const Gameplay::Shop::Configs::StarterPackConfig> Pack(float sale, std::size_t rewards) {
        auto pack = std::make_shared<Gameplay::Shop::Configs::StarterPackConfig>();
        pack->_productId = "pack";
        pack->_sale = sale;
        pack->_name = "shop/pack_name";
        pack->_background = "pack_background";
        for (std::size_t i = 0; i < rewards; ++i)
            pack->_rewards.emplace_back("reward_" + std::to_string(i), static_cast<std::uint32_t>(i + 1), 0,
                                        false, std::vector<Gameplay::Items::InventoryItemPair>{});
        module->SetStarterPackConfigs({pack});
        return pack;
    }

    std::shared_ptr<Gameplay::Player::PlayerInfo> player = std::make_shared<Gameplay::Player::PlayerInfo>();
    // The manager holds this same object, so configurations that a test sets after SetUp still
    // reach it.
    std::shared_ptr<Gameplay::Shop::Configs::InAppModuleConfig> module =
        std::make_shared<Gameplay::Shop::Configs::InAppModuleConfig>();
    std::shared_ptr<FakeStore> store = std::make_shared<FakeStore>();
    std::shared_ptr<PurchasingEnvironmentDouble> purchasingEnvironment =
        std::make_shared<PurchasingEnvironmentDouble>();
    std::shared_ptr<Gameplay::Shop::PurchasingManager> purchasing;
};

TEST_F(OfferScreensTest, TheStarterPackCardShowsItsPricesSaleAndRewardCards) {
    auto* card = Object<Gameplay::Shop::UI::StarterPackDrawer>("Card");
    // The layout has to fill the card's texts, reward views and button first, because the lines
    // below index into them.
    Gameplay::Shop::UI::OfferPopupLayouts::StarterPackCard(*card, 5);
    // One literal carries all four parameters, so a single comparison checks each value and its
    // place.
    card->localizationParams[0]->SetLiteral("{[sale]}|{[price]}|{[price_localized]}|{[full_price]}");
    card->Bind(std::shared_ptr<const Gameplay::Shop::Configs::IProductConfig>(Pack(25.0f, 3)));
    // The sale parameter is the bare number, while the separate sale label adds the signs. The
    // price appears twice: as amount with currency code, and as the store's localized text.
    EXPECT_EQ(card->localizationParams[0]->ShownText(), "25|4.99 USD|$4.99|6.65");
    EXPECT_EQ(card->saleText->GetText(), "-25%");
    EXPECT_EQ(card->nameTexts[0]->Term(), "shop/pack_name");
    // The card has five reward views but the pack only three rewards, so views 3 and 4 must be
    // switched off rather than left showing stale content.
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(card->rewardViews[i]->GetGameObject()->ActiveSelf(), i < 3) << i;
    EXPECT_EQ(card->rewardViews[2]->ShownVisual(), "reward_2");
    EXPECT_EQ(card->buyIapButton->Product()->Id(), "pack");

    // Everything off: no full price.
    auto* free = Object<Gameplay::Shop::UI::StarterPackDrawer>("Free");
    Gameplay::Shop::UI::OfferPopupLayouts::StarterPackCard(*free, 1);
    free->localizationParams[0]->SetLiteral("[{[full_price]}]");
    // The price is still 4.99 here; only the sale of 100 removes the full price. The sale label is
    // shown all the same.
    free->Bind(std::shared_ptr<const Gameplay::Shop::Configs::IProductConfig>(Pack(100.0f, 1)));
    EXPECT_EQ(free->localizationParams[0]->ShownText(), "[]");
    EXPECT_EQ(free->saleText->GetText(), "-100%");
}

// Bind accepts the general product interface, so a wrong kind can only be found at run time. Each
// card must log an error naming both types and the product, and must not throw.
TEST_F(OfferScreensTest, ACardOfAnotherProductIsLoggedAndLeftAsItWas) {
    auto* card = Object<Gameplay::Shop::UI::StarterPackDrawer>("Card");
    Gameplay::Shop::UI::OfferPopupLayouts::StarterPackCard(*card, 2);
    auto product = std::make_shared<Gameplay::Shop::Configs::InAppProductConfig>();
    product->_productId = "coins";
    card->Bind(std::shared_ptr<const Gameplay::Shop::Configs::IProductConfig>(product));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "InAppProductConfig coins is not StarterPackConfig"));
    // Nothing was bound before, so being left as it was means that there is still no pack.
    EXPECT_EQ(card->StarterPack(), nullptr);

    auto* vip = Object<Gameplay::Shop::UI::SubscriptionConfigDrawer>("Vip");
    Gameplay::Shop::UI::SubscriptionLayouts::SubscriptionCard(*vip);
    vip->Bind(std::shared_ptr<const Gameplay::Shop::Configs::IProductConfig>(product));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "InAppProductConfig coins is not SubscriptionConfig"));
}

// Offers whose claim stays pending until the test completes it, which lets a second click arrive
// while the first claim is still running.
class ClaimingOffers final : public TestOffers {
public:
    Tasks::Task<bool> TryGiveClientGift(std::shared_ptr<const GameShared::Static::Core::ClientGiftStatic>,
                                        bool watchAd) override {
        // Recorded before the await, so the test can count the claims that were started without
        // finishing any of them.
        claims.push_back(watchAd);
        co_return co_await next.Task();
    }
    std::vector<bool> claims;
    // One source serves one outcome, so each case needs its own ClaimingOffers.
    Tasks::TaskCompletionSource<bool> next;
};

TEST_F(OfferScreensTest, TheGiftPopupClaimsOnceAtATimeAndClosesOnAClaimOrARefusal) {
    const auto gift = std::make_shared<const GameShared::Static::Core::ClientGiftStatic>(
        GameShared::Config::ClientGiftConfig{7, GameShared::Config::RewardConfig({{"currency_blooddrop", 5}}),
                                             "gift", 5});
    // A case sets either received or code. When received is empty, code must hold a value, because
    // the loop dereferences it without a check.
    struct Case {
        const char* name;
        std::optional<bool> received;
        std::optional<GameShared::RpcErrorCode> code;
        bool closed;
        bool takenAfter;
    };
    const Case cases[] = {
        {"received", true, std::nullopt, true, true},
        {"not received (no ad)", false, std::nullopt, false, false},
        {"NotAllowed", std::nullopt, GameShared::RpcErrorCode::NotAllowed, true, true},
        {"another refusal", std::nullopt, GameShared::RpcErrorCode::UnhandledException, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Closing is detected by a log line, so a line left from the case before would count as a
        // close in this one.
        log->Clear();
        auto offers = std::make_shared<ClaimingOffers>();
        int hidden = 0;
        auto model =
            std::make_shared<Gameplay::Shop::UI::GiftPopupViewModel>(offers, gift, [&] { ++hidden; });
        model->ProcessClickGetX2Button();
        // The second click comes while the first claim is pending and must not reach the offers.
        // The single recorded true is the doubled claim with an ad; a false after it would mean
        // that the plain claim got through.
        model->ProcessClickGetButton();
        EXPECT_EQ(offers->claims, std::vector<bool>{true});
        // This tests whether a result is present, not its value: the case with false also
        // completes normally and does not go to the exception branch.
        if (c.received)
            offers->next.TrySetResult(*c.received);
        else
            offers->next.TrySetException(
                std::make_exception_ptr(GameShared::ExceptionWithCode(*c.code, "refused")));
        // One frame gives the view model's waiting continuation the chance to run before its
        // effects are checked.
        Frames(1);
        EXPECT_EQ(log->Contains("ProcessClickClose"), c.closed);
        EXPECT_EQ(model->RewardTaken(), c.takenAfter);
    }
}

TEST_F(OfferScreensTest, AVipPlayerSeesOnlyTheVipClaim) {
    auto* view = Object<Gameplay::Shop::UI::GiftPopupView>("Gift");
    Gameplay::Shop::UI::OfferPopupLayouts::GiftPopup(*view);
    const auto gift = std::make_shared<const GameShared::Static::Core::ClientGiftStatic>(
        GameShared::Config::ClientGiftConfig{
            7, GameShared::Config::RewardConfig(std::vector<GameShared::Config::ItemPair>{}), "gift", 5});
    // The same view is bound twice, first for a VIP and then for a normal player, so the second
    // pass also proves that the containers are switched back.
    for (const bool vip : {true, false}) {
        auto offers = std::make_shared<TestOffers>();
        offers->vipFree = vip;
        view->Bind(std::make_shared<Gameplay::Shop::UI::GiftPopupViewModel>(offers, gift, nullptr));
        EXPECT_EQ(view->_getX2VipContainer->ActiveSelf(), vip);
        EXPECT_EQ(view->_getContainer->ActiveSelf(), !vip);
        EXPECT_EQ(view->_getX2Container->ActiveSelf(), !vip);
        EXPECT_EQ(view->giftCard->ShownVisual(), "gift");
    }
}

// The gift card's reward card: made from the template of the reward's visual under the container, bound to
// the gift's reward configuration; a new draw replaces the card made before.
class GiftCards final : public Gameplay::Shop::UI::IGiftCardEnvironment {
public:
    std::optional<Gameplay::Shop::Configs::RewardWithCountConfig> RewardConfig(
        const std::string& visual, std::uint32_t count,
        std::vector<Gameplay::Items::InventoryItemPair> items) override {
        // The entry is built before items is moved into the result. at(0) throws on an empty list,
        // so a gift drawn with this environment needs at least one item.
        asked.push_back(visual + " x" + std::to_string(count) + " " + items.at(0).Id());
        return Gameplay::Shop::Configs::RewardWithCountConfig("reward_blood", count, 0, false,
                                                              std::move(items));
    }
    // The lookup expects the visual returned by RewardConfig, not the gift's own blood_pack_small,
    // so mixing up the two would not yield BloodCard.
    std::string CardTemplate(const std::string& visual) override {
        return visual == "reward_blood" ? "BloodCard" : "";
    }
    Engine::GameObject* CreateObject(const std::string& id, Engine::Transform* parent) override {
        auto* object = Engine::GameObject::Create<Engine::RectTransform>(id, parent);
        // The drawer sits on a child and not on the root, so the gift card has to search below the
        // object it created.
        Engine::GameObject::Create<Engine::RectTransform>("Inner", object->GetTransform())
            ->AddComponent<Gameplay::Shop::UI::RewardVisualDataDrawer>();
        made.push_back(object);
        return object;
    }
    // Only records the request. The object stays alive, so its pointer can still be compared after
    // the redraw.
    void DestroyObject(Engine::GameObject* object) override { destroyed.push_back(object); }
    std::vector<std::string> asked;
    std::vector<Engine::GameObject*> made;
    std::vector<Engine::GameObject*> destroyed;
};

TEST_F(OfferScreensTest, TheGiftCardMakesItsRewardCardFromTheVisualsTemplate) {
    auto* view = Object<Gameplay::Shop::UI::GiftPopupView>("Gift");
    Gameplay::Shop::UI::OfferPopupLayouts::GiftPopup(*view);
    auto cards = std::make_shared<GiftCards>();
    // Set before Bind, because binding already draws the card and asks the environment for it.
    view->giftCard->SetEnvironment(cards);
    const auto gift = std::make_shared<const GameShared::Static::Core::ClientGiftStatic>(
        GameShared::Config::ClientGiftConfig{7, GameShared::Config::RewardConfig({{"currency_blooddrop", 5}}),
                                             "blood_pack_small", 3});
    view->Bind(std::make_shared<Gameplay::Shop::UI::GiftPopupViewModel>(std::make_shared<TestOffers>(), gift,
                                                                        nullptr));
    ASSERT_EQ(cards->made.size(), 1u);
    // The count is the gift's own 3, not the 5 of the currency item inside its reward.
    EXPECT_EQ(cards->asked, std::vector<std::string>{"blood_pack_small x3 currency_blooddrop"});
    EXPECT_EQ(cards->made[0]->GetTransform()->Parent(), view->giftCard->rewardContainer.Get());
    auto* reward = view->giftCard->InstantiatedDrawer();
    ASSERT_NE(reward, nullptr);
    ASSERT_NE(reward->Target(), nullptr);
    EXPECT_EQ(reward->Target()->RewardWithCountConfig.Count(), 3u);
    EXPECT_FALSE(reward->Target()->CanBuy);
    EXPECT_FALSE(reward->Target()->DynamicReward.has_value());

    view->giftCard->Redraw();
    ASSERT_EQ(cards->made.size(), 2u);
    // Only the first card is destroyed; the one made by the redraw stays.
    EXPECT_EQ(cards->destroyed, std::vector<Engine::GameObject*>{cards->made[0]});
}

TEST_F(OfferScreensTest, TheVipCardShowsWhetherThePlayerHasTheLevelAndFollowsItsChanges) {
    std::vector<std::shared_ptr<const Gameplay::Shop::Configs::SubscriptionConfig>> configs;
    for (const auto& [id, category] :
         std::vector<std::pair<std::string, VipCategory>>{{"vip_gold", VipCategory::Gold},
                                                          {"vip_platinum", VipCategory::Platinum},
                                                          {"vip_diamond", VipCategory::Diamond}}) {
        auto config = std::make_shared<Gameplay::Shop::Configs::SubscriptionConfig>();
        config->_productId = id;
        config->SetVipCategory(category);
        // Only the diamond level is coming soon. Its id is also one that SetUp never adds to the
        // store.
        config->_isComingSoon = category == VipCategory::Diamond;
        config->_features = {"vip/feature_1", "vip/feature_2"};
        configs.push_back(config);
    }
    module->SetSubscriptionConfigs(configs);
    auto subscriptions = std::make_shared<TestSubscriptions>();
    // The level is set before the cards are bound, so their first draw already shows a Gold
    // player.
    subscriptions->CurrentVipCategoryObservable().SetValue(VipCategory::Gold);
    std::vector<Gameplay::Shop::UI::SubscriptionConfigDrawer*> cards;
    for (const auto& config : configs) {
        auto* card = Object<Gameplay::Shop::UI::SubscriptionConfigDrawer>("Card");
        Gameplay::Shop::UI::SubscriptionLayouts::SubscriptionCard(*card);
        card->localizationParams[0]->SetLiteral("[{[price]}]");
        card->SetSubscriptions(subscriptions);
        card->Bind(std::shared_ptr<const Gameplay::Shop::Configs::IProductConfig>(config));
        cards.push_back(card);
    }
    // Joins the names of the visible states into one string. An exact match then also proves that
    // the other state objects are hidden and whether the button can be pressed: "unsubscribed+buy"
    // rules out both "subscribed" and "soon".
    const auto state = [](Gameplay::Shop::UI::SubscriptionConfigDrawer* card) {
        return std::string(card->subscribedStateObjects[0]->ActiveSelf() ? "subscribed" : "") +
               (card->unsubscribedStateObjects[0]->ActiveSelf() ? "unsubscribed" : "") +
               (card->comingSoonObjects[0]->ActiveSelf() ? "soon" : "") +
               (card->buyButton->IsInteractable() ? "+buy" : "");
    };
    // The level the player holds shows no price and cannot be bought again.
    EXPECT_EQ(state(cards[0]), "subscribed");
    EXPECT_EQ(cards[0]->localizationParams[0]->ShownText(), "[]");
    EXPECT_EQ(state(cards[1]), "unsubscribed+buy");
    EXPECT_EQ(cards[1]->localizationParams[0]->ShownText(), "[0.99 USD]");
    // A coming-soon card shows neither subscribed state and no price, yet its button remains
    // interactable.
    EXPECT_EQ(state(cards[2]), "soon+buy");
    EXPECT_EQ(cards[2]->localizationParams[0]->ShownText(), "[]");
    EXPECT_EQ(cards[0]->featuresCollectionDrawer->Items().size(), 2u);

    // A refresh after a purchase switches the cards at once.
    subscriptions->CurrentVipCategoryObservable().SetValue(VipCategory::Platinum);
    // Holding Platinum does not count as having Gold: the Gold card goes back to being
    // purchasable. No card is bound again in between, so the change arrives through the observable
    // alone.
    EXPECT_EQ(state(cards[0]), "unsubscribed+buy");
    EXPECT_EQ(state(cards[1]), "subscribed");
    EXPECT_EQ(cards[1]->localizationParams[0]->ShownText(), "[]");

    // Without a store product there is no price.
    store->products.clear();
    module->ClearCaches();
    // The change of level makes the cards redraw. The Platinum card is now unsubscribed, a state
    // in which it showed 0.99 USD before, so the empty price comes from the missing product and
    // not from a held level.
    subscriptions->CurrentVipCategoryObservable().SetValue(std::nullopt);
    EXPECT_EQ(cards[1]->localizationParams[0]->ShownText(), "[]");
}

TEST_F(OfferScreensTest, ThePopupsBuyButtonPurchasesTheLevelAndCloses) {
    auto config = std::make_shared<Gameplay::Shop::Configs::SubscriptionConfig>();
    config->_productId = "vip_gold";
    auto subscriptions = std::make_shared<TestSubscriptions>();
    int closed = 0;
    Gameplay::Shop::UI::SubscriptionPurchasePopupViewModel model(subscriptions, config, "Sense", "Location",
                                                                 [&] { ++closed; });
    // No frame is run afterwards: both the purchase and the close callback are expected by the
    // time the click returns.
    model.ProcessClickBuy();
    // The recorded entry is the first of the two strings given to the model, not the product id.
    EXPECT_EQ(subscriptions->purchases, (std::vector<std::string>{"Sense"}));
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace ShopTests
