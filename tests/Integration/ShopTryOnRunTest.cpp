// The shop's try-on mode in the whole client against the loopback server, on the shipped shop: the guest
// opens the shop from the lobby's bar, takes the equipment tab, whose ring is sold for a recipe price he
// holds (its card shows "get for free"), tries the ring on by tapping its card and buys it with the preview's
// purchase panel: the price leaves once, the server's recipe runs once and the ring is his once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/App.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Gameplay/Customization/PreviewCustomizationInfo.h"
#include "Gameplay/Equipment/IEquipmentManager.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Inventory/InventoryModel.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/Configs/IProductConfig.h"
#include "Gameplay/Shop/UI/InAppButton.h"
#include "Gameplay/Shop/UI/ProductCards.h"
#include "Gameplay/ShopWindow/InAppShopPopup.h"
#include "Integration/AppRunFixture.h"
#include "Integration/StoryLocationServer.h"
#include "Meta/AccountManager/Intro/GuestPlayer.h"
#include "Support/ConfigRootBuilder.h"
#include "Support/ConfigRootJson.h"
#include "server/LoopbackServer.h"

namespace IntegrationTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;
using Gameplay::Shop::UI::InAppButton;
using Gameplay::Shop::UI::ProductConfigSelectorDrawer;
using Gameplay::Shop::UI::PurchaseButtonState;
using Gameplay::ShopWindow::InAppShopPopupView;

constexpr const char* Device = "5b5b5b5b5b5b5b5b5b5b5b5b5b5b5b5b";
constexpr const char* Product = "recipe_ring";  // 50 blood drops for the ring, in the shipped shop
constexpr const char* Blood = "currency_blooddrop";
constexpr const char* SuccessPopupShown = "UIManager ViewShow InfoPopup";

class ShopTryOnRunTest : public AppRunFixture {
protected:
    void SetUp() override {
        AppRunFixture::SetUp();
        Engine::SystemInfo::SetDeviceUniqueIdentifier(Device);
        ServeStoryLocation(server);
        // The shipped shop, with a start that holds the ring's price and some over.
        auto root = ConfigRootJson::CheckedInRoot();
        root.UserStart.Items.Items.push_back({Blood, 60});
        server.SetConfigRoot(ConfigRootFixtures::ConfigRootBuilder(root).Compressed());
        StartApp(3, true);
        Engine::GameObject::Create("GuestPlayer")->AddComponent<Meta::AccountManager::GuestPlayer>();
    }

    InAppShopPopupView* Window() {
        return Shown<InAppShopPopupView>(Gameplay::ShopWindow::InAppShopPopupViewModel::ViewId);
    }
    int Count(const char* id) {
        return GameplayServices::PlayerInfo()->Inventory().GetItemOrCreate(id)->Count();
    }
    std::size_t Shows() const {
        std::size_t shows = 0;
        for (const auto& line : log->Lines())
            if (line.find(SuccessPopupShown) != std::string::npos) ++shows;
        return shows;
    }
    static bool Press(InAppButton& button) {
        auto* pressed = button._button.Get();
        return pressed && pressed->Press();
    }
    // Whether the buy button shows the look of that state (and not the other).
    static bool Shows(InAppButton& button, const char* shown, const char* hidden) {
        auto* on = button._button->GetTransform()->Find(shown);
        auto* off = button._button->GetTransform()->Find(hidden);
        return on && off && on->GetGameObject()->ActiveSelf() && !off->GetGameObject()->ActiveSelf();
    }
    // The tab of that group, tapped as the player would.
    void TapGroup(Gameplay::ShopWindow::InAppShopDrawer& drawer, Core::Purchases::InAppShopGroup group) {
        const auto model = Window()->Target();
        for (auto* tab : drawer.groupsDrawer->Items()) {
            auto* button = tab->GetTransform()->Find("Button");
            ASSERT_NE(button, nullptr);
            ASSERT_TRUE(button->GetGameObject()->GetComponent<Engine::Button>()->Press());
            if (model->SelectedGroup()->Id() == group) return;
        }
        FAIL() << "no tab of that group";
    }
};

TEST_F(ShopTryOnRunTest, TheGuestTriesTheRingOnAndBuysItWithTheRecipePriceHeHolds) {
    TravelFromTheFirstLocationToTheLobby();
    if (HasFatalFailure()) return;
    ASSERT_EQ(Count(Blood), 60);
    const auto equipment = GameplayServices::EquipmentManager();
    ASSERT_NE(equipment, nullptr);
    ASSERT_FALSE(equipment->HasEquipment("ring")) << "the guest starts without the ring";
    const auto piecesBefore = equipment->EquipmentInventory().size();

    auto* panel = Shown<Gameplay::Lobby::Navigation::NavigationPanel>("NavigationPanel");
    ASSERT_NE(panel, nullptr);
    auto* shopButton = panel->GetTransform()->Find("OpenShopButton");
    ASSERT_NE(shopButton, nullptr);
    ASSERT_TRUE(shopButton->GetGameObject()->GetComponent<Engine::Button>()->Press());
    ASSERT_TRUE(FramesUntil([&] { return Window() != nullptr; }, 100))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    auto& drawer = *Window()->drawer;
    const auto model = Window()->Target();

    // The equipment tab draws the try-on mode: the character, the ring's card, no purchase panel yet.
    TapGroup(drawer, Core::Purchases::InAppShopGroup::Equipments);
    if (HasFatalFailure()) return;
    EXPECT_EQ(model->SelectedCategory()->Id(), Core::Purchases::InAppShopCategory::Equipment);
    EXPECT_EQ(drawer.State(), Gameplay::ShopWindow::ShopState::Preview);
    ProductConfigSelectorDrawer* card = nullptr;
    for (auto* item : drawer.previewItemsDrawer->Items()) {
        auto* selector = item->GetGameObject()->GetComponent<ProductConfigSelectorDrawer>();
        if (selector && selector->_inAppButton->Product() &&
            selector->_inAppButton->Product()->Id() == Product)
            card = selector;
    }
    ASSERT_NE(card, nullptr) << "the ring's card is listed";
    EXPECT_FALSE(drawer.previewPurchase->GetGameObject()->ActiveSelf());
    EXPECT_EQ(card->_inAppButton->State(), PurchaseButtonState::GetForFree) << "the guest holds the price";
    EXPECT_TRUE(Shows(*card->_inAppButton, "GetForFree", "Price"));

    // Its card puts the ring on the preview and opens the purchase panel; nothing is bought yet.
    ASSERT_TRUE(Press(*card->_inAppButton));
    Frame();
    ASSERT_NE(model->SelectedProduct(), nullptr);
    EXPECT_EQ(model->SelectedProduct()->Id(), Product);
    ASSERT_TRUE(model->CustomizationInfo()->PreviewEquipment().has_value());
    EXPECT_EQ(model->CustomizationInfo()->PreviewEquipment()->StaticId, "ring");
    auto& purchase = *drawer.previewPurchase;
    ASSERT_TRUE(purchase.GetGameObject()->ActiveSelf());
    ASSERT_NE(purchase._inAppButton->Product(), nullptr);
    EXPECT_EQ(purchase._inAppButton->Product()->Id(), Product);
    EXPECT_EQ(purchase._inAppButton->State(), PurchaseButtonState::GetForFree);
    EXPECT_EQ(Count(Blood), 60);
    EXPECT_TRUE(server.UsedRecipes().empty());

    // The panel's button buys it from the inventory.
    const auto shown = Shows();
    ASSERT_TRUE(Press(*purchase._inAppButton));
    EXPECT_EQ(Count(Blood), 10) << "the price leaves at once";
    ASSERT_TRUE(FramesUntil([&] { return Shows() > shown; }, 600))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(server.UsedRecipes(), std::vector<std::string>{Product});
    EXPECT_EQ(Count(Blood), 10) << "taken once";
    EXPECT_TRUE(equipment->HasEquipment("ring"));
    EXPECT_EQ(equipment->EquipmentInventory().size(), piecesBefore + 1) << "the ring is added once";
    EXPECT_EQ(Shows(), shown + 1);
    EXPECT_EQ(purchase._inAppButton->State(), PurchaseButtonState::Available) << "the rest pays no more";
    EXPECT_TRUE(UnexpectedErrors().empty()) << testing::PrintToString(UnexpectedErrors());
}

}  // namespace
}  // namespace IntegrationTests
