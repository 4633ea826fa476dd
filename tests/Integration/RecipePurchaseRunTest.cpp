// A recipe product bought with blood in the whole client against the loopback server: the shop's buy button
// offers it for the inventory's blood, the price leaves at once, the server's recipe gives the goods and
// the success popup shows once; a recipe the server refuses leaves the inventory as the server keeps it and
// grants nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Inventory/InventoryModel.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "Gameplay/Shop/UI/InAppButton.h"
#include "Integration/AppRunFixture.h"
#include "Support/ConfigRootBuilder.h"
#include "Support/ConfigRootJson.h"

namespace IntegrationTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;
using Gameplay::Shop::UI::InAppButton;
using Gameplay::Shop::UI::PurchaseButtonState;

constexpr const char* Device = "5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e";
constexpr const char* Recipe = "recipe_aid_kit";  // 50 blood drops for one aid kit, in the shipped world
constexpr const char* Blood = "currency_blooddrop";
constexpr const char* AidKit = "currency_aid_kit";
constexpr const char* SuccessPopupShown = "UIManager ViewShow InfoPopup";

class RecipePurchaseRunTest : public AppRunFixture {
protected:
    void SetUp() override {
        AppRunFixture::SetUp();
        Engine::SystemInfo::SetDeviceUniqueIdentifier(Device);
        // The shipped world, with a start that holds the recipe's price and some over.
        auto root = ConfigRootJson::CheckedInRoot();
        root.UserStart.Items.Items.push_back({Blood, 60});
        server.SetConfigRoot(ConfigRootFixtures::ConfigRootBuilder(root).Compressed());
        TestServer::AnswerSignInCalls(server);
        TestServer::AnswerLocationCalls(server, std::nullopt);
        StartApp(3, true);
        Engine::GameObject::Create("GuestPlayer")->AddComponent<Meta::AccountManager::GuestPlayer>();
        PlayIn("location1");
    }

    std::size_t Shows() const {
        std::size_t shows = 0;
        for (const auto& line : log->Lines())
            if (line.find(SuccessPopupShown) != std::string::npos) ++shows;
        return shows;
    }
    int Count(const char* id) {
        return GameplayServices::PlayerInfo()->Inventory().GetItemOrCreate(id)->Count();
    }

    // The buy button of a product card, bound to that shipped product.
    InAppButton* Button(const char* productId = Recipe) {
        auto purchasing = GameplayServices::PurchasingManager();
        EXPECT_NE(purchasing, nullptr);
        if (!purchasing) return nullptr;
        auto product = purchasing->inAppModuleConfig()->GetProductConfig(productId);
        EXPECT_NE(product, nullptr) << "the shipped shop sells " << productId;
        if (!product) return nullptr;
        EXPECT_TRUE(product->IsAvailable()) << "its store product is listed";
        auto* button = Engine::GameObject::Create("RecipeButton")
                           ->AddComponent<InAppButton>(purchasing, GameplayServices::PlayerInfo());
        button->SetProduct(product);
        return button;
    }
};

TEST_F(RecipePurchaseRunTest, ARecipeBoughtWithBloodTakesThePriceGivesTheGoodsAndShowsTheSuccessPopupOnce) {
    ASSERT_EQ(Count(Blood), 60);
    const int kits = Count(AidKit);
    auto* button = Button();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->State(), PurchaseButtonState::GetForFree) << "the player holds the price";
    const auto shown = Shows();

    button->OnButtonClicked();
    EXPECT_EQ(Count(Blood), 10) << "the price leaves at once";
    ASSERT_TRUE(FramesUntil([&] { return Shows() > shown; }, 600))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    EXPECT_EQ(server.UsedRecipes(), std::vector<std::string>{Recipe});
    EXPECT_EQ(Count(AidKit), kits + 1);
    EXPECT_EQ(Count(Blood), 10);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(Shows(), shown + 1);
    EXPECT_EQ(Count(AidKit), kits + 1) << "granted once";
    EXPECT_EQ(button->State(), PurchaseButtonState::Available) << "the rest no longer pays the price";
    EXPECT_TRUE(UnexpectedErrors().empty()) << testing::PrintToString(UnexpectedErrors());
}

TEST_F(RecipePurchaseRunTest, ARefusedRecipeGivesNothingAndTheRefreshedProgressPutsThePriceBack) {
    server.SetRefuseRecipes(true);
    const int kits = Count(AidKit);
    auto* button = Button();
    ASSERT_NE(button, nullptr);
    const auto shown = Shows();

    button->OnButtonClicked();
    ASSERT_TRUE(
        FramesUntil([&] { return log->Contains("PurchasingManager UseRecipe recipe_aid_kit refused"); }, 600))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    EXPECT_TRUE(FramesUntil([&] { return Count(Blood) == 60; }, 600)) << "the server kept the price";
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(Count(Blood), 60);
    EXPECT_EQ(Count(AidKit), kits);
    EXPECT_TRUE(server.UsedRecipes().empty());
    EXPECT_EQ(Shows(), shown) << "no success popup";
}

// The store of this platform takes no money: what would need it fails at once, and nothing is granted.
TEST_F(RecipePurchaseRunTest, APurchaseThatNeedsMoneyFailsAtOnceAndGrantsNothing) {
    struct Case {
        const char* product;
        int blood;
        const char* storeProduct;  // the recipe is sold as the store product of its price
    };
    for (const auto& c :
         {Case{"blood_pack_small", 60, "blood_pack_small"}, Case{Recipe, 40, "blood_pack_small"}}) {
        SCOPED_TRACE(c.product);
        GameplayServices::PlayerInfo()->Inventory().SetItem(Blood, c.blood);
        const int kits = Count(AidKit);
        const auto shown = Shows();
        auto* button = Button(c.product);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->State(), PurchaseButtonState::Available);

        button->OnButtonClicked();
        EXPECT_TRUE(log->Contains(std::string("HeadlessStore ") + c.storeProduct +
                                  ": store purchases are not possible on this platform"));
        EXPECT_TRUE(log->Contains(std::string("PurchaseListener OnPurchaseFailed ") + c.storeProduct +
                                  " PurchasingUnavailable"));
        for (int i = 0; i < 30; ++i) Frame();
        EXPECT_EQ(Count(Blood), c.blood);
        EXPECT_EQ(Count(AidKit), kits);
        EXPECT_EQ(Shows(), shown);
        EXPECT_EQ(GameplayServices::PlayerInfo()->InitiatedOriginalPurchase.Value(), "") << "nothing pending";
        EXPECT_TRUE(server.UsedRecipes().empty());
    }
    EXPECT_TRUE(UnexpectedErrors().empty()) << testing::PrintToString(UnexpectedErrors());
}

}  // namespace
}  // namespace IntegrationTests
