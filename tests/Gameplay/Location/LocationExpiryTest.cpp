// The expiry check of the current location and the completion check over the stored progresses.

#include "Gameplay/Location/LocationDoubles.h"
#include "Gameplay/Saving/Data/LocationSaveData.h"

namespace LocationTests {
namespace {

using Access = LocationConfig::LocationAccessType;

// The manager keeps reading the module's config after a location is loaded, so a test can enter
// under one access type and be checked under another. Enter does the whole trip of scenario
// request, target and load; the test then calls the check itself and looks for the popup in
// env->incomplete.
class LocationExpiryTest : public LocationFixture {
protected:
    // Enters the story location afresh, with a scenario run that began `scenarioAgo` ago (none when empty),
    // then gives it the access type.
    void Enter(Access type, std::optional<std::chrono::minutes> scenarioAgo = std::nullopt) {
        // Every entry is made as Base, so that neither the type left by the previous case nor the
        // one under test has a say in whether the location can be entered. The wanted type is put
        // on after the load.
        Config().locationType = Access::Base;
        // A run given to an earlier case would otherwise still be there for a case that wants
        // none.
        env->network.scenarios.reset();
        if (scenarioAgo) GiveScenario("story", *scenarioAgo);
        auto scenarios = manager->RequestScenarioLocationsAsync();
        RunUntilDone(scenarios);
        auto target = manager->TrySetTargetLocationAsync("story", false);
        RunUntilDone(target);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's own
        // checks still run after it.
        ASSERT_TRUE(target.Result());
        auto load = manager->LoadTargetLocation({}, "loading_location");
        RunUntilDone(load);
        load.Result();
        Config().locationType = type;
        // Cleared last, so that a popup found later can only come from the check the test makes.
        env->incomplete.reset();
    }
    // The module hands its config out as const. The cast changes that very object, so the manager
    // built on the same module sees the edit, and it stays until something writes it again.
    LocationConfig& Config() {
        return const_cast<LocationConfig&>(*module->LocationConfigById("story", false));
    }
};

TEST_F(LocationExpiryTest, TheLocationExpiresByItsAccessType) {
    using std::chrono::hours;
    using std::chrono::minutes;
    const auto now = env->network.clock.CurrentServerTime();
    struct Case {
        std::string name;
        Access type;
        std::optional<minutes> scenarioAgo;
        // The window of a temporary location, relative to now.
        std::optional<std::pair<minutes, minutes>> window;
        // Stands for two things at once: the value the check returns and whether it showed the
        // popup.
        bool expired;
    };
    // An event lives by its scenario run: one begun 10 minutes ago is live, one begun 61 minutes
    // ago is over, and no run at all counts as expired. A temporary location lives by its window:
    // -10 to +10 holds the present moment, while -20 to -10 closed ten minutes ago.
    const std::vector<Case> cases = {
        {"base", Access::Base, std::nullopt, std::nullopt, false},
        {"destroyable", Access::Destroyable, std::nullopt, std::nullopt, false},
        {"event without a run", Access::Event, std::nullopt, std::nullopt, true},
        {"event with a live run", Access::Event, minutes(10), std::nullopt, false},
        {"event whose run ended", Access::Event, minutes(61), std::nullopt, true},
        {"temporary in its window", Access::Temporary, std::nullopt,
         std::make_pair(minutes(-10), minutes(10)), false},
        {"temporary after its window", Access::Temporary, std::nullopt,
         std::make_pair(minutes(-20), minutes(-10)), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.window) {
            // The manager keeps the window it first made: a new one reads the new window.
            manager = LocationTests::MakeManager(env, player, module);
            // Ties the window to the location that Enter loads; the dates have to be in place
            // before the check asks for them.
            env->special.HalloweenLocationId = "story";
            env->special.StartOfHalloween =
                std::chrono::time_point_cast<Wire::TimeSpan>(now + c.window->first);
            env->special.EndOfHalloween =
                std::chrono::time_point_cast<Wire::TimeSpan>(now + c.window->second);
        }
        Enter(c.type, c.scenarioAgo);
        EXPECT_EQ(manager->CheckCurrentLocationExpired(), c.expired);
        EXPECT_EQ(env->incomplete.has_value(), c.expired);
    }
}

TEST_F(LocationExpiryTest, ThePopupShowsTheVisibleMainMissionsAndItsCloseLeavesForTheLobby) {
    LocationQuestInfo main;
    main.ID = "main";
    main.IsVisible = main.IsQuest = main.IsMain = true;
    LocationQuestInfo hidden = main;
    hidden.ID = "hidden";
    hidden.IsVisible = false;
    // Copied from main and changed in one flag, as hidden is, so each of the two is left out of
    // the popup for exactly one reason.
    LocationQuestInfo side = main;
    side.ID = "side";
    side.IsMain = false;
    env->quests["story"] = {hidden, main, side};
    // A stored record gives the close something to remove, which the last line of the test looks
    // for.
    player->LocationsSaveData.Add(std::make_shared<Gameplay::Saving::Data::LocationSaveData>(
        "story", "", Gameplay::Saving::Data::DateTimeValue{}));
    // An event with no run, so the check finds it expired at once.
    Enter(Access::Event);
    ASSERT_TRUE(manager->CheckCurrentLocationExpired());
    ASSERT_TRUE(env->incomplete);
    // Refers into the optional itself, so env->incomplete must not be reset before the last use of
    // popup.
    const auto& popup = *env->incomplete;
    EXPECT_EQ(popup.screenId, "LocationGeneralIncompletePopupView");
    EXPECT_EQ(popup.locationId, "story");
    ASSERT_EQ(popup.missions.size(), 1u);
    EXPECT_EQ(popup.missions[0].ID, "main");
    EXPECT_EQ(popup.titleKey, "game/level_event_incompleted_time_title");
    EXPECT_EQ(popup.textKey, "game/level_event_incompleted_time_text");
    EXPECT_EQ(popup.closeKey, "game/level_event_incompleted_time_close");
    // The check only shows the popup; leaving waits for onClose and then for a frame to run.
    EXPECT_FALSE(env->Logged("MoveToLobby"));
    popup.onClose();
    Step();
    EXPECT_TRUE(env->Logged("MoveToLobby"));
    EXPECT_EQ(player->LocationsSaveData.size(), 0u);
}

TEST_F(LocationExpiryTest, AnAccessTypeOutsideTheFourIsRefused) {
    // Enter puts the odd value on after the load, so the entry succeeds and the exception can come
    // only from the check. It is caught by hand because the message is compared too.
    Enter(static_cast<Access>(7));
    try {
        (void)manager->CheckCurrentLocationExpired();
        FAIL() << "an unknown access type is refused";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Unknown LocationAccessType 7");
    }
}

// Enter is not called, so there is no current location to judge: the answer is false and no popup
// appears.
TEST_F(LocationExpiryTest, WithoutACurrentLocationNothingExpires) {
    EXPECT_FALSE(manager->CheckCurrentLocationExpired());
    EXPECT_FALSE(env->incomplete);
}

}  // namespace
}  // namespace LocationTests
