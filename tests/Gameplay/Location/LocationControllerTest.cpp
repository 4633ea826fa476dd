// The location's frame step: its gates, the timers, the position sends, the save of completed points and
// the quest actions.

#include "Core/Effects/IEffectsController.h"
#include "Core/Gameplay/ActorDoubles.h"
#include "Core/Gameplay/GameplaySystem/IGameplayManager.h"
#include "Engine/GameObject.h"
#include "Engine/Runtime.h"
#include "Engine/Transform.h"
#include "Gameplay/Location/LocationController.h"
#include "Gameplay/Location/LocationDoubles.h"
#include "Gameplay/Progression/ProgressionDoubles.h"
#include "Gameplay/Saving/Data/LocationSaveData.h"
#include "Network/GrainInterfaces/QuestActionFactory.h"

namespace LocationTests {
namespace {

using Core::Gameplay::States::StateNames;
using CoreTests::ActorDoubles::FakeActor;

// Keeps the calls in order and does not filter repeats, so a test sees exactly how often the
// controller paused or resumed.
class RecordingGameplayManager final : public Core::Gameplay::GameplaySystem::IGameplayManager {
public:
    bool IsPaused() const override { return paused; }
    void Pause() override {
        paused = true;
        log.push_back("Pause");
    }
    void Resume() override {
        paused = false;
        log.push_back("Resume");
    }
    // The text has six decimals, so a step of 0.25 reads "Refresh 0.250000".
    void Refresh(float deltaTime) override { log.push_back("Refresh " + std::to_string(deltaTime)); }
    void Dispose() override {}
    bool paused = false;
    std::vector<std::string> log;
};

// The actors of the location with a player; every call is recorded.
class RecordingActorManager final : public Core::Gameplay::ActorSystem::IActorManager {
public:
    const std::vector<Core::Gameplay::ActorSystem::IActor*>& Actors() override { return actors; }
    Core::Gameplay::ActorSystem::IActor* Get(const std::string&) override { return nullptr; }
    Core::Gameplay::ActorSystem::IActor* GetPlayerActor() override { return player; }
    void Register(Core::Gameplay::ActorSystem::IActor&) override {}
    void Unregister(Core::Gameplay::ActorSystem::IActor&) override {}
    Core::Gameplay::ActorSystem::IActor* CreateActor(
        std::shared_ptr<const Gameplay::Configuration::Actors::IActorConfiguration>, const std::string&,
        Engine::Transform*, Engine::Vector3, Engine::Vector3, StateNames) override {
        return nullptr;
    }
    void SetActorState(Core::Gameplay::ActorSystem::IActor& actor, StateNames state) override {
        log.push_back("SetActorState " + actor.Id() + " " + std::to_string(static_cast<int>(state)));
        // The state is really applied, not only logged, so the controller finds a dead player dead
        // on its next frame. The cast requires that every actor handed to this manager is a
        // FakeActor.
        static_cast<FakeActor&>(actor).states.SetState(state);
    }
    void DestroyActor(Core::Gameplay::ActorSystem::IActor&) override {}
    void Clear() override {}
    void SetActorEnabled(const std::string& id, GameShared::Config::EnableStatus status) override {
        log.push_back("Enabled " + id + " " + std::to_string(static_cast<int>(status)));
    }
    void SetActorExist(const std::string& id, GameShared::Location::Data::ExistStatus status) override {
        log.push_back("Exist " + id + " " + std::to_string(static_cast<int>(status)));
    }
    void SetActorInteracted(const std::string& id,
                            GameShared::Location::Data::InteractedStatus status) override {
        log.push_back("Interacted " + id + " " + std::to_string(static_cast<int>(status)));
    }
    void RefreshActorsOnScene(bool initialize, bool virtualize) override {
        // Writes both flags into one word: initializing alone gives "init", virtualizing alone
        // gives "-+virt".
        refreshes.push_back(std::string(initialize ? "init" : "-") + (virtualize ? "+virt" : ""));
    }
    void Dispose() override {}

    std::vector<Core::Gameplay::ActorSystem::IActor*> actors;
    Core::Gameplay::ActorSystem::IActor* player = nullptr;
    std::vector<std::string> log;
    std::vector<std::string> refreshes;
};

// Stands in for popups, checks and saving. Each answer is preset by a flag, and the log shows in
// which order the controller asked and where it stopped.
class RecordingControllerEnvironment final : public ILocationControllerEnvironment {
public:
    // Leaves no log entry, so the expected lists hold only the checks and the saves.
    bool RefreshInputBlockedByUI() override { return blocked; }
    bool TryOpenQuestComplete() override { return Answer("QuestComplete", questPopup); }
    bool CheckLocationAutocomplete() override { return Answer("Autocomplete", autocomplete); }
    bool CheckCurrentLocationExpired() override { return Answer("Expired", expired); }
    bool TryShowShareBloodPopup() override { return Answer("ShareBlood", shareBlood); }
    void TryShowDailyCheckIn() override { log.push_back("DailyCheckIn"); }
    void SaveLocationState(Gameplay::Saving::Data::LocationSaveData& save,
                           const Core::Effects::IEffectsController* /*effects*/) override {
        log.push_back("Save " + save.locationId);
    }
    bool Answer(const std::string& name, bool answer) {
        log.push_back(name);
        return answer;
    }
    bool blocked = false;
    bool questPopup = false;
    bool autocomplete = false;
    bool expired = false;
    bool shareBlood = false;
    std::vector<std::string> log;
};

class LocationControllerTest : public LocationFixture {
protected:
    void SetUp() override {
        LocationFixture::SetUp();
        // The location is entered before the controller exists, as the controller is initialized
        // for the location the manager is in.
        EnterStory();
        flow = std::dynamic_pointer_cast<FakeUiFlow>(manager->UiFlow());
        ASSERT_NE(flow, nullptr);
        // Together with an unblocked input and a living player this makes every frame count, so a
        // test switches off just the condition it is about.
        flow->mainLoop = true;
        playerObject = Engine::GameObject::Create("Player");
        playerActor = playerObject->AddComponent<FakeActor>("player");
        playerActor->states.SetState(StateNames::Main);
        actors.player = playerActor;
        actors.actors = {playerActor};
        player->SetHealthLimit(1000);
        player->SetMaxHealth(100);
        player->SetCurrentHealth(100);
        // Only created here. Each test initializes it, since some first have to place save
        // records, effects or a quest service.
        controller = Engine::GameObject::Create("Triggers")->AddComponent<LocationController>();
    }
    // Passes no quest service; the test of the service's updates fills that last member itself.
    void Initialize() {
        controller->Initialize(
            {manager.get(), &env->network, player.get(), &actors, &gameplay, controllerEnv});
    }
    void MovePlayer(Engine::Vector3 position) { playerObject->GetTransform()->SetPosition(position); }
    // Calls the send directly and waits for it, which leaves the timers out of the position tests.
    void Send() {
        auto task = controller->TrySendPosition();
        RunUntilDone(task);
    }

    // Declared before the other members of this fixture, it is built before them and destroyed
    // after them.
    Engine::Runtime runtime;
    std::shared_ptr<FakeUiFlow> flow;
    Engine::GameObject* playerObject = nullptr;
    FakeActor* playerActor = nullptr;
    RecordingActorManager actors;
    RecordingGameplayManager gameplay;
    std::shared_ptr<RecordingControllerEnvironment> controllerEnv =
        std::make_shared<RecordingControllerEnvironment>();
    LocationController* controller = nullptr;
};

TEST_F(LocationControllerTest, TheFrameCountsOnlyInTheMainLoopWithoutABlockAndWithALivePlayer) {
    struct Case {
        std::string name;
        bool mainLoop;
        bool blocked;
        bool hasPlayer;
        bool dead;
        std::vector<std::string> gameplay;
        bool timersRun;
    };
    // Outside the main loop or with blocked input the gameplay is paused. With no player or a dead
    // one the frame ends without either pausing or resuming. In none of these cases may the timers
    // move.
    const std::vector<Case> cases = {
        {"counted", true, false, true, false, {"Resume", "Refresh 0.250000"}, true},
        {"not in the main loop", false, false, true, false, {"Pause"}, false},
        {"input blocked", true, true, true, false, {"Pause"}, false},
        {"no player", true, false, false, false, {}, false},
        {"dead player", true, false, true, true, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        flow->mainLoop = c.mainLoop;
        controllerEnv->blocked = c.blocked;
        actors.player = c.hasPlayer ? playerActor : nullptr;
        playerActor->states.SetState(c.dead ? StateNames::Dead : StateNames::Main);
        // A fresh start for each row, so that the timers and the pause left by the former row do
        // not carry over.
        controller->Deinitialize();
        controller->Initialize(
            {manager.get(), &env->network, player.get(), &actors, &gameplay, controllerEnv});
        gameplay.log.clear();
        const float fast = controller->ActivityTimerFast();
        controller->Tick(0.25f);
        EXPECT_EQ(gameplay.log, c.gameplay);
        // The comparison can be exact because the timer either drops by the whole step of 0.25 or
        // is not touched.
        EXPECT_EQ(controller->ActivityTimerFast(), c.timersRun ? fast - 0.25f : fast);
    }
}

TEST_F(LocationControllerTest, AtZeroHealthThePlayerDiesOnceAndLaterFramesStopAtTheDeadTest) {
    Initialize();
    // Only the health is changed. It is the controller's frame that has to notice it and set the
    // actor's state.
    player->SetCurrentHealth(0);
    controller->Tick(0.1f);
    EXPECT_EQ(actors.log, (std::vector<std::string>{"SetActorState player 5"}));
    EXPECT_EQ(gameplay.log, (std::vector<std::string>{"Pause"}));
    gameplay.log.clear();
    // The first frame set the state, so these three stop at the dead test and ask for no second
    // death.
    for (int i = 0; i < 3; ++i) controller->Tick(0.1f);
    EXPECT_EQ(actors.log.size(), 1u);
    EXPECT_TRUE(gameplay.log.empty()) << "a dead player is neither paused nor resumed";
}

TEST_F(LocationControllerTest, TheFirstCountedFrameSendsAndOffersTheCheckInTheChecksFollowASecondLater) {
    Initialize();
    MovePlayer({3, 0, 4});
    // The slow timer starts at 0 and runs out on the first counted frame, while the fast one
    // starts with a full period.
    controller->Tick(0.02f);
    Step();
    EXPECT_EQ(env->network.calls.back(), "SetLocationPlayerPosition story [X: 3.00, Y: 0.00, Z: 4.00]");
    EXPECT_EQ(controllerEnv->log, (std::vector<std::string>{"DailyCheckIn"}));
    EXPECT_EQ(actors.refreshes, (std::vector<std::string>{"init", "-+virt"}));
    controllerEnv->log.clear();
    // Adds up to 0.52 seconds since the start, still short of the one-second period; the next half
    // second brings it to 1.02 and the checks run.
    controller->Tick(0.5f);
    EXPECT_TRUE(controllerEnv->log.empty());
    controller->Tick(0.5f);
    EXPECT_EQ(controllerEnv->log,
              (std::vector<std::string>{"QuestComplete", "Autocomplete", "Expired", "ShareBlood"}));
    EXPECT_FALSE(controller->HaveToCheckQuestsComplete());
    controllerEnv->log.clear();
    // The period has run out again, but the pending flag was cleared by the last round, so the two
    // quest checks are left out.
    controller->Tick(1.01f);
    EXPECT_EQ(controllerEnv->log, (std::vector<std::string>{"Expired", "ShareBlood"}))
        << "the quest checks wait for the next quest update";
}

TEST_F(LocationControllerTest, APositionIsSentOnlyAfterAMoveOfMoreThanOne) {
    struct Case {
        Engine::Vector3 to;
        bool sent;
    };
    // Each move starts where the last send left the player.
    const std::vector<Case> cases = {
        {{0, 0, 0}, true},           {{0, 0, 0}, false},     {{1, 0, 0}, false},
        {{0.5f, 0, 0}, false},       {{1.001f, 0, 0}, true}, {{1.001f, 0, 1.0f}, false},
        {{1.001f, 0, 2.002f}, true},
    };
    Initialize();
    int sends = 0;
    // The distance counts from the last position sent, not from the previous step. Going from 0.5
    // to 1.001 is a short step, yet it is sent because the last send was at 0. A distance of
    // exactly 1 is not enough.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.to.x) + " " + std::to_string(c.to.z));
        MovePlayer(c.to);
        Send();
        if (c.sent) ++sends;
        // The count runs over all the cases, so an unwanted send in one row would also show in the
        // rows after it.
        EXPECT_EQ(env->network.Count("SetLocationPlayerPosition"), sends);
    }
}

TEST_F(LocationControllerTest, ARefusedSendIsLoggedKeepsThePositionAndTheNextMoveSendsAgain) {
    Initialize();
    env->network.failures["SetLocationPlayerPosition"] = RpcErrorCode::NotAllowed;
    MovePlayer({2, 0, 0});
    auto task = controller->TrySendPosition();
    RunUntilDone(task);
    // The refusal is handled inside the send and becomes a warning, so whoever waits for the task
    // sees no exception.
    EXPECT_NO_THROW(task.Result());
    EXPECT_TRUE(logSink->Contains(Engine::LogType::Warning,
                                  "LocationController SetLocationPlayerPosition refused: "
                                  "SetLocationPlayerPosition refused"));
    ASSERT_TRUE(controller->LastSentPosition());
    // The position is remembered although the server refused it; otherwise a player standing still
    // would repeat the refused request again and again.
    EXPECT_EQ(*controller->LastSentPosition(), Engine::Vector3(2, 0, 0));
    // Not repeated where it was refused; the next move sends, and its answer counts.
    Send();
    EXPECT_EQ(env->network.Count("SetLocationPlayerPosition"), 1);
    env->network.failures.erase("SetLocationPlayerPosition");
    // Two away from the remembered (2, 0, 0), so the distance test passes and the server is asked
    // a second time.
    MovePlayer({4, 0, 0});
    Send();
    EXPECT_EQ(env->network.Count("SetLocationPlayerPosition"), 2);
    EXPECT_EQ(*controller->LastSentPosition(), Engine::Vector3(4, 0, 0));
}

TEST_F(LocationControllerTest, ABlockedScreenKeepsTheGameplayPausedAndTheTimersStill) {
    Initialize();
    controllerEnv->blocked = true;
    // Twenty seconds would use up the one-second period many times over if blocked frames were
    // counted.
    for (int i = 0; i < 20; ++i) controller->Tick(1.0f);
    EXPECT_EQ(controller->ActivityTimerFast(), LocationController::LocationActivityPeriodFast);
    // The slow timer is still at its starting value, so its work stays due for the first frame
    // that counts.
    EXPECT_EQ(controller->ActivityTimerSlow(), 0.0f);
    EXPECT_TRUE(gameplay.paused);
    EXPECT_TRUE(controllerEnv->log.empty());
    EXPECT_EQ(env->network.Count("SetLocationPlayerPosition"), 0);
}

TEST_F(LocationControllerTest, APopupOfTheOneSecondTickStopsItAndKeepsTheQuestCheckPending) {
    Initialize();
    controller->Tick(0.01f);  // the first 5 s work
    controllerEnv->log.clear();
    // The first check opens a popup, so the round ends there: none of the later checks is asked,
    // and the quest check stays due.
    controllerEnv->questPopup = true;
    controller->Tick(1.0f);
    EXPECT_EQ(controllerEnv->log, (std::vector<std::string>{"QuestComplete"}));
    EXPECT_TRUE(controller->HaveToCheckQuestsComplete());
    controllerEnv->questPopup = false;
    // Now the third check answers yes, which ends the round before the share popup is offered.
    controllerEnv->expired = true;
    controllerEnv->log.clear();
    // The timer restarted with a full second when it last ran out, dropping the 0.01 it had
    // overshot, so this step brings it to exactly 0.
    controller->Tick(1.0f);
    EXPECT_TRUE(controllerEnv->log.empty()) << "a timer at exactly 0 has not run out";
    controller->Tick(0.01f);
    EXPECT_EQ(controllerEnv->log, (std::vector<std::string>{"QuestComplete", "Autocomplete", "Expired"}));
    EXPECT_FALSE(controller->HaveToCheckQuestsComplete());
}

TEST_F(LocationControllerTest, ABurstOfCompletedPointsSavesOnce) {
    Initialize();
    // The three events ask for a save but do not make one on the spot; the frames that follow join
    // them into a single save.
    for (int i = 0; i < 3; ++i) manager->LocationEvents().OnTriggerCompleted.Invoke({});
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(controllerEnv->log, (std::vector<std::string>{"Save story"}));
    // A later event saves again, so joining a burst does not use up the saving for the rest of the
    // run.
    manager->LocationEvents().OnTriggerCompleted.Invoke({});
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(controllerEnv->log.size(), 2u);
    // Nothing is saved for a dead player, nor after the location was left.
    player->SetCurrentHealth(0);
    manager->LocationEvents().OnTriggerCompleted.Invoke({});
    for (int i = 0; i < 5; ++i) Step();
    // The health is restored first, so that leaving the location is the only thing left that can
    // prevent this save.
    player->SetCurrentHealth(50);
    manager->LocationEvents().OnTriggerCompleted.Invoke({});
    controller->Deinitialize();
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(controllerEnv->log.size(), 2u);
}

TEST_F(LocationControllerTest, ACompletedQuestOfTheLocationRunsItsActionsInOrder) {
    using Actions = GrainInterfaces::QuestActionFactory;
    Initialize();
    // These two frames use up the first slow work and then the one-second checks, which clears the
    // pending flag. Only then does a flag found set below prove that the quest update was applied.
    controller->Tick(0.01f);
    controller->Tick(1.01f);
    ASSERT_FALSE(controller->HaveToCheckQuestsComplete());
    LocationQuestUpdate quest{"q1", "story", true, false, {}};
    // Completing the location leaves no trace in the actor log, so the four actions give three
    // entries there.
    quest.completeActions = {
        std::make_shared<Actions::CompleteLocationAction>(),
        std::make_shared<Actions::SetActorEnabledAction>("gate", GameShared::Config::EnableStatus::Enabled),
        std::make_shared<Actions::SetActorExistAction>("crate", GameShared::Location::Data::ExistStatus{}),
        std::make_shared<Actions::SetActorInteractedAction>("well",
                                                            GameShared::Location::Data::InteractedStatus{})};
    struct Case {
        std::string name;
        std::string locationId;
        bool completed;
        bool rewardTaken;
        bool applied;
    };
    // The one applied case has to stay last, because it sets the pending flag that the cases
    // before it expect to find clear.
    const std::vector<Case> cases = {{"other location", "elsewhere", true, false, false},
                                     {"not completed", "story", false, false, false},
                                     {"reward taken", "story", true, true, false},
                                     {"completed here", "story", true, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        actors.log.clear();
        quest.locationId = c.locationId;
        quest.completed = c.completed;
        quest.rewardTaken = c.rewardTaken;
        controller->OnQuestUpdated(quest);
        EXPECT_EQ(controller->HaveToCheckQuestsComplete(), c.applied);
        EXPECT_EQ(actors.log.size(), c.applied ? 3u : 0u);
    }
    // Finding the text at position 0 is a test of the beginning only; the status number behind the
    // id is not compared.
    EXPECT_EQ(actors.log[0].rfind("Enabled gate", 0), 0u);
    EXPECT_EQ(actors.log[1].rfind("Exist crate", 0), 0u);
    EXPECT_EQ(actors.log[2].rfind("Interacted well", 0), 0u);

    // A kind of action the controller has no branch for.
    class OtherAction final : public GrainInterfaces::IQuestAction {};
    // The quest still carries the values of the last case, so it passes the conditions and its
    // actions are really run.
    quest.completeActions = {
        std::make_shared<Actions::SetActorEnabledAction>("gate", GameShared::Config::EnableStatus::Enabled),
        std::make_shared<OtherAction>()};
    actors.log.clear();
    try {
        controller->OnQuestUpdated(quest);
        FAIL() << "an action of another kind is refused";
    } catch (const std::out_of_range& error) {
        EXPECT_EQ(std::string(error.what()).rfind("Unknown quest action ", 0), 0u) << error.what();
    }
    // The actions run one by one and nothing is rolled back, so the gate keeps its change when the
    // second action throws.
    EXPECT_EQ(actors.log.size(), 1u) << "the actions before it have run";
}

TEST_F(LocationControllerTest, TheQuestServicesUpdatesReachTheLocationWhileItRuns) {
    using Actions = GrainInterfaces::QuestActionFactory;
    ProgressionTests::FakeQuestService quests;
    auto quest = std::make_shared<ProgressionTests::FakeQuest>("q1");
    quest->locationId = "story";
    quest->completed = true;
    quest->actions = {
        std::make_shared<Actions::SetActorEnabledAction>("gate", GameShared::Config::EnableStatus::Enabled)};
    // The quest service goes in as the last member, and the controller follows its updates from
    // here until Deinitialize.
    controller->Initialize(
        {manager.get(), &env->network, player.get(), &actors, &gameplay, controllerEnv, &quests});
    controller->Tick(0.01f);
    controller->Tick(1.01f);
    ASSERT_FALSE(controller->HaveToCheckQuestsComplete());

    // The service hands over its own kind of quest, and it must lead to the same result as a
    // direct OnQuestUpdated call: a pending check and the quest's action.
    quests.OnQuestUpdated.Invoke(*quest);
    EXPECT_TRUE(controller->HaveToCheckQuestsComplete());
    ASSERT_EQ(actors.log.size(), 1u);
    EXPECT_EQ(actors.log[0].rfind("Enabled gate", 0), 0u);

    // The service outlives the run and still raises its event below, so the controller has to end
    // its subscription here.
    controller->Deinitialize();
    actors.log.clear();
    quests.OnQuestUpdated.Invoke(*quest);
    EXPECT_TRUE(actors.log.empty()) << "a location left follows no quest";
}

TEST_F(LocationControllerTest, TheSaveRecordOfAnOlderScenarioRunIsReplaced) {
    using Gameplay::Saving::Data::DateTimeValue;
    using Gameplay::Saving::Data::LocationSaveData;
    // Without a scenario the stored record is reused as it is.
    auto kept = std::make_shared<LocationSaveData>("story", "old", DateTimeValue::MinValue());
    player->LocationsSaveData.Add(kept);
    Initialize();
    // The same object, not an equal copy: with no scenario to compare, the stored id "old" does
    // not matter.
    EXPECT_EQ(controller->SaveData(), kept.get());
    EXPECT_EQ(player->LocationsSaveData.size(), 1u);
    controller->Deinitialize();

    // The location is entered again for a scenario run.
    GiveScenario("story", std::chrono::minutes(10));
    // The run has to be known to the manager before the location is entered again. The location is
    // unloaded first, because it is still the current one.
    auto scenarios = manager->RequestScenarioLocationsAsync();
    RunUntilDone(scenarios);
    auto unload = manager->UnloadCurrentLocationAsync();
    RunUntilDone(unload);
    EnterStory();
    const auto scenario = manager->CurrentLocationScenario();
    ASSERT_NE(scenario, nullptr);

    // The reused field tells whether the stored record survives as the same object or gives way to
    // a new one.
    struct Case {
        std::string name;
        std::string scenarioId;
        Wire::DateTime createdAt;
        bool reused;
    };
    // A record is reused only when both the scenario id and the start time match. The second row
    // differs in the id alone, the third in a start two hours earlier.
    const std::vector<Case> cases = {
        {"the same run", scenario->ScenarioId, scenario->CreatedAt, true},
        {"another scenario", "sc_other", scenario->CreatedAt, false},
        {"an older run", scenario->ScenarioId, scenario->CreatedAt - std::chrono::hours(2), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        while (player->LocationsSaveData.size() > 0) player->LocationsSaveData.RemoveAt(0);
        auto stored =
            std::make_shared<LocationSaveData>("story", c.scenarioId, DateTimeValue::Utc(c.createdAt));
        // An unrelated record stands in front of the one under test, so that replacing the wrong
        // entry would be noticed.
        player->LocationsSaveData.Add(std::make_shared<LocationSaveData>("elsewhere", "", DateTimeValue{}));
        player->LocationsSaveData.Add(stored);
        // A running controller ignores another Initialize, so it has to be ended before it can
        // look at the new records.
        controller->Deinitialize();
        Initialize();
        // The size stays at two, so an outdated record is exchanged and not kept beside the new
        // one.
        ASSERT_EQ(player->LocationsSaveData.size(), 2u);
        EXPECT_EQ(player->LocationsSaveData[0]->locationId, "elsewhere");
        EXPECT_EQ(controller->SaveData() == stored.get(), c.reused);
        EXPECT_EQ(controller->SaveData(), player->LocationsSaveData[1].get());
        // Reused or new, the record in use carries the id and the start of the current run.
        EXPECT_EQ(controller->SaveData()->scenarioId, scenario->ScenarioId);
        EXPECT_EQ(controller->SaveData()->createdAt.Value, scenario->CreatedAt);
    }
}

TEST_F(LocationControllerTest, TheRunsSavedEffectsAreRestored) {
    class RecordingEffects final : public Core::Effects::IEffectsController {
    public:
        // Keeps every value received, including an empty one, so the test can tell a missing
        // restore from a restore of nothing.
        void Initialize(const std::optional<Gameplay::Saving::Data::EffectsSaveData>& saved) override {
            restored.push_back(saved);
        }
        Gameplay::Saving::Data::FogSaveData FogSave() const override { return {}; }
        std::vector<std::optional<Gameplay::Saving::Data::EffectsSaveData>> restored;
    };
    using Gameplay::Saving::Data::LocationSaveData;
    // An empty scenario id will do, since the location is entered without a scenario and the
    // stored record is reused.
    auto saved = std::make_shared<LocationSaveData>("story", "", Gameplay::Saving::Data::DateTimeValue{});
    saved->effects.emplace();
    saved->effects->fog.emplace().density = 0.25f;
    player->LocationsSaveData.Add(saved);
    RecordingEffects effects;
    // Must be set before Initialize, which hands the saved effects over.
    controller->m_effectsController = &effects;
    Initialize();
    ASSERT_EQ(effects.restored.size(), 1u);
    ASSERT_TRUE(effects.restored[0]);
    ASSERT_TRUE(effects.restored[0]->fog);
    EXPECT_EQ(effects.restored[0]->fog->density, 0.25f);
    // The recorder is a local of this test, while the controller lives on in the fixture. Ending
    // the run and clearing the pointer keeps the controller from reaching a destroyed object.
    controller->Deinitialize();
    controller->m_effectsController = nullptr;
}

TEST_F(LocationControllerTest, InitializeAndDeinitializeRunOnceEach) {
    int destroyed = 0;
    auto subscription = manager->LocationEvents().OnBeforeLocationDestroyed.Subscribe([&] { ++destroyed; });
    Initialize();
    // The second call must do nothing; a repeated setup could add another save record or subscribe
    // twice.
    Initialize();
    EXPECT_EQ(player->LocationsSaveData.size(), 1u) << "a new record for the run";
    EXPECT_EQ(player->LocationsSaveData[0]->locationId, "story");
    controller->Deinitialize();
    controller->Deinitialize();
    // The event belongs to the first Deinitialize; the second finds nothing running and raises
    // nothing.
    EXPECT_EQ(destroyed, 1);
    // A frame after the end of the run neither pauses nor resumes the gameplay.
    controller->Tick(1.0f);
    EXPECT_TRUE(gameplay.log.empty());
}

}  // namespace
}  // namespace LocationTests
