// A held lootbox in the whole client against the loopback server: the guest in the lobby gets a lootbox on
// the server, its lootbox card shows the odds of the server's random reward table, the card's open button
// opens the lootbox popup in the opening mode, and its open button has the server draw the reward, which the
// reward popup shows while the UI camera draws in perspective.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/App.h"
#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Lootboxes/AppLootboxScreensEnvironment.h"
#include "Gameplay/Lootboxes/LootboxScreens.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Shop/Configs/InAppProductConfig.h"
#include "Gameplay/Shop/UI/ProductCards.h"
#include "Gameplay/Shop/UI/PurchasePopups.h"
#include "Gameplay/ShopWindow/InAppShopPopup.h"
#include "Integration/AppRunFixture.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/CameraManager/CameraManager.h"
#include "Network/GameShared/EmptyResponse.h"
#include "UI/uGUIManager/UIManager.h"
#include "server/LoopbackServer.h"
#include "server/ScriptedAnswers.h"

namespace IntegrationTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;
namespace Lootboxes = Gameplay::Shop::Lootboxes;

class LootboxRunTest : public AppRunFixture {
protected:
    void SetUp() override {
        AppRunFixture::SetUp();
        StartAsGuest("0e0e0e0e0e0e0e0e0e0e0e0e0e0e0e0e", GameShared::Config::SharedVector3(1.f, 0.f, 2.f));
    }
    template <class View>
    View* WaitFor(const char* id) {
        View* view = nullptr;
        EXPECT_TRUE(FramesUntil([&] { return (view = Shown<View>(id)) != nullptr; }, 400)) << id;
        return view;
    }
    std::int32_t Count(const std::string& id) {
        return GameplayServices::PlayerInfo()->Inventory().GetItemOrCreate(id)->Count();
    }
    std::int32_t Held() { return Count("coffin_common"); }
    // The server gives the guest a lootbox; the next progress brings it.
    void GiveALootbox() {
        const auto address = Meta::AccountManager::AccountPrefsManager::WalletAddress().value_or("");
        ASSERT_FALSE(address.empty());
        ASSERT_TRUE(server.GiveProgressLootbox(address, "coffin_common"));
        auto refresh = Meta::AccountManager::AccountPrefsManager::RefreshPlayerProgressDtoAsync();
        Await(refresh);
        ASSERT_EQ(Held(), 1);
    }
    // A button of that name under the object.
    static Engine::Button* ButtonUnder(Engine::Component& owner, const char* path) {
        auto* found = owner.GetTransform()->Find(path);
        return found ? found->GetGameObject()->GetComponent<Engine::Button>() : nullptr;
    }
    // The popup's open button: the server draws the lootbox once and the reward popup comes up.
    Lootboxes::LootboxRewardPopupView* OpenAndAwaitTheReward(Lootboxes::LootboxPurchasePopupView& popup) {
        Tap(popup.openButton.Get());
        if (HasFatalFailure()) return nullptr;
        auto* reward =
            WaitFor<Lootboxes::LootboxRewardPopupView>(Lootboxes::LootboxRewardPopupView::ScreenId);
        const auto opened = server.OpenedLootboxes();
        EXPECT_EQ(opened.size(), 1u);
        if (!reward || opened.size() != 1u || !reward->Target()) return nullptr;
        EXPECT_EQ(opened[0].lootboxId, "coffin_common");
        EXPECT_EQ(DrawnItems(*reward), opened[0].reward) << "the reward popup shows what the server drew";
        return reward;
    }
    static std::vector<std::pair<std::string, std::uint32_t>> DrawnItems(
        Lootboxes::LootboxRewardPopupView& reward) {
        std::vector<std::pair<std::string, std::uint32_t>> shown;
        for (const auto& item : reward.Target()->items)
            shown.emplace_back(item->ItemId, static_cast<std::uint32_t>(item->Count));
        return shown;
    }
    static std::string ProductOf(Core::UI::Drawers::UIDrawer<>& card) {
        return card.Target().As<Gameplay::Shop::UI::ProductSelectorModel>()->target->Id();
    }
};

TEST_F(LootboxRunTest, TheGuestOpensAHeldLootboxFromTheLobbyAndSeesTheDrawnReward) {
    TravelFromTheFirstLocationToTheLobby();
    if (HasFatalFailure()) return;

    // The server gives the guest a lootbox; the next progress brings it.
    const auto address = Meta::AccountManager::AccountPrefsManager::WalletAddress().value_or("");
    ASSERT_FALSE(address.empty());
    ASSERT_TRUE(server.GiveProgressLootbox(address, "coffin_common"));
    auto refresh = Meta::AccountManager::AccountPrefsManager::RefreshPlayerProgressDtoAsync();
    EXPECT_TRUE(Core::App::CameraManager()->UICamera()->Orthographic());
    Await(refresh);
    ASSERT_EQ(Held(), 1);
    const std::map<std::string, std::int32_t> before{{"gold", Count("gold")},
                                                     {"currency_blooddrop", Count("currency_blooddrop")}};

    // Its card, as the shop's list shows it, with the odds of the server's table (weights 7 and 1).
    const auto module =
        Core::App::GlobalConfig()->GetConfigOfType<Gameplay::Shop::Configs::InAppModuleConfig>();
    const auto product = module->GetLootboxProductConfig("coffin_common");
    ASSERT_NE(product, nullptr);
    auto* holder = Engine::GameObject::Create<Engine::RectTransform>("LobbyLootboxes");
    auto* card = Lootboxes::LootboxLayouts::Card(holder->GetTransform(), "LootboxCard",
                                                 std::make_shared<Lootboxes::AppLootboxScreensEnvironment>(),
                                                 true, true);
    card->Bind(std::shared_ptr<const Gameplay::Shop::Configs::IProductConfig>(product));
    std::vector<std::string> odds;
    for (auto* group : card->contentCollection->Items())
        odds.push_back(dynamic_cast<Lootboxes::LootboxGroupDrawer&>(*group).probabilityText->GetText());
    EXPECT_EQ(odds, (std::vector<std::string>{"87%", "12%"}));

    // The card's open button: the popup in the opening mode.
    Tap(card->openButtons[0].Get());
    if (HasFatalFailure()) return;
    auto* popup = WaitFor<Lootboxes::LootboxPurchasePopupView>(Lootboxes::LootboxPurchasePopupView::ScreenId);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->openState->ActiveSelf());
    EXPECT_FALSE(popup->purchaseState->ActiveSelf());
    auto* camera = Core::App::CameraManager()->UICamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(camera->Orthographic());

    // Open: the server draws, the reward popup shows what it drew.
    auto* reward = OpenAndAwaitTheReward(*popup);
    ASSERT_NE(reward, nullptr);
    const auto opened = server.OpenedLootboxes();
    EXPECT_EQ(reward->contentCollection->Items().size(), opened[0].reward.size());
    ASSERT_TRUE(FramesUntil(
        [&] { return Shown<Lootboxes::LootboxPurchasePopupView>("LootboxPurchasePopupView") == nullptr; },
        100));
    EXPECT_EQ(Held(), 0);
    // The drawn items were granted on top of what the player held (the table gives one currency).
    ASSERT_EQ(opened[0].reward.size(), 1u);
    const auto& [drawnId, drawnCount] = opened[0].reward[0];
    EXPECT_EQ(Count(drawnId), before.at(drawnId) + static_cast<std::int32_t>(drawnCount));
    EXPECT_FALSE(camera->Orthographic()) << "the reward popup is still up";

    reward->ProcessClickClose();
    ASSERT_TRUE(FramesUntil(
        [&] { return Shown<Lootboxes::LootboxRewardPopupView>("LootboxRewardPopupView") == nullptr; }, 100));
    EXPECT_TRUE(camera->Orthographic());
    // Nothing failed but the NFT card's photo, which the test's image service does not take.
    for (const auto& line : UnexpectedErrors())
        EXPECT_EQ(line,
                  "PlayerLocalProgressHandler TryUpdateNftCard failed: ImageManagerDouble does not capture");
}

#if RV_DEVELOPER_COMMANDS
// The testers' button of the lootbox popup buys the product through the server's cheat: a refused cheat
// grants nothing, a granted one gives the product's items; both go out logged like every command.
TEST_F(LootboxRunTest, TheTestersButtonGrantsTheLootboxOnlyWhenTheServerGrantsIt) {
    TravelFromTheFirstLocationToTheLobby();
    if (HasFatalFailure()) return;
    GiveALootbox();
    if (HasFatalFailure()) return;
    const auto module =
        Core::App::GlobalConfig()->GetConfigOfType<Gameplay::Shop::Configs::InAppModuleConfig>();
    const auto product = module->GetLootboxProductConfig("coffin_common");
    ASSERT_NE(product, nullptr);
    const auto config = module->GetProductConfig(product->Id());
    ASSERT_NE(config, nullptr);
    const auto granted =
        Gameplay::Items::InventoryItemPairArrayExtensions::TotalCount(config->GetItems(), "coffin_common");
    ASSERT_GT(granted, 0);

    auto* holder = Engine::GameObject::Create<Engine::RectTransform>("LobbyLootboxes");
    auto* card = Lootboxes::LootboxLayouts::Card(holder->GetTransform(), "LootboxCard",
                                                 std::make_shared<Lootboxes::AppLootboxScreensEnvironment>(),
                                                 true, true);
    card->Bind(std::shared_ptr<const Gameplay::Shop::Configs::IProductConfig>(product));
    Tap(card->openButtons[0].Get());
    if (HasFatalFailure()) return;
    auto* popup = WaitFor<Lootboxes::LootboxPurchasePopupView>(Lootboxes::LootboxPurchasePopupView::ScreenId);
    ASSERT_NE(popup, nullptr);
    auto* cheat = ButtonUnder(*popup, "CheatAddLootboxButton");
    ASSERT_NE(cheat, nullptr);
    const auto sent = [&] {
        int count = 0;
        for (const auto& call : server.Calls()) count += call.CommandName == "CheatPurchaseCommand";
        return count;
    };

    server.OnCall("CheatPurchaseCommand", [](const TestServer::CallInfo&) {
        return TestServer::Fail(GameShared::RpcErrorCode::NotAllowed);
    });
    Tap(cheat);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(FramesUntil([&] { return log->Contains("CheatPurchaseCommand: "); }, 400))
        << testing::PrintToString(log->Lines());
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(Held(), 1) << "a refused cheat grants nothing";
    EXPECT_EQ(sent(), 1) << "a server's refusal is not sent again";

    server.OnCall("CheatPurchaseCommand",
                  [](const TestServer::CallInfo&) { return TestServer::Reply(GameShared::EmptyResponse{}); });
    Tap(cheat);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(FramesUntil([&] { return Held() == 1 + granted; }, 400)) << Held();
    EXPECT_EQ(sent(), 2);
    EXPECT_TRUE(log->Contains("NetworkManager Sending RPC Command: CheatPurchaseCommand"));
    EXPECT_TRUE(log->Contains("NetworkManager Got RPC Response Command: CheatPurchaseCommand"));
}
#endif
}  // namespace
}  // namespace IntegrationTests

namespace IntegrationTests {
namespace {

// The shop window's way to the lootboxes: the guest opens the shop from the lobby, a product card opens the
// product's popup with the product's card in it, the guest switches groups, the specials list the booster's
// and the lootbox's cards, the booster card opens its product popup, and the lootbox card opens the held
// lootbox, whose reward popup shows what the server drew.
TEST_F(LootboxRunTest, TheGuestOpensAHeldLootboxFromTheShopWindow) {
    using Gameplay::ShopWindow::InAppShopPopupView;
    using Gameplay::ShopWindow::InAppShopPopupViewModel;
    TravelFromTheFirstLocationToTheLobby();
    if (HasFatalFailure()) return;
    GiveALootbox();
    if (HasFatalFailure()) return;

    auto* panel = Shown<Gameplay::Lobby::Navigation::NavigationPanel>("NavigationPanel");
    ASSERT_NE(panel, nullptr);
    Tap(ButtonUnder(*panel, "OpenShopButton"));
    if (HasFatalFailure()) return;
    auto* window = WaitFor<InAppShopPopupView>(InAppShopPopupViewModel::ViewId);
    ASSERT_NE(window, nullptr);
    auto& drawer = *window->drawer;
    const auto model = window->Target();
    ASSERT_EQ(model->SelectedCategory()->Id(), Core::Purchases::InAppShopCategory::Blood);

    // A blood card: the product popup, whose card draws that product's reward.
    auto* bloodCard = drawer.itemsDrawer->Items().at(0);
    const auto bloodId = ProductOf(*bloodCard);
    Tap(ButtonUnder(*bloodCard, "BuyButton"));
    if (HasFatalFailure()) return;
    auto* purchase = WaitFor<Gameplay::Shop::UI::InAppPurchasePopupView>("InAppPurchasePopupView");
    ASSERT_NE(purchase, nullptr);
    ASSERT_EQ(purchase->Target()->Product()->Id(), bloodId);
    auto* productCard = dynamic_cast<Gameplay::Shop::UI::ProductConfigDrawer*>(purchase->productCard.Get());
    ASSERT_NE(productCard, nullptr) << "the popup's card slot holds the shop's product card";
    ASSERT_NE(productCard->Target(), nullptr);
    EXPECT_EQ(productCard->Target()->Id(), bloodId);
    EXPECT_EQ(productCard->rewardVisualDataDrawer->ShownVisual(), "reward_blood");
    EXPECT_EQ(productCard->rewardVisualDataDrawer->nameLocalizations[0]->Term(), "items/currency_blooddrop");
    purchase->ProcessClickClose();
    ASSERT_TRUE(FramesUntil(
        [&] {
            return Shown<Gameplay::Shop::UI::InAppPurchasePopupView>("InAppPurchasePopupView") == nullptr;
        },
        100));

    // The bundles group, then back to the essentials and their specials.
    Tap(ButtonUnder(*drawer.groupsDrawer->Items().at(1), "Button"));
    if (HasFatalFailure()) return;
    EXPECT_EQ(model->SelectedCategory()->Id(), Core::Purchases::InAppShopCategory::Sets);
    Tap(ButtonUnder(*drawer.groupsDrawer->Items().at(0), "Button"));
    if (HasFatalFailure()) return;
    ASSERT_EQ(drawer.categoriesDrawer->Items().size(), 3u);
    Tap(ButtonUnder(*drawer.categoriesDrawer->Items().at(2), "Button"));
    if (HasFatalFailure()) return;
    ASSERT_EQ(model->SelectedCategory()->Id(), Core::Purchases::InAppShopCategory::Specials);
    std::vector<std::string> products, templates;
    for (auto* card : drawer.itemsDrawer->Items()) {
        products.push_back(ProductOf(*card));
        templates.push_back(card->GetGameObject()->Name());
    }
    ASSERT_EQ(products, (std::vector<std::string>{"booster_pack", "coffin_common_pack"}));
    EXPECT_EQ(templates, (std::vector<std::string>{"ShopBoosterCard", "ShopLootboxCard"}));

    // The booster card's product popup: the shop's product popup under the booster's id.
    Tap(ButtonUnder(*drawer.itemsDrawer->Items().at(0), "Booster/OpenPopupButton"));
    if (HasFatalFailure()) return;
    auto* boosterPopup = WaitFor<Gameplay::Shop::UI::InAppPurchasePopupView>("BoosterOpenPopupView");
    ASSERT_NE(boosterPopup, nullptr);
    EXPECT_EQ(boosterPopup->Target()->Product()->Id(), "booster_pack");
    ASSERT_NE(boosterPopup->productCard->Target(), nullptr);
    EXPECT_EQ(boosterPopup->productCard->Target()->Id(), "booster_pack");
    boosterPopup->ProcessClickClose();
    ASSERT_TRUE(FramesUntil(
        [&] { return Shown<Gameplay::Shop::UI::InAppPurchasePopupView>("BoosterOpenPopupView") == nullptr; },
        100));

    // The lootbox card shows the odds and opens the held lootbox in the opening mode.
    auto* lootboxCard = drawer.itemsDrawer->Items()
                            .at(1)
                            ->GetTransform()
                            ->Find("Lootbox")
                            ->GetGameObject()
                            ->GetComponent<Lootboxes::LootboxProductConfigDrawer>();
    ASSERT_NE(lootboxCard, nullptr);
    std::vector<std::string> odds;
    for (auto* group : lootboxCard->contentCollection->Items())
        odds.push_back(dynamic_cast<Lootboxes::LootboxGroupDrawer&>(*group).probabilityText->GetText());
    EXPECT_EQ(odds, (std::vector<std::string>{"87%", "12%"}));
    Tap(lootboxCard->openButtons.at(0).Get());
    if (HasFatalFailure()) return;
    auto* popup = WaitFor<Lootboxes::LootboxPurchasePopupView>(Lootboxes::LootboxPurchasePopupView::ScreenId);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->openState->ActiveSelf());
    EXPECT_FALSE(popup->purchaseState->ActiveSelf());
    ASSERT_NE(OpenAndAwaitTheReward(*popup), nullptr);
    EXPECT_EQ(Held(), 0);
    // The shop window is still up under the reward popup.
    EXPECT_NE(Shown<InAppShopPopupView>(InAppShopPopupViewModel::ViewId), nullptr);
    for (const auto& line : UnexpectedErrors())
        EXPECT_EQ(line,
                  "PlayerLocalProgressHandler TryUpdateNftCard failed: ImageManagerDouble does not capture");
}

}  // namespace
}  // namespace IntegrationTests
