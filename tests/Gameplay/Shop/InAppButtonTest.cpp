/*
 * Drives InAppButton through a real PurchasingManager that stands on a fake store, a recording
 * environment and a plain player, and checks what the button allows and shows. The fixture builds
 * these from the inside out: static shop data, store products, product configs, the manager, and
 * last the buttons that are handed the manager and player. A test binds a product with SetProduct,
 * then either presses the engine button underneath or changes item counts in the inventory. The
 * results are read from the store's list of started purchases, the environment's toasts, the log,
 * the button's State and its interactable flag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Engine/UI/Button.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "Gameplay/Shop/ShopDoubles.h"
#include "Gameplay/Shop/UI/InAppButton.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"

namespace ShopTests {
namespace {

using Gameplay::Shop::Configs::InAppProductConfig;
using Gameplay::Shop::Configs::ProductConfigType;
using Gameplay::Shop::UI::InAppButton;
using Gameplay::Shop::UI::PurchaseButtonState;
using GameShared::Config::ItemPair;

// A shop with "blood_10" (money) and "recipe_pair" (a recipe whose price is 3 blood and 1 herb), and two
// enabled buttons.
class InAppButtonTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameShared::Config::SharedConfigRoot root;
        GameShared::Config::ShopItemConfig pair;
        // This pack rewards the same items that recipe_pair costs: 3 currency_blooddrop and 1
        // herb.
        pair.StaticId = "pair_pack";
        pair.Reward =
            GameShared::Config::RewardConfig({ItemPair("currency_blooddrop", 3), ItemPair("herb", 1)});
        GameShared::Config::ShopItemConfig blood;
        blood.StaticId = "blood_10";
        blood.Reward = GameShared::Config::RewardConfig({ItemPair("currency_blooddrop", 10)});
        root.ShopItems = {blood, pair};
        root.Recipes = {GameShared::Config::RecipeConfig{
            "recipe_pair",
            GameShared::Config::PriceConfig({ItemPair("currency_blooddrop", 3), ItemPair("herb", 1)}),
            GameShared::Config::RewardConfig({ItemPair("currency_aid_kit", 1)})}};
        environment->statics.Initialize(root);
        environment->player = player;
        // The store gets the two shop item ids; recipe_pair is known from the static data alone.
        store->Add("blood_10");
        store->Add("pair_pack");
        moneyProduct = Make(ProductConfigType::Product, "blood_10");
        recipeProduct = Make(ProductConfigType::Recipe, "recipe_pair");
        // The module holds the very objects that the tests later pass to SetProduct, so a grant
        // can be matched to a button by its product config.
        module->SetProductConfigs({moneyProduct, recipeProduct});
        purchasing = std::make_shared<Gameplay::Shop::PurchasingManager>(
            Gameplay::Shop::PurchasingManager::Dependencies{module, store, player, environment});
        purchasing->Initialize();
        first = MakeButton("first");
        second = MakeButton("second");
    }
    void TearDown() override {
        purchasing->Dispose();
        // Without this reset the shared_ptr counts in that ring would not reach zero, and the
        // objects would outlive the test.
        provider->close = nullptr;  // it holds its product, which holds the provider
        EngineFixture::TearDown();
    }

    // Fills one of two id fields, chosen by the type: a recipe gets _recipeId and a product gets
    // _productId, while the other keeps its default. The result is handed out as const, so the
    // config is fixed from here on.
    std::shared_ptr<const InAppProductConfig> Make(ProductConfigType type, const std::string& id) {
        auto product = std::make_shared<InAppProductConfig>();
        product->_productConfigType = type;
        (type == ProductConfigType::Recipe ? product->_recipeId : product->_productId) = id;
        product->_purchaseCompletePopupProvider = provider;
        return product;
    }
    // Engine::Button goes onto the object before InAppButton, which works with it through _button.
    // The returned pointer does not own the component.
    InAppButton* MakeButton(const std::string& name) {
        auto* object = Engine::GameObject::Create(name);
        object->AddComponent<Engine::Button>();
        auto* button = object->AddComponent<InAppButton>(purchasing, player);
        return button;
    }
    // Reads the engine button's flag, which is separate from State(): the flag tells whether a
    // press is possible, the state tells how the product is offered.
    static bool Interactable(InAppButton* button) { return button->_button.Get()->Interactable(); }
    // Sets an absolute count and creates the item if the player lacks it, so Hold("herb", 0)
    // leaves an item with count 0.
    void Hold(const std::string& id, std::int32_t count) {
        player->Inventory().GetItemOrCreate(id)->SetCount(count);
    }

    std::shared_ptr<Gameplay::Player::PlayerInfo> player = std::make_shared<Gameplay::Player::PlayerInfo>();
    std::shared_ptr<PurchasingEnvironmentDouble> environment =
        std::make_shared<PurchasingEnvironmentDouble>();
    std::shared_ptr<FakeStore> store = std::make_shared<FakeStore>();
    std::shared_ptr<RecordingProvider> provider = std::make_shared<RecordingProvider>();
    std::shared_ptr<Gameplay::Shop::Configs::InAppModuleConfig> module =
        std::make_shared<Gameplay::Shop::Configs::InAppModuleConfig>();
    std::shared_ptr<const InAppProductConfig> moneyProduct, recipeProduct;
    std::shared_ptr<Gameplay::Shop::PurchasingManager> purchasing;
    InAppButton* first = nullptr;
    InAppButton* second = nullptr;
};

TEST_F(InAppButtonTest, AStorePurchaseBlocksTheButtonUntilAnyFailureOrItsOwnGrant) {
    first->SetProduct(moneyProduct);
    second->SetProduct(moneyProduct);
    ASSERT_TRUE(first->_button.Get()->Press());
    EXPECT_EQ(store->initiated, std::vector<std::string>{"blood_10"});
    EXPECT_FALSE(Interactable(first)) << "handed to the store: blocked";
    // A failure of any product re-enables every button.
    second->_button.Get()->SetInteractable(false);
    // pair_pack is not the product being bought, so this shows that a failure is not matched by
    // id: the pressed button and the one disabled by hand both come back.
    store->Fail("pair_pack");
    EXPECT_TRUE(Interactable(first));
    EXPECT_TRUE(Interactable(second));

    ASSERT_TRUE(first->_button.Get()->Press());
    EXPECT_FALSE(Interactable(first));
    // A grant re-enables only the buttons of that very product config.
    second->SetProduct(recipeProduct);
    // Disabled by hand, so that staying disabled proves the grant passed this button by.
    second->_button.Get()->SetInteractable(false);
    // The grant goes straight to the manager. The returned task is let go with Forget, and
    // RunPosted then runs the work posted to the environment, so the flags are read after it.
    purchasing->ConsumeProduct(store->FindProduct("blood_10"), Gameplay::Shop::PurchaseVerdict::Success)
        .Forget();
    environment->RunPosted();
    EXPECT_TRUE(Interactable(first));
    EXPECT_FALSE(Interactable(second));
}

// The state moves with currency_blooddrop, the first entry of the price: herb 1 leaves Available,
// blood 3 gives GetForFree, herb 0 leaves GetForFree standing, and blood 2 brings Available back.
TEST_F(InAppButtonTest, ARecipeShowsGetForFreeOnlyWhileTheWholePriceIsHeld) {
    first->SetProduct(recipeProduct);
    EXPECT_EQ(first->State(), PurchaseButtonState::Available);
    Hold("herb", 1);
    EXPECT_EQ(first->State(), PurchaseButtonState::Available) << "the herb alone is not followed";
    Hold("currency_blooddrop", 3);
    EXPECT_EQ(first->State(), PurchaseButtonState::GetForFree);
    Hold("herb", 0);
    EXPECT_EQ(first->State(), PurchaseButtonState::GetForFree) << "only the first price item is followed";
    Hold("currency_blooddrop", 2);
    EXPECT_EQ(first->State(), PurchaseButtonState::Available);

    // Rebound to another product: the old price item is no longer followed.
    first->SetProduct(moneyProduct);
    Hold("herb", 1);
    // With the recipe bound, these same two counts gave GetForFree; the money product keeps the
    // button at Available.
    Hold("currency_blooddrop", 3);
    EXPECT_EQ(first->State(), PurchaseButtonState::Available);
}

TEST_F(InAppButtonTest, AClickActionReplacesThePurchaseAndAnUnavailableProductLeavesTheButtonFree) {
    int clicks = 0;
    first->SetProduct(moneyProduct);
    first->SetClickAction([&] { ++clicks; });
    ASSERT_TRUE(first->_button.Get()->Press());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(store->initiated.empty());
    EXPECT_TRUE(Interactable(first));

    // A null action brings the purchase back as the result of a press.
    first->SetClickAction(nullptr);
    // The same id is added again, now as not available, so the press ends in a toast.
    store->Add("blood_10", false);
    ASSERT_TRUE(first->_button.Get()->Press());
    EXPECT_EQ(environment->toasts, std::vector<std::string>{"purchases/purchase_not_available"});
    // No purchase was started, so no failure or grant would come later to free a blocked button.
    EXPECT_TRUE(Interactable(first));
}

// The shop's screens are made once per app: the button asks for the play session's neighbours when it is
// enabled and bound, so that one made before a session (or in an earlier one) buys in the running one.
TEST_F(InAppButtonTest, AButtonMadeBeforeTheSessionBuysInItAndWithoutOneATapSaysSo) {
    // Both start null and are captured by reference, so filling them later acts as a session that
    // begins after the button was made.
    std::shared_ptr<Gameplay::Shop::PurchasingManager> running;
    std::shared_ptr<Gameplay::Player::PlayerInfo> runningPlayer;
    auto* object = Engine::GameObject::Create("late");
    object->AddComponent<Engine::Button>();
    auto* late = object->AddComponent<InAppButton>(
        InAppButton::Neighbours{[&] { return running; }, [&] { return runningPlayer; }});
    late->SetProduct(moneyProduct);
    ASSERT_TRUE(late->_button.Get()->Press());
    EXPECT_TRUE(store->initiated.empty());
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "InAppButton has no purchasing manager"));
    EXPECT_TRUE(Interactable(late));

    running = purchasing;
    runningPlayer = player;
    // Enabling the button again makes it ask for its neighbours anew; assigning the two variables
    // does not reach it by itself.
    object->SetActive(false);
    object->SetActive(true);
    late->SetProduct(recipeProduct);
    Hold("herb", 1);
    Hold("currency_blooddrop", 3);
    EXPECT_EQ(late->State(), PurchaseButtonState::GetForFree);
    late->SetProduct(moneyProduct);
    ASSERT_TRUE(late->_button.Get()->Press());
    EXPECT_EQ(store->initiated, std::vector<std::string>{"blood_10"});
    EXPECT_FALSE(Interactable(late));
    store->Fail("blood_10");
    EXPECT_TRUE(Interactable(late)) << "it follows the running manager's events";
}

}  // namespace
}  // namespace ShopTests
