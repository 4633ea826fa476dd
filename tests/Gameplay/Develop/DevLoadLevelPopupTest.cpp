// The tester menu's level loader as shipped: each of its buttons closes it and takes the player to its
// location through the game flow; pressed in the location the player is in, it only clears the lobby's
// tab bar; an online room places the player at a drawn spawn point and counts as "location3".

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Gameplay/Configuration/Actors/IActorConfiguration.h"
#include "Gameplay/Develop/DevLoadLevelPopup.h"
#include "Gameplay/Develop/DevPopupDoubles.h"
#include "Tasks/Task.h"
#include "UI/Doubles/ShippedUIFixture.h"

namespace DevelopTests {
namespace {

using namespace Gameplay::Develop;

// Draws the scripted index.
class ScriptedRandom final : public Engine::RandomSource {
public:
    // Offset from the lower bound that the next draw returns; tests keep it below the size of the
    // range, as nothing clamps it.
    int next = 0;
    // Stays -1 until something is drawn, so a test can tell no draw from a draw with a real bound.
    int lastMax = -1;
    // Declaring this overload hides the others of the base class, which the using line below
    // brings back into view.
    int Range(int min, int max) override {
        lastMax = max;
        return min + next;
    }
    using Engine::RandomSource::Range;
};

class DevLoadLevelPopupTest : public UITests::ShippedUIFixture {
protected:
    void SetUp() override {
        ShippedUIFixture::SetUp();
        environment = std::make_shared<LoadLevelEnvironmentDouble>();
    }
    // Each call builds a new view model over the same environment, so records of earlier trips
    // remain until a test clears them. The two frames run before the view is returned, so the
    // caller gets a popup that the UI has had time to process.
    DevLoadLevelPopupView* Open() {
        model = std::make_shared<DevLoadLevelPopupViewModel>(environment, &random);
        auto* view = shipped->ui->ViewShow<DevLoadLevelPopupView, DevLoadLevelPopupViewModel>(
            DevLoadLevelPopupViewModel::ViewId, model);
        Frames(2);
        return view;
    }
    // The button object of that name in the shipped popup.
    static Engine::Button* ButtonNamed(DevLoadLevelPopupView& view, const std::string& name) {
        auto* child = view.GetTransform()->Find(name);
        // A missing child gives null instead of a crash, so a renamed button shows up as a failed
        // assertion under its own name.
        return child ? child->GetGameObject()->GetComponent<Engine::Button>() : nullptr;
    }

    std::shared_ptr<LoadLevelEnvironmentDouble> environment;
    std::shared_ptr<DevLoadLevelPopupViewModel> model;
    ScriptedRandom random;
};

struct Trip {
    // Name of the child object in the popup, looked up by ButtonNamed.
    const char* button;
    const char* location;
    // Set for rooms where the player must also be spawned and is recorded as being in "location3".
    bool online;
};

// Button names and location ids do not follow one pattern, so each pair is spelled out. Only the
// coven and arena rows are online; "location03Button" travels to the real "location3" without a
// spawn.
const Trip Trips[] = {
    {"location01Button", "location1", false},
    {"location02_00Button", "location2_00", false},
    {"location02_01Button", "location2_01", false},
    {"location03Button", "location3", false},
    {"location03CovenButton", "location_koven", true},
    {"location03ArenaButton", "location_arena", true},
    {"locationMainQuestClawedTraceButton", "location2_02", false},
    {"locationMainQuestAlleyCleanupButton", "location2_03", false},
    {"locationMainQuestGuardianButton", "location_main_quest_guardian", false},
    {"location04Button", "location4", false},
    {"location06Button", "location6", false},
    {"locationTestButton", "test_location", false},
    {"act1_scene0_Button", "act_01_scene_00", false},
    {"act1_scene1_Button", "act_01_scene_01", false},
    {"act1_scene2_Button", "act_01_scene_02", false},
    {"act1_scene3_var0_Button", "act_01_scene_03_var_00", false},
    {"act1_scene3_var1_Button", "act_01_scene_03_var_01", false},
    {"act1_scene4_Button", "act_01_scene_04", false},
    {"act1_scene5_Button", "act_01_scene_05", false},
};

TEST_F(DevLoadLevelPopupTest, EachButtonClosesThePopupAndTravelsToItsLocation) {
    // A single point is enough, because the scripted draw stays at offset 0 in this test.
    environment->points = std::vector<DevSpawnPoint>{{{1.f, 0.f, 2.f}, {0.f, 90.f, 0.f}}};
    for (const Trip& trip : Trips) {
        SCOPED_TRACE(trip.button);
        // The double moves current to the target of each trip, so it is set back for each row.
        // "lobby" is the target of no row, which makes every press a real trip.
        environment->current = "lobby";
        environment->trips.clear();
        environment->spawned.clear();
        environment->playerLocations.clear();
        auto* view = Open();
        ASSERT_NE(view, nullptr);
        auto* button = ButtonNamed(*view, trip.button);
        ASSERT_NE(button, nullptr);
        // Starts as true, so the check below also fails if the callback never runs.
        bool shownAtTrip = true;
        // Runs inside the first call the loader makes on the session, catching whether the popup
        // is still visible at that very moment and not merely after the frames have passed.
        environment->onFirstCall = [&] { shownAtTrip = view->IsVisible(); };
        ASSERT_TRUE(button->Press());
        Frames(2);
        EXPECT_FALSE(shownAtTrip) << "closed before the trip";
        EXPECT_FALSE(view->IsVisible());
        EXPECT_EQ(environment->trips, (std::vector<std::string>{trip.location}));
        // Unlike trips, these two lists are not cleared between rows, hence the look at the last
        // entry.
        EXPECT_EQ(environment->enterPoints.back(), std::nullopt);
        EXPECT_EQ(environment->loadingKeys.back(), "loading_location");
        EXPECT_EQ(environment->spawned.size(), trip.online ? 1u : 0u);
        EXPECT_EQ(environment->playerLocations,
                  trip.online ? std::vector<std::string>{"location3"} : std::vector<std::string>{});
    }
    // Checked after the loop because the counter covers all rows: a real trip never clears the tab
    // bar.
    EXPECT_EQ(environment->tabsCleared, 0);
}

TEST_F(DevLoadLevelPopupTest, TheLocationThePlayerIsInOnlyClearsTheLobbyTabBar) {
    // Equal to the target of the button pressed below, so there is nowhere to travel to.
    environment->current = "location4";
    auto* view = Open();
    ASSERT_TRUE(ButtonNamed(*view, "location04Button")->Press());
    Frames(2);
    EXPECT_TRUE(environment->trips.empty());
    EXPECT_EQ(environment->tabsCleared, 1);
    EXPECT_FALSE(view->IsVisible());
}

TEST_F(DevLoadLevelPopupTest, AnOnlineRoomPlacesThePlayerAtTheDrawnSpawnPointAlsoWhenAlreadyThere) {
    environment->points = std::vector<DevSpawnPoint>{{{1.f, 0.f, 2.f}, {0.f, 90.f, 0.f}},
                                                     {{-3.f, 0.5f, 7.f}, {10.f, 270.f, 0.f}},
                                                     {{5.f, 0.f, 5.f}, {0.f, 0.f, 0.f}}};
    environment->current = "location_arena";
    // Picks the second of the three points, whose position and rotation differ from the others in
    // every test below.
    random.next = 1;
    Open();
    // Called on the model directly, because a button press returns only a bool and would leave no
    // task to wait on.
    Tasks::Task<void> run = model->ProcessClickLoadLevel("location_arena", true);
    Frames(1);
    ASSERT_TRUE(run.IsCompleted());
    // Rethrows whatever the load failed with, so an error is reported here and not as a missing
    // spawn further down.
    run.Result();
    EXPECT_TRUE(environment->trips.empty()) << "in the room already";
    EXPECT_EQ(environment->tabsCleared, 1);
    EXPECT_EQ(random.lastMax, 3) << "drawn among all points";
    ASSERT_EQ(environment->spawned.size(), 1u);
    const auto& player = *environment->spawned[0];
    EXPECT_EQ(player.Id(), "player");
    EXPECT_EQ(player.StaticId(), "player");
    EXPECT_TRUE(player.Spawn());
    EXPECT_EQ(player.Position(), (Engine::Vector3{-3.f, 0.5f, 7.f}));
    EXPECT_EQ(player.Rotation(), (Engine::Vector3{10.f, 270.f, 0.f}));
    EXPECT_EQ(player.State(), Core::Gameplay::States::StateNames::Main);
    // The room is recorded under "location3" and not under its own id, "location_arena".
    EXPECT_EQ(environment->playerLocations, (std::vector<std::string>{"location3"}));
}

TEST_F(DevLoadLevelPopupTest, ARoomSceneWithoutSpawnPointsEndsTheLoadBeforeThePlayerIsPlaced) {
    // A scene without a list of points and one with an empty list must end alike.
    for (const auto& points : {std::optional<std::vector<DevSpawnPoint>>{},
                               std::optional<std::vector<DevSpawnPoint>>{std::vector<DevSpawnPoint>{}}}) {
        environment->points = points;
        // The first round's trip leaves current at "location_koven"; without this line the second
        // round would count as already there and record no trip.
        environment->current = "location1";
        environment->trips.clear();
        Open();
        Tasks::Task<void> run = model->ProcessClickLoadLevel("location_koven", true);
        Frames(1);
        ASSERT_TRUE(run.IsCompleted());
        EXPECT_THROW(run.Result(), std::runtime_error);
        // The trip comes first and the points are looked up afterwards, so the player has
        // travelled by the time the load fails, yet is neither spawned nor recorded.
        EXPECT_EQ(environment->trips, (std::vector<std::string>{"location_koven"}));
        EXPECT_TRUE(environment->spawned.empty());
        EXPECT_TRUE(environment->playerLocations.empty());
    }
}

}  // namespace
}  // namespace DevelopTests

#endif
