// The drawer of one item pair: count, terms and icons of the item's description, and its tooltip.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Items/View/InventoryItemPairDrawer.h"
#include "Gameplay/Items/View/ItemViewsFixture.h"

namespace ItemViewsTests {
namespace {

class InventoryItemPairDrawerTest : public ItemViewsFixture {
protected:
    // The holder is only a parent for the drawer. BuildPairDrawer wires the parts and leaves the
    // drawer active, so the tests can bind at once.
    void SetUp() override {
        ItemViewsFixture::SetUp();
        holder = Engine::GameObject::Create<Engine::RectTransform>("Card");
        drawer = BuildPairDrawer(holder->GetTransform(), "Item");
    }
    // True only when the container and both big images are active. The state after Clear is
    // checked part by part instead, because the negation of this would hold with just one of them
    // hidden.
    bool PartsActive() const {
        return drawer->_container->ActiveSelf() && drawer->_iconBig->GetGameObject()->ActiveSelf() &&
               drawer->_iconBigAdditional->GetGameObject()->ActiveSelf();
    }

    Engine::GameObject* holder = nullptr;
    InventoryItemPairDrawer* drawer = nullptr;
};

TEST_F(InventoryItemPairDrawerTest, DrawsTheCountTheTermsAndTheIconsOfTheItem) {
    // A pair and the texts, terms and sprite names expected on the drawer after binding it. Here
    // "big" is the sprite actually shown, not the name in the description.
    struct Case {
        InventoryItemPair pair;
        std::string count, name, description, icon, big;
    };
    // Without a big picture both big images show the icon.
    const std::vector<Case> cases{
        {{"coffin_rare", 3},
         "3",
         "items/coffin_rare",
         "items/coffin_rare_desc",
         "coffin_rare_icon",
         "coffin_rare_big"},
        {{"currency_blooddrop", 1250},
         "1250",
         "items/currency_blooddrop",
         "items/currency_blooddrop_desc",
         "currency_blooddrop_icon",
         "currency_blooddrop_icon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pair.ToString());
        // The same drawer is bound again without a Clear in between, so the second case also shows
        // that the big picture of the coffin does not linger.
        drawer->Bind(std::make_shared<InventoryItemPair>(c.pair));
        EXPECT_TRUE(PartsActive());
        EXPECT_EQ(drawer->_countText->GetText(), c.count);
        EXPECT_EQ(drawer->_nameLocalize->Term(), c.name);
        EXPECT_EQ(drawer->_descriptionLocalize->Term(), c.description);
        // BuildPairDrawer leaves this component disabled, so it is the binding that must have
        // switched it on.
        EXPECT_TRUE(drawer->_descriptionLocalize->Enabled());
        EXPECT_EQ(SpriteName(drawer->_icon.Get()), c.icon);
        EXPECT_EQ(SpriteName(drawer->_iconBig.Get()), c.big);
        EXPECT_EQ(SpriteName(drawer->_iconBigAdditional.Get()), c.big);
    }
    // Clearing hides the two big images by themselves as well as the container, since they are
    // siblings of the container and not its children.
    drawer->Clear();
    EXPECT_FALSE(drawer->_container->ActiveSelf());
    EXPECT_FALSE(drawer->_iconBig->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(drawer->_iconBigAdditional->GetGameObject()->ActiveSelf());
}

TEST_F(InventoryItemPairDrawerTest, TheInfoButtonOpensTheTooltipOfACopyOfThePairAtTheButton) {
    // The press is accepted even though no pair is bound, so the check for a missing pair belongs
    // to the drawer's handler. No screen may be created either.
    EXPECT_TRUE(drawer->_infoButton->Press());
    EXPECT_EQ(ShownTooltip(), nullptr) << "nothing bound: no tooltip";
    EXPECT_TRUE(assets->created.empty());

    // The pointer is kept so that the bound pair can be changed after the tooltip has opened.
    auto pair = std::make_shared<InventoryItemPair>("coffin_rare", 2);
    drawer->Bind(pair);
    EXPECT_TRUE(drawer->_infoButton->Press());
    auto tooltip = ShownTooltip();
    ASSERT_NE(tooltip, nullptr);
    ASSERT_TRUE(tooltip->InventoryItem.has_value());
    EXPECT_EQ(*tooltip->InventoryItem, InventoryItemPair("coffin_rare", 2));
    // 12 and 34 are the position BuildPairDrawer gives the info button, so the tooltip's point
    // must come from the button and not from the card.
    EXPECT_FLOAT_EQ(tooltip->WorldPoint.x, 12.0f);
    EXPECT_FLOAT_EQ(tooltip->WorldPoint.y, 34.0f);
    EXPECT_EQ(tooltip->ShowTime, Utils::TimeSpan::zero());
    // A tooltip sharing the bound pair would now show 7 instead of 2.
    pair->SetCount(7);
    EXPECT_EQ(tooltip->InventoryItem->Count(), 2) << "the tooltip holds a copy";
}

}  // namespace
}  // namespace ItemViewsTests
