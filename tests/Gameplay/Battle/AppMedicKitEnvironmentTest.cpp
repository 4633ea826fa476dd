#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/UI/UIElement.h"
#include "Gameplay/Battle/AppMedicKitEnvironment.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Shop/UI/PurchasePopups.h"
#include "UI/Doubles/ShippedUIFixture.h"
#include "UI/uGUIManager/UIManager.h"

namespace BattleTests {
namespace {

// The medic kits' side of the app on the client's own screens and shop configuration: the kit's offer
// that a battle shows is taken away when the battle ends.
class AppMedicKitEnvironmentTest : public UITests::ShippedUIFixture {
protected:
    // The shipped shop's aid kits, which a battle offers.
    std::shared_ptr<const Gameplay::Shop::Configs::IProductConfig> Product() const {
        auto shop = shipped->config->GetConfigOfType<Gameplay::Shop::Configs::InAppModuleConfig>();
        return shop ? shop->GetProductConfig("aid_kit_pack") : nullptr;
    }
    Core::UI::UIElement* Offer() const {
        return shipped->ui->GetUiElement<Core::UI::UIElement>(
            Gameplay::Shop::UI::InAppPurchasePopupView::ScreenId, false);
    }
};

TEST_F(AppMedicKitEnvironmentTest, TheBattlesEndHidesTheOfferStillShownAndLeavesAClosedOneClosed) {
    const auto product = Product();
    ASSERT_NE(product, nullptr);
    for (const bool closedByThePlayer : {false, true}) {
        SCOPED_TRACE(closedByThePlayer ? "closed by the player" : "still shown");
        Gameplay::Battle::AppMedicKitEnvironment environment;
        int afterHide = 0;
        ASSERT_TRUE(environment.ShowPurchasePopup(*product, "medic_kit", "battle", [&] { ++afterHide; }));
        Frames(3);
        auto* offer = Offer();
        ASSERT_NE(offer, nullptr);
        ASSERT_TRUE(offer->IsVisible());
        if (closedByThePlayer) {
            shipped->ui->ViewHide(offer);
            Frames(3);
            ASSERT_FALSE(offer->IsVisible());
        }
        const int hidesBefore = afterHide;
        environment.HidePurchasePopup();
        Frames(3);
        EXPECT_FALSE(offer->IsVisible());
        EXPECT_EQ(afterHide, closedByThePlayer ? hidesBefore : hidesBefore + 1)
            << "the offer's end runs once, when it is hidden";
        // A second end of battle finds nothing left to hide.
        environment.HidePurchasePopup();
        Frames(3);
        EXPECT_EQ(afterHide, closedByThePlayer ? hidesBefore : hidesBefore + 1);
    }
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

}  // namespace
}  // namespace BattleTests
