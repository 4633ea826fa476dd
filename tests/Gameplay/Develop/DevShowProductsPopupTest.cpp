// The tester menu's product preview as shipped: each of its buttons opens its shop screen with "Dev" as the
// button's and the window's id, leaving the preview open, and again on every press; a gift comes from the
// current static game data, and one it does not hold opens nothing.

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Gameplay/Develop/DevPopupDoubles.h"
#include "Gameplay/Develop/DevShowProductsPopup.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Static/Core/ClientGiftStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "UI/Doubles/ShippedUIFixture.h"

namespace DevelopTests {
namespace {

using namespace Gameplay::Develop;

// Static data with the gifts 1 to 12, each drawn as "gift_<id>".
std::shared_ptr<GameShared::Static::Statics> GiftStatics() {
    GameShared::Config::SharedConfigRoot root;
    std::vector<GameShared::Config::ClientGiftConfig> gifts;
    // Starts at 1 and includes 12, matching the twelve gift buttons; 0 and 13 are left out, so 13
    // can serve as an id that is not there.
    for (std::uint32_t id = 1; id <= 12; ++id) {
        GameShared::Config::ClientGiftConfig gift;
        gift.StaticId = id;
        // Deriving the visual from the id lets the recorded line show that the right record was
        // fetched, not merely that the right number was passed.
        gift.Visual = "gift_" + std::to_string(id);
        gifts.push_back(gift);
    }
    root.ClientGifts = std::move(gifts);
    auto statics = std::make_shared<GameShared::Static::Statics>();
    statics->Initialize(std::move(root));
    return statics;
}

class DevShowProductsPopupTest : public UITests::ShippedUIFixture {
protected:
    // The static data is in place before the view model is created and the popup shown, so both
    // start with a filled session.
    void SetUp() override {
        ShippedUIFixture::SetUp();
        environment = std::make_shared<ShowProductsEnvironmentDouble>();
        environment->statics = GiftStatics();
        model = std::make_shared<DevShowProductsPopupViewModel>(environment);
        view = shipped->ui->ViewShow<DevShowProductsPopupView, DevShowProductsPopupViewModel>(
            DevShowProductsPopupViewModel::ViewId, model);
        Frames(2);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use view
        // without checking it again.
        ASSERT_NE(view, nullptr);
    }
    // Null when the child or its button component is missing, which the caller turns into a
    // failure naming that button.
    Engine::Button* ButtonNamed(const std::string& name) const {
        auto* child = view->GetTransform()->Find(name);
        return child ? child->GetGameObject()->GetComponent<Engine::Button>() : nullptr;
    }

    std::shared_ptr<ShowProductsEnvironmentDouble> environment;
    std::shared_ptr<DevShowProductsPopupViewModel> model;
    // A plain pointer to the view that ViewShow returned; the fixture does not own it.
    DevShowProductsPopupView* view = nullptr;
};

struct Preview {
    const char* button;
    // The exact line the environment double writes for this button, with spaces between the parts.
    const char* opens;
};

// The offer rows end in a single "Dev" because that call takes one id, where the purchase and VIP
// calls take a button's and a window's. No row ends in "+", so the test also fixes that the
// preview passes no closing callbacks. Gold and platinum show up as the category numbers 0 and 1.
const Preview Previews[] = {
    {"showSunProtectionButton", "amulet currency_sun_protection Dev Dev"},
    {"showWaterProtectionButton", "amulet currency_water_protection Dev Dev"},
    {"showColdProtectionButton", "amulet currency_cold_protection Dev Dev"},
    {"showUniversalProtectionButton", "amulet currency_universal_protection Dev Dev"},
    {"showUnionsDelayButton", "unions delay Dev Dev"},
    {"showUnionsLimitButton", "unions limit Dev Dev"},
    {"showDungeonPassButton", "purchase shop_dungeon_pass Dev Dev"},
    {"showScenarioPassButton", "purchase shop_scenario_pass Dev Dev"},
    {"showSetOfMedicKitsX3Button", "offer shop_aid_kit_x3 Dev"},
    {"showMedicKitSale50Button", "offer shop_aid_kit_sale_50 Dev"},
    {"showSetOfBloodPacksX3Button", "offer shop_small_blood_pack_x3 Dev"},
    {"showSetOfBloodPacksX5Button", "offer shop_small_blood_pack_x5 Dev"},
    {"showSetOfBloodCupsX10Button", "offer shop_glass_of_blood_x10 Dev"},
    {"showSetOfTalismanFuseX10Button", "offer shop_equipment_fuse_x10 Dev"},
    {"showVipOfferGoldButton", "vip 0 Dev Dev"},
    {"showVipOfferPlatinumButton", "vip 1 Dev Dev"},
    {"showGift1Button", "gift 1 gift_1"},
    {"showGift2Button", "gift 2 gift_2"},
    {"showGift3Button", "gift 3 gift_3"},
    {"showGift4Button", "gift 4 gift_4"},
    {"showGift5Button", "gift 5 gift_5"},
    {"showGift6Button", "gift 6 gift_6"},
    {"showGift7Button", "gift 7 gift_7"},
    {"showGift8Button", "gift 8 gift_8"},
    {"showGift9Button", "gift 9 gift_9"},
    {"showGift10Button", "gift 10 gift_10"},
    {"showGift11Button", "gift 11 gift_11"},
    {"showGift12Button", "gift 12 gift_12"},
    {"showStarterPack1Button", "starter pack recipe_start_awakening"},
    {"showStarterPack2Button", "starter pack recipe_striving_perfection"},
    {"showStarterPack3Button", "starter pack recipe_klondike"},
    {"showStarterPack4Button", "starter pack recipe_diplomat"},
    {"showStarterPack5Button", "starter pack recipe_chase_depths"},
    {"showStarterPack6Button", "starter pack recipe_forge_fortune"},
};

TEST_F(DevShowProductsPopupTest, EachButtonOpensItsScreenOnEveryPressAndThePreviewStaysOpen) {
    for (const Preview& preview : Previews) {
        SCOPED_TRACE(preview.button);
        // One popup and one environment serve all rows, so the lines of the previous button have
        // to go first.
        environment->opened.clear();
        auto* button = ButtonNamed(preview.button);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->Press());
        // The second press comes without a frame in between and must open the screen again, so a
        // button that locks after its first press would fail.
        ASSERT_TRUE(button->Press());
        Frames(1);
        // Compares the whole list, so a press that opened an additional screen would fail as well.
        EXPECT_EQ(environment->opened, (std::vector<std::string>{preview.opens, preview.opens}));
        EXPECT_TRUE(view->IsVisible());
    }
}

TEST_F(DevShowProductsPopupTest, AGiftTheStaticDataDoesNotHoldOpensNothing) {
    auto noGifts = std::make_shared<GameShared::Static::Statics>();
    noGifts->Initialize(GameShared::Config::SharedConfigRoot{});
    // Swapped after the view model was built in SetUp. It still takes effect, because the model
    // asks the environment for its static data on each call and keeps no copy.
    environment->statics = noGifts;
    EXPECT_THROW(model->ShowGift(1), std::out_of_range);
    environment->statics = GiftStatics();
    // One past the last gift of GiftStatics, so the list is filled but the id is not in it.
    EXPECT_THROW(model->ShowGift(13), std::out_of_range);
    // No static data at all is reported as a logic_error, apart from the lookup that finds no such
    // gift.
    environment->statics = nullptr;
    EXPECT_THROW(model->ShowGift(1), std::logic_error);
    // Covers all three calls: the gift is looked up before any screen is asked for, so a failed
    // lookup leaves no line behind.
    EXPECT_TRUE(environment->opened.empty());
}

}  // namespace
}  // namespace DevelopTests

#endif
