#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Gameplay/Customization/CharacterCreator.h"
#include "Gameplay/Online/NetworkPlayer.h"
#include "Gameplay/Online/Room.h"
#include "Gameplay/Online/RoomFixture.h"
#include "UI/Doubles/ShippedUIFixture.h"

namespace {

using Engine::Vector3;

// An assets manager that spawns nothing.
class BarrenAssets final : public Core::Data::AssetsManager::IAssetsManager {
public:
    Engine::GameObject* CreateObjectFromReference(const Core::Data::AssetsManager::AssetReference*,
                                                  Engine::Transform*, bool) override {
        return nullptr;
    }
    void DestroyObject(Engine::GameObject*) override {}
};
using Gameplay::Online::NetworkPlayer;
using Gameplay::Online::RoomPlayer;
using GameShared::User::Data::CharacterAnimationType;

constexpr float TickRate = 0.1f;

// With the shipped assets, where the creator finds the look's model.
class NetworkPlayerTest : public UITests::ShippedUIFixture {
protected:
    void SetUp() override {
        ShippedUIFixture::SetUp();
        MakePlayer();
    }

    // A fresh remote player at the origin, facing 0 degrees.
    void MakePlayer() {
        animations = std::make_shared<OnlineTests::RecordingAnimations>();
        auto* object = Engine::GameObject::Create("remote player");
        player = object->AddComponent<NetworkPlayer>();
        player->characterCreator =
            object->AddComponent<Gameplay::Customization::CharacterCreator>(Core::App::AssetsManager());
        player->characterAnimationsView = animations;
        entry = std::make_shared<RoomPlayer>(false, 3, 9001, OnlineTests::Look("Ann"), std::nullopt,
                                             Vector3(0.0f, 0.0f, 0.0f), 0.0f, false);
    }

    // Spawned at the entry's place at client tick 10, as the room updater spawns: two equal targets taken
    // in the first frame.
    void Spawn() {
        player->Init(entry, TickRate, 10, 6);
        player->UpdateState(*entry, 10, 6);
        player->UpdateTicks(10, 6);
        player->Step(0.02f);
    }

    // The next batch at tick 11 names `position` and `yaw`; the frame of that tick follows.
    void NextTarget(Vector3 position, float yaw) {
        entry->Position = position;
        entry->YRotation = yaw;
        player->UpdateState(*entry, 11, 7);
        player->UpdateTicks(11, 7);
    }

    Vector3 Position() const { return player->GetTransform()->Position(); }
    float Yaw() const { return player->GetTransform()->EulerAngles().y; }

    NetworkPlayer* player = nullptr;
    std::shared_ptr<OnlineTests::RecordingAnimations> animations =
        std::make_shared<OnlineTests::RecordingAnimations>();
    std::shared_ptr<RoomPlayer> entry;
};

TEST_F(NetworkPlayerTest, InitPlacesTheCharacterAndQueuesTheFirstTarget) {
    entry->Position = {3.0f, 1.0f, -2.0f};
    entry->YRotation = 90.0f;
    player->Init(entry, TickRate, 10, 6);

    EXPECT_EQ(Position(), Vector3(3.0f, 1.0f, -2.0f));
    EXPECT_NEAR(Yaw(), 90.0f, 1e-3f);
    EXPECT_EQ(player->GetRoomPlayer(), entry);
    EXPECT_EQ(player->QueuedTargets(), 1u);
    EXPECT_EQ(animations->calls, (std::vector<std::string>{"init"}));
    EXPECT_TRUE(
        log->Contains("Creating NetworkPlayer [9001].\nName: Ann, Clan: 0, Entity : 0, Sect: 0, Level 0, "
                      "CharacterVisual: "));
    // The creator built the model of the entry's look.
    ASSERT_NE(player->characterCreator->CharacterView(), nullptr);
    ASSERT_NE(player->characterCreator->CustomizableView(), nullptr);
    EXPECT_EQ(player->characterCreator->CustomizableView()->Target(), entry->CustomizationInfo);
}

TEST_F(NetworkPlayerTest, InitWithoutALookOrACreatorLogsAndLeavesTheCharacterAtItsSpawn) {
    enum class Creator { None, WithoutAssets, Shipped };
    struct Case {
        const char* name;
        bool look;
        Creator creator;
        const char* error;
    };
    const Case cases[] = {
        {"no look", false, Creator::Shipped, "Network player 9001 Customization info is null"},
        {"no creator", true, Creator::None,
         "Character creator is null. Something is wrong with network player prefab"},
        // A creator that cannot spawn builds no model.
        {"no model", true, Creator::WithoutAssets,
         "Customizable character view of network player is null. Incorrect customization"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log->Clear();
        auto* object = Engine::GameObject::Create("remote player");
        auto* bare = object->AddComponent<NetworkPlayer>();
        auto recorded = std::make_shared<OnlineTests::RecordingAnimations>();
        bare->characterAnimationsView = recorded;
        if (c.creator != Creator::None)
            bare->characterCreator = object->AddComponent<Gameplay::Customization::CharacterCreator>(
                c.creator == Creator::Shipped ? Core::App::AssetsManager()
                                              : std::shared_ptr<Core::Data::AssetsManager::IAssetsManager>(
                                                    std::make_shared<BarrenAssets>()));
        auto spawned =
            std::make_shared<RoomPlayer>(false, 3, 9001, c.look ? OnlineTests::Look("Ann") : nullptr,
                                         std::nullopt, Vector3(1.0f, 0.0f, 1.0f), 0.0f, false);
        bare->Init(spawned, TickRate, 10, 6);
        EXPECT_TRUE(log->Contains(Engine::LogType::Error, c.error));
        EXPECT_EQ(bare->QueuedTargets(), 0u);
        EXPECT_TRUE(recorded->calls.empty());
        EXPECT_EQ(bare->GetTransform()->Position(), Vector3(1.0f, 0.0f, 1.0f));
        // It still takes targets.
        bare->UpdateState(*spawned, 11, 7);
        EXPECT_EQ(bare->QueuedTargets(), 1u);
    }
}

TEST_F(NetworkPlayerTest, OneTargetOrTwoEqualOnesLeaveTheCharacterStanding) {
    entry->Position = {2.0f, 0.0f, 2.0f};
    player->Init(entry, TickRate, 10, 6);
    player->UpdateTicks(10, 6);
    player->Step(0.02f);  // one target only: no move yet
    EXPECT_EQ(Position(), Vector3(2.0f, 0.0f, 2.0f));

    player->UpdateState(*entry, 10, 6);
    player->Step(0.5f);
    EXPECT_EQ(Position(), Vector3(2.0f, 0.0f, 2.0f));
    EXPECT_EQ(player->QueuedTargets(), 0u);
}

TEST_F(NetworkPlayerTest, AJumpBetweenTargetsSnapsAndAWalkIsInterpolated) {
    struct Case {
        float distance;
        float expectedX;  // after 0.05 s of a 0.4 s move
    };
    // 2.3 units (d² 5.29) is past the teleport threshold, 2.2 (d² 4.84) is not.
    const Case cases[] = {{2.3f, 2.3f}, {2.2f, 2.2f * 0.125f}, {0.06f, 0.06f * 0.125f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        MakePlayer();
        Spawn();
        NextTarget({c.distance, 0.0f, 0.0f}, 0.0f);
        player->Step(0.05f);
        EXPECT_NEAR(Position().x, c.expectedX, 1e-4f);
    }
}

TEST_F(NetworkPlayerTest, AMovingCharacterKeepsGoingAndDoesNotTurn) {
    Spawn();
    NextTarget({0.06f, 0.0f, 0.0f}, 90.0f);
    player->Step(0.8f);  // twice the 0.4 s of the move
    EXPECT_NEAR(Position().x, 0.12f, 1e-4f);
    EXPECT_NEAR(Yaw(), 0.0f, 1e-3f);
}

TEST_F(NetworkPlayerTest, AStandingCharacterStopsAtTheTargetAndTurnsInTheFirstHalf) {
    Spawn();
    NextTarget({0.04f, 0.0f, 0.0f}, 90.0f);
    player->Step(0.1f);  // t = 0.25: half the turn
    EXPECT_NEAR(Position().x, 0.01f, 1e-4f);
    EXPECT_NEAR(Yaw(), 45.0f, 1e-2f);
    player->Step(0.1f);  // t = 0.5: the turn is done
    EXPECT_NEAR(Yaw(), 90.0f, 1e-2f);
    player->Step(1.0f);  // far past the end: held at the target
    EXPECT_NEAR(Position().x, 0.04f, 1e-5f);
    EXPECT_NEAR(Yaw(), 90.0f, 1e-2f);
}

TEST_F(NetworkPlayerTest, TurnsTheShorterWayRound) {
    struct Case {
        float from, to, quarter;  // the yaw at t = 0.125 (a quarter of the turn)
    };
    const Case cases[] = {
        {350.0f, 10.0f, 355.0f}, {10.0f, 350.0f, 5.0f}, {0.0f, 200.0f, 320.0f}, {0.0f, 100.0f, 25.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        MakePlayer();
        entry->YRotation = c.from;
        Spawn();
        NextTarget({0.0f, 0.0f, 0.0f}, c.to);
        player->Step(0.05f);
        EXPECT_NEAR(Yaw(), c.quarter, 1e-2f);
    }
}

TEST_F(NetworkPlayerTest, TargetsNotAfterTheInterpolationTickAreDropped) {
    struct Case {
        std::uint16_t tick, interpolation;
        bool kept;
    };
    const Case cases[] = {
        {7, 7, false},     {8, 7, true},
        {6, 7, false},     {1, 65534, true},  // across the wrap of the 16-bit tick
        {65534, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tick) + " / " + std::to_string(c.interpolation));
        MakePlayer();
        player->UpdateState(*entry, c.tick, c.interpolation);
        EXPECT_EQ(player->QueuedTargets(), c.kept ? 1u : 0u);
    }
}

TEST_F(NetworkPlayerTest, TargetsOfOneTickAreTakenInArrivalOrder) {
    Spawn();
    entry->Position = {5.0f, 0.0f, 0.0f};
    player->UpdateState(*entry, 12, 8);
    entry->Position = {0.0f, 0.0f, 9.0f};
    player->UpdateState(*entry, 12, 8);
    // An earlier tick arriving later still goes first.
    entry->Position = {1.0f, 0.0f, 1.0f};
    player->UpdateState(*entry, 11, 7);
    player->UpdateTicks(12, 8);
    player->Step(0.02f);
    // The last two taken are (5, 0, 0) then (0, 0, 9), 10.3 apart: a snap to the later one.
    EXPECT_EQ(Position(), Vector3(0.0f, 0.0f, 9.0f));
}

TEST_F(NetworkPlayerTest, TargetsDueLaterWaitForTheirTick) {
    Spawn();
    entry->Position = {3.0f, 0.0f, 0.0f};
    player->UpdateState(*entry, 14, 10);
    player->UpdateTicks(13, 9);
    player->Step(0.02f);
    EXPECT_EQ(Position(), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(player->QueuedTargets(), 1u);
    player->UpdateTicks(14, 10);
    player->Step(0.02f);
    EXPECT_EQ(Position(), Vector3(3.0f, 0.0f, 0.0f));  // 3 units: a snap
}

TEST_F(NetworkPlayerTest, MovesAcrossTheWrapOfTheTick) {
    player->Init(entry, TickRate, 65534, 65530);
    player->UpdateState(*entry, 65534, 65530);
    player->UpdateTicks(65534, 65530);
    player->Step(0.02f);
    entry->Position = {1.0f, 0.0f, 0.0f};
    player->UpdateState(*entry, 1, 65533);
    player->UpdateTicks(1, 65533);
    player->Step(0.1f);  // a move of 4 ticks (0.4 s) from tick 65533 to tick 1
    EXPECT_NEAR(Position().x, 0.25f, 1e-4f);
}

TEST_F(NetworkPlayerTest, ATargetNotAfterTheStartIsReachedAtOnce) {
    Spawn();
    // After a forward resynchronisation the interpolation tick can pass the target's tick.
    entry->Position = {1.0f, 0.0f, 0.0f};
    player->UpdateState(*entry, 11, 7);
    player->UpdateTicks(11, 20);
    player->Step(0.02f);
    EXPECT_TRUE(std::isfinite(Position().x));
    EXPECT_NEAR(Position().x, 1.0f, 1e-5f);
}

TEST_F(NetworkPlayerTest, AnimationsStopTheWalkAndTheNextFrameMeasuresTheSpeed) {
    entry->Position = {3.0f, 0.0f, 0.0f};
    player->Init(entry, TickRate, 10, 6);
    player->UpdateTicks(10, 6);
    player->Step(0.5f);
    // The first speed is measured from the origin: 3 units in 0.5 s, against a full speed of 5.
    ASSERT_FALSE(animations->speeds.empty());
    EXPECT_NEAR(animations->speeds.back(), 1.2f, 1e-4f);

    animations->calls.clear();
    player->TriggerAnimation(CharacterAnimationType::Emotion_3);
    player->Step(0.5f);
    EXPECT_EQ(animations->calls, (std::vector<std::string>{"reset", "trigger 202", "speed"}));
    EXPECT_NEAR(animations->speeds.back(), 0.0f, 1e-6f);
}

}  // namespace
