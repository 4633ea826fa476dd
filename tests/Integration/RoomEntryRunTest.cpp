// The whole client joins the arena of the loopback double from the story location: the search admits it,
// the arena's location of the built-in world is loaded in place of the story one with its analytics
// event, and in the room the local player's character stands at the spawn point the double gave and the
// room updater reports its position.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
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

constexpr const char* Device = "1e1e1e1e1e1e1e1e1e1e1e1e1e1e1e1e";

class RoomEntryRunTest : public StoryRunFixture {
protected:
    void SetUp() override {
        StoryRunFixture::SetUp();
        StartStoryRun(Device);
    }
};

TEST_F(RoomEntryRunTest, JoiningTheArenaLoadsItsLocationAndPutsThePlayerAtHisSpawnPoint) {
    ASSERT_TRUE(FramesUntil([&] { return log->Contains("LocationTransitionedAsync  => location1"); }))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    auto locations = GameplayServices::LocationManager();
    ASSERT_TRUE(FramesUntil([&] { return locations->UiFlow() && locations->UiFlow()->IsInMainLoop(); }, 200));
    auto rooms = GameplayServices::OnlineRoomsManager();
    ASSERT_NE(rooms, nullptr);

    auto joined = rooms->JoinArena();
    ASSERT_TRUE(FramesUntil([&] { return rooms->CurrentState.Value() == State::InRoom; }, 600))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    ASSERT_TRUE(FramesUntil([&] { return joined.IsCompleted(); }, 100));
    EXPECT_TRUE(joined.Result());

    EXPECT_EQ(locations->CurrentLocationId(), "location_arena");
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "location_arena_main");
    EXPECT_EQ(GameplayServices::Instance()
                  ->Services()
                  .GetService<Gameplay::Player::PlayerInfo>()
                  ->CurrentLocationObservable.Value(),
              "location3");
    // The room's count of that moment: the local player alone.
    EXPECT_EQ(std::count_if(events->begin(), events->end(),
                            [](const std::string& event) {
                                return event.starts_with("fire pvp_enter online_count=1 sect_id=");
                            }),
              1)
        << testing::PrintToString(*events);
    EXPECT_EQ(CallsOf("JoinArenaCommand"), 1u);

    const auto room = rooms->CurrentRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->RoomType(), Gameplay::Online::RoomType::Arena);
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
}

}  // namespace
}  // namespace IntegrationTests
