/*
 * Changes a player's progress through the model and through the PlayerInfo beneath it, and checks
 * that both show one shared state. The fixture gives each test a fresh pair and records each list
 * of added ids the model raises, in order, so a test can edit the player's list and compare the
 * whole record at the end. After Dispose, edits to the player must leave that record untouched.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Debug.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Player/PlayerProgressModel.h"

namespace GameplayTests {
namespace {

using Gameplay::Player::PlayerInfo;
using Gameplay::Player::PlayerProgressModel;
using Ids = std::vector<std::string>;

class PlayerProgressModelTest : public ::testing::Test {
protected:
    // The sink is switched by a static call, so TearDown has to turn it on again or later tests in
    // the process would run without it.
    void SetUp() override {
        Engine::Debug::SetDefaultSinkEnabled(false);
        watch = model.OnCompleteLocationsChanged().Subscribe(
            [this](const Ids& added) { changes.push_back(added); });
    }
    void TearDown() override { Engine::Debug::SetDefaultSinkEnabled(true); }

    std::shared_ptr<PlayerInfo> player = std::make_shared<PlayerInfo>();
    PlayerProgressModel model{player};
    std::vector<Ids> changes;
    // Declared last, so it is destroyed before the vector its callback writes to.
    Engine::Subscription watch;
};

TEST_F(PlayerProgressModelTest, EachChangeOfTheCompletedLocationsGivesTheIdsItAdded) {
    model.AddCompleteLocation("location1");
    player->CompleteLocations.Add("location2_00");
    player->CompleteLocations.Add("location1");  // listed twice
    // Index 1 holds location2_00 here, and replacing it reports only the new id.
    player->CompleteLocations.Set(1, "location3");
    // Remove and Clear add nothing, yet each still raises a change, which gives the two empty
    // lists at the end.
    player->CompleteLocations.Remove("location1");
    player->CompleteLocations.Clear();

    EXPECT_EQ(changes,
              (std::vector<Ids>{{"location1"}, {"location2_00"}, {"location1"}, {"location3"}, {}, {}}));
}

TEST_F(PlayerProgressModelTest, ItReadsAndWritesThePlayerModelItself) {
    model.AddCompleteLocation("location1");
    EXPECT_TRUE(player->CompleteLocations.Contains("location1"));
    EXPECT_TRUE(model.CompleteLocationsContains("location1"));
    EXPECT_FALSE(model.CompleteLocationsContains("location3"));

    model.LevelObservable().SetValue(4);
    model.CurrentLocationObservable().SetValue("location3");
    model.LastLocationCompletedObservable().SetValue("location2_00");
    model.CustomizationStepObservable().SetValue(2);
    EXPECT_EQ(player->Level(), 4);
    EXPECT_EQ(player->CurrentLocationObservable.Value(), "location3");
    EXPECT_EQ(player->LastLocationCompletedObservable.Value(), "location2_00");
    EXPECT_EQ(player->CustomizationStepObservable.Value(), 2);

    EXPECT_FALSE(model.CharacterCreated());
    player->SetCharacterCreated(true);
    EXPECT_TRUE(model.CharacterCreated());

    int applied = 0;
    auto progress = model.OnPlayerProgressDtoInitialized().Subscribe(
        [&](const GameShared::User::Data::PlayerProgressDto&) { ++applied; });
    player->OnPlayerProgressDtoInitialized.Invoke(GameShared::User::Data::PlayerProgressDto{});
    EXPECT_EQ(applied, 1);
}

TEST_F(PlayerProgressModelTest, AfterDisposeTheChangesAreNoLongerPassedOn) {
    model.Dispose();
    player->CompleteLocations.Add("location1");
    EXPECT_TRUE(changes.empty());
    EXPECT_THROW(PlayerProgressModel(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace GameplayTests
