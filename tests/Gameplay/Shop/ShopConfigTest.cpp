/*
 * Checks the shop configuration objects on their own, with a small context in place of the running
 * game. The module is bound to the context once, and the configurations put into it then answer
 * from the context's client configuration, store and product data at each call. That is why the
 * tests change the context between two expectations and never rebind. The last tests cover the
 * validation report, whose lines come in a fixed order, and the weight arithmetic of a lootbox
 * group.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Purchasing.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Shop/Configs/InAppProductData.h"
#include "Gameplay/Shop/Configs/LootboxData.h"
#include "Gameplay/Shop/ShopDoubles.h"
#include "Utils/ValueChangers/ValuePresetMapping.h"

namespace ShopTests {
namespace {

using namespace Gameplay::Shop::Configs;
using GameShared::Nft::Data::ZylReward;
using Pairs = std::vector<Gameplay::Items::InventoryItemPair>;

// The run-time shop as the configuration reads it: a client configuration, a store, a few product data.
class ContextDouble final : public IShopContext {
public:
    GameShared::Static::Core::InAppShopConfig config;
    std::shared_ptr<FakeStore> store = std::make_shared<FakeStore>();
    // One switch for each kind of reward: while it is false the wallet offers none, whatever the
    // client configuration says.
    bool walletOffers = false;
    InAppProductData blood{"blood_10", {{"currency_blooddrop", 10}}, {}};
    InAppProductData potion{"recipe_potion", {{"currency_aid_kit", 1}}, {{"currency_blooddrop", 3}}};

    GameShared::Static::Core::InAppShopConfig ClientConfig() const override { return config; }
    Engine::IStore* Store() const override { return store.get(); }
    // Knows "blood_10" and nothing else. Other ids get null, so a configuration under test has to
    // cope with missing product data.
    const InAppProductData* GetInAppProductData(const std::string& id) override {
        return id == blood.StaticId ? &blood : nullptr;
    }
    const InAppProductData& GetRecipeProductData(const std::string&) override { return potion; }
    // No recipe maps to a store product in this context, so tests that need that mapping belong
    // with the purchasing manager's.
    std::optional<std::string> GetRecipeProductId(const std::string&) override { return std::nullopt; }
    Pairs SocialNetworkReward() const override { return {{"currency_blooddrop", 25}}; }
    // A kind other than RegisterGate gets an empty reward, not an error.
    Pairs ExchangeReward(ZylReward kind) const override {
        return kind == ZylReward::RegisterGate ? Pairs{{"gold", 5}} : Pairs{};
    }
    bool IsZylRewardAvailable(ZylReward) const override { return walletOffers; }
    // Answers for any kind. Where a configuration gives another value or throws, that is its own
    // decision and not the context's.
    float GetZylReward(ZylReward) const override { return 7.5f; }
};

class ShopConfigTest : public ::testing::Test {
protected:
    // The binding comes before any configuration is set, so the module has to pass the context on
    // to configurations that arrive later.
    void SetUp() override { module.BindContext(context); }

    // The asset is made available and showing its offers on purpose: when a test then reads false,
    // the value must have come from the client configuration.
    template <class T>
    std::shared_ptr<const T> Category(InAppShopCategory id, std::vector<std::string> products) {
        auto category = std::make_shared<T>();
        category->_id = id;
        category->_isAvailable = true;
        category->_products = std::move(products);
        category->_showAvailableOffers = true;
        return category;
    }

    std::shared_ptr<ContextDouble> context = std::make_shared<ContextDouble>();
    InAppModuleConfig module;
};

// The asset and the client configuration disagree in each point. The asset's group lists Blood and
// Health while the client's lists Specials and Blood, and only Health has a category entry, so it
// is clear which side an answer comes from.
TEST_F(ShopConfigTest, TheClientConfigurationDecidesCategoriesAndGroupsWhateverTheAssetSays) {
    auto blood = Category<ShopCategoryConfig>(InAppShopCategory::Blood, {"asset_only"});
    auto health = Category<ShopCategoryConfig>(InAppShopCategory::Health, {"asset_only"});
    auto specials = Category<ShopCategoryConfig>(InAppShopCategory::Specials, {});
    module.SetCategoryConfigs({blood, health, specials});
    auto group = std::make_shared<ShopGroupConfig>();
    group->_id = InAppShopGroup::Essentials;
    group->_categories = {InAppShopCategory::Blood, InAppShopCategory::Health};
    module.SetGroupConfigs({group});
    context->config.Categories = {{InAppShopCategory::Health, true, {"aid_kit", "recipe"}, false}};
    context->config.Groups = {
        {InAppShopGroup::Essentials, true, {InAppShopCategory::Specials, InAppShopCategory::Blood}}};

    // Absent from the client configuration: unavailable, no products, no offers.
    EXPECT_FALSE(blood->IsAvailable());
    EXPECT_TRUE(blood->Products().empty());
    EXPECT_FALSE(blood->ShowAvailableOffers());
    EXPECT_TRUE(health->IsAvailable());
    EXPECT_EQ(health->Products(), (std::vector<std::string>{"aid_kit", "recipe"}));
    // A new configuration shows at once.
    context->config.Categories.clear();
    EXPECT_FALSE(health->IsAvailable());
    // The group's filter keeps the order it is given, not the group's list.
    const auto kept = group->FilterCategories({blood, health, specials});
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0], blood);
    EXPECT_EQ(kept[1], specials);
    // The editor's copy is the asset's own view.
    const auto copy = module.MakeInAppShopConfig();
    ASSERT_EQ(copy.Categories.size(), 3u);
    EXPECT_EQ(copy.Categories[0].Products, std::vector<std::string>{"asset_only"});
    EXPECT_EQ(copy.Groups[0].Categories, group->_categories);
}

// Visibility needs an entry in the client configuration, while availability needs a store product
// that can be bought. The two are separate: a product can have items and still be neither visible
// nor available.
TEST_F(ShopConfigTest, AProductIsVisibleAndAvailableOnlyWhenTheServerAndTheStoreSaySo) {
    auto product = std::make_shared<InAppProductConfig>();
    product->_productId = "blood_10";
    auto subscription = std::make_shared<SubscriptionConfig>();
    subscription->_productId = "vip_gold";
    subscription->_isComingSoon = true;
    module.SetProductConfigs({product});
    module.SetSubscriptionConfigs({subscription});
    context->store->Add("vip_gold");

    EXPECT_FALSE(product->IsVisible()) << "absent from the client configuration";
    EXPECT_FALSE(product->IsAvailable()) << "the store does not know it";
    EXPECT_EQ(product->LocalizedPriceString(), "");
    // The items come from the product data and not from the store, so they can be read before the
    // store lists the product.
    EXPECT_EQ(product->GetItems(), (Pairs{{"currency_blooddrop", 10}}));
    // The store is asked again at each call, so a product added later becomes available without
    // setting the configurations a second time.
    context->store->Add("blood_10", true, 1.99);
    EXPECT_TRUE(product->IsAvailable());
    EXPECT_FLOAT_EQ(product->LocalizedPrice(), 1.99f);
    EXPECT_EQ(product->IsoCurrencyCode(), "USD");
    // Coming soon: no store product although the store lists it.
    EXPECT_EQ(subscription->Product(), nullptr);
    EXPECT_FALSE(subscription->IsAvailable());
    EXPECT_EQ(subscription->LocalizedPriceString(), "");
    EXPECT_TRUE(subscription->GetItems().empty());

    // The other product kinds' ids and items.
    auto ads = std::make_shared<InAppProductConfig>();
    ads->_productConfigType = ProductConfigType::AdsProduct;
    ads->_adsProductId = "ad_blood";
    EXPECT_EQ(ads->Id(), "ad_blood");
    EXPECT_EQ(ads->Product(), nullptr);
    // An ads product has an id but no item list. Asking for one throws, so code that walks mixed
    // products has to check the type first.
    EXPECT_THROW((void)ads->GetItems(), std::out_of_range);
    auto bad = std::make_shared<InAppProductConfig>();
    bad->_productConfigType = static_cast<ProductConfigType>(9);
    // Written out instead of using EXPECT_THROW because the message is checked too: it has to
    // carry the number of the unknown type. ADD_FAILURE catches the case where nothing is thrown.
    try {
        (void)bad->Id();
        ADD_FAILURE() << "an unknown type has no id";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Unknown ProductConfigType: 9");
    }
}

// An exchange promo needs two agreements, an available entry in the client configuration and an
// offer from the wallet. A social promo needs just the entry.
TEST_F(ShopConfigTest, PromosReadTheClientConfigurationTheStaticRewardsAndTheWallet) {
    auto telegram = std::make_shared<PromoConfig>();
    telegram->_id = "promo_telegram";
    auto gate = std::make_shared<PromoExchangeConfig>();
    gate->_id = "promo_gate";
    gate->_zylRewardType = ZylReward::RegisterGate;
    auto first = std::make_shared<PromoExchangeConfig>();
    first->_id = "promo_first";
    first->_zylRewardType = ZylReward::FirstLevel;
    module.SetPromoConfigs({telegram});
    module.SetPromoExchangeConfigs({gate, first});
    context->config.Promo = {{"promo_telegram", true}, {"promo_gate", true}};

    EXPECT_TRUE(telegram->IsAvailable());
    EXPECT_EQ(telegram->Rewards(), (Pairs{{"currency_blooddrop", 25}}));
    // The context would answer 7.5 for any kind, so the 0 shows that a social promo does not ask
    // it.
    EXPECT_EQ(telegram->ZylReward(), 0.0f);
    EXPECT_FALSE(gate->IsAvailable()) << "available to the server, not offered by the wallet";
    context->walletOffers = true;
    EXPECT_TRUE(gate->IsAvailable());
    // The wallet switch is on by now, so the missing entry alone keeps this promo unavailable.
    EXPECT_FALSE(first->IsAvailable()) << "no client configuration entry";
    EXPECT_EQ(gate->Rewards(), (Pairs{{"gold", 5}}));
    EXPECT_EQ(gate->ZylReward(), 7.5f);
    EXPECT_TRUE(first->Rewards().empty());
    // Not every kind of exchange promo has such a reward. For FirstLevel the configuration throws
    // even though the context has a number to give, and its item rewards are simply empty.
    EXPECT_THROW((void)first->ZylReward(), std::out_of_range);
    // One lookup serves both lists: "promo_gate" was set among the exchange promos. An unknown id
    // gives null.
    EXPECT_EQ(module.GetPromoProductConfig("promo_gate"), gate);
    EXPECT_EQ(module.GetPromoProductConfig("missing"), nullptr);
}

// The order of the lines is part of the check: categories, then products, then reward visuals, and
// within the product the order of its four failed fields. The empty product list of the category
// adds no line.
TEST_F(ShopConfigTest, ValidationWritesOneLinePerFailedCheck) {
    auto category = Category<ShopCategoryConfig>(InAppShopCategory::Blood, {});
    auto recipe = std::make_shared<InAppProductConfig>();
    recipe->_productConfigType = ProductConfigType::Recipe;
    recipe->_recipeId = "recipe potion";
    auto visual = std::make_shared<RewardVisualConfig>();
    visual->_id = "reward_blood";
    // A preset without any colours still counts as present, so the visual is reported for its icon
    // alone. The recipe has no preset at all and gets the "is null" line.
    visual->_colorsPreset = std::make_shared<Utils::ValueChangers::ColorsPreset>(
        std::vector<Utils::ValueChangers::ColorPresetConfig>{});
    module.SetCategoryConfigs({category});
    module.SetProductConfigs({recipe});
    module.SetRewardVisualConfigs({visual});

    Utils::Extensions::ValidationReport report;
    module.Validate(report);
    std::vector<std::string> lines;
    for (const auto& item : report.items) lines.push_back(item.message);
    // Stops the test on a wrong count, since the lines below are read by index, and prints the
    // lines that were found.
    ASSERT_EQ(lines.size(), 6u) << testing::PrintToString(lines);
    // A search with rfind from position 0 can match at the start alone, so this tests the prefix
    // and leaves the wording after the colon free.
    EXPECT_EQ(lines[0].rfind("ShopCategoryConfig [Blood] _icon: ", 0), 0u);
    EXPECT_EQ(lines[1].rfind("InAppProductConfig [recipe potion] _recipeId: ", 0), 0u);
    EXPECT_EQ(lines[2], "InAppProductConfig [recipe potion] _colorsPreset: is null");
    EXPECT_EQ(lines[3].rfind("InAppProductConfig [recipe potion] _purchasePopup: ", 0), 0u);
    EXPECT_EQ(lines[4], "InAppProductConfig [recipe potion] _purchaseCompletePopupProvider: is null");
    EXPECT_EQ(lines[5].rfind("RewardVisualConfig [reward_blood] _icon: ", 0), 0u);
}

// 25 of 100 is 0.25. Lowering the total to 50 keeps the group's own weight, and 25 of 50 is 0.5,
// so the probability has to follow RefreshTotalWeight.
TEST(LootboxGroupTest, TheProbabilityIsTheWeightInTheTotal) {
    LootboxGroup group(25.0f, 100.0f, {});
    EXPECT_FLOAT_EQ(group.Probability(), 0.25f);
    group.RefreshTotalWeight(50.0f);
    EXPECT_FLOAT_EQ(group.Probability(), 0.5f);
}

}  // namespace
}  // namespace ShopTests
