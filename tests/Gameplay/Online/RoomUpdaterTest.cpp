/*
 * Drives a RoomUpdater over a real Room with a fake host and fake actors, and checks what it
 * spawns, sends and counts. Room events come from adding and removing players and from empty
 * batches; the updater answers by creating or destroying actors through FakeActors and by
 * adjusting its client tick. Time comes from Step, called with a chosen time, or from engine
 * frames, and positions leave through FakeHost, which records them. MakeRoom has to run before
 * MakeUpdater, because the updater listens to the room the host holds at that moment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Doubles/EngineFixture.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/Transform.h"
#include "Engine/World/WorldFiles.h"
#include "Gameplay/Customization/CharacterCreator.h"
#include "Gameplay/Customization/CharacterModelPrefabs.h"
#include "Gameplay/LocationWorld/CharacterModelFiles.h"
#include "Gameplay/Online/NetworkPlayer.h"
#include "Gameplay/Online/OnlinePlayerActorConfiguration.h"
#include "Gameplay/Online/RoomFixture.h"
#include "Gameplay/Online/RoomUpdater.h"
#include "Tasks/TaskCompletionSource.h"

namespace {

using Engine::Vector3;
using Gameplay::Online::NetworkPlayer;
using Gameplay::Online::OnlinePlayerActorConfiguration;
using Gameplay::Online::Room;
using Gameplay::Online::RoomType;
using Gameplay::Online::RoomUpdater;
using GameShared::Room::Data::PackedPosition;
using GameShared::User::Data::CharacterAnimationType;
using OnlineTests::Look;
using OnlineTests::Record;

// The room's local player; the updater must not spawn an actor for this id.
constexpr std::uint16_t LocalId = 7;

struct Sent {
    PackedPosition position;
    float yaw;
};

// Answers the updater from fields that a test switches between steps. The conditions are separate
// because they act differently: canSend and inRoom keep a send from starting, while ready makes a
// started one wait.
class FakeHost final : public Gameplay::Online::IRoomUpdaterHost {
public:
    std::shared_ptr<Room> CurrentRoom() const override { return room; }
    bool CanSendPosition() const override { return canSend; }
    bool IsInRoom() const override { return inRoom; }
    bool IsNetworkReady() const override { return ready; }
    Tasks::Task<void> SendLocalPlayerPosition(PackedPosition position, float rotationY) override {
        // Recorded before the outcome is decided, so the list counts attempts, including those
        // that stay open or throw.
        sent.push_back({position, rotationY});
        if (pending) return pending->Task();
        // Throws out of the call itself, whereas a pending source completed with an exception
        // fails through the returned task. The updater has to survive both.
        if (fail) throw std::runtime_error("socket gone");
        return {};
    }

    std::shared_ptr<Room> room;
    bool canSend = true;
    bool inRoom = true;
    bool ready = true;
    bool fail = false;
    // While set, a send returns this source's task and stays open until the test completes it,
    // whatever fail says. Tests drop it after completing it, or the next send would get the same
    // finished task.
    std::shared_ptr<Tasks::TaskCompletionSource<void>> pending;
    std::vector<Sent> sent;
};

class FakeActors final : public Gameplay::Online::IRoomActors {
public:
    // With no local object this gives null, the case in which the updater must do nothing.
    Engine::Transform* LocalPlayerTransform() override { return local ? local->GetTransform() : nullptr; }
    bool IsLocalPlayerInMainState() override { return inMain; }
    // Builds a small actor: an object named after the configuration's id, at its position, with
    // the creator and the animations view assigned before the player is handed back, since
    // initialising it already uses them.
    NetworkPlayer* CreateRemotePlayer(
        std::shared_ptr<const OnlinePlayerActorConfiguration> configuration) override {
        created.push_back(configuration);
        auto* object = Engine::GameObject::Create(configuration->Id());
        object->GetTransform()->SetPosition(configuration->Position());
        auto* player = object->AddComponent<NetworkPlayer>();
        player->characterCreator = object->AddComponent<Gameplay::Customization::CharacterCreator>(assets);
        player->characterAnimationsView = animations;
        return player;
    }
    void DestroyRemotePlayer(NetworkPlayer& player) override {
        // The name is read first, because the object is gone after DestroyImmediate.
        destroyed.push_back(player.GetGameObject()->Name());
        Engine::Object::DestroyImmediate(player.GetGameObject());
    }

    Engine::GameObject* local = nullptr;
    bool inMain = true;
    // Spawns the looks' models.
    std::shared_ptr<Core::Data::AssetsManager::AssetsManager> assets =
        std::make_shared<Core::Data::AssetsManager::AssetsManager>();
    // One recorder for all remote players, so their calls land in a single list in the order they
    // were made.
    std::shared_ptr<OnlineTests::RecordingAnimations> animations =
        std::make_shared<OnlineTests::RecordingAnimations>();
    std::vector<std::shared_ptr<const OnlinePlayerActorConfiguration>> created;
    std::vector<std::string> destroyed;
};

class RoomUpdaterTest : public CoreTests::EngineFixture {
protected:
    // The prefabs have to be registered before the first remote player is spawned. Ends with an
    // Arena room in place, so most tests need nothing more than MakeUpdater.
    void SetUp() override {
        EngineFixture::SetUp();
        // The models the remote players' creators spawn.
        using Gameplay::Customization::CharacterModelPrefabs;
        const auto files = Gameplay::Location::World::CharacterModelFiles::MakeFiles();
        for (const std::string model : {CharacterModelPrefabs::MaleModel, CharacterModelPrefabs::FemaleModel})
            Engine::World::WorldFiles::RegisterPrefab(files, model);
        actors->local = Engine::GameObject::Create("player");
        actors->local->GetTransform()->SetPosition({0.0f, 0.0f, 0.0f});
        MakeRoom(RoomType::Arena);
    }

    // A room holding the local player (added by the search, before any updater exists).
    void MakeRoom(RoomType type) {
        // Replaces the host's room; an updater made earlier stays with the room it subscribed to.
        host->room = std::make_shared<Room>(type, TestSupport::ArenaRoomStatic(), 1, "room-1", LocalId);
        host->room->RoomPlayerAdd(Record(LocalId, 32768, 51, 32768, 0), 42, Look("Me"), std::nullopt, true);
    }

    // The first period, 0.1 s, is that of the client tick; the second, 0.2 s, is that of the
    // position sends.
    RoomUpdater* MakeUpdater(RoomType type = RoomType::Arena) {
        auto* object = Engine::GameObject::Create("[Room updater]");
        auto* updater = object->AddComponent<RoomUpdater>(actors);
        updater->Init(0.1f, 0.2f, type, host);
        return updater;
    }

    // Carries no player records, so nobody moves. What reaches the updater is the tick and the
    // room update, on which it spawns missing actors and queues a new target for those it has.
    void Batch(std::uint16_t tick) {
        GameShared::Room::Data::RoomBatch batch;
        batch.Tick = tick;
        host->room->UpdateRoomState(batch);
    }

    std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
    std::shared_ptr<FakeActors> actors = std::make_shared<FakeActors>();
};

TEST_F(RoomUpdaterTest, ABatchSpawnsTheOtherParticipantsButNotTheLocalPlayer) {
    struct Case {
        RoomType type;
        const char* staticId;
    };
    for (const Case c :
         {Case{RoomType::Arena, "arena_remote_player"}, Case{RoomType::Coven, "coven_remote_player"}}) {
        SCOPED_TRACE(c.staticId);
        // The fake actors are shared by both passes, so the first pass's entry would spoil the
        // size check of the second.
        actors->created.clear();
        MakeRoom(c.type);
        // Joined before the updater listened: the first batch catches it. 62 is 88.75 degrees.
        host->room->RoomPlayerAdd(Record(3, 65535, 0, 0, 62), 9001, Look("Ann"), std::nullopt, true);
        RoomUpdater* updater = MakeUpdater(c.type);
        // Ann's join was raised before this updater subscribed, so nothing is spawned until a
        // batch makes it look through the room.
        EXPECT_EQ(updater->SpawnedCount(), 0u);

        Batch(4);
        ASSERT_EQ(actors->created.size(), 1u);
        const auto& configuration = *actors->created[0];
        EXPECT_EQ(configuration.Id(), "remote player [Ann]");
        EXPECT_EQ(configuration.StaticId(), c.staticId);
        EXPECT_NEAR(configuration.Position().x, 50.0f, 1e-3f);
        EXPECT_NEAR(configuration.Rotation().y, 88.745f, 1e-3f);
        ASSERT_NE(updater->SpawnedPlayer(3), nullptr);
        EXPECT_EQ(updater->SpawnedPlayer(3)->GetRoomPlayer()->RivuruvId, 9001);
        EXPECT_EQ(updater->SpawnedPlayer(LocalId), nullptr);
        // Init and the spawner each queue the spawn place.
        EXPECT_EQ(updater->SpawnedPlayer(3)->QueuedTargets(), 2u);

        Batch(5);  // already spawned: a new target, no second actor
        EXPECT_EQ(actors->created.size(), 1u);
        EXPECT_EQ(updater->SpawnedPlayer(3)->QueuedTargets(), 3u);
    }
}

TEST_F(RoomUpdaterTest, JoinsSpawnLeavesDestroyAndAnimationsReachSpawnedPlayersOnly) {
    RoomUpdater* updater = MakeUpdater();
    host->room->RoomPlayerAdd(Record(3, 0, 0, 0, 0), 9001, Look("Ann"), std::nullopt, true);
    host->room->RoomPlayerAdd(Record(4, 0, 0, 0, 0), 9002, Look("Bob"), std::nullopt, true);
    EXPECT_EQ(updater->SpawnedCount(), 2u);

    host->room->RoomPlayerPlayAnimation(4, CharacterAnimationType::Emotion_1);
    host->room->RoomPlayerPlayAnimation(LocalId,
                                        CharacterAnimationType::Emotion_2);  // in the room, not spawned
    // The two inits are the two spawns; the reset and trigger 200 come from Bob's Emotion_1. The
    // local player's animation is relayed by the room but finds no spawned actor, so it adds no
    // call.
    EXPECT_EQ(actors->animations->calls, (std::vector<std::string>{"init", "init", "reset", "trigger 200"}));

    host->room->RoomPlayerRemove(3);
    // The room raises a leave even for an id it does not hold, so the updater gets one for a
    // player it never spawned and must ignore it.
    host->room->RoomPlayerRemove(55);
    EXPECT_EQ(actors->destroyed, (std::vector<std::string>{"remote player [Ann]"}));
    EXPECT_EQ(updater->SpawnedPlayer(3), nullptr);
    EXPECT_NE(updater->SpawnedPlayer(4), nullptr);

    // Left and joined again: a new actor.
    host->room->RoomPlayerAdd(Record(3, 0, 0, 0, 0), 9001, Look("Ann"), std::nullopt, true);
    // Ann, Bob and Ann again: the leave made the updater forget the first actor, otherwise the new
    // join would count as already spawned.
    EXPECT_EQ(actors->created.size(), 3u);
}

// A server tick is taken over when it is at least 4 away from the client's, in either direction.
// The interpolation tick is the client's minus 4 in 16 bits, so 8 gives 4 and 0 gives 65532.
TEST_F(RoomUpdaterTest, TheClientTickFollowsTheServerOnlyBeyondTheTolerance) {
    struct Case {
        std::uint16_t server;
        std::uint16_t client;
        std::uint16_t interpolation;
    };
    // The client tick starts at 4 when the updater subscribes.
    const Case cases[] = {
        {7, 4, 0},      // 3 apart: kept
        {8, 8, 4},      // 4 apart: taken
        {1, 4, 0},      // 3 behind: kept
        {0, 0, 65532},  // 4 behind: taken; the interpolation tick wraps
        {65534, 65534, 65530},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.server);
        RoomUpdater* updater = MakeUpdater();
        EXPECT_EQ(updater->CurrentClientTick(), 4);
        Batch(c.server);
        EXPECT_EQ(updater->CurrentClientTick(), c.client);
        EXPECT_EQ(updater->InterpolationTick(), c.interpolation);
        // Removed before the next case, because it would still be subscribed to the same room and
        // hear that case's batch.
        Engine::Object::DestroyImmediate(updater->GetGameObject());
    }
}

// The distance is a signed difference modulo 65536. From the starting tick 4 to 65535 it is -5, so
// the tick is taken; from 65535 to 0 it is 1, within the tolerance; from 65535 to 4 it is 5, taken
// again.
TEST_F(RoomUpdaterTest, TicksNearTheWrapCompareTheShortWayRound) {
    RoomUpdater* updater = MakeUpdater();
    Batch(65535);
    EXPECT_EQ(updater->CurrentClientTick(), 65535);
    Batch(0);  // one tick later, not 65535 earlier
    EXPECT_EQ(updater->CurrentClientTick(), 65535);
    EXPECT_EQ(updater->InterpolationTick(), 65531);
    Batch(4);  // five later
    EXPECT_EQ(updater->CurrentClientTick(), 4);
    EXPECT_EQ(updater->InterpolationTick(), 0);
}

TEST_F(RoomUpdaterTest, SendsEveryPeriodAndAdvancesOneTickPerFrameWhileInTheRoom) {
    RoomUpdater* updater = MakeUpdater();
    actors->local->GetTransform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
    // Step takes a point in time, not the length of a frame.
    const float frames[] = {0.1f, 0.15f, 0.21f, 0.3f, 0.41f, 0.42f, 1.5f};
    std::vector<std::size_t> sentAfter;
    std::vector<std::uint16_t> ticksAfter;
    for (const float time : frames) {
        updater->Step(time);
        sentAfter.push_back(host->sent.size());
        ticksAfter.push_back(updater->CurrentClientTick());
    }
    // The first send is due at 0.2 and goes at 0.21. The next period runs from there, so 0.41 is
    // still too early and 0.42 sends. The long gap before 1.5 brings one send; missed periods are
    // not made up for.
    EXPECT_EQ(sentAfter, (std::vector<std::size_t>{0, 0, 1, 1, 1, 2, 3}));
    // At most one tick a frame, from the frame's own time.
    EXPECT_EQ(ticksAfter, (std::vector<std::uint16_t>{5, 5, 6, 6, 7, 7, 8}));
    ASSERT_FALSE(host->sent.empty());
    EXPECT_NEAR(host->sent[0].yaw, 90.0f, 1e-3f);
}

TEST_F(RoomUpdaterTest, NothingIsSentWhileNotAllowedOrOutOfTheRoom) {
    host->room->RoomPlayerAdd(Record(3, 0, 0, 0, 0), 9001, Look("Ann"), std::nullopt, true);
    RoomUpdater* updater = MakeUpdater();
    Batch(20);
    NetworkPlayer* remote = updater->SpawnedPlayer(3);
    ASSERT_NE(remote, nullptr);

    host->canSend = false;
    // 1.0 is well past both periods, so it is the forbidden sending that holds back the position
    // and the tick alike.
    updater->Step(1.0f);
    EXPECT_TRUE(host->sent.empty());
    EXPECT_EQ(updater->CurrentClientTick(), 20);

    // Out of the InRoom state the remote players still get the ticks: their next target becomes due.
    host->canSend = true;
    host->inRoom = false;
    // Written straight into the room's player because Batch carries no records; the updater reads
    // the new target from there when the batch arrives.
    host->room->ActiveRoomPlayers().at(3)->Position = {4.0f, 0.0f, 0.0f};
    // 21 is one away from 20, within the tolerance, so the client tick stays at 20 and the check
    // below can show that the step did not advance it.
    Batch(21);
    updater->Step(2.0f);
    remote->Step(0.02f);
    EXPECT_TRUE(host->sent.empty());
    EXPECT_EQ(updater->CurrentClientTick(), 20);
    EXPECT_NEAR(remote->GetTransform()->Position().x, 4.0f, 1e-4f);  // 4 units: a snap

    // Without a local player actor nothing at all.
    host->inRoom = true;
    actors->local = nullptr;
    // The missing actor is the sole obstacle here: sending is allowed and the player is in the
    // room, yet neither a send nor a tick follows.
    updater->Step(3.0f);
    EXPECT_TRUE(host->sent.empty());
    EXPECT_EQ(updater->CurrentClientTick(), 20);
}

TEST_F(RoomUpdaterTest, TheZeroPlaceholderGoesFirstWhileBusyAndOnceAfter) {
    RoomUpdater* updater = MakeUpdater();
    // This corner packs to 65535, 255, 0, the reverse of the unpacking a Room does, so a real
    // position cannot be mistaken for the all-zero placeholder.
    actors->local->GetTransform()->SetPosition({50.0f, 20.0f, -50.0f});
    const PackedPosition zero{};
    const PackedPosition real{65535, 255, 0};
    struct Frame {
        bool inMain;
        PackedPosition expected;
    };
    const Frame frames[] = {
        {true, zero},                  // the very first send
        {true, real},  {false, zero},  // busy
        {false, zero}, {true, zero},   // free again: once more
        {true, real},
    };
    float time = 0.0f;
    for (const Frame& frame : frames) {
        actors->inMain = frame.inMain;
        // 0.25 s is longer than the send period, so each frame gives one send and the last entry
        // belongs to the current frame. The size check at the end confirms that none was skipped
        // or doubled.
        time += 0.25f;
        updater->Step(time);
        ASSERT_FALSE(host->sent.empty());
        const PackedPosition& sent = host->sent.back().position;
        EXPECT_EQ(sent.PackedX, frame.expected.PackedX) << time;
        EXPECT_EQ(sent.PackedY, frame.expected.PackedY) << time;
        EXPECT_EQ(sent.PackedZ, frame.expected.PackedZ) << time;
    }
    EXPECT_EQ(host->sent.size(), std::size(frames));
}

// A send in flight blocks the next one by a flag. The test ends sends by success, by a throw from
// the call and by a failed task, and after each the following step must send again.
TEST_F(RoomUpdaterTest, OneSendAtATimeAndTheFlagIsReleasedOnEveryEnd) {
    RoomUpdater* updater = MakeUpdater();
    host->pending = std::make_shared<Tasks::TaskCompletionSource<void>>();
    updater->Step(0.25f);
    updater->Step(0.5f);
    updater->Step(0.75f);
    // All three steps were due, but the first send is still open, so the other two are dropped and
    // not queued.
    EXPECT_EQ(host->sent.size(), 1u);

    host->pending->TrySetResult();
    host->pending.reset();
    // A frame lets the code waiting on the finished task run and release the flag. The engine's
    // clock is far behind the times given to Step, so the frame sends nothing itself.
    Frames(1);
    updater->Step(1.0f);
    EXPECT_EQ(host->sent.size(), 2u);

    // A failure that is not the server's still lets the next send go.
    host->fail = true;
    // The third attempt, recorded although it throws; the step at 1.5 makes the fourth.
    updater->Step(1.25f);
    Frames(1);
    host->fail = false;
    updater->Step(1.5f);
    EXPECT_EQ(host->sent.size(), 4u);

    host->pending = std::make_shared<Tasks::TaskCompletionSource<void>>();
    updater->Step(1.75f);
    // The fifth attempt fails through its task after the call has returned; the sixth shows that
    // the flag was released here too.
    host->pending->TrySetException(std::make_exception_ptr(std::runtime_error("dropped")));
    host->pending.reset();
    Frames(1);
    updater->Step(2.0f);
    EXPECT_EQ(host->sent.size(), 6u);
}

TEST_F(RoomUpdaterTest, ASendWaitsForTheConnection) {
    RoomUpdater* updater = MakeUpdater();
    host->ready = false;
    // Far ahead of the engine's own frames (whose clock starts at 0), so that only these calls send.
    updater->Step(10.0f);
    Frames(10, 0.05f);
    EXPECT_TRUE(host->sent.empty());
    updater->Step(10.5f);  // still waiting: nothing goes
    // Turned while the send is waiting, so the yaw that arrives tells when it was read: 30 after
    // the wait, 0 before it.
    actors->local->GetTransform()->SetEulerAngles({0.0f, 30.0f, 0.0f});
    host->ready = true;
    Frames(3, 0.05f);
    // One send, not two: the step at 10.5 left nothing behind to be sent later.
    ASSERT_EQ(host->sent.size(), 1u);
    // The yaw is read when the send goes, after the wait.
    EXPECT_NEAR(host->sent[0].yaw, 30.0f, 1e-3f);
}

TEST_F(RoomUpdaterTest, AnUpdaterDestroyedWhileASendWaitsSendsNothing) {
    RoomUpdater* updater = MakeUpdater();
    host->ready = false;
    updater->Step(10.0f);
    // The send is waiting for the connection at this point. When the connection comes, the waiting
    // code has to notice that its updater is gone and stop before it reaches the host.
    Engine::Object::DestroyImmediate(updater->GetGameObject());
    host->ready = true;
    Frames(5, 0.05f);
    EXPECT_TRUE(host->sent.empty());

    // A send the host is still carrying ends after its updater is gone, however it ends.
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails);
        // Emptied for each pass so that a size of 1 means this pass's send alone.
        host->sent.clear();
        host->pending = std::make_shared<Tasks::TaskCompletionSource<void>>();
        updater = MakeUpdater();
        updater->Step(10.0f);
        ASSERT_EQ(host->sent.size(), 1u);
        // The host's task is still open here. Its result or exception arrives after the updater is
        // destroyed and must not touch the dead component or start another send.
        Engine::Object::DestroyImmediate(updater->GetGameObject());
        if (fails)
            host->pending->TrySetException(std::make_exception_ptr(std::runtime_error("dropped")));
        else
            host->pending->TrySetResult();
        host->pending.reset();
        Frames(5, 0.05f);
        EXPECT_EQ(host->sent.size(), 1u);
    }
}

TEST_F(RoomUpdaterTest, TheEngineFramesDriveTheUpdater) {
    RoomUpdater* updater = MakeUpdater();
    Frames(24, 0.025f);  // 0.6 s: sends after 0.2 s and 0.4 s, a tick every 0.1 s
    EXPECT_EQ(host->sent.size(), 2u);
    // Starting from 4, five or six ticks fit into 0.6 s; the range allows for ticks that fall a
    // frame late.
    EXPECT_GE(updater->CurrentClientTick(), 9);
    EXPECT_LE(updater->CurrentClientTick(), 10);
}

TEST_F(RoomUpdaterTest, HidingDeactivatesTheRemotePlayersButKeepsThem) {
    RoomUpdater* updater = MakeUpdater();
    host->room->RoomPlayerAdd(Record(3, 0, 0, 0, 0), 9001, Look("Ann"), std::nullopt, true);
    host->room->RoomPlayerAdd(Record(4, 0, 0, 0, 0), 9002, Look("Bob"), std::nullopt, true);
    updater->HideAllPlayers();
    for (const std::uint16_t id : {3, 4}) {
        ASSERT_NE(updater->SpawnedPlayer(id), nullptr);
        EXPECT_FALSE(updater->SpawnedPlayer(id)->GetGameObject()->ActiveSelf());
    }
    // Hiding switches the objects off without forgetting them, so both can still be looked up by
    // id.
    EXPECT_EQ(updater->SpawnedCount(), 2u);
}

TEST_F(RoomUpdaterTest, ADisabledUpdaterIgnoresTheRoomAndStartsAgainAtTickFour) {
    RoomUpdater* updater = MakeUpdater();
    Batch(100);
    EXPECT_EQ(updater->CurrentClientTick(), 100);
    updater->SetEnabled(false);
    host->room->RoomPlayerAdd(Record(3, 0, 0, 0, 0), 9001, Look("Ann"), std::nullopt, true);
    Batch(200);
    EXPECT_EQ(updater->SpawnedCount(), 0u);
    EXPECT_EQ(updater->CurrentClientTick(), 100);

    updater->SetEnabled(true);
    // Enabling starts over from tick 4 and does not pick up the room's current tick, 200. The next
    // batch brings the client tick into line.
    EXPECT_EQ(updater->CurrentClientTick(), 4);
    Batch(201);
    EXPECT_EQ(updater->CurrentClientTick(), 201);
    // Ann's join was missed while the updater was disabled; the first batch afterwards finds her
    // in the room and spawns her.
    EXPECT_EQ(updater->SpawnedCount(), 1u);
}

// Destroying the updater has to end its subscriptions, or the join and the batch would call into a
// component that no longer exists.
TEST_F(RoomUpdaterTest, ADestroyedUpdaterLeavesTheRoomAlone) {
    RoomUpdater* updater = MakeUpdater();
    Engine::Object::DestroyImmediate(updater->GetGameObject());
    host->room->RoomPlayerAdd(Record(3, 0, 0, 0, 0), 9001, Look("Ann"), std::nullopt, true);
    Batch(50);
    EXPECT_TRUE(actors->created.empty());
}

}  // namespace
