// Finishing, the automatic completion, death, restart, replays and the scenario pass.

#include <functional>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Gameplay/Location/LocationDoubles.h"

namespace LocationTests {
namespace {

using Access = LocationConfig::LocationAccessType;
using Mode = LocationConfig::LocationCompleteMode;

// Runs the manager against a fake environment. The network part records server calls in order, can
// keep a named call waiting through holds and refuse it through failures; env->log records what
// happens on the client side, such as loadings, popups and the trip to the lobby. Many tests clear
// one of these halfway, so that what follows is judged alone.
class LocationFinishTest : public LocationFixture {
protected:
    // For finishes that are expected to succeed: it runs the task to its end before reading the
    // result. Tests that hold a call, expect a refusal or use the developer skip call the manager
    // directly, because they need the task itself.
    void Finish(const std::string& id, std::shared_ptr<LocationData::LocationScenario> scenario = nullptr,
                bool background = false) {
        auto task =
            manager->FinishLocationAsync(id, std::move(scenario), std::string("altar"), false, background);
        RunUntilDone(task);
        task.Result();
    }
    // Edits the config object that the manager reads through the module, so a change must be made
    // before the finish or check that depends on it.
    LocationConfig& Config(const std::string& id) {
        return const_cast<LocationConfig&>(*module->LocationConfigById(id, false));
    }
};

TEST_F(LocationFinishTest, AFinishCallsTheServerGivesGloryAndGoesToTheLobby) {
    env->glory["story"] = 10;
    Config("story").levelUpOnComplete = true;
    Config("story").customizationStage = Configuration::CustomizationStage::Sect;
    Finish("story");
    // The whole list is compared, so an extra, missing or reordered call fails. The action point
    // comes first and the protection is removed last, after the customization has been sent.
    EXPECT_EQ(
        env->network.calls,
        (std::vector<std::string>{"UseActionPoint story altar", "GetLocationProgress story",
                                  "SetCustomization", "SetAvatar", "RemoveProtectionFromLocation story"}));
    EXPECT_TRUE(player->CompleteLocations.Contains("story"));
    ASSERT_EQ(env->rewards.size(), 1u);
    EXPECT_EQ(env->rewards[0][0], Gameplay::Items::InventoryItemPair("currency_glory_fragments", 10));
    EXPECT_TRUE(env->Logged("ShowLoading :loading"));
    EXPECT_TRUE(env->Logged("MoveToLobby"));
    EXPECT_TRUE(env->Logged("WaitedCustomization 2"));
    EXPECT_FALSE(env->Logged("RateUs"));
    EXPECT_EQ(player->LastLocationCompletedObservable.Value(), "story");
    EXPECT_EQ(env->events.back().first, "location_end");

    // Both records are emptied so that the second finish has to leave them empty. It stops before
    // any server call, which also keeps the reward from being given twice.
    env->network.calls.clear();
    env->log.clear();
    Finish("story");
    EXPECT_TRUE(env->network.calls.empty()) << "a complete location is not finished again";
    EXPECT_TRUE(env->log.empty());
}

TEST_F(LocationFinishTest, VipMultipliesGloryTruncated) {
    struct Case {
        std::optional<float> multiplier;
        std::uint32_t glory;
        // Empty means that no reward is given at all, not a reward with a count of zero.
        std::optional<std::int32_t> given;
    };
    // Without a multiplier the 10 stay 10, and 1.5 makes them 15. With 0.05 the product is 0.5,
    // cut to 0, and a zero amount gives no reward. An infinite product gives none either, and
    // neither does a location whose glory is 0.
    const std::vector<Case> cases = {{std::nullopt, 10, 10},
                                     {1.5f, 10, 15},
                                     {0.05f, 10, std::nullopt},
                                     {std::numeric_limits<float>::infinity(), 10, std::nullopt},
                                     {1.0f, 0, std::nullopt}};
    int n = 0;
    for (const auto& c : cases) {
        // Each case takes a fresh location, story0 to story4, because one that is already complete
        // would not be finished again and would give nothing.
        const std::string id = "story" + std::to_string(n++);
        AddLocation(id, Access::Base);
        env->glory[id] = c.glory;
        env->vip = c.multiplier;
        env->rewards.clear();
        Finish(id);
        if (c.given) {
            ASSERT_EQ(env->rewards.size(), 1u);
            EXPECT_EQ(env->rewards[0][0].Count(), *c.given);
        } else {
            EXPECT_TRUE(env->rewards.empty());
        }
    }
}

TEST_F(LocationFinishTest, ADestroyableLocationIsDestroyedWithoutProgressOrReward) {
    AddLocation("ruin", Access::Destroyable);
    // Glory is set on purpose, so that the missing reward is due to the access type and not to a
    // zero amount.
    env->glory["ruin"] = 10;
    player->LocationsSaveData.Add(std::make_shared<Gameplay::Saving::Data::LocationSaveData>(
        "ruin", "", Gameplay::Saving::Data::DateTimeValue{}));
    Finish("ruin");
    EXPECT_EQ(env->network.Count("GetLocationProgress"), 0);
    EXPECT_TRUE(env->rewards.empty());
    EXPECT_FALSE(player->CompleteLocations.Contains("ruin"));
    // The completion is kept as a global value instead of an entry in CompleteLocations, and
    // IsCompleteLocation has to answer true from it all the same. The location's save record goes
    // as well.
    EXPECT_EQ(env->globals["ruin_complete"], 1);
    EXPECT_TRUE(player->LocationsSaveData.empty());
    EXPECT_TRUE(manager->IsCompleteLocation("ruin"));
}

TEST_F(LocationFinishTest, AScenarioFinishTakesItsRewardAndAsksForARating) {
    AddLocation("event", Access::Event);
    GiveScenario("event", std::chrono::minutes(1));
    // The manager learns of the run here. That is the first GetScenarioLocations call; the finish
    // makes the second, hence the 2 below.
    auto init = manager->Initialize();
    RunUntilDone(init);
    Finish("event", manager->GetLocationScenario("event"));
    EXPECT_EQ(env->network.Count("TakeScenarioLocationReward event"), 1);
    EXPECT_EQ(env->network.Count("GetScenarioLocations"), 2);
    ASSERT_EQ(env->rewards.size(), 1u);
    EXPECT_EQ(env->rewards[0][0].Id(), "reward_of_sc_event");
    EXPECT_TRUE(env->Logged("FinishScenario sc_event success"));
    EXPECT_TRUE(env->Logged("RateUs"));
    // Finishing a scenario does not put its location among the player's complete ones.
    EXPECT_FALSE(player->CompleteLocations.Contains("event"));
}

// A background finish shows no loading and makes no trip to the lobby, yet it is still recorded as
// the last completed location.
TEST_F(LocationFinishTest, ABackgroundFinishStaysInTheLocation) {
    Finish("story", nullptr, true);
    EXPECT_FALSE(env->Logged("MoveToLobby"));
    EXPECT_EQ(env->shownLoadings, 0);
    EXPECT_EQ(player->LastLocationCompletedObservable.Value(), "story");
}

TEST_F(LocationFinishTest, ASecondStartWhileTheFirstAwaitsTheServerDoesNothing) {
    env->glory["story"] = 10;
    Config("story").levelUpOnComplete = true;
    const int level = player->Level();
    // Keeps the first finish waiting at its opening server call, before the location counts as
    // complete. The second must therefore be turned away because a finish is under way, not
    // because the location is done.
    env->network.holds["UseActionPoint"] = true;
    auto first = manager->FinishLocationAsync("story", nullptr, std::string("altar"), false, false);
    auto second = manager->FinishLocationAsync("story", nullptr, std::string("altar"), false, false);
    // The second ends while the first is still held, so it does not wait for it. Only then is the
    // hold lifted and the first run to its end.
    RunUntilDone(second);
    env->network.holds["UseActionPoint"] = false;
    RunUntilDone(first);
    EXPECT_EQ(env->network.Count("UseActionPoint"), 1);
    EXPECT_EQ(env->network.Count("SetCustomization"), 1);
    EXPECT_EQ(env->rewards.size(), 1u);
    // One level and not two: the level-up, like the reward and the customization call, happens
    // once for both starts.
    EXPECT_EQ(player->Level(), level + 1);
}

TEST_F(LocationFinishTest, AFailedFinishHidesTheLoadingGoesToTheLobbyAndShowsAnError) {
    // Refuses the call that an ordinary finish makes last, so the failure comes when the loading
    // is already up and has to be taken down again.
    env->network.failures["RemoveProtectionFromLocation"] = RpcErrorCode::NotAllowed;
    auto task = manager->FinishLocationAsync("story", nullptr, std::string("altar"), false, false);
    RunUntilDone(task);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_EQ(env->shownLoadings, 0);
    EXPECT_TRUE(env->Logged("ForceHideLoading"));
    EXPECT_TRUE(env->Logged("MoveToLobby"));
    EXPECT_TRUE(env->Logged("ShowError popup/location_finish_error"));

    // The second round fails twice, at the server and on the way to the lobby. The log is emptied
    // first, since the error popup of the first round would satisfy the check.
    env->log.clear();
    env->lobbyFails = true;
    env->network.failures["UseActionPoint"] = RpcErrorCode::NotAllowed;
    AddLocation("other", Access::Base);
    auto again = manager->FinishLocationAsync("other", nullptr, std::nullopt, false, false);
    RunUntilDone(again);
    EXPECT_TRUE(again.IsFaulted());
    EXPECT_TRUE(env->Logged("ShowError popup/location_finish_error"))
        << "shown even when the lobby trip fails";
}

TEST_F(LocationFinishTest, AFinishStartedWithoutAwaitingShowsItsRefusalAndLeavesNoUnobservedFailure) {
    // Two ways to start a finish without getting its task back. As no caller can observe a
    // failure, the manager has to show it, log it and mark it as observed itself.
    struct Case {
        const char* what;
        const char* location;
        std::function<void(LocationManager&)> start;
    } cases[] = {
        {"the automatic completion", "story",
         [](LocationManager& m) { EXPECT_TRUE(m.CheckLocationAutocomplete("story")); }},
        {"the location-complete action", "other",
         [](LocationManager& m) { m.StartFinishLocation("other", nullptr, std::string("altar"), false); }},
    };
    AddLocation("other", Access::Base);
    for (const char* id : {"story", "other"}) {
        Config(id).completeMode = Mode::OnCompleteTutorialDungeon;
        // With no completion screen set, the automatic completion starts the finish at once
        // instead of waiting for a popup's button.
        Config(id).locationCompleteScreenId.clear();
    }
    env->dungeonTutorialComplete = true;
    env->network.failures["UseActionPoint"] = RpcErrorCode::NotAllowed;
    int unobserved = 0;
    // The handler is set for the whole process and refers to a local of this test, so it has to be
    // taken off before the test returns.
    Tasks::SetUnobservedExceptionHandler([&](std::exception_ptr) { ++unobserved; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        env->log.clear();
        c.start(*manager);
        // There is no task to wait for, so a fixed number of frames gives the finish time to fail.
        for (int i = 0; i < 20; ++i) Step();
        // The calls are not cleared between the cases; the location in the text keeps their counts
        // apart.
        EXPECT_EQ(env->network.Count(std::string("UseActionPoint ") + c.location), 1);
        EXPECT_TRUE(env->Logged("ShowError popup/location_finish_error"));
        EXPECT_TRUE(logSink->Contains(Engine::LogType::Error, "LocationManager FinishLocationAsync failed"));
    }
    Tasks::SetUnobservedExceptionHandler(nullptr);
    EXPECT_EQ(unobserved, 0);
}

TEST_F(LocationFinishTest, AutocompleteModesAndThePopup) {
    LocationQuestInfo main;
    main.ID = "q_main";
    main.IsVisible = main.IsQuest = main.IsMain = true;
    // The quest that completes the location also names the actor for the action point, which is
    // how altar ends up in the server call further down.
    main.CompletesLocation = true;
    main.InteractActorId = "altar";
    auto& config = Config("story");
    EXPECT_FALSE(manager->CheckLocationAutocomplete("story")) << "manual";

    config.completeMode = Mode::OnCompleteMainQuests;
    EXPECT_FALSE(manager->CheckLocationAutocomplete("story")) << "no visible main quest";
    // A visible main quest is needed before the mode can apply, and it must also be completed: the
    // answer turns true only with both.
    env->quests["story"] = {main};
    EXPECT_FALSE(manager->CheckLocationAutocomplete("story")) << "not completed";
    env->quests["story"][0].Completed = true;
    EXPECT_TRUE(manager->CheckLocationAutocomplete("story"));
    EXPECT_TRUE(env->Logged("CompletePopup LocationGeneralCompletePopupView story"));
    // The true answer means that the popup was shown. The finish itself hangs on the popup's
    // callback, so a frame passes here without any server call.
    Step();
    EXPECT_EQ(env->network.Count("UseActionPoint"), 0) << "nothing before the popup's button";
    ASSERT_TRUE(env->completePopup);
    // Stands in for the press of the button; the frames after it carry the finish through.
    env->completePopup();
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_EQ(env->network.Count("UseActionPoint story altar"), 1);

    AddLocation("tutorial", Access::Base);
    Config("tutorial").completeMode = Mode::OnCompleteTutorialDungeon;
    // Without a screen the finish begins right at the check, with no popup between.
    Config("tutorial").locationCompleteScreenId.clear();
    EXPECT_FALSE(manager->CheckLocationAutocomplete("tutorial"));
    env->dungeonTutorialComplete = true;
    EXPECT_TRUE(manager->CheckLocationAutocomplete("tutorial"));
    for (int i = 0; i < 20; ++i) Step();
    // The text ends in a space because the actor id after it is empty. The missing quest is logged
    // but does not stop the finish.
    EXPECT_EQ(env->network.Count("UseActionPoint tutorial "), 1) << "no completing quest: no actor id";
    EXPECT_TRUE(logSink->Contains("LocationCompleteQuiest not found for locationId: tutorial"));

    AddLocation("odd", Access::Base);
    // A mode outside the known ones throws instead of being taken for the manual one.
    Config("odd").completeMode = static_cast<Mode>(7);
    EXPECT_THROW(manager->CheckLocationAutocomplete("odd"), std::out_of_range);
}

TEST_F(LocationFinishTest, RepeatedAutocompleteTicksFinishOnce) {
    auto& config = Config("story");
    config.completeMode = Mode::OnCompleteTutorialDungeon;
    config.locationCompleteScreenId.clear();
    config.levelUpOnComplete = true;
    env->glory["story"] = 5;
    env->dungeonTutorialComplete = true;
    const int level = player->Level();
    // The hold keeps the finish open across two checks, as when the check is repeated on later
    // frames while the server has yet to answer.
    env->network.holds["UseActionPoint"] = true;
    EXPECT_TRUE(manager->CheckLocationAutocomplete("story"));
    Step();
    // The return value is left unread; what counts is that this second check adds no call, reward
    // or level.
    manager->CheckLocationAutocomplete("story");
    Step();
    env->network.holds["UseActionPoint"] = false;
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_EQ(env->network.Count("UseActionPoint"), 1);
    EXPECT_EQ(env->rewards.size(), 1u);
    EXPECT_EQ(player->Level(), level + 1);
}

TEST_F(LocationFinishTest, RestartFallsBackToAFullRestartOnAnyCheckpointRefusal) {
    struct Case {
        bool useCheckpoint;
        std::optional<RpcErrorCode> refusal;
        bool restarts;
    };
    // Without the checkpoint the location is restarted straight away. With it, an accepted
    // checkpoint is enough, while either refusal leads to the full restart. In every case the
    // progress is fetched once afterwards.
    const std::vector<Case> cases = {{false, std::nullopt, true},
                                     {true, std::nullopt, false},
                                     {true, RpcErrorCode::NotFound, true},
                                     {true, RpcErrorCode::NotAllowed, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal ? static_cast<int>(*c.refusal) : -1);
        // Calls and refusals are cleared for each case, so the counts below belong to it alone and
        // an earlier refusal does not linger.
        env->network.calls.clear();
        env->network.failures.clear();
        if (c.refusal) env->network.failures["UseLocationCheckpoint"] = *c.refusal;
        auto task = manager->RestartLocationAsync("story", c.useCheckpoint);
        RunUntilDone(task);
        task.Result();
        EXPECT_EQ(env->network.Count("RestartLocation story"), c.restarts ? 1 : 0);
        EXPECT_EQ(env->network.Count("GetLocationProgress story"), 1);
    }
    EXPECT_TRUE(logSink->Contains("LocationManager Checkpoint not found, restarting location"));
}

TEST_F(LocationFinishTest, DeathInAScenarioRunReportsTheFailure) {
    // No scenario location is loaded yet, so the death only shows the lose screen and reports
    // nothing; the exact comparison would catch anything more.
    manager->OnDeathOnLocation();
    EXPECT_EQ(env->log, (std::vector<std::string>{"ShowLose"}));
    AddLocation("event", Access::Event);
    GiveScenario("event", std::chrono::minutes(1));
    // The run has to be known to the manager and its location loaded before a death there counts
    // as a failed run, hence the full sequence of initialize, target and load.
    auto init = manager->Initialize();
    RunUntilDone(init);
    auto target = manager->TrySetTargetLocationAsync("event", false);
    RunUntilDone(target);
    auto load = manager->LoadTargetLocation({}, "loading_location");
    RunUntilDone(load);
    manager->OnDeathOnLocation();
    // The death call hands back no task, so a frame is run to let the report go out.
    Step();
    EXPECT_EQ(env->network.Count("FailEventLocation event"), 1);
    EXPECT_TRUE(env->Logged("FinishScenario sc_event fail"));
}

TEST_F(LocationFinishTest, ReplaysLocalRecordsAndTheScenarioPass) {
    // A location never replayed counts 0 and each call adds one. An empty id is refused by both
    // the reader and the writer.
    EXPECT_EQ(manager->GetLocationReplay("story"), 0);
    manager->AddLocationReplay("story");
    manager->AddLocationReplay("story");
    EXPECT_EQ(manager->GetLocationReplay("story"), 2);
    EXPECT_THROW(manager->AddLocationReplay(""), std::invalid_argument);
    EXPECT_THROW((void)manager->GetLocationReplay(""), std::invalid_argument);

    // The limit itself still allows a replay: with 5 set, holding 5 blood drops is fine and
    // holding 6 is not. The replay is open to players who have no more than the limit.
    module->_bloodMinimumForRestart = 5;
    player->Inventory().GetItemOrCreate("currency_blooddrop")->SetCount(5);
    EXPECT_TRUE(manager->IsReplayLocationAvailable());
    player->Inventory().GetItemOrCreate("currency_blooddrop")->SetCount(6);
    EXPECT_FALSE(manager->IsReplayLocationAvailable());

    // All three places name the location before the removal. It must drop out of the set, and both
    // observables must fall back to an empty id.
    player->CompleteLocations.Add("story");
    player->LastLocationCompletedObservable.SetValue("story");
    player->CurrentLocationObservable.SetValue("story");
    manager->RemoveLocationSaveData("story");
    EXPECT_FALSE(player->CompleteLocations.Contains("story"));
    EXPECT_EQ(player->LastLocationCompletedObservable.Value(), "");
    EXPECT_EQ(player->CurrentLocationObservable.Value(), "");
}

TEST_F(LocationFinishTest, TheScenarioPassSpendsTheInventoryItemOfTheShopsProduct) {
    // The product names its inventory item; the product's own id is not an item.
    ASSERT_NE(manager->ScenarioPassProduct(), nullptr);
    ASSERT_EQ(manager->ScenarioPassCurrency(), player->Inventory().GetItemOrCreate("currency_scenario_pass"));
    // The two counts differ and both are above zero, so spending from the wrong item would show in
    // one of them.
    player->Inventory().GetItemOrCreate("currency_scenario_pass")->SetCount(2);
    player->Inventory().GetItemOrCreate("shop_scenario_pass")->SetCount(5);
    env->network.failures["ScenarioPass"] = RpcErrorCode::NotAllowed;
    auto refused = manager->ScenarioPassAsync();
    RunUntilDone(refused);
    EXPECT_TRUE(refused.IsFaulted());
    EXPECT_EQ(player->Inventory().GetItemOrCreate("currency_scenario_pass")->Count(), 2)
        << "a refusal spends nothing";
    env->network.failures.clear();
    // Accepted this time, so one pass is spent: 2 becomes 1, and the 5 under the product's own id
    // stay untouched.
    auto pass = manager->ScenarioPassAsync();
    RunUntilDone(pass);
    EXPECT_EQ(player->Inventory().GetItemOrCreate("currency_scenario_pass")->Count(), 1);
    EXPECT_EQ(player->Inventory().GetItemOrCreate("shop_scenario_pass")->Count(), 5);
    // Counts exact matches, the refused request and the accepted one. The same 2 at the end of the
    // test shows that the manager without a product sent nothing.
    EXPECT_EQ(std::count(env->network.calls.begin(), env->network.calls.end(), "ScenarioPass"), 2);

    // A shop without the product: logged when the manager is configured, and the pass sends nothing.
    env->scenarioPass = nullptr;
    auto bare = LocationTests::MakeManager(env, player, module);
    EXPECT_TRUE(logSink->Contains(Engine::LogType::Error,
                                  "LocationManager has no in-app product shop_scenario_pass"));
    EXPECT_EQ(bare->ScenarioPassCurrency(), nullptr);
    auto none = bare->ScenarioPassAsync();
    RunUntilDone(none);
    EXPECT_TRUE(none.IsFaulted());
    EXPECT_EQ(std::count(env->network.calls.begin(), env->network.calls.end(), "ScenarioPass"), 2);
}

// The session ends (the services dispose and drop the manager) while the finish waits: the finish stops
// there, with no further server call, no error popup and nothing recorded on the player.
TEST_F(LocationFinishTest, ASessionEndingWhileTheFinishWaitsStopsItQuietly) {
    // Each case stops the finish at a different point: at its first server call, at its last one,
    // and on the trip to the lobby.
    struct Case {
        const char* heldCall;  // a server call, or empty for the lobby trip
        const char* neverCalled;
    };
    const std::vector<Case> cases = {{"UseActionPoint", "RemoveProtectionFromLocation"},
                                     {"RemoveProtectionFromLocation", nullptr},
                                     {"", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heldCall);
        // The manager is gone after each round and the records must start empty, so environment,
        // player and manager are built anew. The new environment also needs the fixture's frame
        // counter again.
        env = std::make_shared<FakeLocationEnvironment>();
        env->frame = [this] { return frames; };
        player = std::make_shared<Gameplay::Player::PlayerInfo>();
        manager = LocationTests::MakeManager(env, player, module);
        const std::string held = c.heldCall;
        if (held.empty())
            env->holdLobby = true;
        else
            env->network.holds[held] = true;
        auto finish = manager->FinishLocationAsync("story", nullptr, std::string("altar"), false, false);
        // Five frames bring the finish to the held point; the assertion after them makes sure that
        // it is really waiting there and has not already ended.
        for (int i = 0; i < 5; ++i) Step();
        ASSERT_FALSE(finish.IsCompleted());

        // The manager is disposed and dropped while the task is still open, and the holds are
        // lifted only afterwards. The rest of the finish therefore wakes with no manager left and
        // must end without a fault.
        manager->Dispose();
        manager.reset();
        env->holdLobby = false;
        env->network.holds.clear();
        RunUntilDone(finish);
        EXPECT_FALSE(finish.IsFaulted());
        if (c.neverCalled) EXPECT_EQ(env->network.Count(c.neverCalled), 0);
        // The trip to the lobby may appear only in the case held on that trip, where it had begun
        // before the session ended. In the other two it must not start any more.
        EXPECT_EQ(env->Logged("MoveToLobby"), held.empty());
        // Looks for the text at the very start of an entry, so an error popup with any key is
        // caught.
        for (const auto& entry : env->log) EXPECT_EQ(entry.rfind("ShowError", 0), std::string::npos) << entry;
        EXPECT_EQ(player->LastLocationCompletedObservable.Value(), "");
    }
}

#if RV_DEVELOPER_COMMANDS
// The developer skip grants the location's equipment first and tells the server of the skip after the
// finishing actor's action point; the rest is an ordinary finish.
TEST_F(LocationFinishTest, TheDeveloperSkipGrantsTheEquipmentAndSkipsOnTheServer) {
    // The fourth argument asks for the skip; the other tests leave it false.
    auto task = manager->FinishLocationAsync("story", nullptr, std::string("altar"), true, false);
    RunUntilDone(task);
    task.Result();
    EXPECT_TRUE(env->Logged("CheatEquipment story"));
    // Asserted before the two entries are read by index, so a shorter list ends the test instead
    // of being read past its end.
    ASSERT_GE(env->network.calls.size(), 2u);
    EXPECT_EQ(env->network.calls[0], "UseActionPoint story altar");
    EXPECT_EQ(env->network.calls[1], "CheatSkipLocation story");
    EXPECT_TRUE(player->CompleteLocations.Contains("story"));
}
#endif

}  // namespace
}  // namespace LocationTests
