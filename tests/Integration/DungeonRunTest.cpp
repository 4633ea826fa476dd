// The dungeon in the whole client against the loopback server's scripted dungeon: from the lobby a guest
// enters the dungeon tab, fights the first playable station's battle to its end in the station's own scene,
// reports it, takes its reward and comes back to the dungeon map with the station completed; a restart
// during a station battle resumes that battle from the lobby.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/SystemInfo.h"
#include "Gameplay/Dungeons/DungeonService.h"
#include "Gameplay/Dungeons/States/DungeonFlow.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/NewBattle/NewBattleManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Integration/AppRunFixture.h"
#include "Integration/StoryLocationServer.h"
#include "Network/GameShared/Static/Dungeon/DungeonScenarioStatic.h"
#include "server/LoopbackServer.h"

namespace IntegrationTests {
namespace {

using Gameplay::Dungeons::DungeonOpenType;
using Gameplay::Dungeons::DungeonState;
using Gameplay::GameplayFlow::GameplayServices;
using Gameplay::Lobby::Navigation::LobbyScreenType;

constexpr const char* Device = "0d0e0d0e0d0e0d0e0d0e0d0e0d0e0d0e";
constexpr int BattleFrames = 6000;

class DungeonRunTest : public AppRunFixture {
protected:
    void SetUp() override {
        AppRunFixture::SetUp();
        Engine::SystemInfo::SetDeviceUniqueIdentifier(Device);
        ServeStoryLocation(server);
    }

    // Into the lobby, with the dungeon's unlock location finished on the server and in the client (as the
    // location's finish adds it) and the dungeon resolved open.
    std::shared_ptr<Gameplay::Dungeons::DungeonService> IntoTheOpenDungeon() {
        TravelFromTheFirstLocationToTheLobby();
        auto dungeons = GameplayServices::DungeonService();
        if (!dungeons) return nullptr;
        const auto address = server.DeviceAccount(Device);
        EXPECT_TRUE(address && server.CompleteProgressLocation(*address, "location1"));
        auto player = GameplayServices::PlayerInfo();
        if (!player->CompleteLocations.Contains("location1")) player->CompleteLocations.Add("location1");
        EXPECT_TRUE(FramesUntil([&] { return dungeons->State() == DungeonState::Activated; }, 200))
            << testing::PrintToString(UnexpectedErrors());
        return dungeons;
    }

    int Calls(const std::string& name) const {
        const auto calls = server.DungeonCalls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), name));
    }
};

TEST_F(DungeonRunTest, TheGuestFightsTheFirstStationTakesItsRewardAndComesBackToTheDungeonMap) {
    StartWithLocationPlayer(true);
    const auto dungeons = IntoTheOpenDungeon();
    ASSERT_NE(dungeons, nullptr);
    EXPECT_EQ(dungeons->CurrentScenario()->StaticId, "dg_castle");
    EXPECT_TRUE(dungeons->Timer()->IsRunning());
    dungeons->ShowDungeon(DungeonOpenType::GameMenuButton);
    auto* navigation = GameplayServices::Instance()->NavigationPanel();
    ASSERT_NE(navigation, nullptr);
    EXPECT_EQ(navigation->ScreenType(), LobbyScreenType::Dungeon);
    // The map places the player on the start station; the hall next to it is the one to play.
    dungeons->RefreshCurrentStation();
    EXPECT_EQ(dungeons->CurrentStationConfig()->StaticId, "st_gate");
    ASSERT_TRUE(dungeons->IsStationAvailable("st_hall"));
    EXPECT_FALSE(dungeons->IsStationAvailable("st_well"));

    const auto gold = GameplayServices::PlayerInfo()->Inventory().GetItemOrCreate("gold")->Count();
    dungeons->StartStationBattle("st_hall", false);
    EXPECT_TRUE(dungeons->InBattle());
    ASSERT_TRUE(FramesUntil(
        [&] { return GameplayServices::NewBattleManager()->CurrentBattleInstance() != nullptr; }, 600))
        << testing::PrintToString(UnexpectedErrors());
    EXPECT_FALSE(dungeons->Flow()->IsNotInDungeon());
    ASSERT_TRUE(FramesUntil([&] { return dungeons->Flow()->IsNotInDungeon() && !dungeons->InBattle(); },
                            BattleFrames))
        << testing::PrintToString(UnexpectedErrors());
    ASSERT_TRUE(FramesUntil(
        [&] { return Calls("ResolveDungeonCommand") >= 2 && dungeons->IsStationCompleted("st_hall"); }, 200))
        << testing::PrintToString(server.DungeonCalls()) << testing::PrintToString(server.DungeonResults())
        << testing::PrintToString(UnexpectedErrors());

    // The hunter fell: one dead plus the win.
    EXPECT_EQ(server.DungeonResults(), std::vector<std::string>{"st_hall win 2"});
    EXPECT_EQ(Calls("TakeDungeonStationRewardCommand"), 1);
    EXPECT_TRUE(dungeons->IsStationAvailable("st_well"));
    EXPECT_EQ(navigation->ScreenType(), LobbyScreenType::Dungeon);
    EXPECT_TRUE(FramesUntil(
        [&] {
            return GameplayServices::PlayerInfo()->Inventory().GetItemOrCreate("gold")->Count() >= gold + 40;
        },
        200));
    EXPECT_TRUE(std::any_of(events->begin(), events->end(),
                            [](const std::string& e) { return e.rfind("fire station_pass", 0) == 0; }));
    const auto calls = server.DungeonCalls();
    const std::vector<std::string> tail(calls.end() - 3, calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"SetDungeonStationResultCommand",
                                              "TakeDungeonStationRewardCommand", "ResolveDungeonCommand"}));
    // The refreshed progress may ask for the guest's avatar picture, which the test double cannot capture.
    auto errors = UnexpectedErrors();
    std::erase(errors,
               "PlayerLocalProgressHandler TryUpdateNftCard failed: ImageManagerDouble does not capture");
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(DungeonRunTest, ARestartDuringAStationBattleResumesItFromTheLobby) {
    StartWithLocationPlayer(true);
    auto dungeons = IntoTheOpenDungeon();
    ASSERT_NE(dungeons, nullptr);
    dungeons->RefreshCurrentStation();
    dungeons->StartStationBattle("st_hall", false);
    // Until the battle saved its first shown turn.
    ASSERT_TRUE(FramesUntil(
        [&] {
            const auto& saved = GameplayServices::PlayerInfo()->BattleStateData();
            return saved && saved->DungeonBattleStateData;
        },
        BattleFrames))
        << testing::PrintToString(UnexpectedErrors());
    dungeons.reset();
    log->Clear();

    StartWithLocationPlayer(true);
    // No session runs while the client starts again.
    const auto running = [] {
        const auto session = GameplayServices::Instance();
        return session ? session->Services().TryGetService<Gameplay::Dungeons::DungeonService>() : nullptr;
    };
    ASSERT_TRUE(FramesUntil([&] { return running() && running()->InBattle(); }, 3000))
        << testing::PrintToString(UnexpectedErrors());
    auto resumed = running();
    EXPECT_EQ(resumed->CurrentStationConfig()->StaticId, "st_hall");
    EXPECT_FALSE(log->Contains("LocationTransitionedAsync  => location1"))
        << "the resume starts from the lobby";
    ASSERT_TRUE(FramesUntil(
        [&] { return GameplayServices::NewBattleManager()->CurrentBattleInstance() != nullptr; }, 600))
        << testing::PrintToString(UnexpectedErrors());
}

}  // namespace
}  // namespace IntegrationTests
