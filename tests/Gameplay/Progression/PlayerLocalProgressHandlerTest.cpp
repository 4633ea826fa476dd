/*
 * Runs the local progress handler against in-memory doubles and checks where the player resumes,
 * which locations count as completed, and which uploads and reports follow. A test typically fills
 * the player, the manager's answers and the environment, passes a record to UpdateLocalProgress
 * and steps frames until the task ends. The alignment fetches answers from `progresses`, while the
 * reporting pass looks at what is stored in `kept`. Once an alignment has succeeded, the handler
 * reacts to two player events, so later notices start new work. The outcome is read from the
 * player's observables, `refreshed` and `environment->events`, where order counts.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Clock.h"
#include "Gameplay/Progression/PlayerLocalProgressHandler.h"
#include "Gameplay/Progression/ProgressionFixture.h"
#include "Meta/NetworkManager/ServerTime.h"

namespace ProgressionTests {
namespace {

using Gameplay::Progression::PlayerLocalProgressHandler;
using GameShared::Config::SharedVector3;
using GameShared::User::Data::LocationDto;
using Strings = std::vector<std::string>;

// Without a second argument the answer carries no position, which the handler treats differently
// from having no answer at all.
LocationProgressDto Progress(bool completed, std::optional<SharedVector3> position = std::nullopt) {
    LocationProgressDto progress;
    progress.LocationCompleted = completed;
    progress.PlayerPosition = position;
    return progress;
}

PlayerProgressDto Named(std::string name) {
    PlayerProgressDto record;
    record.Name = std::move(name);
    return record;
}

// The avatar id is set so that the alignment has no missing avatar to make; tests that want that
// upload clear it again.
PlayerProgressDto WithSect() {
    PlayerProgressDto record = Named("Vlad");
    record.Sect = GameShared::User::Data::RivuruvSect{};
    record.AvatarId = "avatar-1";
    return record;
}

class PlayerLocalProgressHandlerTest : public ProgressionFixture {
protected:
    // Result() rethrows a failure of the alignment, so a test that goes through here fails at once
    // instead of checking a half-aligned player. Reports run after the task has ended, hence the
    // extra frames.
    void Align(PlayerProgressDto record) {
        auto task = handler->UpdateLocalProgress(player, std::move(record));
        RunUntilDone(task);
        task.Result();
        Steps(5);  // the first report pass
    }
    // Every story location before the seasonal one counts as completed.
    void CompleteChain() {
        for (const char* id : {"location1", "location2_00", "location2_01", "location3", "location_dungeon",
                               "location4", "location6"})
            player->completeLocations.push_back(id);
    }

    std::shared_ptr<RecordingLocalProgressEnvironment> environment =
        std::make_shared<RecordingLocalProgressEnvironment>();
    std::shared_ptr<PlayerLocalProgressHandler> handler = std::make_shared<PlayerLocalProgressHandler>(
        PlayerLocalProgressHandler::Dependencies{locations, environment, environment->screens});
};

TEST_F(PlayerLocalProgressHandlerTest, ANewPlayerResumesInTheFirstLocation) {
    Align(PlayerProgressDto{});
    EXPECT_EQ(player->currentLocation.Value(), "location1");
    EXPECT_EQ(locations->refreshed, (Strings{"location1"}));
    EXPECT_TRUE(player->completeLocations.empty());
    EXPECT_EQ(player->customizationStep.Value(), 0);
    // The empty record has no avatar id either, yet no upload is expected for a player who has not
    // got that far.
    EXPECT_TRUE(environment->events.empty());
}

TEST_F(PlayerLocalProgressHandlerTest, TheCreationStepIsRaisedToWhatTheRecordProvesAndNeverLowered) {
    struct Case {
        const char* name;
        bool customization, clanAndGender, named;
        std::int32_t before, after;
    };
    // The record sets a floor for the step: 5 for a customization, 2 for clan and gender, 1 for a
    // name. The strongest proof counts, so the first row, which has all three, goes from 4 to 5. A
    // step already above its floor stays, as 7 does in the second row.
    const std::vector<Case> cases = {
        {"customization lifts 4 to 5", true, true, true, 4, 5},
        {"customization keeps 7", true, false, false, 7, 7},
        {"clan and gender lift 1 to 2", false, true, true, 1, 2},
        {"clan and gender keep 3", false, true, true, 3, 3},
        {"a name lifts 0 to 1", false, false, true, 0, 1},
        {"a name lifts -2 to 1", false, false, true, -2, 1},
        {"a name keeps 1", false, false, true, 1, 1},
        {"nothing keeps 0", false, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto target = std::make_shared<FakePlayer>();
        target->customizationStep.SetValue(c.before);
        PlayerProgressDto record;
        if (c.customization) record.Customization = GameShared::User::Data::RivuruvCustomization{};
        if (c.clanAndGender) {
            record.Clan = GameShared::User::Data::RivuruvClan{};
            record.Gender = GameShared::User::Data::RivuruvGender{};
        }
        if (c.named) record.Name = "Vlad";
        // Each case gets its own player, manager and handler. Handlers subscribe to their player,
        // so sharing one would let an earlier case's handler react to a later case.
        auto manager = std::make_shared<FakeLocationManager>(target);
        auto one = std::make_shared<PlayerLocalProgressHandler>(
            PlayerLocalProgressHandler::Dependencies{manager, environment, environment->screens});
        auto task = one->UpdateLocalProgress(target, record);
        RunUntilDone(task);
        EXPECT_EQ(target->customizationStep.Value(), c.after);
    }
}

TEST_F(PlayerLocalProgressHandlerTest, OnlyAPlayerWithoutNameStepOrLocationStartsInTheFirstLocation) {
    struct Case {
        const char* name;
        std::optional<std::string> recordName;  // empty: nil
        std::int32_t step;
        std::string current, expected;
    };
    // A nil name and an empty name are different inputs: a name that is set, even to an empty
    // string, stops the player from counting as new. The step and the current location are varied
    // one at a time with the name left nil.
    const std::vector<Case> cases = {
        {"nil name", std::nullopt, 0, "", "location1"},
        {"empty but set name", std::string(), 0, "", ""},
        {"a creation step", std::nullopt, 1, "", ""},
        {"already in a location", std::nullopt, 0, "location_arena", "location_arena"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto target = std::make_shared<FakePlayer>();
        target->customizationStep.SetValue(c.step);
        target->currentLocation.SetValue(c.current);
        PlayerProgressDto record;
        if (c.recordName) record.Name = *c.recordName;
        auto manager = std::make_shared<FakeLocationManager>(target);
        auto one = std::make_shared<PlayerLocalProgressHandler>(
            PlayerLocalProgressHandler::Dependencies{manager, environment, environment->screens});
        auto task = one->UpdateLocalProgress(target, record);
        RunUntilDone(task);
        EXPECT_EQ(target->currentLocation.Value(), c.expected);
        // Becoming the current location must not also mark the first location as completed.
        EXPECT_TRUE(target->completeLocations.empty());
    }
}

TEST_F(PlayerLocalProgressHandlerTest,
       ACreatedCharacterWithoutSectResumesInThePartOfTheSecondLocationItReached) {
    struct Case {
        const char* name;
        bool created, firstPartComplete, secondPartComplete;
        std::optional<LocationProgressDto> answer;  // of the part fetched
        std::string current, expected;
        Strings refreshed;
    };
    const auto position = SharedVector3{2, 0, 1};
    // Whether the first part is complete decides which part is fetched. For the second part an
    // answer is enough to resume there, even without a position; the first part needs a saved
    // position. With both parts done neither is fetched, the chain moves on to location3, and a
    // current location that is already behind the player is cleared.
    const std::vector<Case> cases = {
        {"second part answered", true, true, false, Progress(false), "", "location2_01", {"location2_01"}},
        {"second part refused", true, true, false, std::nullopt, "", "", {"location2_01"}},
        {"first part with a position",
         true,
         false,
         false,
         Progress(false, position),
         "",
         "location2_00",
         {"location2_00"}},
        {"first part without a position", true, false, false, Progress(false), "", "", {"location2_00"}},
        {"character not created", false, true, false, Progress(false), "", "", {"location2_01"}},
        {"already in a location",
         true,
         true,
         false,
         Progress(false),
         "location_arena",
         "location_arena",
         {"location2_01"}},
        {"both parts done, in the first part",
         true,
         true,
         true,
         std::nullopt,
         "location2_00",
         "",
         {"location3"}},
        {"both parts done, in the first location",
         true,
         true,
         true,
         std::nullopt,
         "location1",
         "",
         {"location3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto target = std::make_shared<FakePlayer>();
        target->characterCreated = c.created;
        target->currentLocation.SetValue(c.current);
        // The first location is already completed, so it isn't fetched and `refreshed` starts with
        // the location under test.
        target->completeLocations = {"location1"};
        if (c.firstPartComplete) target->completeLocations.push_back("location2_00");
        if (c.secondPartComplete) target->completeLocations.push_back("location2_01");
        auto manager = std::make_shared<FakeLocationManager>(target);
        // The answer is stored under the part the handler should ask for. If it asked for the
        // other one, the manager would return nothing and the case would fail. A case without an
        // answer leaves the map empty, which is how a refusal is played.
        if (c.answer) manager->progresses[c.firstPartComplete ? "location2_01" : "location2_00"] = *c.answer;
        auto one = std::make_shared<PlayerLocalProgressHandler>(
            PlayerLocalProgressHandler::Dependencies{manager, environment, environment->screens});
        // The record has a name but no sect; a sect would count both parts of the second location
        // as completed.
        auto task = one->UpdateLocalProgress(target, Named("Vlad"));
        RunUntilDone(task);
        EXPECT_EQ(target->currentLocation.Value(), c.expected);
        EXPECT_EQ(manager->refreshed, c.refreshed);
    }
}

TEST_F(PlayerLocalProgressHandlerTest, ANamedPlayerHasPassedTheFirstLocationAndASectTheSecond) {
    Align(WithSect());
    EXPECT_EQ(player->completeLocations, (Strings{"location1", "location2_00", "location2_01"}));
    // No fetch for the second location; the chain goes on with the third.
    EXPECT_EQ(locations->refreshed, (Strings{"location1", "location3"}));
    // location3 has no entry in `progresses`, so there is no saved position to resume from.
    EXPECT_EQ(player->currentLocation.Value(), "");
}

TEST_F(PlayerLocalProgressHandlerTest,
       ASavedPositionInTheThirdLocationIsWhereAPlayerWithoutALocationResumes) {
    struct Case {
        const char* name;
        std::optional<SharedVector3> position;
        std::string current, expected;
    };
    // The zero vector must act like no position at all. In the last row the saved position is
    // valid, but a player who is already somewhere isn't moved.
    const std::vector<Case> cases = {
        {"a saved position", SharedVector3{4, 0, 2}, "", "location3"},
        {"the zero vector", SharedVector3{0, 0, 0}, "", ""},
        {"no position", std::nullopt, "", ""},
        {"already in a location", SharedVector3{4, 0, 2}, "location_arena", "location_arena"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto target = std::make_shared<FakePlayer>();
        target->currentLocation.SetValue(c.current);
        auto manager = std::make_shared<FakeLocationManager>(target);
        manager->progresses["location3"] = Progress(false, c.position);
        auto one = std::make_shared<PlayerLocalProgressHandler>(
            PlayerLocalProgressHandler::Dependencies{manager, environment, environment->screens});
        auto task = one->UpdateLocalProgress(target, WithSect());
        RunUntilDone(task);
        EXPECT_EQ(target->currentLocation.Value(), c.expected);
        // The chain stops at the uncompleted third location.
        EXPECT_EQ(manager->refreshed, (Strings{"location1", "location3"}));
    }
}

// The third argument is the current location, returned unchanged when the position counts as zero.
// The bound on the squared length lies between the two samples: 5e-6 squared is 2.5e-11 and keeps
// "x", while 2e-5 squared is 4e-10 and gives "location4".
TEST_F(PlayerLocalProgressHandlerTest, TheZeroVectorIsAPositionShorterThanTheFloatThreshold) {
    const LocationProgressDto nearZero = Progress(false, SharedVector3{0, 0, 5e-6f});  // squared 2.5e-11
    const LocationProgressDto justOut = Progress(false, SharedVector3{0, 2e-5f, 0});   // squared 4e-10
    EXPECT_EQ(PlayerLocalProgressHandler::TrySetCurrentLocationFromProgress(nearZero, "location4", "x"), "x");
    EXPECT_EQ(PlayerLocalProgressHandler::TrySetCurrentLocationFromProgress(justOut, "location4", "x"),
              "location4");
}

// The server's answers complete location3 and the dungeon, so both are added and the chain goes
// on. location4 is open and has a position: it becomes current, and location6 is not fetched.
TEST_F(PlayerLocalProgressHandlerTest, TheChainAddsWhatTheServerCompletedAndStopsAtTheFirstOpenLocation) {
    locations->progresses["location3"] = Progress(true);
    locations->progresses["location_dungeon"] = Progress(true);
    locations->progresses["location4"] = Progress(false, SharedVector3{1, 1, 1});
    Align(WithSect());
    EXPECT_EQ(player->completeLocations,
              (Strings{"location1", "location2_00", "location2_01", "location3", "location_dungeon"}));
    EXPECT_EQ(locations->refreshed, (Strings{"location1", "location3", "location_dungeon", "location4"}));
    EXPECT_EQ(player->currentLocation.Value(), "location4");
}

TEST_F(PlayerLocalProgressHandlerTest, TheDungeonIsNeverResumedInAndACompletedOneIsLeft) {
    // Not completed on the server, with a saved position: still not the current location.
    player->completeLocations = {"location1", "location2_00", "location2_01", "location3"};
    // A position like this would make location3 or location4 the current location; the dungeon is
    // the exception.
    locations->progresses["location_dungeon"] = Progress(false, SharedVector3{3, 0, 3});
    Align(WithSect());
    EXPECT_EQ(player->currentLocation.Value(), "");

    // Completed and current: left.
    auto target = std::make_shared<FakePlayer>();
    target->completeLocations = {"location1", "location2_00", "location2_01", "location3",
                                 "location_dungeon"};
    target->currentLocation.SetValue("location_dungeon");
    auto manager = std::make_shared<FakeLocationManager>(target);
    auto one = std::make_shared<PlayerLocalProgressHandler>(
        PlayerLocalProgressHandler::Dependencies{manager, environment, environment->screens});
    auto task = one->UpdateLocalProgress(target, WithSect());
    RunUntilDone(task);
    EXPECT_EQ(target->currentLocation.Value(), "");
    // The dungeon is in the completed list and is not fetched. location3 gets no answer here, but
    // it is in that list too, so the chain still reaches location4 and stops there.
    EXPECT_EQ(manager->refreshed, (Strings{"location3", "location4"}));
}

TEST_F(PlayerLocalProgressHandlerTest,
       TheThirdAndLairLocationsAreFetchedEvenWhenCompletedAndKeepTheCurrentOne) {
    CompleteChain();
    player->currentLocation.SetValue("location6");
    locations->progresses["location6"] = Progress(false, SharedVector3{1, 2, 3});
    Align(WithSect());
    // All the chain's locations are completed, yet location3 and location6 are fetched again,
    // while the dungeon and location4 are skipped.
    EXPECT_EQ(locations->refreshed, (Strings{"location3", "location6"}));
    // location6 is completed and current at once. Unlike the dungeon, it is not left.
    EXPECT_EQ(player->currentLocation.Value(), "location6");
}

TEST_F(PlayerLocalProgressHandlerTest, TheSeasonalLocationIsExaminedOnlyWhileItsWindowIsOpen) {
    Meta::NetworkManager::ServerTime clock;
    const auto now = std::chrono::time_point_cast<Wire::TimeSpan>(Engine::Clock::UtcNow());
    struct Case {
        const char* name;
        bool configured;
        std::optional<std::chrono::hours> endsIn;
        std::optional<LocationProgressDto> progress;
        Strings refreshed;
        std::string current;
        bool added;
    };
    // The window starts 48 hours ago and ends at now plus endsIn: 24 hours gives an open window,
    // -1 hour one that closed an hour ago. Both a configuration and a window are needed before the
    // location is fetched; the last three rows each fail one of these conditions although a usable
    // position is waiting.
    const std::vector<Case> cases = {
        {"open, a saved position",
         true,
         std::chrono::hours(24),
         Progress(false, SharedVector3{1, 0, 0}),
         {"location1", "location_halloween"},
         "location_halloween",
         false},
        {"open, completed on the server",
         true,
         std::chrono::hours(24),
         Progress(true),
         {"location1", "location_halloween"},
         "",
         true},
        {"open, no progress",
         true,
         std::chrono::hours(24),
         std::nullopt,
         {"location1", "location_halloween"},
         "",
         false},
        {"expired",
         true,
         std::chrono::hours(-1),
         Progress(false, SharedVector3{1, 0, 0}),
         {"location1"},
         "",
         false},
        {"no window", true, std::nullopt, Progress(false, SharedVector3{1, 0, 0}), {"location1"}, "", false},
        {"not configured",
         false,
         std::chrono::hours(24),
         Progress(false, SharedVector3{1, 0, 0}),
         {"location1"},
         "",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto target = std::make_shared<FakePlayer>();
        target->customizationStep.SetValue(1);  // not a new player: the first location is not current
        auto manager = std::make_shared<FakeLocationManager>(target);
        if (c.configured)
            manager->AddConfig("location_halloween", LocationConfig::LocationAccessType::Temporary);
        // Without a stored state the manager returns null for the window, which must count as
        // closed.
        if (c.endsIn)
            manager->temporaryStates["location_halloween"] =
                std::make_shared<Gameplay::Location::TemporaryLocationState>(
                    "location_halloween", now - std::chrono::hours(48), now + *c.endsIn, clock);
        if (c.progress) manager->progresses["location_halloween"] = *c.progress;
        auto one = std::make_shared<PlayerLocalProgressHandler>(
            PlayerLocalProgressHandler::Dependencies{manager, environment, environment->screens});
        // The empty record leaves the story chain at location1, so the seasonal check has to run
        // even though the story is not finished.
        auto task = one->UpdateLocalProgress(target, PlayerProgressDto{});
        RunUntilDone(task);
        EXPECT_EQ(manager->refreshed, c.refreshed);
        EXPECT_EQ(target->currentLocation.Value(), c.current);
        // Completion comes from the server's answer alone; an open location with a position
        // becomes current without being added.
        EXPECT_EQ(target->CompleteLocationsContains("location_halloween"), c.added);
    }

    // Completed and current: left, without a fetch.
    player->completeLocations = {"location_halloween"};
    player->currentLocation.SetValue("location_halloween");
    // A step of 1 keeps this player from counting as new. Otherwise location1 would become current
    // once the seasonal location is left, and the empty value expected below would not hold.
    player->customizationStep.SetValue(1);
    Align(PlayerProgressDto{});
    EXPECT_EQ(player->currentLocation.Value(), "");
    EXPECT_EQ(locations->refreshed, (Strings{"location1"}));
}

TEST_F(PlayerLocalProgressHandlerTest, TheServersCompletionListIsMergedOnceAndAStaleLastLocationCleared) {
    player->completeLocations = {"location_arena"};
    player->lastLocationCompleted.SetValue("location_koven");
    PlayerProgressDto record;
    // Four situations in one list: location_koven is new and listed twice, location_arena is
    // already known, and location2_02 is not completed. Just one id is added, after the existing
    // one.
    record.LocationsData.Locations = {
        LocationDto{"location_koven", true}, LocationDto{"location_koven", true},
        LocationDto{"location_arena", true}, LocationDto{"location2_02", false}};
    Align(record);
    EXPECT_EQ(player->completeLocations, (Strings{"location_arena", "location_koven"}));
    // The merge runs first: a last location it lists stays.
    EXPECT_EQ(player->lastLocationCompleted.Value(), "location_koven");

    auto target = std::make_shared<FakePlayer>();
    // This last location is in neither the player's completed list nor the record, so nothing
    // supports it and it is cleared.
    target->lastLocationCompleted.SetValue("location3");
    auto manager = std::make_shared<FakeLocationManager>(target);
    auto one = std::make_shared<PlayerLocalProgressHandler>(
        PlayerLocalProgressHandler::Dependencies{manager, environment, environment->screens});
    auto task = one->UpdateLocalProgress(target, PlayerProgressDto{});
    RunUntilDone(task);
    EXPECT_EQ(target->lastLocationCompleted.Value(), "");
}

TEST_F(PlayerLocalProgressHandlerTest, AMissingAvatarIsMadeDuringTheAlignmentUnlessTheCustomizationIsOpen) {
    PlayerProgressDto record = WithSect();
    record.AvatarId = "";
    Align(record);
    // The avatar is made without a loading overlay here: no show or hide surrounds it, unlike the
    // pictures made for a later record.
    EXPECT_EQ(environment->events, (Strings{"avatar"}));

    environment->events.clear();
    environment->onCustomization = true;
    // A second handler aligns the same player with the same record, so the open customization is
    // the one input that explains the missing upload.
    auto one = std::make_shared<PlayerLocalProgressHandler>(
        PlayerLocalProgressHandler::Dependencies{locations, environment, environment->screens});
    auto task = one->UpdateLocalProgress(player, record);
    RunUntilDone(task);
    EXPECT_TRUE(environment->events.empty());
}

TEST_F(PlayerLocalProgressHandlerTest, LocationsTheServerHasNotCompletedAreReportedOneAfterAnother) {
    // Reported: complete here, kept server progress not completed. Skipped: destroyable, not complete here,
    // nothing kept, completed on the server, not configured.
    for (const char* id : {"location_a", "location_b", "location_c", "location_d", "location_e"}) {
        locations->AddConfig(id);
        player->completeLocations.push_back(id);
    }
    locations->AddConfig("location_destroyable", LocationConfig::LocationAccessType::Destroyable);
    player->completeLocations.push_back("location_destroyable");
    locations->AddConfig("location_open");
    player->completeLocations.push_back("location_unconfigured");
    // `kept` is filled directly because the reporting pass reads stored progress and does not
    // fetch. location_d is left out to stand for a location with nothing stored.
    for (const char* id : {"location_a", "location_b", "location_destroyable", "location_open",
                           "location_unconfigured", "location_e"})
        locations->kept[id] = Progress(false);
    locations->kept["location_c"] = Progress(true);
    // Reports follow the order of this list. Locations to skip stand between those to report, so a
    // pass that stopped at the first skipped one would miss location_b and location_e.
    environment->locationStaticIds = {
        "location_a",    "location_destroyable",  "location_b", "location_c", "location_d",
        "location_open", "location_unconfigured", "location_e"};
    player->customizationStep.SetValue(1);
    // Each report takes a frame and the next one waits for it, so the frames stepped in Align
    // limit how many reports can be checked here. Three fit; a much longer list would need more
    // steps.
    Align(PlayerProgressDto{});
    EXPECT_EQ(environment->events, (Strings{"skip location_a", "skip location_b", "skip location_e"}));
}

TEST_F(PlayerLocalProgressHandlerTest, AFailedReportEndsThePassAndTheNextChangeStartsANewOne) {
    for (const char* id : {"location_a", "location_b"}) {
        locations->AddConfig(id);
        player->completeLocations.push_back(id);
        locations->kept[id] = Progress(false);
    }
    environment->locationStaticIds = {"location_a", "location_b"};
    environment->failing = "skip location_a";
    player->customizationStep.SetValue(1);
    Align(PlayerProgressDto{});
    // location_b is due as well but is not tried after the failure. The failed report itself is in
    // the list because the environment records an event before it fails.
    EXPECT_EQ(environment->events, (Strings{"skip location_a"}));
    EXPECT_TRUE(log->Contains(
        Engine::LogType::Error,
        "PlayerLocalProgressHandler SendCompletedLocationsAsync failed: skip location_a failed"));

    environment->failing.clear();
    environment->events.clear();
    // location_c is not among the static ids, so it can't be reported itself; adding it just sends
    // the change notice. The new pass starts over at location_a, whose stored progress is still
    // not completed.
    player->AddCompleteLocation("location_c");
    Steps(5);
    EXPECT_EQ(environment->events, (Strings{"skip location_a", "skip location_b"}));
}

TEST_F(PlayerLocalProgressHandlerTest, LocationsAddedByTheAlignmentStartOnlyTheFirstPass) {
    locations->AddConfig("location1");
    locations->kept["location1"] = Progress(false);
    environment->locationStaticIds = {"location1"};
    Align(Named("Vlad"));  // adds location1 while aligning
    // Adding location1 sends a change notice in the middle of the alignment. One report instead of
    // two shows that this notice did not start a pass of its own beside the first one.
    EXPECT_EQ(environment->events, (Strings{"skip location1"}));

    environment->events.clear();
    player->RemoveCompleteLocation("location_none");  // any change notice starts a pass
    Steps(5);
    // Reporting does not alter the stored progress in the double, so the same location is due
    // again and shows that a second pass ran.
    EXPECT_EQ(environment->events, (Strings{"skip location1"}));
}

TEST_F(PlayerLocalProgressHandlerTest, ALaterProgressRecordMakesTheMissingPicturesUnderTheOverlay) {
    Align(WithSect());
    struct Case {
        const char* name;
        std::string avatarId, imageId;
        bool haveToUpdateCard, onCustomization;
        Strings events;
    };
    // A missing card is made only when the environment says it has to be updated, and an open
    // customization stops both pictures. With both missing, the avatar comes before the card and
    // one overlay covers the two. When nothing is to be made, the overlay is not shown either.
    const std::vector<Case> cases = {
        {"both present", "a", "i", true, false, {}},
        {"avatar missing", "", "i", true, false, {"show loading", "avatar", "hide"}},
        {"card missing after a transfer", "a", "", true, false, {"show loading", "card", "hide"}},
        {"card missing, no transfer", "a", "", false, false, {}},
        {"both missing", "", "", true, false, {"show loading", "avatar", "card", "hide"}},
        {"customization open", "", "", true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        environment->events.clear();
        environment->haveToUpdateNftCard = c.haveToUpdateCard;
        environment->onCustomization = c.onCustomization;
        PlayerProgressDto record;
        record.AvatarId = c.avatarId;
        record.ImageId = c.imageId;
        player->progressApplied.Invoke(record);
        // Directly after the notice, before a frame has passed, the overlay may be up but no
        // picture may have been started yet.
        EXPECT_TRUE(environment->events.empty() || environment->events == Strings{"show loading"});
        Steps(6);
        EXPECT_EQ(environment->events, c.events);
    }
}

TEST_F(PlayerLocalProgressHandlerTest, AFailedPictureStillHidesTheOverlay) {
    Align(WithSect());
    environment->failing = "avatar";
    PlayerProgressDto record;
    // The image id is set and the avatar id left empty, so the avatar is the one picture to make
    // and its failure is the one that must lead to the hide.
    record.ImageId = "i";
    player->progressApplied.Invoke(record);
    Steps(6);
    EXPECT_EQ(environment->events, (Strings{"show loading", "avatar", "hide"}));
    // Nobody awaits the task: its failure is logged, not left unobserved.
    EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                              "PlayerLocalProgressHandler TryUpdateNftCard failed: avatar failed"));
}

TEST_F(PlayerLocalProgressHandlerTest, AFailedRefreshEndsTheAlignmentBeforeTheSubscriptions) {
    locations->failRefreshOf = "location1";
    locations->AddConfig("location_a");
    locations->kept["location_a"] = Progress(false);
    // location_a is completed, configured and stored as not completed on the server, so a pass
    // would report it. That makes the empty event list at the end meaningful.
    player->completeLocations = {"location_a"};
    environment->locationStaticIds = {"location_a"};
    auto task = handler->UpdateLocalProgress(player, PlayerProgressDto{});
    RunUntilDone(task);
    // Running the task to its end doesn't raise the failure; asking for the result does.
    EXPECT_THROW(task.Result(), std::runtime_error);
    // Both triggers are fired after the failed alignment: the list change would start a reporting
    // pass, and the record without an avatar id would start the picture work.
    player->AddCompleteLocation("location_b");
    PlayerProgressDto record;
    player->progressApplied.Invoke(record);
    Steps(6);
    EXPECT_TRUE(environment->events.empty());
}

TEST_F(PlayerLocalProgressHandlerTest, DisposeUndoesBothSubscriptions) {
    locations->AddConfig("location_a");
    locations->kept["location_a"] = Progress(false);
    player->completeLocations = {"location_a"};
    environment->locationStaticIds = {"location_a"};
    player->customizationStep.SetValue(1);
    Align(PlayerProgressDto{});
    // The first pass has already reported location_a, so the list must be emptied before the
    // silence after Dispose can be checked.
    environment->events.clear();
    handler->Dispose();
    player->AddCompleteLocation("location_b");
    // The two triggers would leave different traces, "skip location_a" and the overlay with
    // "avatar", so an empty list covers both subscriptions.
    player->progressApplied.Invoke(PlayerProgressDto{});
    Steps(6);
    EXPECT_TRUE(environment->events.empty());
}

}  // namespace
}  // namespace ProgressionTests
