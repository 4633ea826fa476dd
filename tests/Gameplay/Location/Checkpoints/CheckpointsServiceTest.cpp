// Checkpoint visits under the cooldown, the restart from a checkpoint with its blood penalty and the HUD
// mark of a stored checkpoint.

#include "Engine/Animator.h"
#include "Engine/GameObject.h"
#include "Engine/Runtime.h"
#include "Gameplay/Location/Checkpoints/CheckpointsService.h"
#include "Gameplay/Location/Checkpoints/SetLocationCheckpointAction.h"
#include "Gameplay/Location/LocationDoubles.h"

namespace LocationTests {
namespace {

using Gameplay::Location::Checkpoints::CheckPointSaverView;
using Gameplay::Location::Checkpoints::CheckpointsService;

// A manager whose player stands in "story".
class InStoryManager final : public LocationManager {
public:
    using LocationManager::LocationManager;
    // The expected call "SetLocationCheckpoint story ..." gets its location from this override, so
    // changing the id changes the recorded text as well.
    std::string CurrentLocationId() const override { return "story"; }
};

// Keeps the engine clock under manual control next to a separate note of the server time, so a
// test can move both together or let them drift apart.
class CheckpointsServiceTest : public LocationFixture {
protected:
    // Setting the clock to its own current reading puts it under the test's control, so elapsed
    // times are exact to the millisecond. The same instant, cast to the wire's resolution, goes to
    // the network clock, so the two start in step.
    void SetUp() override {
        LocationFixture::SetUp();
        Engine::Clock::SetUtcNow(Engine::Clock::UtcNow());
        serverNow = std::chrono::time_point_cast<Wire::TimeSpan>(Engine::Clock::UtcNow());
        env->network.clock.SetTime(serverNow);
    }
    // The clock is static and would stay set for tests that run later, so it is handed back to the
    // system before the base fixture closes down.
    void TearDown() override {
        Engine::Clock::UseSystemClock();
        LocationFixture::TearDown();
    }
    // Every call gives a service with no earlier visit, so its first visit is accepted. Note the
    // order: Settings takes the penalty first and the cooldown second, the reverse of this
    // method's parameters.
    std::unique_ptr<CheckpointsService> Make(std::int32_t cooldownSeconds, std::uint32_t penalty = 0) {
        return std::make_unique<CheckpointsService>(*inStory, env->network, *player,
                                                    CheckpointsService::Settings{penalty, cooldownSeconds});
    }
    // Both clocks move on together, as on a device whose clock is right.
    void Wait(std::chrono::milliseconds span) {
        // Only the engine clock and the noted serverNow move here. The network clock receives
        // serverNow solely through SetTime, which SetUp and the device-clock test call.
        Engine::Clock::AdvanceBy(span);
        serverNow += span;
    }
    // Runs a visit to its end, and Result rethrows its failure, so an unexpected refusal fails the
    // test. A visit dropped by the cooldown also completes normally. Tests that expect a refusal
    // or need a visit to stay open call CheckpointVisitedAsync themselves.
    void Visit(CheckpointsService& service, const std::string& id, Engine::Vector3 position = {1, 2, 3}) {
        auto task = service.CheckpointVisitedAsync(id, position);
        RunUntilDone(task);
        task.Result();
    }

    // A second manager beside the fixture's own one. It is built when the fixture is constructed,
    // before SetUp runs, from members that the base class has already initialised.
    std::shared_ptr<InStoryManager> inStory =
        std::make_shared<InStoryManager>(DependenciesOf(env, player, module));
    Wire::DateTime serverNow{};
};

// A visit passes only when strictly more than the cooldown has gone by since the last accepted
// one: with 30 s, 30000 ms is still too early and 30001 ms is enough. A cooldown of zero therefore
// still drops a second visit at the same instant and accepts it 1 ms later.
TEST_F(CheckpointsServiceTest, TheCooldownIsStrictOnTheServerClock) {
    struct Case {
        std::int32_t cooldownSeconds;
        std::chrono::milliseconds after;
        bool secondStored;
    };
    const std::vector<Case> cases = {
        {30, std::chrono::seconds(20), false},        {30, std::chrono::seconds(30), false},
        {30, std::chrono::milliseconds(30001), true}, {30, std::chrono::seconds(31), true},
        {0, std::chrono::milliseconds(0), false},     {0, std::chrono::milliseconds(1), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cooldownSeconds) + "s cooldown, second visit after " +
                     std::to_string(c.after.count()) + "ms");
        // The network double is shared by the cases, so its record is emptied. The cooldown needs
        // no reset because each case makes a new service.
        env->network.calls.clear();
        auto service = Make(c.cooldownSeconds);
        int visited = 0;
        auto subscription = service->OnCheckpointVisited.Subscribe([&] { ++visited; });
        EXPECT_TRUE(service->IsCheckpointVisitAvailable()) << "the first visit is always accepted";
        Visit(*service, "cp_gate");
        Wait(c.after);
        // Asked before the second visit, because an accepted visit would start a new cooldown and
        // turn the answer to false.
        EXPECT_EQ(service->IsCheckpointVisitAvailable(), c.secondStored);
        Visit(*service, "cp_well", {4, 5, 6});
        EXPECT_EQ(visited, c.secondStored ? 2 : 1);
        EXPECT_EQ(env->network.Count("SetLocationCheckpoint"), c.secondStored ? 2 : 1);
    }
}

TEST_F(CheckpointsServiceTest, AnAcceptedVisitRaisesStoresAndLogsADroppedOneNothing) {
    auto service = Make(30);
    int visited = 0;
    auto subscription = service->OnCheckpointVisited.Subscribe([&] { ++visited; });
    // Unequal values with a fraction and a sign show the axis order and the two decimals that the
    // call text and the log line share.
    Visit(*service, "cp_gate", {1.0f, 2.5f, -3.0f});
    EXPECT_EQ(visited, 1);
    EXPECT_EQ(env->network.calls,
              (std::vector<std::string>{"SetLocationCheckpoint story [X: 1.00, Y: 2.50, Z: -3.00]"}));
    EXPECT_TRUE(logSink->Contains("CheckpointSaved cp_gate | Position: [X: 1.00, Y: 2.50, Z: -3.00]"));
    ASSERT_TRUE(service->LastCheckpointTime());
    // Exact equality works because the clock stands still between calls to Wait.
    EXPECT_EQ(*service->LastCheckpointTime(), env->network.clock.CurrentServerTime());

    // A new sink forgets the line of the first visit; otherwise the check below would find that
    // old "CheckpointSaved" and fail.
    logSink = std::make_unique<Engine::CapturingLogSink>();
    Wait(std::chrono::seconds(20));
    Visit(*service, "cp_well");
    EXPECT_EQ(visited, 1);
    EXPECT_EQ(env->network.calls.size(), 1u);
    EXPECT_FALSE(logSink->Contains("CheckpointSaved"));
}

TEST_F(CheckpointsServiceTest, ADeviceClockSetForwardLetsNoVisitThroughEarly) {
    auto service = Make(30);
    Visit(*service, "cp_gate");
    // The device clock jumps an hour ahead; the next server answer measures the clock again.
    Engine::Clock::AdvanceBy(std::chrono::hours(1));
    // The engine clock is now 3605 s past the visit but serverNow only 5 s, since the hour was
    // added without Wait. Measured by the server, 5 of the 30 seconds are over, so the visit must
    // be dropped.
    Wait(std::chrono::seconds(5));
    env->network.clock.SetTime(serverNow);
    EXPECT_FALSE(service->IsCheckpointVisitAvailable());
    Visit(*service, "cp_well");
    EXPECT_EQ(env->network.Count("SetLocationCheckpoint"), 1);
}

// Shows the order inside a visit: the event is raised and the cooldown begins whatever the server
// answers, while the "CheckpointSaved" line appears only after success. A player refused by the
// server thus has to wait before trying again.
TEST_F(CheckpointsServiceTest, ARefusedVisitStillStartsTheCooldown) {
    env->network.failures["SetLocationCheckpoint"] = GameShared::RpcErrorCode{};
    auto service = Make(30);
    int visited = 0;
    auto subscription = service->OnCheckpointVisited.Subscribe([&] { ++visited; });
    auto task = service->CheckpointVisitedAsync("cp_gate", {});
    RunUntilDone(task);
    EXPECT_THROW(task.Result(), GameShared::ExceptionWithCode);
    EXPECT_EQ(visited, 1);
    EXPECT_FALSE(logSink->Contains("CheckpointSaved"));
    EXPECT_FALSE(service->IsCheckpointVisitAvailable());
}

TEST_F(CheckpointsServiceTest, ASecondVisitWhileTheFirstIsInFlightIsDropped) {
    // Holding the call keeps the first visit waiting for its answer, and the Step below lets it
    // get as far as that call.
    env->network.holds["SetLocationCheckpoint"] = true;
    auto service = Make(30);
    auto first = service->CheckpointVisitedAsync("cp_gate", {});
    Step();
    // This visit runs to its end while the first is still open, so it is dropped without waiting
    // for the held call. The cooldown counts from acceptance, not from the server's answer.
    Visit(*service, "cp_well");
    // Released so that the first visit can finish before the service it runs on is destroyed at
    // the end of the test.
    env->network.holds["SetLocationCheckpoint"] = false;
    RunUntilDone(first);
    EXPECT_EQ(env->network.Count("SetLocationCheckpoint"), 1);
}

TEST_F(CheckpointsServiceTest, ThePenaltyNeverTakesTheBloodBelowZero) {
    struct Case {
        std::int32_t blood;
        std::uint32_t penalty;
        std::int32_t left;
    };
    // The penalty is unsigned and may exceed the signed range. In the row with 4'000'000'000, a
    // conversion to int32 would give -294967296, and subtracting that would add blood instead of
    // taking it. The row with the int32 maximum checks that large amounts lose no precision.
    const std::vector<Case> cases = {
        {10, 5, 5},
        {3, 5, 0},
        {5, 5, 0},
        {0, 0, 0},
        {7, 0, 7},
        {2'000'000'000, 4'000'000'000u, 0},
        {std::numeric_limits<std::int32_t>::max(), 1, std::numeric_limits<std::int32_t>::max() - 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.blood) + " blood, penalty " + std::to_string(c.penalty));
        player->Inventory().SetItem("currency_blooddrop", c.blood);
        Make(0, c.penalty)->ApplyCheckpointPenalty();
        EXPECT_EQ(player->Inventory().GetItemOrCreate("currency_blooddrop")->Count(), c.left);
    }
}

TEST_F(CheckpointsServiceTest, UsingACheckpointTakesThePenaltyOnlyAfterTheServerAgreed) {
    player->Inventory().SetItem("currency_blooddrop", 3);
    auto service = Make(0, 5);
    auto used = service->UseCheckpointAsync("story");
    RunUntilDone(used);
    used.Result();
    EXPECT_EQ(env->network.calls, (std::vector<std::string>{"UseLocationCheckpoint story"}));
    EXPECT_EQ(player->Inventory().GetItemOrCreate("currency_blooddrop")->Count(), 0);

    // The first use took 3 - 5 down to 0, so the amount is filled up again. After the refusal it
    // must still be 3, which shows that nothing is taken ahead of the answer.
    player->Inventory().SetItem("currency_blooddrop", 3);
    env->network.failures["UseLocationCheckpoint"] = GameShared::RpcErrorCode{};
    auto refused = service->UseCheckpointAsync("story");
    RunUntilDone(refused);
    EXPECT_THROW(refused.Result(), GameShared::ExceptionWithCode);
    EXPECT_EQ(player->Inventory().GetItemOrCreate("currency_blooddrop")->Count(), 3);
}

TEST_F(CheckpointsServiceTest, ARestartFromTheCheckpointTakesThePenalty) {
    player->Inventory().SetItem("currency_blooddrop", 8);
    // The service is made by hand because it has to work on the same manager that owns it, whereas
    // Make binds it to inStory. The settings are a penalty of 5 and a cooldown of 30 s, so 8 blood
    // becomes 3.
    manager->SetCheckpointsService(std::make_unique<CheckpointsService>(*manager, env->network, *player,
                                                                        CheckpointsService::Settings{5, 30}));
    auto task = manager->RestartLocationAsync("story", true);
    RunUntilDone(task);
    task.Result();
    EXPECT_EQ(player->Inventory().GetItemOrCreate("currency_blooddrop")->Count(), 3);
    // A restart from the checkpoint does not send the ordinary restart call.
    EXPECT_EQ(env->network.Count("RestartLocation"), 0);
}

TEST_F(CheckpointsServiceTest, TheSaverViewPlaysSavingOnAnAcceptedVisitOnly) {
    Engine::Runtime runtime;
    auto service = Make(30);
    auto* object = Engine::GameObject::Create("CheckpointSaver");
    // The object stays inactive until the view has its animator and service, so both are set by
    // the time it is enabled.
    object->SetActive(false);
    auto* animator = object->AddComponent<Engine::Animator>();
    animator->AddParameter(CheckPointSaverView::SavingTrigger,
                           Engine::AnimatorControllerParameterType::Trigger);
    auto* view = object->AddComponent<CheckPointSaverView>();
    view->animator = animator;
    view->service = service.get();
    object->SetActive(true);

    Visit(*service, "cp_gate");
    EXPECT_TRUE(animator->GetBool(CheckPointSaverView::SavingTrigger));
    // The trigger stays set until it is reset, so without this line the dropped visit could not be
    // told from the accepted one.
    animator->ResetTrigger(CheckPointSaverView::SavingTrigger);
    Visit(*service, "cp_well");  // dropped by the cooldown
    EXPECT_FALSE(animator->GetBool(CheckPointSaverView::SavingTrigger));

    // Without an animator a visit changes nothing and fails nothing.
    Wait(std::chrono::seconds(31));
    view->animator = nullptr;
    Visit(*service, "cp_gate");
    EXPECT_FALSE(animator->GetBool(CheckPointSaverView::SavingTrigger));

    // A disabled view no longer follows the visits.
    view->animator = animator;
    // The animator is back in place and 31 s pass again, so the visit is accepted and only the
    // disabled view can explain why the trigger stays unset.
    view->SetEnabled(false);
    Wait(std::chrono::seconds(31));
    Visit(*service, "cp_gate");
    EXPECT_FALSE(animator->GetBool(CheckPointSaverView::SavingTrigger));
    // The view was given a bare pointer to the service, so its object goes first, while the
    // service is still alive.
    Engine::Object::DestroyImmediate(object);
}

}  // namespace
}  // namespace LocationTests
