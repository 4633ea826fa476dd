// The customization controller: the look registry, the catch-up at gameplay start, a stage from its start
// to its end (finished, broken off, failed) and the NFT card upload that purchases ask for.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Customization/CustomizationDoubles.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Tasks/TaskCompletionSource.h"

namespace CustomizationTests {
namespace {

using Gameplay::Customization::AttachmentType;
using Gameplay::Customization::CustomizationController;
using Gameplay::Customization::CustomizationInfo;
using Stage = Gameplay::Customization::CustomizationStage;
using GameShared::User::Data::CustomizationData;
using GameShared::User::Data::RivuruvCustomization;

// The controller is not built in the fixture's set-up: each test first prepares the environment
// and the look, then calls Make. Player and environment are shared with the controller, so a test
// can still change their state afterwards and see the effect.
class CustomizationControllerTest : public CoreTests::EngineFixture {
protected:
    // The defaults leave clan 0 and sect 2 configured but not enabled. Calling it again replaces
    // the controller with a fresh one, which is also needed after the environment pointer itself
    // is replaced, since the old controller was given the previous one.
    void Make(std::vector<int> enabledClans = {1, 2}, std::vector<int> enabledSects = {1, 3}) {
        CustomizationController::Dependencies d;
        d.moduleConfig = SmallModuleConfig();
        d.enabledClans = std::move(enabledClans);
        d.enabledSects = std::move(enabledSects);
        d.playerInfo = player;
        d.environment = environment;
        controller = std::make_shared<CustomizationController>(std::move(d));
    }

    // Puts the player at a level with the given customization and modifier pairs, as if the server
    // had sent them. With no pairs the look has no choices made, which matters to the catch-up
    // tests.
    void SetLook(int level, std::vector<std::pair<std::string, std::string>> pairs = {}) {
        RivuruvCustomization wire;
        for (const auto& [customization, modifier] : pairs) {
            CustomizationData record;
            record.CustomizationId = customization;
            record.ModifierId = modifier;
            wire.Customizations.push_back(record);
        }
        // The level is written twice, to the look and to the player, so that both start from the
        // same value; the tests read it back from the player.
        look->SetCustomizationData("Mira", 1, 0, 0, level, wire, std::nullopt, {}, true);
        player->SetLevel(level);
    }

    // Runs frames until the task ends, at most 20, so a task that hangs fails the test instead of
    // blocking it. It checks completion only: a failed task also counts as completed, and its
    // exception comes out when the caller asks for Result. The fatal assertion leaves this helper,
    // not the test that called it.
    template <class T>
    void Finish(Tasks::Task<T>& task) {
        for (int i = 0; i < 20 && !task.IsCompleted(); ++i) Frames(1);
        ASSERT_TRUE(task.IsCompleted());
    }

    // Has to stay declared before player, whose initialiser takes it: members are initialised in
    // the order of their declaration.
    std::shared_ptr<CustomizationInfo> look = std::make_shared<CustomizationInfo>();
    std::shared_ptr<Gameplay::Player::PlayerInfo> player =
        std::make_shared<Gameplay::Player::PlayerInfo>(look);
    std::shared_ptr<FakeCustomizationEnvironment> environment =
        std::make_shared<FakeCustomizationEnvironment>();
    std::shared_ptr<CustomizationController> controller;
};

TEST_F(CustomizationControllerTest, TheRegistryHoldsEveryClanAndSectAndOffersOnlyTheEnabledOnes) {
    // Clan 9 is enabled without being configured, and clan 0 is configured without being enabled.
    // The offered list is the overlap, clans 1 and 2, while the registry keeps 0 and does not
    // invent 9.
    Make({1, 2, 9}, {1, 3});
    ASSERT_NE(controller->ClanByID(0), nullptr);
    EXPECT_FALSE(controller->ClanByID(0)->Available()) << "the server does not enable the ghouls";
    ASSERT_EQ(controller->AvailableClanConfigs().size(), 2u);
    EXPECT_EQ(controller->AvailableClanConfigs()[0]->id, 1);
    EXPECT_TRUE(controller->ClanByID(2)->Available());
    EXPECT_FALSE(controller->ClanByID(2)->RandomAvailable()) << "a paid clan is never picked at random";
    EXPECT_EQ(controller->SectConfigs().size(), 3u);
    ASSERT_EQ(controller->AvailableSectConfigs().size(), 2u);
    EXPECT_EQ(controller->AvailableSectConfigs()[1]->id, 3);
    EXPECT_NE(controller->SectById(2), nullptr) << "a sect the server leaves out is still known";

    EXPECT_EQ(controller->ClanByID(9), nullptr) << "enabled but not configured";
    EXPECT_EQ(controller->SectById(0), nullptr);
    EXPECT_EQ(controller->CustomizationStepById(Stage::None), nullptr);
    // A failed lookup returns null and also writes an error with the id that was asked for, so the
    // three null lookups above have to run before these checks.
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "ClanByID not found 9"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "SectById not found 0"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "CustomizationStepById not found None"));
    ASSERT_NE(controller->CustomizationStepById(Stage::Weapon), nullptr);
    EXPECT_EQ(controller->CustomizationStepById(Stage::Weapon)->CharacterCustomizationWindowId, "Window3");
}

TEST_F(CustomizationControllerTest, LoadingKeysAndAttachmentUnlocksFollowTheStageAndTheControllersOwnCopies) {
    Make();
    const std::vector<std::pair<Stage, std::string>> keys{
        {Stage::Clan, "popup/loading_customization_done_clan"},
        {Stage::Sect, "popup/loading_customization_done_sect"},
        {Stage::Weapon, "popup/loading_customization_done_weapon"},
        {Stage::Body, "popup/loading_customization_done_body"},
        {Stage::Recustomize, "loading"},
        {Stage::None, "loading"}};
    // Recustomize and None have no text of their own and share the plain loading key.
    for (const auto& [stage, key] : keys) EXPECT_EQ(CustomizationController::GetLoadingKey(stage), key);

    const auto unlocked = [&](int level) {
        std::vector<bool> statuses;
        for (const auto& status : controller->GetAttachmentStatusesByLevel(level))
            statuses.push_back(status.status);
        return statuses;
    };
    // The second type unlocks at level 4 in the configuration, so reaching exactly the unlock
    // level is enough. Once the belt needs 5, the same query at level 4 reports it locked; the
    // other two entries do not change.
    EXPECT_EQ(unlocked(4), (std::vector<bool>{true, true, false}));
    controller->SetAttachmentUnlockLevel(AttachmentType::Belt, 5);
    EXPECT_EQ(unlocked(4), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(SmallModuleConfig()->attachmentTypeByLevels[1].Level, 4);
}

TEST_F(CustomizationControllerTest, TheClanEquipmentIsBuiltOnceForEveryClanFromTheClanRewards) {
    // The fake hands out these pieces when the equipment is built, so they are set before the
    // first request.
    environment->clanPieces = {{"cloak_red", 1}, {"belt_a", 2}};
    Make();
    EXPECT_EQ(controller->GetClanEquipment(1).ClanStage.size(), 2u);
    EXPECT_TRUE(controller->GetClanEquipment(1).SectStage.empty()) << "no sect-stage rewards are configured";
    const auto built = environment->calls.size();
    // Only clan 1 has been asked for so far, and twice, yet the count is 3 clans times 2 stages.
    // Rebuilding on the second request would have given 12.
    EXPECT_EQ(built, 6u) << "both stages of the three clans";
    controller->GetClanEquipment(2);
    EXPECT_EQ(environment->calls.size(), built);
    // Unlike ClanByID, which logs and returns null, this lookup throws for a clan that is not
    // configured.
    EXPECT_THROW(controller->GetClanEquipment(7), std::out_of_range);
}

// The catch-up at gameplay start, for players at different points of the story.
TEST_F(CustomizationControllerTest, TheCatchUpRaisesTheLevelTheCompletedLocationsGrantAndUploadsOneAvatar) {
    struct Case {
        const char* name;
        int level;
        bool created;
        bool storedSect;
        std::vector<std::string> completed;
        std::vector<std::pair<std::string, std::string>> look;
        bool nftCard;
        int expectedLevel;
        std::vector<std::string> expectedCalls;
    };
    // A look in which weapon, body shape and skin are all chosen, used for the player who has
    // nothing left to catch up on.
    const std::vector<std::pair<std::string, std::string>> presets{
        {"weapon", "weapon_b"}, {"body_shape", "strong"}, {"skin", "pale"}};
    const std::vector<std::string> story{"location1",        "location2_01", "location3",
                                         "location_dungeon", "location4",    "location6"};
    // From these rows, location1 grants level 2, location2_01 level 3, location3 level 4 and the
    // dungeon level 5. The level is raised to the granted value, not by one: location3 takes a
    // player from 2 to 4. Each raise sends its own SetCustomization, while the avatar, and the
    // card if needed, go up once at the end. Without a raise nothing is uploaded, even when the
    // card flag is set, as in the level 7 row.
    const std::vector<Case> cases{
        {"no sect, location3 done",
         2,
         true,
         false,
         {"location3"},
         {},
         false,
         4,
         {"SetCustomization", "SetAvatar"}},
        {"created after location1",
         1,
         true,
         false,
         {"location1"},
         {},
         false,
         2,
         {"SetCustomization", "SetAvatar"}},
        {"two raises, one upload",
         1,
         true,
         true,
         {"location1", "location2_01"},
         {},
         true,
         3,
         {"SetCustomization", "SetCustomization", "SetAvatar", "SetNftCard"}},
        {"everything done at level 7", 7, true, true, story, presets, true, 7, {}},
        {"nothing done", 1, false, false, {}, {}, false, 1, {}},
        {"dungeon done without the weapon",
         4,
         true,
         true,
         {"location_dungeon"},
         {{"body_shape", "strong"}},
         false,
         5,
         {"SetCustomization", "SetAvatar"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new environment per row starts with an empty call list. It must be in place before
        // Make, which passes it to the controller.
        environment = std::make_shared<FakeCustomizationEnvironment>();
        environment->completed = {c.completed.begin(), c.completed.end()};
        environment->haveToUpdateNftCard = c.nftCard;
        // Without a window, a stage that is due is logged and skipped. With one, the catch-up
        // would wait for the player to close it and Finish would run out of frames.
        environment->hasWindow = false;
        // An empty sect record is enough: the row only needs the stored sect to be present rather
        // than absent.
        if (c.storedSect) environment->stored->Sect = GameShared::User::Data::RivuruvSect{};
        SetLook(c.level, c.look);
        player->SetCharacterCreated(c.created);
        Make();
        auto catchUp = controller->ApplyUncompletedCustomization();
        Finish(catchUp);
        EXPECT_EQ(player->Level(), c.expectedLevel);
        EXPECT_EQ(environment->calls, c.expectedCalls);
        EXPECT_TRUE(controller->CanUpdateNftCard());
    }
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Log, "CustomizationController StartCreation no window Window3"))
        << "the weapon stage was due but this client has no window for it";
}

TEST_F(CustomizationControllerTest, TheCatchUpOpensTheClanStageFirstForAPlayerWithoutACharacter) {
    // location1 makes the clan stage due for a player without a character; location3 is there to
    // show that the catch-up carries on once that stage is over.
    environment->completed = {"location1", "location3"};
    environment->hasWindow = true;
    SetLook(1);
    Make();
    auto catchUp = controller->ApplyUncompletedCustomization();
    // Not Finish: the catch-up stays pending for as long as the stage is open, so only enough
    // frames are run to reach the window.
    Frames(3);
    EXPECT_FALSE(catchUp.IsCompleted()) << "the window is open";
    EXPECT_TRUE(controller->IsOnCustomization());
    EXPECT_FALSE(controller->CanUpdateNftCard());
    EXPECT_EQ(player->CustomizationStageObservable.Value(), 1);
    // The loading overlay covers just the bundle download and is gone before the music and the
    // window. No SetCustomization appears yet, as the level raise waits for the stage to end.
    EXPECT_EQ(
        environment->calls,
        (std::vector<std::string>{"customization_started 1", "ShowLoading downloading_assets image",
                                  "PreloadClanBundles", "HideLoading", "PlayMusic", "ShowWindow Window1"}));
    // Ends the wait inside the catch-up, which then goes on to location3 and its level 4.
    controller->BreakCustomization();
    Finish(catchUp);
    EXPECT_EQ(player->Level(), 4) << "the later locations still raise the level";
    EXPECT_FALSE(controller->IsOnCustomization());
}

TEST_F(CustomizationControllerTest, AFailedLevelUpEndsTheCatchUpButLeavesTheCardUploadFree) {
    // Two locations are complete, so a catch-up that carried on after the refusal would try again
    // for location3 and show a second SetCustomization.
    environment->completed = {"location1", "location3"};
    environment->failing = {"SetCustomization"};
    environment->haveToUpdateNftCard = true;
    SetLook(1);
    player->SetCharacterCreated(true);
    Make();
    auto catchUp = controller->ApplyUncompletedCustomization();
    Finish(catchUp);
    // Finish accepted the failed task as completed; the refusal surfaces here.
    EXPECT_THROW(catchUp.Result(), std::runtime_error);
    EXPECT_EQ(environment->calls, (std::vector<std::string>{"SetCustomization"}))
        << "nothing after the failure";
    EXPECT_TRUE(controller->CanUpdateNftCard());
    // The catch-up holds card uploads back while it runs. If a failure left that hold in place,
    // this call would do nothing and no SetNftCard would be recorded.
    auto card = controller->TryUpdateNftCard();
    Finish(card);
    EXPECT_EQ(environment->calls.back(), "HideLoading");
    EXPECT_NE(std::find(environment->calls.begin(), environment->calls.end(), "SetNftCard"),
              environment->calls.end());
}

TEST_F(CustomizationControllerTest, TheCardIsUploadedOnlyWhileNoStageRunsAndTheAccountNeedsIt) {
    struct Case {
        bool canUpdate;
        bool haveTo;
        std::vector<std::string> expected;
    };
    // Both conditions are needed. When either is missing, not even the overlay is shown, so the
    // list stays empty.
    for (const auto& c : {Case{true, true, {"ShowLoading loading transparent", "SetNftCard", "HideLoading"}},
                          Case{false, true, {}}, Case{true, false, {}}}) {
        environment->calls.clear();
        environment->haveToUpdateNftCard = c.haveTo;
        // A new controller per row, so the flag set next does not carry over. The environment is
        // shared between the rows, which is why its calls are cleared first.
        Make();
        controller->SetCanUpdateNftCardState(c.canUpdate);
        auto card = controller->TryUpdateNftCard();
        Finish(card);
        EXPECT_EQ(environment->calls, c.expected) << c.canUpdate << c.haveTo;
    }
}

TEST_F(CustomizationControllerTest, AFailedCardUploadTakesTheOverlayDownShowsTheErrorAndPassesItOn) {
    environment->haveToUpdateNftCard = true;
    environment->failing = {"SetNftCard"};
    Make();
    auto card = controller->TryUpdateNftCard();
    Finish(card);
    EXPECT_THROW(card.Result(), std::runtime_error);
    EXPECT_EQ(environment->openLoadings, 0);
    // The overlay comes down before the error is shown, so the message is not left behind it. The
    // exception still reaches the caller, and the upload flag ends up free for another try.
    EXPECT_EQ(environment->calls, (std::vector<std::string>{"ShowLoading loading transparent", "SetNftCard",
                                                            "HideLoading", "ShowError SetNftCard refused"}));
    EXPECT_TRUE(controller->CanUpdateNftCard());
}

TEST_F(CustomizationControllerTest, AFinishedSectStageUploadsTheLookShowsItsResultAndEndsTheWaitWithTrue) {
    environment->haveToUpdateNftCard = true;
    SetLook(2);
    // The sect chosen during the stage is read from the look; this is the 3 in
    // SectSelectionComplete 3 below.
    look->SectIdObservable.SetValue(3);
    Make();
    // This task spans the whole stage and ends only when the stage is finished or broken off, so
    // it is kept and a few frames are run to let the window open.
    auto stage = controller->StartCreation(Stage::Sect);
    Frames(2);
    ASSERT_TRUE(controller->IsOnCustomization());
    // A start during a running stage is refused at once with false and an error in the log; it
    // neither queues nor disturbs the first one.
    auto second = controller->StartCreation(Stage::Body);
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.Result());
    EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                              "CustomizationController StartCreation when its already started"));
    // Drops the calls made while opening the stage, so the list below holds only what finishing
    // does.
    environment->calls.clear();

    auto finish = controller->FinishCreation(Stage::Sect);
    Finish(finish);
    // Rethrows if finishing failed, since Finish alone would let a failed task through.
    finish.Result();
    Finish(stage);
    EXPECT_TRUE(stage.Result());
    // The overlay goes up before the first upload and comes down after the card, so the look is
    // sent entirely under it. Only then does the result popup appear, and the stage window is
    // hidden after that popup.
    EXPECT_EQ(environment->calls,
              (std::vector<std::string>{
                  "customization_completed 2", "ShowLoading popup/loading_customization_done_sect image",
                  "RemovePlayerAvatar", "SynchronizeEquipment", "SetAvatar", "SetNftCard", "HideLoading",
                  "SectSelectionComplete 3", "HideWindow", "CustomizationComplete", "StopMusic"}));
    EXPECT_FALSE(controller->IsOnCustomization());
    EXPECT_TRUE(controller->CanUpdateNftCard());
}

TEST_F(CustomizationControllerTest, AFinishedClanStagePutsOnTheClanEquipmentAndMarksTheCharacterCreated) {
    environment->clanPieces = {{"cloak_red", 1}};
    SetLook(1);
    Make();
    auto stage = controller->StartCreation(Stage::Clan);
    Frames(2);
    auto finish = controller->FinishCreation(Stage::Clan);
    Finish(finish);
    Finish(stage);
    EXPECT_TRUE(stage.Result());
    EXPECT_TRUE(player->CharacterCreated());
    const auto& calls = environment->calls;
    // Gives the position of the first call with that name, so the checks below fix the relative
    // order and leave other calls free to come between.
    const auto at = [&](const char* name) {
        return std::find(calls.begin(), calls.end(), name) - calls.begin();
    };
    // The equipment must be on before the clan popup, and the popup must be over before the stage
    // window is hidden.
    EXPECT_LT(at("NotTransferred"), at("PutOnEquipment 1"));
    EXPECT_LT(at("PutOnEquipment 1"), at("ClanSelectionComplete"));
    EXPECT_LT(at("ClanSelectionComplete"), at("HideWindow"));
}

TEST_F(CustomizationControllerTest, AFinishThatResumesAfterTheSessionEndedTouchesNothingOfIt) {
    // The clan-selected popup is still up when the session ends; its wait then ends with a cancellation.
    Tasks::TaskCompletionSource<> popup;
    // Makes the fake's popup step wait on this source, so finishing stops there until the test
    // ends the wait.
    environment->held["ClanSelectionComplete"] = popup;
    SetLook(1);
    Make();
    auto stage = controller->StartCreation(Stage::Clan);
    Frames(2);
    auto finish = controller->FinishCreation(Stage::Clan);
    Frames(2);
    // Finishing has to be suspended in the popup at this point, otherwise the reset below would
    // not test the resume.
    ASSERT_FALSE(finish.IsCompleted());
    // Drops the fixture's controller while finishing is still suspended. Whatever runs after the
    // popup must no longer rely on it.
    controller.reset();
    // Counted after the reset, so calls made while the controller goes away are not mistaken for
    // calls of the resumed finish.
    const auto callsBefore = environment->calls.size();
    popup.TrySetCanceled();
    Finish(finish);
    // The cancellation comes out as it is instead of being turned into an error message.
    EXPECT_THROW(finish.Result(), Tasks::OperationCanceledException);
    Finish(stage);
    EXPECT_FALSE(stage.Result()) << "the stage's wait ends with the controller";
    EXPECT_EQ(environment->calls.size(), callsBefore) << "no error shown, no window hidden";
    // The character is marked as created only after the popup, so a finish cut short there leaves
    // the player without one.
    EXPECT_FALSE(player->CharacterCreated());
}

TEST_F(CustomizationControllerTest, AFailedFinishEndsTheStageSoThatTheNextStartIsNotRefused) {
    environment->failing = {"SetAvatar"};
    SetLook(2);
    Make();
    auto stage = controller->StartCreation(Stage::Weapon);
    Frames(2);
    auto finish = controller->FinishCreation(Stage::Weapon);
    Finish(finish);
    // The caller of the finish gets the exception, while whoever waits for the stage just gets
    // false.
    EXPECT_THROW(finish.Result(), std::runtime_error);
    Finish(stage);
    EXPECT_FALSE(stage.Result());
    EXPECT_EQ(environment->openLoadings, 0);
    EXPECT_NE(std::find(environment->calls.begin(), environment->calls.end(), "ShowError SetAvatar refused"),
              environment->calls.end());
    EXPECT_FALSE(controller->IsOnCustomization());
    EXPECT_TRUE(controller->CanUpdateNftCard());

    // Lets the second attempt run without the refusal.
    environment->failing.clear();
    auto again = controller->StartCreation(Stage::Weapon);
    Frames(2);
    EXPECT_TRUE(controller->IsOnCustomization());
    // The log covers the whole test, so this shows that neither start was refused as already
    // running.
    EXPECT_FALSE(log->Contains(Engine::LogType::Error,
                               "CustomizationController StartCreation when its already started"));
    // The second stage is open and waiting; without this its task would not complete within
    // Finish.
    controller->BreakCustomization();
    Finish(again);
}

TEST_F(CustomizationControllerTest, AFailedClanDownloadEndsTheStageWithFalseAndFreesTheNextStart) {
    environment->failing = {"PreloadClanBundles"};
    Make();
    auto stage = controller->StartCreation(Stage::Clan);
    // No break or finish is needed: the download fails before a window opens and the stage ends by
    // itself. The failure is shown to the player and reported as false, not thrown to the caller.
    Finish(stage);
    EXPECT_FALSE(stage.Result());
    EXPECT_EQ(environment->openLoadings, 0);
    EXPECT_EQ(environment->calls.back(), "ShowError PreloadClanBundles refused");
    EXPECT_FALSE(controller->IsOnCustomization());
    EXPECT_TRUE(controller->CanUpdateNftCard());
}

TEST_F(CustomizationControllerTest, BreakingAStagePutsTheStoredLookAndTheServersInventoryBack) {
    RivuruvCustomization stored;
    CustomizationData record;
    record.CustomizationId = "skin";
    record.ModifierId = "ashen";
    stored.Customizations.push_back(record);
    // What the server holds says "ashen" while the look on screen says "pale", so the result shows
    // which of the two wins after a break.
    environment->stored->Customization = stored;
    SetLook(3, {{"skin", "pale"}});
    Make();
    auto stage = controller->StartCreation(Stage::Recustomize);
    Frames(2);
    controller->BreakCustomization();
    Finish(stage);
    EXPECT_FALSE(stage.Result());
    // One record, not two: the stored choices replace the local ones instead of being added to
    // them.
    ASSERT_EQ(look->GetCustomizationData().size(), 1u);
    EXPECT_EQ(look->GetCustomizationData()[0].ModifierId.Str(), "ashen");
    EXPECT_NE(std::find(environment->calls.begin(), environment->calls.end(), "RefreshInventory"),
              environment->calls.end());
    EXPECT_TRUE(controller->CanUpdateNftCard());
}

TEST_F(CustomizationControllerTest, AWaitedStageStartsOnceAndOnlyWhileActive) {
    Make();
    // With nothing waiting the call completes at once with false.
    auto none = controller->ApplyWaitedCustomization();
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_FALSE(none.Result());
    controller->SetActive(false);
    // While inactive the request is dropped, not kept for later: the waited stage is still None.
    controller->SetWaitedCustomization(Stage::Sect);
    EXPECT_EQ(controller->WaitedCustomizationStep(), Stage::None);
    controller->SetActive(true);
    controller->SetWaitedCustomization(Stage::Body);
    // There is one slot, and the later request takes it. Body is overwritten by Sect, which is why
    // Window2 opens below.
    controller->SetWaitedCustomization(Stage::Sect);
    auto waited = controller->ApplyWaitedCustomization();
    Frames(2);
    // The slot is emptied when the stage starts, not when it ends, so a second call during the
    // stage would not find it again.
    EXPECT_EQ(controller->WaitedCustomizationStep(), Stage::None);
    EXPECT_EQ(environment->calls.back(), "ShowWindow Window2");
    controller->BreakCustomization();
    Finish(waited);
    EXPECT_FALSE(waited.Result());
}

TEST_F(CustomizationControllerTest, AStageWhoseResultTheServerRefusedStaysDueAndOpensAgain) {
    Make();
    // Both stages run on the same controller, so each pass has to leave it with no stage running
    // and nothing waiting.
    for (const auto stage : {Stage::Clan, Stage::Sect}) {
        SCOPED_TRACE(static_cast<int>(stage));
        auto run = controller->StartCreation(stage);
        Frames(2);
        ASSERT_TRUE(controller->IsOnCustomization());
        // Ends the stage like BreakCustomization, but puts it back into the waiting slot.
        controller->BreakFailedCustomization();
        Finish(run);
        EXPECT_FALSE(run.Result()) << "not complete";
        EXPECT_EQ(controller->WaitedCustomizationStep(), stage);

        // The next occasion opens the same stage again.
        const auto shows = std::count(environment->calls.begin(), environment->calls.end(),
                                      std::string("ShowWindow Window") + std::to_string(int(stage)));
        // The number of openings is taken before this call, because the first run already opened
        // the same window. The window id ends in the stage's number, so Clan looks for Window1 and
        // Sect for Window2.
        auto again = controller->ApplyWaitedCustomization();
        Frames(2);
        EXPECT_TRUE(controller->IsOnCustomization());
        EXPECT_EQ(std::count(environment->calls.begin(), environment->calls.end(),
                             std::string("ShowWindow Window") + std::to_string(int(stage))),
                  shows + 1);
        // An ordinary break this time, which does not refill the slot, so the stage is no longer
        // waiting.
        controller->BreakCustomization();
        Finish(again);
        EXPECT_EQ(controller->WaitedCustomizationStep(), Stage::None)
            << "a stage the player closed is not due";
    }
}

}  // namespace
}  // namespace CustomizationTests
