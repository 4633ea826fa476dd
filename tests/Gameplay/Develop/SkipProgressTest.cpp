// The progress skip's run: which steps its gates let through for the skip level, the player level as the
// run raises it and the scenes already complete; the tutorial marks; the order of one whole run; the random
// names; and a failing step that ends the run there.

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Gameplay/Develop/DevSkipProgressPopup.h"
#include "Gameplay/Develop/SkipProgressRecorder.h"

namespace DevelopTests {
namespace {

using Gameplay::Develop::DevSkipProgressPopupViewModel;

// What the run finished, marked and wrote, in order.
std::vector<std::string> Progress(const std::vector<std::string>& calls) {
    // Drops calls such as the blackout, name and look entries, so the gate table does not depend
    // on them. The order of what remains is kept.
    std::vector<std::string> progress;
    for (const auto& call : calls)
        if (call.starts_with("finish ") || call.starts_with("flag ") || call.starts_with("variable "))
            progress.push_back(call);
    return progress;
}

// Runs a skip that is expected to succeed and hands back the same recorder. The run must be
// complete as soon as the call returns, since nothing in the recorder suspends. EXPECT is used
// because the fatal ASSERT macros cannot be used in a function that returns a value.
std::shared_ptr<SkipProgressRecorder> SkipWith(std::shared_ptr<SkipProgressRecorder> recorder, int level,
                                               int variable = 0) {
    auto model = std::make_shared<DevSkipProgressPopupViewModel>(recorder);
    auto run = model->SkipToLevel(level, variable);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_FALSE(run.IsFaulted());
    return recorder;
}

// The marks grow with the skip level: level 2 sets these two, level 3 adds the completed first
// location, and levels 4 and 7 bring the longer lists below.
const std::vector<std::string> FirstFlags{"flag map_popup", "flag tutor_first_location_available"};
const std::vector<std::string> FlagsUpTo4{"flag map_popup",
                                          "flag tutor_first_location_available",
                                          "flag tutor_first_location_completed",
                                          "flag tutor_basilica_unlocked",
                                          "flag tutor_coven_unlocked",
                                          "flag tutor_arena_unlocked"};
// Copies the list above, so it has to stay below it: globals of one source file are initialized in
// the order of their definitions.
const std::vector<std::string> FlagsUpTo7 = [] {
    auto flags = FlagsUpTo4;
    flags.push_back("flag tutor_dungeons_unlocked");
    flags.push_back("flag tutor_lair_unlocked");
    return flags;
}();

std::vector<std::string> Then(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Merges into a set, so naming a location that is already there has no effect.
std::set<std::string> With(std::set<std::string> first, const std::vector<std::string>& more) {
    first.insert(more.begin(), more.end());
    return first;
}

// Here playerLevel is where the account starts and level is the skip level asked for. The variable
// shows up in the expected list just for the runs that reach the scene 3 choice.
struct GateCase {
    const char* name;
    int playerLevel;
    std::set<std::string> complete;
    std::set<std::string> levelUpOnFinish;
    int level;
    int variable;
    std::vector<std::string> expected;
};

TEST(SkipProgressTest, TheGatesLetThroughTheStepsOfTheSkipLevelThePlayerLevelAndTheOpenScenes) {
    // What an account at level 7 has behind it. Cases that start from this set have the act scenes
    // as their remaining progress.
    const std::set<std::string> story{"location1",        "location2_00", "location2_01", "location3",
                                      "location_dungeon", "location4",    "location6"};
    // In the third case finishing location1 raises the level from 1 to 2 and the step's own
    // level-up makes it 3, so the location2 step is passed over and location3 comes next. Scenes
    // open with the skip level: 8 reaches scene 0, 10 reaches scene 2 and the variable, 11 scene
    // 3, 12 scene 4 and 13 scene 5. Either variant of scene 3 being complete closes that step,
    // even with the other one unfinished. The variable is written along with finishing scene 2, so
    // a complete scene 2 leaves it alone.
    const std::vector<GateCase> cases{
        {"a fresh account to level 4 runs steps 1 to 3",
         1,
         {},
         {},
         4,
         0,
         Then({"finish location1", "finish location2_00", "finish location2_01", "finish location3"},
              FlagsUpTo4)},
        {"a player at level 3 pressing level 2 only gets the marks", 3, {}, {}, 2, 0, FirstFlags},
        {"a level raised by a finished location skips the step it passes",
         1,
         {},
         {"location1"},
         4,
         0,
         Then({"finish location1", "finish location3"}, FlagsUpTo4)},
        {"a fresh account to level 7 runs every step of the player's levels",
         1,
         {},
         {},
         7,
         0,
         Then({"finish location1", "finish location2_00", "finish location2_01", "finish location3",
               "finish location_dungeon", "finish location4", "finish location6"},
              FlagsUpTo7)},
        {"level 10a writes the variable 0",
         7,
         story,
         {},
         10,
         0,
         Then({"finish act_01_scene_00", "finish act_01_scene_01", "finish act_01_scene_02",
               "variable act_01_scene_03_var 0"},
              FlagsUpTo7)},
        {"level 10b writes the variable 1",
         7,
         story,
         {},
         10,
         1,
         Then({"finish act_01_scene_00", "finish act_01_scene_01", "finish act_01_scene_02",
               "variable act_01_scene_03_var 1"},
              FlagsUpTo7)},
        {"level 11 finishes both variants of scene 3",
         7,
         With(story, {"act_01_scene_00", "act_01_scene_01", "act_01_scene_02"}),
         {},
         11,
         0,
         Then({"finish act_01_scene_03_var_00", "finish act_01_scene_03_var_01"}, FlagsUpTo7)},
        {"one complete variant of scene 3 skips the step",
         7,
         With(story, {"act_01_scene_00", "act_01_scene_01", "act_01_scene_02", "act_01_scene_03_var_01"}),
         {},
         12,
         0,
         Then({"finish act_01_scene_04"}, FlagsUpTo7)},
        {"a complete scene 2 keeps the variable an earlier run wrote",
         7,
         With(story, {"act_01_scene_02"}),
         {},
         13,
         1,
         Then({"finish act_01_scene_00", "finish act_01_scene_01", "finish act_01_scene_03_var_00",
               "finish act_01_scene_03_var_01", "finish act_01_scene_04", "finish act_01_scene_05"},
              FlagsUpTo7)},
        {"the scenes wait for their skip level, not for the player level",
         1,
         {},
         {},
         8,
         0,
         Then({"finish location1", "finish location2_00", "finish location2_01", "finish location3",
               "finish location_dungeon", "finish location4", "finish location6", "finish act_01_scene_00"},
              FlagsUpTo7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own recorder, because a run changes the level and the complete set.
        auto recorder = std::make_shared<SkipProgressRecorder>();
        recorder->level = c.playerLevel;
        recorder->complete = c.complete;
        recorder->levelUpOnFinish = c.levelUpOnFinish;
        SkipWith(recorder, c.level, c.variable);
        EXPECT_EQ(Progress(recorder->calls), c.expected);
    }
}

TEST(SkipProgressTest, ARunCreatesTheCharacterAndEndsWithTheResyncAndTheLobby) {
    auto recorder = std::make_shared<SkipProgressRecorder>();
    // Makes the conditional card step part of this run, so its place between the avatar and the
    // systems coming back is checked as well.
    recorder->nftCardDue = true;
    SkipWith(recorder, 3);
    // The expected list is built after the run because the name is random and known only from the
    // record. Exactly one check must have happened before the first name is read.
    ASSERT_EQ(recorder->names.size(), 1u);
    const std::vector<std::string> expected{
        "blackout",
        "systems off",
        "finish location1",
        "name " + recorder->names[0],
        "clan",
        "entity",
        "send clan and gender",
        "level up",
        "look customization_category_body",
        "look customization_category_clothes",
        "send look",
        "created",
        "finish location2_00",
        "finish location2_01",
        "level up",
        "look customization_category_attachments",
        "send look",
        "sect",
        "send sect",
        "flag map_popup",
        "flag tutor_first_location_available",
        "flag tutor_first_location_completed",
        "equipment",
        "avatar",
        "nft card",
        "systems on",
        "hide rate us",
        "profile tab",
        "hide blackout",
        "map tab",
    };
    // The whole trace is compared, so an extra, missing or moved call fails the test. Starting at
    // level 1, the two "level up" entries account for the final level 3.
    EXPECT_EQ(recorder->calls, expected);
    EXPECT_EQ(recorder->level, 3);
}

TEST(SkipProgressTest, TheDungeonAndTheBodyStepsApplyTheirStagesPresets) {
    auto recorder = std::make_shared<SkipProgressRecorder>();
    // The first locations are not marked complete, yet they do not appear in the steps below: at
    // level 4 the player level alone has closed their gates.
    recorder->level = 4;
    SkipWith(recorder, 7);
    std::vector<std::string> steps;
    for (const auto& call : recorder->calls)
        if (call.starts_with("finish ") || call.starts_with("dungeon") || call.starts_with("presets "))
            steps.push_back(call);
    // The full dungeon is completed before its location is finished, and the presets of a stage
    // come after the locations of their step.
    EXPECT_EQ(steps, (std::vector<std::string>{"dungeon full", "finish location_dungeon", "presets 3",
                                               "finish location4", "finish location6", "presets 4"}));
    // No card is due: none is sent.
    EXPECT_EQ(std::count(recorder->calls.begin(), recorder->calls.end(), "nft card"), 0);
}

TEST(SkipProgressTest, ARefusedNameDrawsANewRandomOne) {
    auto recorder = std::make_shared<SkipProgressRecorder>();
    recorder->refusedNames = 2;
    SkipWith(recorder, 2);
    // Two refusals and one acceptance make three checks.
    ASSERT_EQ(recorder->names.size(), 3u);
    for (const auto& name : recorder->names) {
        // The prefix "rnd" and ten random letters or digits: 3 + 10 = 13.
        EXPECT_EQ(name.size(), 13u) << name;
        EXPECT_TRUE(name.starts_with("rnd")) << name;
        EXPECT_TRUE(std::all_of(name.begin() + 3, name.end(), [](char c) { return std::isalnum(c) != 0; }))
            << name;
    }
    // A set drops duplicates, so a size of 3 means that no refused name was tried again.
    EXPECT_EQ(std::set<std::string>(recorder->names.begin(), recorder->names.end()).size(), 3u);
    // The name that is set must be the accepted third one.
    EXPECT_NE(std::find(recorder->calls.begin(), recorder->calls.end(), "name " + recorder->names[2]),
              recorder->calls.end());
}

// The finished field lists the progress expected before the failure, with no marks, because those
// come after the steps.
struct FailureCase {
    const char* name;
    int refusedNames;
    std::string failingLocation;
    std::vector<std::string> finished;
};

TEST(SkipProgressTest, AFailingStepEndsTheRunThereAndLeavesWhatWasDone) {
    // The first case fails in the middle of a step, after location2_00 is already finished. The
    // second refuses as many names as the run will try, and since location1 is finished before the
    // name is chosen, that progress remains.
    const std::vector<FailureCase> cases{
        {"a refused finish", 0, "location2_01", {"finish location1", "finish location2_00"}},
        {"no accepted name", DevSkipProgressPopupViewModel::NameAttempts, "", {"finish location1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto recorder = std::make_shared<SkipProgressRecorder>();
        recorder->refusedNames = c.refusedNames;
        recorder->failingLocation = c.failingLocation;
        // Built here and not through SkipWith, which expects a run without a fault.
        auto model = std::make_shared<DevSkipProgressPopupViewModel>(recorder);
        auto run = model->SkipToLevel(4, 0);
        // A faulted run counts as completed too, so both states are checked.
        ASSERT_TRUE(run.IsCompleted());
        EXPECT_TRUE(run.IsFaulted());
        EXPECT_EQ(Progress(recorder->calls), c.finished);
        // A failed run skips the resync and the return to the lobby, so the systems stay off and
        // the blackout stays up.
        for (const char* after : {"equipment", "avatar", "systems on", "hide blackout", "map tab"})
            EXPECT_EQ(std::count(recorder->calls.begin(), recorder->calls.end(), after), 0) << after;
    }
}

}  // namespace
}  // namespace DevelopTests

#endif
