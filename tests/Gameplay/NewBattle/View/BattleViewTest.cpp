// The battle view's turn loop on the shipped scene object: turns paced by the scripted animator and landing
// at its "TakeDamage", the round end in its order, the blockers between turns, the end of the battle, and
// an attack that never lands.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "BattleViewFixture.h"
#include "Core/Gameplay/EventActionSystem/EventActionsHandler.h"
#include "Core/Gameplay/EventActionSystem/EventNames.h"
#include "Engine/AnimatorController.h"
#include "Gameplay/NewBattle/Core/BattleCharacter.h"
#include "Gameplay/NewBattle/Utils/BattleUtils.h"

namespace {

using namespace BattleViewTests;
using Gameplay::NewBattle::View::ScriptedBattleAnimator;

constexpr const char* StepLines[] = {
    "[BATTLE] Showing turn Step 1. Wait for blockers before started",
    "[BATTLE] Showing turn Step 2. Wait for blockers before finished",
    "[BATTLE] Showing turn Step 3. Show skill use started",
    "[BATTLE] Showing turn Step 4. Show skill use finished",
    "[BATTLE] Showing turn Step 5. Try finish round started",
    "[BATTLE] Showing turn Step 6. Try finish round finished",
    "[BATTLE] Showing turn Step 7. Wait for blockers after started",
    "[BATTLE] Showing turn Step 8. Wait for blockers after finished",
};

BattleViewServices NoServices() {
    return {};
}

class BattleViewTest : public BattleViewFixture, public ::testing::WithParamInterface<int> {};

// Played through the view, the battle reaches the end the engine's headless driver reaches with the same
// fighters and seed; every turn is kept, every shown turn logs its eight steps in order (the last one,
// which ends the battle, skips the round end), and the end is reported once, after the last turn.
TEST_P(BattleViewTest, PlaysTheBattleToTheEndTheHeadlessDriverReaches) {
    const int seed = GetParam();
    const auto expected = Headless(seed);
    ASSERT_TRUE(expected.Result.has_value());
    auto* view = Show(MakeProcessor(seed), NoServices());
    PlayUntilFinished();
    ASSERT_TRUE(finished.has_value()) << "the battle did not end in " << frame << " frames";

    EXPECT_EQ(finished->ResultType, expected.Result->ResultType);
    EXPECT_EQ(finished->PlayerHealthLeft, expected.Result->PlayerHealthLeft);
    EXPECT_EQ(finished->TurnsCount, expected.Result->TurnsCount);
    EXPECT_EQ(view->TurnResults().size(), expected.TurnsPlayed);
    EXPECT_EQ(Count("OnViewTurnStarted"), static_cast<int>(expected.TurnsPlayed));
    EXPECT_EQ(Count("OnBattleStarted"), 1);
    EXPECT_EQ(Count("OnLastTurnPlayed"), 1);
    EXPECT_EQ(Count("OnViewBattleFinished"), 1);
    EXPECT_EQ(calls.front(), "OnBattleStarted");
    EXPECT_EQ(calls.back(), "OnViewBattleFinished");

    const auto lines = log->Lines(Engine::LogType::Log);
    const int turns = static_cast<int>(expected.TurnsPlayed);
    EXPECT_EQ(LogCount(StepLines[0]), turns);
    EXPECT_EQ(LogCount(StepLines[7]), turns);
    EXPECT_EQ(LogCount(StepLines[4]), turns - 1) << "the turn that ends the battle has no round end";
    // The steps of each turn come in their order.
    std::size_t next = 0;
    for (const auto& line : lines) {
        const auto* found = std::find(std::begin(StepLines), std::end(StepLines), line);
        if (found == std::end(StepLines)) continue;
        const auto index = static_cast<std::size_t>(found - std::begin(StepLines));
        if (index == 0) next = 0;
        ASSERT_GE(index, next) << line;
        next = index + 1;
    }
    // Rounds end in order, one event each, with the round's number.
    std::vector<std::string> roundEnds;
    for (const auto& call : calls)
        if (call.rfind("OnViewFinishedTurn", 0) == 0) roundEnds.push_back(call);
    ASSERT_FALSE(roundEnds.empty());
    for (std::size_t i = 0; i < roundEnds.size(); ++i)
        EXPECT_EQ(roundEnds[i], "OnViewFinishedTurn " + std::to_string(i + 1));
    // With animations the end waits for the win and lose loops and the finish delay (2000 ms by default).
    EXPECT_GE((finishedFrame - lastTurnFrame) * Dt, 2.0f - 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BattleViewTest, ::testing::Values(1, 7, 42));

// A shown turn is resolved by the attack's "TakeDamage" event, which the shipped attack clip raises at its
// time: nothing is resolved before, and the turn is kept once its attack is over.
TEST_F(BattleViewFixture, AnAnimatedTurnLandsAtTheAttacksTakeDamage) {
    auto* view = Show(MakeProcessor(3), NoServices());
    int raised = -1;
    std::vector<Engine::Subscription> heard;
    for (auto* handler :
         viewObject->GetComponentsInChildren<::Core::Gameplay::EventActionSystem::EventActionsHandler>())
        heard.push_back(handler->OnFireEvent.Subscribe(
            [&](::Core::Gameplay::EventActionSystem::EventActionsHandler::EventCategory, int hash) {
                if (hash == ::Core::Gameplay::EventActionSystem::EventNames::TakeDamageHash && raised < 0)
                    raised = frame;
            }));
    int landed = -1;
    for (int i = 0; i < 100 && landed < 0; ++i) {
        Step();
        if (processor->SkillIndex() > 0) landed = frame;
    }
    ASSERT_GT(landed, 0);
    ASSERT_GT(raised, 0) << "no attack raised TakeDamage";
    EXPECT_EQ(landed, raised) << "the turn did not land at its attack's TakeDamage";
    // The attack clips raise it a quarter of a second or more after they start.
    EXPECT_GE(landed * Dt, 0.25f);
    EXPECT_EQ(view->BattleVisuals()->PendingSkillUses(), 0u);
    EXPECT_TRUE(view->TurnResults().empty()) << "kept before its attack was over";
    StepFrames(static_cast<int>(0.4f / Dt));
    EXPECT_EQ(view->TurnResults().size(), 1u);
}

// At the end of a round, before OnViewFinishedTurn, the equipment has cooled down by one round (and shows
// it), the processor has ticked the modifiers (after the round's last turn was resolved), every fighter's
// block is cleared, and the fighters' observables show the states after the ticks.
TEST_F(BattleViewFixture, TheRoundEndTicksClearsBlocksAndShowsStatesBeforeItsEvent) {
    std::vector<std::string> processorCalls;
    constexpr std::uint32_t Cooldown = 6;
    auto equipment = std::make_shared<BattleEquipment>(std::make_shared<TestEquipment>(Cooldown));
    ASSERT_EQ(equipment->CurrentCooldown, Cooldown);
    auto inner = MakeProcessor(5, {equipment});
    auto recording = std::make_shared<RecordingProcessor>(inner, processorCalls);
    auto* view = Show(recording, NoServices());
    int checked = 0;
    auto subscription = view->OnViewFinishedTurn.Subscribe([&](const TurnResult& result) {
        ++checked;
        EXPECT_TRUE(result.IsLastTurn);
        const auto cooled = Cooldown > static_cast<std::uint32_t>(checked) ? Cooldown - checked : 0u;
        EXPECT_EQ(equipment->CurrentCooldown, cooled) << "round " << checked;
        EXPECT_EQ(equipment->CurrentCooldownObservable.Value(), cooled) << "round " << checked;
        ASSERT_GE(processorCalls.size(), 2u);
        EXPECT_EQ(processorCalls[processorCalls.size() - 2], "PlayNextTurn");
        EXPECT_EQ(processorCalls.back(), "TickModifiers");
        processorCalls.push_back("OnViewFinishedTurn");
        for (auto team : {inner->PlayerTeamActors(), inner->EnemyTeamActors()})
            for (auto* actor : team) {
                const auto& character = actor->BattleCharacter();
                EXPECT_FALSE(character.IgnoreNegativeEffects.has_value()) << actor->Name();
                EXPECT_EQ(character.HealthObservable.Value(), character.Health) << actor->Name();
            }
    });
    PlayUntilFinished();
    ASSERT_TRUE(finished.has_value());
    EXPECT_GT(checked, 2);
    // Each tick belongs to a round end: one tick per event, none elsewhere.
    EXPECT_EQ(std::count(processorCalls.begin(), processorCalls.end(), std::string("TickModifiers")),
              checked);
}

// What blocks the flow between turns: while it holds no new turn starts (an offer before a turn, a chat
// dialog between turns) or a finished turn does not end (the connection error, the medic kit popup); once
// it is gone the battle goes on. The connection error does not block in test mode.
TEST_F(BattleViewFixture, BlockersHoldTheFlowUntilTheyAreGone) {
    struct Case {
        const char* name;
        bool isTest;
        std::function<void(bool)> block;
        // The line that must not come while blocked.
        const char* heldLine;
        bool holds;
    };
    auto offers = std::make_shared<TestOffers>();
    auto medicKits = std::make_shared<TestMedicKits>();
    auto chat = std::make_shared<TestChat>();
    bool internetError = false;
    const Case cases[] = {
        {"offer", false, [&](bool on) { offers->showing = on; }, StepLines[0], true},
        {"connection error", false, [&](bool on) { internetError = on; }, StepLines[7], true},
        {"connection error in test mode", true, [&](bool on) { internetError = on; }, StepLines[7], false},
        {"medic kit popup", false,
         [&](bool on) {
             if (on)
                 medicKits->openOnNextOffer = true;
             else
                 medicKits->Close();
         },
         StepLines[6], true},
        {"chat dialog", false, [&](bool on) { chat->playing = on; }, StepLines[0], true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        offers->showing = false;
        internetError = false;
        medicKits->open = medicKits->openOnNextOffer = false;
        chat->playing = false;
        chat->started.clear();
        BattleViewServices services;
        services.isTest = c.isTest;
        services.offersService = offers;
        services.medicKitService = medicKits;
        services.isInternetErrorShown = [&] { return internetError; };
        Show(MakeProcessor(11), services, false, chat);
        EXPECT_EQ(chat->started, std::vector<std::uint32_t>{1u})
            << "the chat starts with the battle, at round 1";
        StepFrames(30);
        ASSERT_GE(LogCount(StepLines[7]), 1) << "no turn was shown";
        c.block(true);
        // Let the turn under way reach the blocker.
        StepFrames(30);
        const int before = LogCount(c.heldLine);
        StepFrames(60);
        if (c.holds) {
            EXPECT_EQ(LogCount(c.heldLine), before) << "the flow went on while blocked";
        } else {
            EXPECT_GT(LogCount(c.heldLine), before);
        }
        c.block(false);
        StepFrames(30);
        EXPECT_GT(LogCount(c.heldLine), before) << "the flow did not go on";
    }
}

// Without animations every turn resolves at once, and the end is reported in the frame of the last turn
// played, without the win and lose waits or the finish delay.
TEST_F(BattleViewFixture, SkippedAnimationsResolveAtOnceAndReportTheEndWithoutDelay) {
    const auto expected = Headless(9);
    Show(MakeProcessor(9), NoServices(), true);
    PlayUntilFinished(2000);
    ASSERT_TRUE(finished.has_value());
    EXPECT_EQ(finished->ResultType, expected.Result->ResultType);
    EXPECT_EQ(finishedFrame, lastTurnFrame);
    // One turn per frame at most (the loop shows consecutive turns without a frame between them).
    EXPECT_LE(frame, static_cast<int>(expected.TurnsPlayed) + 2);
}

// An attack whose animation never raises "TakeDamage" does not hold the battle for ever: its turn lands at
// maxAnimationTimeAttack (5 s by default) with a warning, and the battle still ends as the driver's does.
TEST_F(BattleViewFixture, AnAttackThatNeverRaisesTakeDamageLandsAtItsTimeLimit) {
    const auto expected = Headless(4);
    auto* view = Show(MakeProcessor(4), NoServices());
    // Every attack clip as shipped, but without its "TakeDamage" event.
    const auto shipped = Engine::AnimatorController::Shipped(ScriptedBattleAnimator::ControllerAsset);
    for (auto* scripted : viewObject->GetComponentsInChildren<ScriptedBattleAnimator>())
        for (const auto& state : shipped->States()) {
            if (!state.clip || state.path.find("Action_") == std::string::npos) continue;
            auto clip = *state.clip;
            std::erase_if(clip.events, [](const Engine::AnimationEvent& event) {
                return event.functionName == "TakeDamage";
            });
            scripted->animator.Get()->SetClip(state.path, clip, state.exit);
        }
    int landed = -1;
    while (landed < 0 && frame < 1000) {
        Step();
        if (!view->TurnResults().empty()) landed = frame;
    }
    ASSERT_GT(landed, 0);
    EXPECT_GE(landed * Dt, 5.0f - 1e-3f) << "the turn landed before the limit";
    EXPECT_LE(landed * Dt, 5.0f + 0.2f);
    EXPECT_GE(log->Count(Engine::LogType::Warning), 1u);
    PlayUntilFinished(200000);
    ASSERT_TRUE(finished.has_value());
    EXPECT_EQ(finished->ResultType, expected.Result->ResultType);
    EXPECT_EQ(finished->TurnsCount, expected.Result->TurnsCount);
}

// A view destroyed in the middle of an attack ends its steps without reporting an end and without a
// failure; the scene's pending attack goes with it.
TEST_F(BattleViewFixture, ADestroyedViewEndsItsTurnWithoutReportingAnEnd) {
    std::vector<std::exception_ptr> failures;
    Tasks::SetUnobservedExceptionHandler([&](std::exception_ptr error) { failures.push_back(error); });
    auto* view = Show(MakeProcessor(2), NoServices());
    StepFrames(3);
    ASSERT_EQ(view->BattleVisuals()->PendingSkillUses(), 1u) << "no attack under way";
    Engine::Object::Destroy(viewObject.Get());
    StepFrames(400);
    EXPECT_FALSE(finished.has_value());
    EXPECT_EQ(Count("OnLastTurnPlayed"), 0);
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
    Tasks::SetUnobservedExceptionHandler(nullptr);
}

// Torn down by its owner, the view logs it, drops the fighters' models and no longer hears the processor.
TEST_F(BattleViewFixture, DeinitializeDropsTheModelsAndStopsListening) {
    auto* view = Show(MakeProcessor(6), NoServices());
    StepFrames(3);
    ASSERT_EQ(viewObject->GetComponentsInChildren<ScriptedBattleAnimator>().size(), 2u);
    ASSERT_EQ(processor->OnBattleFinished.Count(), 1u);
    view->Deinitialize();
    Step();
    EXPECT_EQ(LogCount("BattleView Deinitialize"), 1);
    EXPECT_TRUE(viewObject->GetComponentsInChildren<ScriptedBattleAnimator>().empty());
    EXPECT_EQ(processor->OnBattleFinished.Count(), 0u);
}

}  // namespace
