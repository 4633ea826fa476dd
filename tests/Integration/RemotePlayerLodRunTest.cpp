// The whole client in the arena of the loopback double with a second player, a guest on a phone of his
// own (a bare socket): as he walks away from the local player's camera his remote player shows its coarse
// level and its animator freezes, further off it is culled and the animator is switched off, and when he
// comes back near the animator plays again at full speed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Engine/Animator.h"
#include "Engine/Camera.h"
#include "Engine/LODGroup.h"
#include "Engine/MainCamera.h"
#include "Engine/Object.h"
#include "Engine/Renderer.h"
#include "Engine/Transform.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Location/UI/LocationUiFlow.h"
#include "Gameplay/Online/NetworkPlayer.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Integration/RoomGuest.h"
#include "Integration/StoryRunFixture.h"
#include "Network/GameShared/Room/Data/PackedPosition.h"
#include "Network/GameShared/Room/Rpc/JoinRoomResponses.h"
#include "Network/GameShared/Room/Rpc/RoomPlayerRequests.h"
#include "Rendering/PauseAnimatorOnLOD.h"

namespace IntegrationTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;
using State = Gameplay::Online::OnlineRoomsManager::State;

class RemotePlayerLodRunTest : public StoryRunFixture {
protected:
    // The guest's step to a place on the arena's floor, and frames until his remote player stands there and
    // its pause has checked again.
    void GuestWalksTo(Guest& guest, Engine::Vector3 place) {
        GameShared::Room::Rpc::SetRoomTransformRequest step;
        // The arena's bounds in the checked-in configuration root.
        step.Position = GameShared::Room::Data::PackedPosition::FromVector3(
            place, GameShared::Room::Data::PackedPositionBounds({-32.7675f, 0.0f, -32.7675f},
                                                                {32.7675f, 2.55f, 32.7675f}));
        guest.Send("SetRoomTransformCommand", step);
        ASSERT_TRUE(FramesUntil(
            [&] {
                const auto at = remote->GetTransform()->Position();
                return std::hypot(at.x - place.x, at.z - place.z) < 0.2f;
            },
            600))
            << "the remote player stands at (" << remote->GetTransform()->Position().x << ", "
            << remote->GetTransform()->Position().z << ")";
        // More than the pause's longest interval.
        for (int i = 0; i < 4; ++i) Frame();
    }

    // Which levels the main camera shows of the remote player.
    std::vector<bool> ShownLevels() const {
        std::vector<bool> shown;
        for (const auto& lod : remote->GetComponent<Engine::LODGroup>()->GetLODs())
            shown.push_back(!lod.renderers.empty() && lod.renderers.front() &&
                            lod.renderers.front()->IsVisible());
        return shown;
    }

    // The place on the line from the camera to the far corner at that distance from the camera.
    static Engine::Vector3 AtDistance(Engine::Vector3 camera, Engine::Vector3 corner, float distance) {
        const float length = std::hypot(corner.x - camera.x, corner.z - camera.z);
        return {camera.x + (corner.x - camera.x) * distance / length, 0.0f,
                camera.z + (corner.z - camera.z) * distance / length};
    }

    Gameplay::Online::NetworkPlayer* remote = nullptr;
};

TEST_F(RemotePlayerLodRunTest, AFarRemotePlayersAnimatorPausesAndPlaysAgainWhenHeComesNear) {
    StartStoryRun("3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c");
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
    ASSERT_TRUE(FramesUntil([&] { return log->Contains("First batch message received!"); }, 200));

    // The second player, a vampire of a sect, comes into the arena.
    Guest guest(server, "lod-guest-device");
    ASSERT_TRUE(server.SetProgressLook(guest.address, GameShared::User::Data::RivuruvClan::Aristo,
                                       GameShared::User::Data::RivuruvGender{1},
                                       GameShared::User::Data::RivuruvSect::Lyssa, "Distant"));
    guest.Call<GameShared::Room::Rpc::JoinArenaResponse>("JoinArenaCommand");
    Rendering::PauseAnimatorOnLOD* pause = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] {
            for (auto* player : Engine::Object::FindObjectsOfType<Gameplay::Online::NetworkPlayer>())
                if (auto* found = player->GetComponent<Rendering::PauseAnimatorOnLOD>();
                    found && found->_animator.Get()) {
                    remote = player;
                    pause = found;
                }
            return pause != nullptr;
        },
        600))
        << "no remote player with a built model";
    Engine::Animator* animator = pause->_animator.Get();
    const auto* camera = Engine::MainCamera();
    ASSERT_NE(camera, nullptr);
    const Engine::Vector3 eye = camera->GetTransform()->Position();
    // The arena's corner furthest from the camera.
    const Engine::Vector3 corner{eye.x > 0.0f ? -31.0f : 31.0f, 0.0f, eye.z > 0.0f ? -31.0f : 31.0f};

    struct Place {
        const char* name;
        float distance;
        std::vector<bool> shown;
        bool animatorOn;
        float speed;
    };
    // The body (2 m) fills 0.15 of the screen's height up to 11.5 m, 0.05 up to 34.6 m.
    const std::vector<Place> places{
        {"near", 4.0f, {true, false}, true, 1.0f},
        {"across the arena", 20.0f, {false, true}, true, 0.0f},
        {"at the far corner", 45.0f, {false, false}, false, 0.0f},
        {"back near", 5.0f, {true, false}, true, 1.0f},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        GuestWalksTo(guest, AtDistance(eye, corner, place.distance));
        if (HasFatalFailure()) return;
        EXPECT_EQ(ShownLevels(), place.shown);
        EXPECT_EQ(animator->Enabled(), place.animatorOn);
        if (place.animatorOn) EXPECT_FLOAT_EQ(animator->Speed(), place.speed);
    }
    // The fixture's image double takes no NFT card picture; nothing else went wrong.
    std::vector<std::string> errors;
    for (const auto& line : UnexpectedErrors())
        if (line.find("ImageManagerDouble does not capture") == std::string::npos) errors.push_back(line);
    EXPECT_TRUE(errors.empty()) << testing::PrintToString(errors);
}

}  // namespace
}  // namespace IntegrationTests
