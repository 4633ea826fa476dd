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
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Lootboxes/AppLootboxScreensEnvironment.h"
#include "Gameplay/Lootboxes/LootboxScreens.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Shop/Configs/InAppProductConfig.h"
#include "Integration/AppRunFixture.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/CameraManager/CameraManager.h"
#include "UI/uGUIManager/UIManager.h"
#include "server/LoopbackServer.h"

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
    Tap(popup->openButton.Get());
    if (HasFatalFailure()) return;
    auto* reward = WaitFor<Lootboxes::LootboxRewardPopupView>(Lootboxes::LootboxRewardPopupView::ScreenId);
    ASSERT_NE(reward, nullptr);
    const auto opened = server.OpenedLootboxes();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].lootboxId, "coffin_common");
    ASSERT_NE(reward->Target(), nullptr);
    std::vector<std::pair<std::string, std::uint32_t>> shown;
    for (const auto& item : reward->Target()->items)
        shown.emplace_back(item->ItemId, static_cast<std::uint32_t>(item->Count));
    EXPECT_EQ(shown, opened[0].reward);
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

}  // namespace
}  // namespace IntegrationTests
