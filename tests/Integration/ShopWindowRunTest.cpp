// The shop window in the whole client against the loopback server: from the lobby the guest opens the shop
// with the navigation bar's shop button, switches groups and categories by tapping their tabs, and the
// cards shown are the products of the "purchases" configuration, each on its reward visual's card.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Shop/Configs/IProductConfig.h"
#include "Gameplay/ShopWindow/InAppShopPopup.h"
#include "Integration/AppRunFixture.h"
#include "Integration/StoryLocationServer.h"
#include "Meta/AccountManager/Intro/GuestPlayer.h"
#include "Support/ConfigRootBuilder.h"
#include "Support/ConfigRootJson.h"
#include "server/LoopbackServer.h"

namespace IntegrationTests {
namespace {

using Gameplay::ShopWindow::InAppShopPopupView;

constexpr const char* Device = "5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a";

class ShopWindowRunTest : public AppRunFixture {
protected:
    void SetUp() override {
        AppRunFixture::SetUp();
        Engine::SystemInfo::SetDeviceUniqueIdentifier(Device);
        ServeStoryLocation(server);
        auto root = ConfigRootJson::CheckedInRoot();
        for (auto& config : root.ClientConfigs) {
            if (config.StaticId.Str() != "purchases") continue;
            // The essentials (blood, health) and the bundles (sets) with the checked-in products.
            auto purchases = nlohmann::json::parse(config.JsonData.Str());
            purchases["Groups"] = nlohmann::json::parse(
                R"([{"Id":0,"IsAvailable":true,"Categories":[1,2]},{"Id":3,"IsAvailable":true,"Categories":[13]}])");
            purchases["Categories"] = nlohmann::json::parse(
                R"([{"Id":1,"IsAvailable":true,"Products":["blood_pack_large","blood_pack_small","blood_refill"],)"
                R"("ShowAvailableOffers":false},)"
                R"({"Id":2,"IsAvailable":true,"Products":["aid_kit_pack","recipe_aid_kit"],"ShowAvailableOffers":false},)"
                R"({"Id":13,"IsAvailable":true,"Products":["booster_pack"],"ShowAvailableOffers":false}])");
            config.JsonData = Wire::Text(purchases.dump());
        }
        server.SetConfigRoot(ConfigRootFixtures::ConfigRootBuilder(root).Compressed());
        StartApp(3, true);
        Engine::GameObject::Create("GuestPlayer")->AddComponent<Meta::AccountManager::GuestPlayer>();
    }

    InAppShopPopupView* Window() {
        return Shown<InAppShopPopupView>(Gameplay::ShopWindow::InAppShopPopupViewModel::ViewId);
    }

    // The product ids of the cards listed, and the card templates they were made from.
    static std::vector<std::string> Products(Gameplay::ShopWindow::InAppShopDrawer& drawer) {
        std::vector<std::string> ids;
        for (auto* card : drawer.itemsDrawer->Items())
            ids.push_back(card->Target().As<Gameplay::Shop::UI::ProductSelectorModel>()->target->Id());
        return ids;
    }
    static std::vector<std::string> Templates(Gameplay::ShopWindow::InAppShopDrawer& drawer) {
        std::vector<std::string> names;
        for (auto* card : drawer.itemsDrawer->Items()) names.push_back(card->GetGameObject()->Name());
        return names;
    }
    static void Tap(Core::UI::Drawers::UICollectionDrawer& tabs, std::size_t index) {
        auto* tab = tabs.Items().at(index);
        auto* button = tab->GetTransform()->Find("Button");
        ASSERT_NE(button, nullptr);
        button->GetGameObject()->GetComponent<Engine::Button>()->OnClick().Invoke();
    }
};

TEST_F(ShopWindowRunTest, TheGuestOpensTheShopFromTheLobbyAndBrowsesItsGroupsAndCategories) {
    TravelFromTheFirstLocationToTheLobby();
    if (HasFatalFailure()) return;
    auto* panel = Shown<Gameplay::Lobby::Navigation::NavigationPanel>("NavigationPanel");
    ASSERT_NE(panel, nullptr);
    auto* shopButton = panel->GetTransform()->Find("OpenShopButton");
    ASSERT_NE(shopButton, nullptr);
    shopButton->GetGameObject()->GetComponent<Engine::Button>()->OnClick().Invoke();
    ASSERT_TRUE(FramesUntil([&] { return Window() != nullptr; }, 100))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    auto& drawer = *Window()->drawer;
    const auto model = Window()->Target();
    EXPECT_EQ(model->ButtonId(), "OpenShopButton");
    EXPECT_EQ(model->WindowId(), "NavigationPanel");

    // Hot offers is no category of the configuration: the first one, blood, of the first group.
    EXPECT_EQ(drawer.groupsDrawer->Items().size(), 2u);
    EXPECT_EQ(drawer.title->Term(), "shop/group_essentials");
    EXPECT_EQ(drawer.categoriesDrawer->Items().size(), 2u);
    EXPECT_EQ(model->SelectedCategory()->Id(), Core::Purchases::InAppShopCategory::Blood);
    EXPECT_EQ(Products(drawer),
              (std::vector<std::string>{"blood_pack_large", "blood_pack_small", "blood_refill"}));
    EXPECT_EQ(Templates(drawer),
              (std::vector<std::string>{"ShopProductCard", "ShopProductCard", "ShopPriceProgressionCard"}));

    // The health tab.
    Tap(*drawer.categoriesDrawer, 1);
    EXPECT_EQ(model->SelectedCategory()->Id(), Core::Purchases::InAppShopCategory::Health);
    EXPECT_EQ(Products(drawer), (std::vector<std::string>{"aid_kit_pack", "recipe_aid_kit"}));

    // The bundles group: its one category with the booster's card.
    Tap(*drawer.groupsDrawer, 1);
    EXPECT_EQ(drawer.title->Term(), "shop/group_bundles");
    EXPECT_EQ(drawer.categoriesDrawer->Items().size(), 1u);
    EXPECT_EQ(model->SelectedCategory()->Id(), Core::Purchases::InAppShopCategory::Sets);
    EXPECT_EQ(Products(drawer), std::vector<std::string>{"booster_pack"});
    EXPECT_EQ(Templates(drawer), std::vector<std::string>{"ShopBoosterCard"});

    // Back to the essentials: its first category again.
    Tap(*drawer.groupsDrawer, 0);
    EXPECT_EQ(model->SelectedCategory()->Id(), Core::Purchases::InAppShopCategory::Blood);

    Window()->ProcessClickClose();
    ASSERT_TRUE(FramesUntil([&] { return Window() == nullptr; }, 100));
    EXPECT_TRUE(UnexpectedErrors().empty()) << testing::PrintToString(UnexpectedErrors());
}

}  // namespace
}  // namespace IntegrationTests
