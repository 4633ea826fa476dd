/*
 * Checks how InAppModuleConfig finds a product by id across its four lists. Ids are repeated
 * between lists on purpose, and each copy carries the name of its list as visual id, so the visual
 * id of the result tells which list answered. One table of ids is run against both
 * GetProductConfig and IsLootboxConfig on the same filled module.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Gameplay/Rewards/RewardDoubles.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"

namespace ShopTests {
namespace {

using Gameplay::Shop::Configs::InAppModuleConfig;
using Gameplay::Shop::Configs::InAppProductConfig;
using Gameplay::Shop::Configs::LootboxProductConfig;
using Gameplay::Shop::Configs::StarterPackConfig;
using Gameplay::Shop::Configs::SubscriptionConfig;

// Works for each config type that has _productId and _reward; the visual id serves as the mark of
// origin.
template <class T>
std::shared_ptr<const T> Make(const std::string& id, const std::string& visual) {
    auto product = std::make_shared<T>();
    product->_productId = id;
    product->_reward = Gameplay::Shop::Configs::RewardWithCountConfig(
        visual, 1, 0, false, std::vector<Gameplay::Items::InventoryItemPair>{});
    return product;
}

TEST(InAppModuleConfigTest, AProductIsFoundAmongInAppProductsLootboxesSubscriptionsThenStarterPacks) {
    InAppModuleConfig shop;
    // The null entry stands behind pack_blood, so a search for an id such as "starter" walks over
    // it and must not read through it.
    shop.SetProductConfigs({Make<InAppProductConfig>("pack_blood", "in_app"), nullptr});
    shop.SetLootboxConfigs({Make<LootboxProductConfig>("coffin_rare", "lootbox"),
                            Make<LootboxProductConfig>("pack_blood", "lootbox")});
    shop.SetSubscriptionConfigs({Make<SubscriptionConfig>("vip_gold", "subscription"),
                                 Make<SubscriptionConfig>("coffin_rare", "subscription")});
    shop.SetStarterPackConfigs(
        {Make<StarterPackConfig>("starter", "starter"), Make<StarterPackConfig>("vip_gold", "starter")});

    struct Case {
        const char* id;
        const char* visual;  // nullptr: no product
        bool lootbox;
    };
    const Case cases[] = {
        {"pack_blood", "in_app", true},       // the in-app product comes first; a lootbox has the id too
        {"coffin_rare", "lootbox", true},     // the lootbox comes before the subscription
        {"vip_gold", "subscription", false},  // the subscription comes before the starter pack
        {"starter", "starter", false},       {"missing", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto product = shop.GetProductConfig(c.id);
        if (!c.visual) {
            EXPECT_EQ(product, nullptr);
        } else {
            ASSERT_NE(product, nullptr);
            EXPECT_EQ(product->Reward().VisualId(), c.visual);
        }
        // Independent of which list wins the lookup: pack_blood is answered by the in-app list and
        // still counts as a lootbox, while vip_gold is in no lootbox list.
        EXPECT_EQ(shop.IsLootboxConfig(c.id), c.lootbox);
    }
}

}  // namespace
}  // namespace ShopTests
