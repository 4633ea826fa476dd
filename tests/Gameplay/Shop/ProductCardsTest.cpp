// The shop's cards: the reward card's marks, sale text, framed texts and reward counts (the stock on a
// card that shows the player's item), the product card's prices, the selectable card's two ways of
// buying, the countdown's states and the promo card's token rule.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Items/View/RewardsView.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "Gameplay/Shop/ShopDoubles.h"
#include "Gameplay/Shop/UI/ProductCards.h"
#include "UI/UIElements/UITimer.h"

namespace ShopTests {
namespace {

using Gameplay::Items::InventoryItemPair;
using Gameplay::Shop::Configs::RewardVisualData;
using Gameplay::Shop::Configs::RewardWithCountConfig;
using Gameplay::Shop::UI::RewardItemState;
using Gameplay::Shop::UI::RewardVisualDataDrawer;
using Pairs = std::vector<InventoryItemPair>;

// Builds cards out of live engine objects, with one reward visual and one tag configured. The
// cards' parts are public fields that a test fills in place of a prefab, so a part a test needs
// must be assigned before Bind.
class ProductCardsTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The texts and the icon are set, while notation and background are left out, so one bind
        // shows both a filled and a missing part.
        auto visual = std::make_shared<Gameplay::Shop::Configs::RewardVisualConfig>();
        visual->_id = "reward_blood";
        visual->_name = "items/blood";
        visual->_description = "items/blood_description";
        visual->_icon = "icon_blood";
        module->SetRewardVisualConfigs({visual});
        module->SetTagConfigs({{"hot", "shop/tag_hot"}});
        // Set after the visual was handed to the module; this works because the module was given a
        // shared pointer to this same object. "unknown" has no tag config on purpose.
        visual->_tags = {"hot", "unknown"};
    }

    // Creates a root object with a RectTransform and puts the component on it. The pointer
    // returned is a plain one that the test does not delete.
    template <class T>
    T* Object(const char* name) {
        return Engine::GameObject::Create<Engine::RectTransform>(name)->AddComponent<T>();
    }
    // As Object, but under the parent's transform. Giving each part an object of its own lets a
    // card hide one part without hiding the others.
    template <class T>
    T* ChildOf(Engine::Component& parent, const char* name) {
        return Engine::GameObject::Create<Engine::RectTransform>(name, parent.GetTransform())
            ->AddComponent<T>();
    }

    // A reward card with every part the steps write.
    RewardVisualDataDrawer* RewardCard(bool showInventory = false) {
        // Two parts stay unset here: the state visuals and the tag collection. The tests that
        // check them add them before binding.
        auto* card = Object<RewardVisualDataDrawer>("Reward");
        card->SetModule(module);
        card->showInventory = showInventory;
        // The lookup goes through the fixture and reads player when it is called. An item the
        // player does not have yet is created, so the card gets something to follow even at count
        // zero.
        card->SetInventoryItems(
            [this](const std::string& id) { return player->Inventory().GetItemOrCreate(id); });
        card->nameLocalizations = {ChildOf<Engine::Localize>(*card, "Name")};
        // The frame is an object beside the text it belongs to, so a test can see the frame being
        // hidden separately from the text.
        card->descriptionObjects = {
            Engine::GameObject::Create<Engine::RectTransform>("DescriptionFrame", card->GetTransform())};
        card->descriptionLocalizations = {ChildOf<Engine::Localize>(*card, "Description")};
        card->notationObjects = {
            Engine::GameObject::Create<Engine::RectTransform>("NotationFrame", card->GetTransform())};
        card->notationLocalizations = {ChildOf<Engine::Localize>(*card, "Notation")};
        card->saleTexts = {ChildOf<Engine::Text>(*card, "Sale")};
        card->rewardsView = ChildOf<Gameplay::Items::View::RewardsView>(*card, "Rewards");
        card->iconDrawer = ChildOf<::Core::UI::Drawers::SpriteDrawer>(*card, "Icon");
        card->backgroundDrawer = ChildOf<::Core::UI::Drawers::SpriteDrawer>(*card, "Background");
        return card;
    }
    // The reward id matches the visual SetUp registers, so the card finds its texts and icon.
    // Passing stockItem names the player's item that a card with showInventory shows instead of
    // the reward.
    static std::shared_ptr<const RewardVisualData> Data(std::uint32_t count, std::int32_t sale, bool popular,
                                                        bool canBuy, Pairs items,
                                                        std::string stockItem = "") {
        return std::make_shared<const RewardVisualData>(
            RewardWithCountConfig("reward_blood", count, sale, popular, std::move(items)), std::nullopt,
            canBuy, std::move(stockItem));
    }
    // Copies the pairs out of the pointers the view holds, so they compare by value with an
    // expected list.
    static Pairs Shown(RewardVisualDataDrawer& card) {
        Pairs pairs;
        for (const auto& pair : card.rewardsView->CurrencyItems()) pairs.push_back(*pair);
        return pairs;
    }

    // Created before SetUp runs; the inventory lookup and, in the derived fixture, the purchasing
    // manager share this one player.
    std::shared_ptr<Gameplay::Player::PlayerInfo> player = std::make_shared<Gameplay::Player::PlayerInfo>();
    std::shared_ptr<Gameplay::Shop::Configs::InAppModuleConfig> module =
        std::make_shared<Gameplay::Shop::Configs::InAppModuleConfig>();
};

// Each case runs on a new card. "untouched" is written first, so a case that must not write a sale
// text is told apart from one that writes a blank. Zero and negative sales both count as no sale.
TEST_F(ProductCardsTest, TheRewardCardMarksItsStatesAndWritesTheIntegerSale) {
    struct Case {
        std::int32_t sale;
        bool popular;
        bool canBuy;
        RewardItemState state;
        std::string saleText;
    };
    const std::vector<Case> cases{
        {0, false, false, RewardItemState::Default, "untouched"},
        {-5, false, false, RewardItemState::Default, "untouched"},
        {25, false, false, RewardItemState::OnSale, "-25%"},
        {30, true, true, RewardItemState::OnSale | RewardItemState::Popular | RewardItemState::CanBuy,
         "-30%"},
        {0, true, false, RewardItemState::Popular, "untouched"},
    };
    for (const auto& c : cases) {
        auto* card = RewardCard();
        ::Core::UI::Drawers::UIContentStateVisual<RewardItemState> onSale;
        // The mark's object is meant to be active exactly while the state contains OnSale, also
        // when Popular and CanBuy are set with it.
        onSale._states = RewardItemState::OnSale;
        onSale._stateObjects = {
            Engine::GameObject::Create<Engine::RectTransform>("SaleMark", card->GetTransform())};
        // The visual is copied into the card, but both copies point to the same object, so the
        // local one can still be used for the check below.
        card->stateVisuals = {onSale};
        card->saleTexts[0]->SetText("untouched");
        card->Bind(Data(1, c.sale, c.popular, c.canBuy, {}));
        // The states are flags that add up: a sale of 30 on a popular, buyable card gives all
        // three.
        EXPECT_EQ(card->State(), c.state) << c.sale;
        EXPECT_EQ(card->saleTexts[0]->GetText(), c.saleText) << c.sale;
        EXPECT_EQ(onSale._stateObjects[0]->ActiveSelf(), c.sale > 0) << c.sale;
    }
}

TEST_F(ProductCardsTest, TheRewardCardShowsTheVisualsTextsFramedOnlyWhenTheyAreSet) {
    auto* card = RewardCard();
    // Assigned before Bind, since the tags are handed to the collection while the card binds.
    card->tagsCollectionDrawer = ChildOf<::Core::UI::Drawers::UICollectionDrawer>(*card, "Tags");
    card->Bind(Data(1, 0, false, false, {}));
    EXPECT_EQ(card->nameLocalizations[0]->Term(), "items/blood");
    EXPECT_EQ(card->descriptionLocalizations[0]->Term(), "items/blood_description");
    EXPECT_TRUE(card->descriptionObjects[0]->ActiveSelf());
    // The visual has no notation, so its frame is hidden instead of standing there with nothing in
    // it.
    EXPECT_FALSE(card->notationObjects[0]->ActiveSelf());
    EXPECT_TRUE(card->iconDrawer->GetGameObject()->ActiveSelf());
    // The same rule for pictures: the icon is configured and visible, the background is not
    // configured and hidden.
    EXPECT_FALSE(card->backgroundDrawer->GetGameObject()->ActiveSelf());
    // The unknown tag is left out.
    const auto tags = card->tagsCollectionDrawer->Target().Elements();
    // The two checks are ASSERTs because the next line reads the first element.
    ASSERT_TRUE(tags.has_value());
    ASSERT_EQ(tags->size(), 1u);
    // The elements are the resolved tag configs: the visual's "hot" leads to the localization term
    // the card displays.
    EXPECT_EQ(tags->at(0).As<const Gameplay::Shop::Configs::ProductTag>()->Name(), "shop/tag_hot");
}

TEST_F(ProductCardsTest, TheRewardCountMultipliesTheItemsExceptOnAStockCard) {
    struct Case {
        std::uint32_t count;
        Pairs expected;
    };
    for (const auto& c :
         std::vector<Case>{{1, {{"blood", 5}, {"kit", 1}}}, {3, {{"blood", 15}, {"kit", 3}}}}) {
        auto* card = RewardCard();
        // The reward count multiplies every item: 3 times 5 blood and 1 kit gives 15 and 3.
        card->Bind(Data(c.count, 0, false, false, {{"blood", 5}, {"kit", 1}}));
        EXPECT_EQ(Shown(*card), c.expected) << c.count;
    }
    // The stock card shows the player's count of its item, follows it and hides at zero.
    player->Inventory().GetItemOrCreate("kit")->SetCount(2);
    auto* stock = RewardCard(true);
    // Count 3 and 5 blood would give 15 on an ordinary card; here they are ignored and the
    // player's 2 kits are shown.
    stock->Bind(Data(3, 0, false, false, {{"blood", 5}}, "kit"));
    EXPECT_EQ(Shown(*stock), (Pairs{{"kit", 2}}));
    EXPECT_TRUE(stock->rewardsView->GetGameObject()->ActiveSelf());
    player->Inventory().GetItemOrCreate("kit")->SetCount(0);
    EXPECT_FALSE(stock->rewardsView->GetGameObject()->ActiveSelf());
    // The card still listens while hidden; otherwise it could not come back when the stock rises
    // from 0 to 4.
    player->Inventory().GetItemOrCreate("kit")->SetCount(4);
    EXPECT_TRUE(stock->rewardsView->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Shown(*stock), (Pairs{{"kit", 4}}));
    // Cleared, it follows the item no more.
    stock->Clear();
    // The view was visible at count 4. A card still listening would hide it at zero, so staying
    // visible proves that Clear ended the link.
    player->Inventory().GetItemOrCreate("kit")->SetCount(0);
    EXPECT_TRUE(stock->rewardsView->GetGameObject()->ActiveSelf());
}

// A purchasing manager over a store that sells "pack" at 4.99 USD.
class ProductCardPricesTest : public ProductCardsTest {
protected:
    // The player is given to the purchasing environment and the product to the store before the
    // manager is built and initialized over them.
    void SetUp() override {
        ProductCardsTest::SetUp();
        purchasingEnvironment->player = player;
        store->Add("pack", true, 4.99);
        purchasing = std::make_shared<Gameplay::Shop::PurchasingManager>(
            Gameplay::Shop::PurchasingManager::Dependencies{module, store, player, purchasingEnvironment});
        purchasing->Initialize();
    }
    void TearDown() override {
        // Disposed before the base fixture is torn down, while the engine and the doubles it uses
        // still exist.
        purchasing->Dispose();
        ProductCardsTest::TearDown();
    }
    // A product whose id matches the store's entry, so its prices come from there. Only the sale
    // varies between tests.
    std::shared_ptr<const Gameplay::Shop::Configs::InAppProductConfig> Product(float sale) {
        auto product = std::make_shared<Gameplay::Shop::Configs::InAppProductConfig>();
        product->_productId = "pack";
        product->_sale = sale;
        product->_inventoryItemId = "kit";
        product->_reward = RewardWithCountConfig("reward_blood", 1, 0, false, {});
        // Registered with the module the purchasing manager also holds. A product kept only by the
        // test would not be known there.
        module->SetProductConfigs({product});
        return product;
    }
    // A product card with a price text and a nested reward card, ready to bind.
    Gameplay::Shop::UI::ProductConfigDrawer* Card() {
        auto* card = Object<Gameplay::Shop::UI::ProductConfigDrawer>("Product");
        auto* params = ChildOf<Engine::Localize>(*card, "Price");
        // All four parameters sit in one text, so a single comparison of the shown text checks
        // them together, and a parameter that was not filled stays visible as its placeholder.
        params->SetLiteral("{[sale]}|{[price]}|{[price_localized]}|{[full_price]}");
        card->localizationParams = {params};
        card->rewardVisualDataDrawer = RewardCard();
        return card;
    }

    std::shared_ptr<FakeStore> store = std::make_shared<FakeStore>();
    std::shared_ptr<PurchasingEnvironmentDouble> purchasingEnvironment =
        std::make_shared<PurchasingEnvironmentDouble>();
    std::shared_ptr<Gameplay::Shop::PurchasingManager> purchasing;
};

// The full price is worked back from the sale price: 4.99 / (1 - 0.25) = 6.653, shown as 6.65.
// Without a sale it equals the price. At 100 percent the divisor is zero and above that it is
// negative, so no full price is shown.
TEST_F(ProductCardPricesTest, TheProductCardFillsThePriceParametersAndBindsItsRewardCard) {
    struct Case {
        float sale;
        std::string shown;
    };
    for (const auto& c : std::vector<Case>{{25.0f, "25|4.99 USD|$4.99|6.65"},
                                           {0.0f, "0|4.99 USD|$4.99|4.99"},
                                           {100.0f, "100|4.99 USD|$4.99|"},
                                           {120.0f, "120|4.99 USD|$4.99|"}}) {
        auto* card = Card();
        // Converted to the interface pointer, the type through which the card is given products;
        // the card itself finds out which kind it has.
        card->Bind(std::shared_ptr<const Gameplay::Shop::Configs::IProductConfig>(Product(c.sale)));
        EXPECT_EQ(card->localizationParams[0]->ShownText(), c.shown) << c.sale;
        const auto reward = card->rewardVisualDataDrawer->Target();
        // An ASSERT, because the lines below dereference the reward.
        ASSERT_NE(reward, nullptr);
        EXPECT_TRUE(reward->CanBuy);
        // The product's inventory item travels on to the reward card, where it serves as the stock
        // item.
        EXPECT_EQ(reward->InventoryItemId, "kit");
    }
}

// A product that is no in-app product configuration.
class OtherProduct final : public Gameplay::Shop::Configs::InAppProductConfig {};
// Implements the interface directly and so fails a cast to InAppProductConfig, the case the card
// has to refuse. The answers are fixed and harmless.
class ForeignProduct final : public Gameplay::Shop::Configs::IProductConfig {
public:
    // A member and not a literal in each getter, because several getters return a reference and
    // need a string that outlives the call.
    std::string id = "foreign";
    const std::string& Id() const override { return id; }
    std::shared_ptr<const Engine::StoreProduct> Product() const override { return nullptr; }
    bool IsAvailable() const override { return false; }
    bool IsVisible() const override { return true; }
    Gameplay::Shop::Configs::ProductConfigType ProductType() const override { return {}; }
    const std::string& RecipeId() const override { return id; }
    const std::string& ItemWithPriceProgressionId() const override { return id; }
    const std::string& AdsProductId() const override { return id; }
    const Engine::StoreProductMetadata* ProductMetadata() const override { return nullptr; }
    float LocalizedPrice() const override { return 0; }
    std::string LocalizedPriceString() const override { return {}; }
    std::string IsoCurrencyCode() const override { return {}; }
    ::Core::Media::SoundId ShowSound() const override { return {}; }
    std::vector<InventoryItemPair> GetItems() const override { return {}; }
    const std::string& PurchasePopup() const override { return id; }
    bool IsVipFree() const override { return false; }
    std::shared_ptr<Gameplay::Shop::Providers::IPurchaseCompletedPopupProvider>
    PurchaseCompletedPopupProvider() const override {
        return nullptr;
    }
    const RewardWithCountConfig& Reward() const override { return reward; }
    bool IsLocked() const override { return false; }
    GameShared::Static::Core::ShopItemProductClientConfig ToClientConfig() const override { return {}; }
    void LockSelection(bool) const override {}
    RewardWithCountConfig reward;
};

TEST_F(ProductCardPricesTest, AProductOfAnotherKindIsLoggedAndLeavesTheCardAsItWas) {
    auto* card = Card();
    card->Bind(
        std::shared_ptr<const Gameplay::Shop::Configs::IProductConfig>(std::make_shared<ForeignProduct>()));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "foreign is not InAppProductConfig"));
    // Neither the reward card nor the price text was touched: the kind is checked before anything
    // is written, so a refused product does not leave the card half filled.
    EXPECT_EQ(card->rewardVisualDataDrawer->Target(), nullptr);
    EXPECT_EQ(card->localizationParams[0]->ShownText(),
              "{[sale]}|{[price]}|{[price_localized]}|{[full_price]}");
}

// A selection that records what it was asked.
class RecordingProducts final : public Gameplay::Shop::UI::ProductSelectController {
public:
    Engine::Event<std::shared_ptr<const Gameplay::Shop::Configs::IProductConfig>>& OnSelect() override {
        return onSelect;
    }
    std::shared_ptr<const Gameplay::Shop::Configs::IProductConfig> Selected() const override {
        return nullptr;
    }
    void Select(std::shared_ptr<const Gameplay::Shop::Configs::IProductConfig> value) override {
        // Requests are kept by product id, and a null product is recorded as well instead of being
        // dereferenced.
        asked.push_back(value ? value->Id() : "");
    }
    bool IsAvailable(const std::shared_ptr<const Gameplay::Shop::Configs::IProductConfig>&) const override {
        return true;
    }
    Engine::Event<std::shared_ptr<const Gameplay::Shop::Configs::IProductConfig>> onSelect;
    std::vector<std::string> asked;
};

// The same click has two outcomes. As a selector the card passes the product to the controller and
// the store must not be asked; otherwise the purchase starts at the store and the controller hears
// nothing. Both lists are checked each time, so a click that did both would fail.
TEST_F(ProductCardPricesTest, TheSelectableCardsBuyButtonAsksTheWindowOnlyAsASelector) {
    for (const bool isSelector : {true, false}) {
        auto* selector = Object<Gameplay::Shop::UI::ProductConfigSelectorDrawer>("Selector");
        selector->_isSelector = isSelector;
        // A full product card, because binding the selector also binds this inner card.
        selector->_drawer = Card();
        auto* buttonObject =
            Engine::GameObject::Create<Engine::RectTransform>("Buy", selector->GetTransform());
        auto* button = buttonObject->AddComponent<Engine::Button>();
        // On the same object as the button, so one click reaches both the selector card and the
        // in-app button.
        auto* inApp = buttonObject->AddComponent<Gameplay::Shop::UI::InAppButton>(purchasing, player);
        selector->_inAppButton = inApp;
        const auto controller = std::make_shared<RecordingProducts>();
        const auto product = Product(0.0f);
        selector->Bind(std::make_shared<Gameplay::Shop::UI::ProductSelectorModel>(product, controller));
        // The in-app button receives the product in both modes; the mode only decides what the
        // click does.
        EXPECT_EQ(inApp->Product(), product);
        EXPECT_EQ(selector->Drawer()->Target(), product);
        button->OnClick().Invoke();
        EXPECT_EQ(controller->asked,
                  isSelector ? std::vector<std::string>{"pack"} : std::vector<std::string>{})
            << isSelector;
        EXPECT_EQ(store->initiated,
                  isSelector ? std::vector<std::string>{} : std::vector<std::string>{"pack"})
            << isSelector;
        // The store belongs to the fixture and lives through both rounds, unlike the controller,
        // so its record is emptied between them.
        store->initiated.clear();
    }
}

// The last two cases have the same 30 seconds left and differ only in the total, 24 against 25
// hours. The look changes with it, so it depends on the total time and not on the time left.
TEST_F(ProductCardsTest, TheCountdownStartsOnlyWithTimeLeftAndLooksByTheTotalTime) {
    using namespace std::chrono;
    using Gameplay::Shop::UI::ShopCardTimeState;
    struct Case {
        milliseconds left;
        milliseconds total;
        bool started;
        std::optional<ShopCardTimeState> look;  // none: the look stays as it was
    };
    const std::vector<Case> cases{
        {seconds(0), hours(24), false, std::nullopt},
        {seconds(-3), hours(48), false, std::nullopt},
        {seconds(30), hours(24), true, ShopCardTimeState::WithSeconds},
        {seconds(30), hours(25), true, ShopCardTimeState::WithDays},
    };
    for (const auto& c : cases) {
        auto* view = Object<Gameplay::Shop::UI::ShopCardTimerView>("Countdown");
        auto* timer = ChildOf<::UI::UIElements::UITimer>(*view, "Timer");
        view->timers = {timer};
        // The order fixes the indexes used below: 0 is the look with days, 1 the look with
        // seconds.
        for (const auto state : {ShopCardTimeState::WithDays, ShopCardTimeState::WithSeconds}) {
            ::Core::UI::Drawers::UIContentStateVisual<ShopCardTimeState> visual;
            visual._states = state;
            auto* object = Engine::GameObject::Create<Engine::RectTransform>("Look", view->GetTransform());
            // Both looks start active, so a look that is left alone can be recognised: both are
            // still on. A chosen look switches the other one off.
            object->SetActive(true);
            visual._stateObjects = {object};
            view->stateVisuals.push_back(visual);
        }
        bool finished = false;
        // The callback refers to a local of this round, which is why a started countdown is run to
        // its end before the round is over.
        view->Init(c.left, c.total, [&] { finished = true; });
        EXPECT_EQ(timer->IsCounting(), c.started) << c.left.count();
        const bool days = view->stateVisuals[0]._stateObjects[0]->ActiveSelf();
        const bool secondsLook = view->stateVisuals[1]._stateObjects[0]->ActiveSelf();
        if (c.look) {
            EXPECT_EQ(days, *c.look == ShopCardTimeState::WithDays);
            EXPECT_EQ(secondsLook, *c.look == ShopCardTimeState::WithSeconds);
        } else {
            EXPECT_TRUE(days && secondsLook);
        }
        if (c.started) {
            // 40 steps of one second are more than the 30 seconds left; the limit keeps a timer
            // that does not finish from looping forever.
            for (int i = 0; i < 40 && !finished; ++i) runtime->Step(1.0f);
            EXPECT_TRUE(finished);
        }
    }
}

// The shop context of a token reward of that many tokens and a configured blood reward of 7.
class ZylContext final : public Gameplay::Shop::Configs::IShopContext {
public:
    explicit ZylContext(float tokens) : _tokens(tokens) {}
    GameShared::Static::Core::InAppShopConfig ClientConfig() const override { return {}; }
    Engine::IStore* Store() const override { return nullptr; }
    const Gameplay::Shop::Configs::InAppProductData* GetInAppProductData(const std::string&) override {
        return nullptr;
    }
    const Gameplay::Shop::Configs::InAppProductData& GetRecipeProductData(const std::string& id) override {
        // The method returns a reference and has no way to report a missing entry, so it throws.
        throw std::out_of_range(id);
    }
    std::optional<std::string> GetRecipeProductId(const std::string&) override { return std::nullopt; }
    Pairs SocialNetworkReward() const override { return {}; }
    Pairs ExchangeReward(GameShared::Nft::Data::ZylReward) const override {
        return {{"currency_blooddrop", 7}};
    }
    bool IsZylRewardAvailable(GameShared::Nft::Data::ZylReward) const override { return true; }
    float GetZylReward(GameShared::Nft::Data::ZylReward) const override { return _tokens; }

private:
    float _tokens;
};

// Tokens are cut down to whole ones, not rounded: 3.7 shows 3. With 0.9 no whole token is left and
// the card shows the configured 7 blood instead.
TEST_F(ProductCardsTest, APromoCardShowsWholeTokensAndFollowsItsCompletion) {
    struct Case {
        float tokens;
        Pairs shown;
    };
    for (const auto& c :
         std::vector<Case>{{0.9f, {{"currency_blooddrop", 7}}}, {3.7f, {{"currency_zyl", 3}}}}) {
        auto config = std::make_shared<Gameplay::Shop::Configs::PromoExchangeConfig>();
        config->_id = "exchange";
        auto context = std::make_shared<ZylContext>(c.tokens);
        auto binding = std::make_shared<Gameplay::Shop::Configs::ShopBinding>();
        binding->context = context;
        // The config reaches the context through this binding, so it is bound before the promo
        // product is made from it.
        config->Bind(binding);
        config->_zylRewardType = GameShared::Nft::Data::ZylReward::RegisterGate;
        const auto promo = std::make_shared<Gameplay::Shop::Promo::PromoExchangeProduct>(config);
        auto* card = Object<Gameplay::Shop::UI::PromoProductDrawer>("Promo");
        card->rewardsViews = {ChildOf<Gameplay::Items::View::RewardsView>(*card, "Rewards")};
        card->completedObjects = {
            Engine::GameObject::Create<Engine::RectTransform>("Done", card->GetTransform())};
        card->notCompletedObjects = {
            Engine::GameObject::Create<Engine::RectTransform>("Open", card->GetTransform())};
        card->Bind(std::shared_ptr<Gameplay::Shop::Promo::IPromoProduct>(promo));
        Pairs shown;
        for (const auto& pair : card->rewardsViews[0]->CurrencyItems()) shown.push_back(*pair);
        EXPECT_EQ(shown, c.shown) << c.tokens;
        EXPECT_FALSE(card->completedObjects[0]->ActiveSelf());
        EXPECT_TRUE(card->notCompletedObjects[0]->ActiveSelf());
        // The card is already bound, so this checks that it follows the completion and does not
        // merely read it once.
        promo->IsCompleted().SetValue(true);
        EXPECT_TRUE(card->completedObjects[0]->ActiveSelf());
        EXPECT_FALSE(card->notCompletedObjects[0]->ActiveSelf());
    }
}

// The promo-exchange card binds its promo card and follows the state of its kind's token reward entry; a
// kind without an entry is logged and shows neither state.
TEST_F(ProductCardsTest, APromoExchangeCardFollowsItsTokenRewardEntry) {
    using Services::Wallets::ZylTransactionState;
    auto config = std::make_shared<Gameplay::Shop::Configs::PromoExchangeConfig>();
    config->_id = "exchange";
    auto binding = std::make_shared<Gameplay::Shop::Configs::ShopBinding>();
    // The amount plays no part in this test, which looks at the state of the reward transaction.
    binding->context = std::make_shared<ZylContext>(0.0f);
    config->Bind(binding);
    config->_zylRewardType = GameShared::Nft::Data::ZylReward::RegisterGate;
    const std::shared_ptr<Gameplay::Shop::Promo::IPromoProduct> promo =
        std::make_shared<Gameplay::Shop::Promo::PromoExchangeProduct>(config);
    // One entry shared by the test and the card: the test changes its state and the card has to
    // react.
    const auto entry = std::make_shared<Services::Wallets::ZylRewardTransaction>(
        GameShared::Nft::Data::ZylReward::RegisterGate, "gate", ZylTransactionState::ReadyToClaim);

    // Builds and binds one card, with or without an entry to find, so both cases differ in nothing
    // else.
    const auto Card = [&](bool withEntry) {
        auto* card = Object<Gameplay::Shop::UI::PromoExchangeProductDrawer>("Exchange");
        card->promoProductDrawer = ChildOf<Gameplay::Shop::UI::PromoProductDrawer>(*card, "Promo");
        card->readyToClaimObjects = {
            Engine::GameObject::Create<Engine::RectTransform>("Ready", card->GetTransform())};
        card->inProgressObjects = {
            Engine::GameObject::Create<Engine::RectTransform>("Busy", card->GetTransform())};
        // Set before Bind, which is when the card looks its entry up. The entry and the flag are
        // captured by value, because the flag is a parameter of the outer lambda and is gone once
        // that returns.
        card->SetTransactions([entry, withEntry](GameShared::Nft::Data::ZylReward kind) {
            return withEntry && kind == entry->ZylReward ? entry : nullptr;
        });
        card->Bind(promo);
        return card;
    };
    auto* card = Card(true);
    EXPECT_EQ(card->promoProductDrawer->Target(), promo);
    EXPECT_TRUE(card->readyToClaimObjects[0]->ActiveSelf());
    EXPECT_FALSE(card->inProgressObjects[0]->ActiveSelf());
    entry->Transaction.ZylTransactionState.SetValue(ZylTransactionState::InProgress);
    EXPECT_FALSE(card->readyToClaimObjects[0]->ActiveSelf());
    EXPECT_TRUE(card->inProgressObjects[0]->ActiveSelf());
    // Success is neither ready to claim nor in progress, so both marks are off.
    entry->Transaction.ZylTransactionState.SetValue(ZylTransactionState::Success);
    EXPECT_FALSE(card->readyToClaimObjects[0]->ActiveSelf());
    EXPECT_FALSE(card->inProgressObjects[0]->ActiveSelf());
    // Unbound, it no longer follows the entry.
    card->Bind(std::shared_ptr<Gameplay::Shop::Promo::IPromoProduct>());
    // This state switched the progress mark on before, so the mark staying off shows that the old
    // subscription has ended.
    entry->Transaction.ZylTransactionState.SetValue(ZylTransactionState::InProgress);
    EXPECT_FALSE(card->inProgressObjects[0]->ActiveSelf());

    // The lookup returns null for this card. The log names the kind by its number, which is 2 for
    // RegisterGate.
    Card(false);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Failed to find zyl reward 2"));
}

}  // namespace
}  // namespace ShopTests
