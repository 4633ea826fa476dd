/*
 * Checks how an actor's reading becomes its saved form and how a location run refreshes its record
 * from the player, the camera, the actor and the effects controller. The fixture supplies an
 * initialized player, a camera without an aim and a fog double, and counts the player's update
 * events, since each update leads to a delayed save. Refresh works on a record object the player's
 * list holds: it fills the record, then announces it as replaced at its index. Sources that are
 * absent leave the values saved earlier in place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Effects/IEffectsController.h"
#include "Engine/GameObject.h"
#include "Engine/VirtualCamera.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Saving/Data/LocationSaveData.h"
#include "Meta/AccountManager/AccountPrefsManager.h"

namespace SavingTests {
namespace {

using Gameplay::Saving::Data::ActorSaveData;
using Gameplay::Saving::Data::FogSaveData;
using Gameplay::Saving::Data::LocationSaveData;
using Gameplay::Saving::Data::SerializedColor;

// Reports whatever fog its field holds. The default values are all distinct, so a record equal to
// them must have been read from here.
class FogDouble final : public Core::Effects::IEffectsController {
public:
    void Initialize(const std::optional<Gameplay::Saving::Data::EffectsSaveData>&) override {}
    FogSaveData FogSave() const override { return fog; }
    FogSaveData fog{SerializedColor{0.25f, 0.5f, 1.0f}, 0.75f};
};

// Position and rotation are judged apart: either can be saved as zero while the other is kept.
TEST(ActorSaveDataTest, AnActorAtItsConfiguredPlaceAndRotationIsSavedAsZeros) {
    struct Case {
        const char* name;
        Engine::Vector3 position, configuredPosition;
        float rotation, configuredRotation;
        Engine::Vector3 savedPosition;
        float savedRotation;
    };
    const Engine::Vector3 place{1.0f, 2.0f, 3.0f};
    // A position must match exactly to become zeros, so 1.001 against 1.0 is kept. A rotation has
    // some tolerance: -0.02 is the same angle as 359.98, which is 0.03 from 359.95 and counts as
    // equal, while 0.2 does not. The comparison does not wrap: 0.05 and 359.99 are 0.06 apart on
    // the circle but 359.94 as numbers, so 0.05 is kept.
    const Case cases[] = {
        {"exactly configured", place, place, 90.0f, 90.0f, {}, 0.0f},
        {"a thousandth away is kept", {1.001f, 2.0f, 3.0f}, place, 90.0f, 90.0f, {1.001f, 2.0f, 3.0f}, 0.0f},
        {"one coordinate off is kept", {1.0f, 2.0f, 3.5f}, place, 90.0f, 90.0f, {1.0f, 2.0f, 3.5f}, 0.0f},
        {"a negative configured angle matches", place, place, 359.95f, -0.02f, {}, 0.0f},
        {"0.2 degree away is kept", place, place, 90.2f, 90.0f, {}, 90.2f},
        {"0 and 360 differ", place, place, 0.05f, 359.99f, {}, 0.05f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ActorSaveData saved;
        // The reading lists id, position, rotation, state, then the configured position and
        // rotation. The state of 7 has to come through unchanged in every case.
        saved.Read({"player", c.position, c.rotation, 7, c.configuredPosition, c.configuredRotation});
        EXPECT_EQ(saved.id, "player");
        EXPECT_EQ(saved.position.x, c.savedPosition.x);
        EXPECT_EQ(saved.position.y, c.savedPosition.y);
        EXPECT_EQ(saved.position.z, c.savedPosition.z);
        EXPECT_FLOAT_EQ(saved.rotationY, c.savedRotation);
        EXPECT_EQ(saved.state, 7);
    }
}

class LocationSaveDataTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        player->Initialize();
        // Subscribed after Initialize, so updates raised by the initialization are not counted.
        updates = player->OnPlayerInfoUpdated.Subscribe([this] { ++count; });
        auto* object = Engine::GameObject::Create("FollowCamera");
        camera = object->AddComponent<Engine::VirtualCamera>();
    }
    void TearDown() override {
        // The progress record is static state that outlives the fixture; clearing it keeps one
        // test from feeding the next.
        Meta::AccountManager::AccountPrefsManager::SetPlayerProgressDto(nullptr);
        EngineFixture::TearDown();
    }

    // The configured place is the origin with rotation 0, so any other position and the 45 degrees
    // are saved as they are, not as zeros.
    static ActorSaveData::Reading Standing(Engine::Vector3 position) {
        return {"player", position, 45.0f, 1, {0.0f, 0.0f, 0.0f}, 0.0f};
    }

    std::shared_ptr<Gameplay::Player::PlayerInfo> player = std::make_shared<Gameplay::Player::PlayerInfo>();
    Engine::VirtualCamera* camera = nullptr;
    FogDouble fog;
    int count = 0;
    // Declared last and so destroyed first: its handler writes to the counter above, which must
    // still exist while the subscription lives.
    Engine::Subscription updates;
};

TEST_F(LocationSaveDataTest, ARunOfThePlayerStoresItsStateAndIsReplacedInPlaceForOneSave) {
    auto first = std::make_shared<LocationSaveData>("location1", "", Gameplay::Saving::Data::DateTimeValue());
    auto run =
        std::make_shared<LocationSaveData>("location3", "scenario", Gameplay::Saving::Data::DateTimeValue());
    player->LocationsSaveData.Add(first);
    player->LocationsSaveData.Add(run);
    auto& aim = camera->AddPovAim();
    aim.VerticalAxis.Value = 12.5f;
    aim.HorizontalAxis.Value = 200.0f;
    std::vector<std::size_t> replaced;
    // Records just the replacements, by index, and not the two additions made before it.
    auto watch = player->LocationsSaveData.OnCollectionChanged.Subscribe(
        [&](Gameplay::Player::CollectionChangeAction action, std::size_t index) {
            if (action == Gameplay::Player::CollectionChangeAction::Replace) replaced.push_back(index);
        });
    // Adding the runs may already have raised updates; from here the counter covers Refresh alone.
    count = 0;

    ASSERT_TRUE(run->Refresh(*player, camera, Standing({4.0f, 0.0f, -2.0f}), &fog));
    ASSERT_TRUE(run->effects.has_value());
    EXPECT_EQ(run->effects->fog, fog.fog);
    EXPECT_FLOAT_EQ(run->cameraTargetPitch, 12.5f);
    EXPECT_FLOAT_EQ(run->cameraTargetYaw, 200.0f);
    ASSERT_TRUE(run->playerSaveData.has_value());
    EXPECT_FLOAT_EQ(run->playerSaveData->position.x, 4.0f);
    EXPECT_FLOAT_EQ(run->playerSaveData->rotationY, 45.0f);
    // The run was added second, so its index is 1. It is replaced by itself: the list announces a
    // change while order and object stay the same.
    EXPECT_EQ(replaced, std::vector<std::size_t>{1});
    EXPECT_EQ(player->LocationsSaveData.Items()[1], run);
    EXPECT_EQ(count, 1) << "one update, so one delayed save";
    EXPECT_FALSE(first->playerSaveData.has_value());
}

TEST_F(LocationSaveDataTest, WithoutCameraAimOrEffectsTheirSavedValuesStay) {
    auto run = std::make_shared<LocationSaveData>("location3", "", Gameplay::Saving::Data::DateTimeValue());
    // The camera has no aim component in this test, so there is no angle to read and 3 and 4 must
    // survive the refresh.
    run->cameraTargetPitch = 3.0f;
    run->cameraTargetYaw = 4.0f;
    player->LocationsSaveData.Add(run);
    ASSERT_TRUE(run->Refresh(*player, camera, Standing({1.0f, 1.0f, 1.0f}), nullptr));
    ASSERT_TRUE(run->effects.has_value()) << "the effects record is made";
    EXPECT_FALSE(run->effects->fog.has_value());
    EXPECT_FLOAT_EQ(run->cameraTargetPitch, 3.0f);
    EXPECT_FLOAT_EQ(run->cameraTargetYaw, 4.0f);

    run->effects->fog = fog.fog;
    // A null camera is accepted as well, and the refresh still reports success.
    ASSERT_TRUE(run->Refresh(*player, nullptr, Standing({1.0f, 1.0f, 1.0f}), nullptr));
    EXPECT_EQ(run->effects->fog, fog.fog) << "no controller: the fog read before stays";
}

TEST_F(LocationSaveDataTest, ARunThePlayerDoesNotHoldIsLeftAsItIs) {
    auto held = std::make_shared<LocationSaveData>("location3", "", Gameplay::Saving::Data::DateTimeValue());
    player->LocationsSaveData.Add(held);
    // An equal record that is another object does not count.
    auto copy = std::make_shared<LocationSaveData>("location3", "", Gameplay::Saving::Data::DateTimeValue());
    count = 0;
    // The list is searched by object identity, not by equal content. The refusal comes before
    // anything is written, so the copy stays empty and no update, hence no save, follows.
    EXPECT_FALSE(copy->Refresh(*player, camera, Standing({1.0f, 1.0f, 1.0f}), &fog));
    EXPECT_FALSE(copy->effects.has_value());
    EXPECT_FALSE(copy->playerSaveData.has_value());
    EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace SavingTests
