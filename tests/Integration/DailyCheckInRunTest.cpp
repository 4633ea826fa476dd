// The daily check-in in the whole client against the loopback server: the location's periodic check opens
// the check-in popup while the story location's main loop runs, its reward is taken once through the
// reward popup (the double's calendar grants it into the progress), and no second take is offered. Each card
// shows its reward's visual: the shop card of the product the reward names.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "Engine/SystemInfo.h"
#include "Gameplay/DailyCheckIn/IDailyCheckInService.h"
#include "Gameplay/DailyCheckIn/UI/DailyCheckInPopup.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Inventory/InventoryModel.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Location/UI/LocationUiFlow.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Integration/AppRunFixture.h"
#include "Integration/StoryLocationServer.h"
#include "Meta/AccountManager/Intro/GuestPlayer.h"
#include "Support/ConfigRootBuilder.h"
#include "Support/ConfigRootJson.h"
#include "server/LoopbackServer.h"

namespace IntegrationTests {
namespace {

using Gameplay::DailyCheckIn::UI::DailyCheckInPopupView;
using Gameplay::DailyCheckIn::UI::DailyRewardPopupView;
using Gameplay::GameplayFlow::GameplayServices;

constexpr const char* Device = "0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c0c";

class DailyCheckInRunTest : public AppRunFixture {
protected:
    void SetUp() override {
        AppRunFixture::SetUp();
        Engine::SystemInfo::SetDeviceUniqueIdentifier(Device);
        ServeStoryLocation(server);
        // The checked-in world with a calendar of three daily rewards of blood drops.
        auto root = ConfigRootJson::CheckedInRoot();
        root.DailyCheckInCommon.NextRewardTime = std::chrono::hours(24);
        root.DailyCheckInRewards = {};
        for (std::uint32_t i = 0; i < 3; ++i) {
            GameShared::Config::DailyCheckInRewardConfig reward;
            reward.StaticId = i;
            reward.Reward = GameShared::Config::RewardConfig({{"currency_blooddrop", 40 + i}});
            reward.Visual = "blood_pack_small";
            reward.Count = 40 + i;
            root.DailyCheckInRewards.push_back(reward);
        }
        // Offered at once: the shipped world waits for a finished story location first.
        for (auto& config : root.ClientConfigs)
            if (config.StaticId.Str() == "daily_checkin") config.JsonData = Wire::Text("{}");
        server.SetConfigRoot(ConfigRootFixtures::ConfigRootBuilder(root).Compressed());
        StartApp(3, true);
        Engine::GameObject::Create("GuestPlayer")->AddComponent<Meta::AccountManager::GuestPlayer>();
    }
};

TEST_F(DailyCheckInRunTest, TheLocationOffersTheCheckInAndItsRewardIsTakenOnce) {
    ASSERT_TRUE(FramesUntil([&] { return log->Contains("LocationTransitionedAsync  => location1"); }))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    auto manager = GameplayServices::LocationManager();
    ASSERT_TRUE(FramesUntil([&] { return manager->UiFlow() && manager->UiFlow()->IsInMainLoop(); }, 400));

    // The periodic check runs every 5 s of the main loop.
    ASSERT_TRUE(
        FramesUntil([&] { return Shown<DailyCheckInPopupView>("DailyCheckInPopupView") != nullptr; }, 400))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    auto* checkIn = Shown<DailyCheckInPopupView>("DailyCheckInPopupView");
    auto checkInModel = checkIn->Target();
    ASSERT_NE(checkInModel, nullptr);
    EXPECT_EQ(checkInModel->CurrentRewardIndex(), 0);
    EXPECT_FALSE(checkInModel->WasReset());
    ASSERT_EQ(checkIn->Cards().size(), 3u) << testing::PrintToString(log->Lines(Engine::LogType::Error));
    for (auto* card : checkIn->Cards()) {
        ASSERT_NE(card->InstantiatedObject(), nullptr)
            << testing::PrintToString(log->Lines(Engine::LogType::Error));
        EXPECT_EQ(card->InstantiatedObject()->GetTransform()->Parent(), card->_rewardContainer.Get());
        ASSERT_NE(card->InstantiatedDrawer(), nullptr);
        EXPECT_EQ(card->InstantiatedDrawer()->ShownVisual(), "reward_blood") << "the product's reward visual";
    }
    EXPECT_EQ(checkIn->Cards()[2]->InstantiatedDrawer()->Target()->RewardWithCountConfig.Count(), 42u);

    auto& blood = *GameplayServices::PlayerInfo()->Inventory().GetItemOrCreate("currency_blooddrop");
    const auto before = blood.Count();
    checkInModel->ProcessClickGetButton();
    ASSERT_TRUE(
        FramesUntil([&] { return Shown<DailyRewardPopupView>("DailyRewardPopupView") != nullptr; }, 20));
    auto* rewardPopup = Shown<DailyRewardPopupView>("DailyRewardPopupView");
    ASSERT_NE(rewardPopup->_dailyRewardCardDrawer->InstantiatedDrawer(), nullptr);
    EXPECT_EQ(rewardPopup->_dailyRewardCardDrawer->InstantiatedDrawer()->ShownVisual(), "reward_blood");
    auto rewardModel = rewardPopup->Target();
    ASSERT_NE(rewardModel, nullptr);
    // A double tap takes once.
    rewardModel->ProcessClickGetButton();
    rewardModel->ProcessClickGetButton();
    ASSERT_TRUE(
        FramesUntil([&] { return Shown<DailyRewardPopupView>("DailyRewardPopupView") == nullptr; }, 400))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    EXPECT_EQ(server.CheckInTakes(), 1);
    ASSERT_TRUE(FramesUntil([&] { return blood.Count() == before + 40; }, 100)) << blood.Count();

    // Taken for this period: the check offers nothing more and a take is refused without a call.
    auto service = GameplayServices::DailyCheckInService();
    EXPECT_FALSE(service->CanTakeReward());
    EXPECT_EQ(service->LastActivatedRewardIndex(), 0u);
    for (int i = 0; i < 240; ++i) Frame();
    EXPECT_EQ(Shown<DailyCheckInPopupView>("DailyCheckInPopupView"), nullptr);
    auto again = service->TryTakeReward(false);
    Await(again);
    EXPECT_FALSE(again.Result());
    EXPECT_EQ(server.CheckInTakes(), 1);
}

}  // namespace
}  // namespace IntegrationTests
