#include <gtest/gtest.h>

#include <memory>

#include "Gameplay/Rewards/RewardDoubles.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"

namespace ShopTests {
namespace {

using Gameplay::Shop::Configs::InAppModuleConfig;
using RewardTests::ProductDouble;

TEST(InAppModuleConfigTest, AProductIsFoundAmongInAppProductsThenLootboxesThenStarterPacks) {
    InAppModuleConfig shop;
    shop.inAppProducts = {std::make_shared<ProductDouble>("pack_blood", "in_app"), nullptr};
    shop.lootboxes = {std::make_shared<ProductDouble>("coffin_rare", "lootbox"),
                      std::make_shared<ProductDouble>("pack_blood", "lootbox")};
    shop.starterPacks = {std::make_shared<ProductDouble>("starter", "starter"),
                         std::make_shared<ProductDouble>("coffin_rare", "starter")};

    struct Case {
        const char* id;
        const char* visual;  // nullptr: no product
        bool lootbox;
    };
    const Case cases[] = {
        {"pack_blood", "in_app", true},    // the in-app product comes first; a lootbox has the id too
        {"coffin_rare", "lootbox", true},  // the lootbox comes before the starter pack
        {"starter", "starter", false},
        {"missing", nullptr, false},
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
        EXPECT_EQ(shop.IsLootboxConfig(c.id), c.lootbox);
    }
}

}  // namespace
}  // namespace ShopTests
