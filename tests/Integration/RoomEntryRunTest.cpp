// The whole client joins a room of the loopback double (the arena, the coven) from the story location: the
// search admits it, the room's location of the built-in world is loaded in place of the story one with its
// analytics event, and in the room the local player's character stands at the spawn point the double gave
// and the room updater reports its position; the arena has the battle positions its duels are staged at.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Core/Gameplay/Fields/LocationBattlePositionContainer.h"
#include "Core/Gameplay/Fields/Values.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/SceneManager.h"
#include "Engine/Transform.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Gameplay/Online/Room.h"
#include "Gameplay/Online/RoomUpdater.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Integration/StoryRunFixture.h"

namespace IntegrationTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;
using State = Gameplay::Online::OnlineRoomsManager::State;

// One guest account per room.
struct RoomRun {
    const char* name;
    const char* device;
    bool arena;
    const char* location;
    const char* scene;
    const char* joinCommand;
    const char* event;
    Gameplay::Online::RoomType type;
};

const RoomRun RoomRuns[] = {
    {"arena", "1e1e1e1e1e1e1e1e1e1e1e1e1e1e1e1e", true, "location_arena", "location_arena_main",
     "JoinArenaCommand", "fire pvp_enter online_count=1 sect_id=", Gameplay::Online::RoomType::Arena},
    {"coven", "2e2e2e2e2e2e2e2e2e2e2e2e2e2e2e2e", false, "location_koven", "location_koven_main",
     "JoinSectCommand", "fire koven_enter online_count=1 sect_id=", Gameplay::Online::RoomType::Coven},
};

// A fresh client (and data folder) per room.
class RoomEntryRunTest : public StoryRunFixture, public testing::WithParamInterface<RoomRun> {
protected:
    void JoinAndCheck(const RoomRun& run) {
        ASSERT_TRUE(FramesUntil([&] { return log->Contains("LocationTransitionedAsync  => location1"); }))
            << testing::PrintToString(log->Lines(Engine::LogType::Error));
        auto locations = GameplayServices::LocationManager();
        ASSERT_TRUE(
            FramesUntil([&] { return locations->UiFlow() && locations->UiFlow()->IsInMainLoop(); }, 200));
        auto rooms = GameplayServices::OnlineRoomsManager();
        ASSERT_NE(rooms, nullptr);

        auto joined = run.arena ? rooms->JoinArena() : rooms->JoinSectRoom();
        ASSERT_TRUE(FramesUntil([&] { return rooms->CurrentState.Value() == State::InRoom; }, 600))
            << testing::PrintToString(log->Lines(Engine::LogType::Error));
        ASSERT_TRUE(FramesUntil([&] { return joined.IsCompleted(); }, 100));
        EXPECT_TRUE(joined.Result());

        EXPECT_EQ(locations->CurrentLocationId(), run.location);
        EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), run.scene);
        EXPECT_EQ(GameplayServices::Instance()
                      ->Services()
                      .GetService<Gameplay::Player::PlayerInfo>()
                      ->CurrentLocationObservable.Value(),
                  "location3");
        // The room's count of that moment: the local player alone.
        EXPECT_EQ(std::count_if(events->begin(), events->end(),
                                [&](const std::string& event) { return event.starts_with(run.event); }),
                  1)
            << testing::PrintToString(*events);
        EXPECT_EQ(CallsOf(run.joinCommand), 1u);

        const auto room = rooms->CurrentRoom();
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(room->RoomType(), run.type);
        const auto& local = room->LocalPlayer();
        auto* player = GameplayServices::ActorManager()->GetPlayerActor();
        ASSERT_NE(player, nullptr);
        ASSERT_NE(player->ActorObject(), nullptr);
        EXPECT_EQ(player->Id(), "local_player");
        const auto at = player->ActorObject()->GetTransform()->Position();
        EXPECT_NEAR(at.x, local.DefaultPosition.x, 0.05f);
        EXPECT_NEAR(at.z, local.DefaultPosition.z, 0.05f);
        EXPECT_EQ(Engine::Object::FindObjectsOfType<Gameplay::Online::RoomUpdater>().size(), 1u);
        EXPECT_TRUE(rooms->CanSendPosition.Value());

        // The room updater reports the position; the double's batches come back and are applied.
        const auto reports = CallsOf("SetRoomTransformCommand");
        ASSERT_TRUE(FramesUntil([&] { return CallsOf("SetRoomTransformCommand") > reports + 1; }, 200));
        ASSERT_TRUE(FramesUntil([&] { return log->Contains("First batch message received!"); }, 200));
        EXPECT_FALSE(log->Contains(Engine::LogType::Error, "Client room is in incorrect state"));
        EXPECT_TRUE(FramesUntil([&] { return room->Tick.Value() > 0; }, 200));

        // A duel in the arena is staged at its battle position nearest the middle; the coven has none.
        const auto* positions = Core::Gameplay::Fields::LocationBattlePositionContainer::Instance();
        if (!run.arena) {
            EXPECT_EQ(positions, nullptr);
            return;
        }
        ASSERT_NE(positions, nullptr);
        const auto staging = positions->GetClosestPositionContainerByDistance({0.0f, 0.0f, 0.0f});
        ASSERT_TRUE(staging && staging->battleTransform.Get());
        EXPECT_EQ(staging->battleTransform.Get()->GetGameObject()->Name(), "BattlePosition_0");
    }
};

TEST_P(RoomEntryRunTest, JoiningTheRoomLoadsItsLocationAndPutsThePlayerAtHisSpawnPoint) {
    StartStoryRun(GetParam().device);
    JoinAndCheck(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomEntryRunTest, testing::ValuesIn(RoomRuns),
                         [](const testing::TestParamInfo<RoomRun>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace IntegrationTests
