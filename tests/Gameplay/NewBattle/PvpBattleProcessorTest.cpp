/*
 * Drives a PvP battle processor as a server would: skill uses, skill selections and battle ends
 * are pushed through a test socket, and the tests check what the replay shows. A pushed use joins
 * a queue ordered by its counter; PlayNextTurn takes the next one, writes the server's states into
 * the two actors and may end the battle. The bench builds actors and processor together in Make,
 * which table-driven tests call again for a fresh battle in each case. Results are collected
 * through the finish subscription, while log lines gather in memory loggers that outlive a call to
 * Make.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Gameplay/NewBattle/Core/Logging/BattleLogs.h"
#include "Gameplay/NewBattle/Core/PvpBattleProcessor.h"
#include "PvpFixtures.h"

namespace {

using namespace PvpFixtures;
using Gameplay::NewBattle::Core::Modifiers::BattleActorModifierType;
using GameShared::Pvp::Data::AmountDurationModifier;
using GameShared::Pvp::Data::DurationModifier;
using GameShared::Pvp::Data::MultiplierDurationModifier;

// A new fight at round 1 between the local "Ada" (fang, claw) and the opponent "Bran" (bite).
class PvpProcessorBench : public ::testing::Test {
protected:
    void SetUp() override { Make(1); }
    // The processor is released before the scheduler that runs its loops is reset. The scheduler
    // is reached through Main() and shared between tests, so it has to be reset after each one.
    void TearDown() override {
        processor.reset();
        Tasks::Scheduler::Main().Reset();
    }
    // Replaces the whole battle: the old processor is released before the actors it was built on.
    // The default states repeat the fighters' own health, 100 and 90. Neither logger is cleared
    // here, so a test that makes several battles and searches the log must clear it itself.
    void Make(std::uint32_t round, PvpPlayer playerState = State(LocalId, 100),
              PvpPlayer enemyState = State(EnemyId, 90)) {
        processor.reset();
        player = Fighter("Ada", 100, {"fang", "claw"});
        enemy = Fighter("Bran", 90, {"bite"});
        PvpBattleProcessorDependencies d;
        d.messages = &socket.messages;
        d.isLocalPlayer = [](std::int64_t id) { return id == LocalId; };
        d.battleLog = &log;
        processor = std::make_shared<PvpBattleProcessor>(
            BattleType::PvP, "Clan:7", player, enemy, playerState, enemyState, round, actions, std::move(d));
        // Results of an earlier battle would otherwise count towards the size checks of the next
        // case. Assigning the subscription below ties the list to the new processor.
        finished.clear();
        subscription = processor->OnBattleFinished.Subscribe(
            [this](const BattleResult& result) { finished.push_back(result); });
    }
    // Reads the counters from front to back, which is the order in which the uses will be
    // replayed.
    std::vector<std::uint16_t> QueuedCounters() const {
        std::vector<std::uint16_t> counters;
        for (const auto& m : processor->QueuedSkillUses()) counters.push_back(m.SkillCounter);
        return counters;
    }
    // Compares whole lines, so the expected text has to match down to spaces and brackets.
    bool Logged(const std::string& line) const {
        return std::find(log.Lines.begin(), log.Lines.end(), line) != log.Lines.end();
    }

    // The processor holds pointers to these messages and to the log. Members are destroyed in
    // reverse order of declaration, so both must stay declared before the processor.
    Socket socket;
    Logging::MemoryBattleLog log;
    Logging::MemorySkillActionLogger actions;
    std::shared_ptr<NetworkPlayerBattleActor> player;
    std::shared_ptr<NetworkPlayerBattleActor> enemy;
    std::shared_ptr<PvpBattleProcessor> processor;
    // Its size tells how often the battle has reported an end since the last Make.
    std::vector<BattleResult> finished;
    Engine::Subscription subscription;
};

TEST_F(PvpProcessorBench, UsesArrivingOutOfOrderAreReplayedByCounterAndPreviewedByStrategyRound) {
    // The uses arrive as 5, 3, 4. Sorting by counter gives 3, 4, 5, and the strategy rounds 1, 1,
    // 2 then split them into a group of two and a group of one.
    socket.PushUse(Use(5, 2, State(EnemyId, 80), State(LocalId, 70), "bite"));
    socket.PushUse(Use(3, 1, State(LocalId, 100), State(EnemyId, 85), "fang"));
    socket.PushUse(Use(4, 1, State(EnemyId, 85), State(LocalId, 90), "bite"));
    EXPECT_EQ(QueuedCounters(), (std::vector<std::uint16_t>{3, 4, 5}));

    const auto& preview = processor->StrategyRoundTurnsData();
    ASSERT_EQ(preview.size(), 2u);
    EXPECT_EQ(preview[0].RoundIndex, 1u);
    ASSERT_EQ(preview[0].Turns.size(), 2u);
    // Inside a group, a turn's RoundIndex carries the use's counter, while the group's own
    // RoundIndex is the strategy round.
    EXPECT_EQ(preview[0].Turns[0].RoundIndex, 3u);
    EXPECT_EQ(preview[0].Turns[0].SkillUser, player.get());
    EXPECT_EQ(preview[0].Turns[0].Skill->Id(), SkillOf("fang"));
    EXPECT_EQ(preview[0].Turns[1].RoundIndex, 4u);
    EXPECT_EQ(preview[0].Turns[1].SkillUser, enemy.get());
    EXPECT_EQ(preview[1].RoundIndex, 2u);
    ASSERT_EQ(preview[1].Turns.size(), 1u);
    EXPECT_EQ(preview[1].Turns[0].RoundIndex, 5u);

    std::vector<std::uint32_t> shown;
    std::vector<IBattleActor*> users;
    // Peeking does not consume a use; PlayNextTurn does. The counter and user are therefore noted
    // before the turn is played, and the loop ends when the queue is empty.
    while (processor->HasNextTurn()) {
        const auto& next = processor->GetNextTurnData();
        shown.push_back(next.SkillCounter);
        users.push_back(next.SkillUser);
        processor->PlayNextTurn();
    }
    EXPECT_EQ(shown, (std::vector<std::uint32_t>{3, 4, 5}));
    EXPECT_EQ(users, (std::vector<IBattleActor*>{player.get(), enemy.get(), enemy.get()}));
    // The last replayed states are the server's.
    EXPECT_EQ(player->BattleCharacter().Health, 70u);
    // Use 5 was the first to arrive but the last to be replayed, so its 70 and 80 stand. Replay in
    // arrival order would have ended with use 4, leaving 90 and 85.
    EXPECT_EQ(enemy->BattleCharacter().Health, 80u);
    // The next preview holds only what is still to be shown.
    socket.PushUse(Use(6, 3, State(LocalId, 60), State(EnemyId, 80), "claw"));
    const auto& next = processor->StrategyRoundTurnsData();
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].RoundIndex, 3u);
    ASSERT_EQ(next[0].Turns.size(), 1u);
    EXPECT_EQ(next[0].Turns[0].RoundIndex, 6u);
}

// Counters are not treated as unique keys: a repeated counter must not overwrite or drop the use
// that is already queued.
TEST_F(PvpProcessorBench, UsesWithEqualCountersAreAllReplayed) {
    socket.PushUse(Use(2, 1, State(LocalId, 100), State(EnemyId, 80), "fang"));
    socket.PushUse(Use(1, 1, State(EnemyId, 80), State(LocalId, 95), "bite"));
    socket.PushUse(Use(2, 1, State(LocalId, 100), State(EnemyId, 60), "claw"));
    EXPECT_EQ(QueuedCounters(), (std::vector<std::uint16_t>{1, 2, 2}));
    int turns = 0;
    while (processor->HasNextTurn()) {
        processor->PlayNextTurn();
        ++turns;
    }
    EXPECT_EQ(turns, 3);
    // Both uses with counter 2 set the opponent's health, to 80 and then to 60. Ending at 60 shows
    // that equal counters keep their order of arrival; swapped, the result would be 80.
    EXPECT_EQ(enemy->BattleCharacter().Health, 60u);
}

TEST_F(PvpProcessorBench, APlayedTurnShowsTheServerStatesBeforeAndAfterAndTheNamedSkill) {
    // The last argument is the battle round, 2, which differs here from the strategy round, 1, so
    // the check on turn.Round shows which of the two is reported.
    socket.PushUse(Use(1, 1, State(LocalId, 100, 12, 30, 4), State(EnemyId, 55, 3, 7, -2), "claw", 2));
    const auto turn = processor->PlayNextTurn();
    EXPECT_EQ(turn.Round, 2u);
    EXPECT_FALSE(turn.IsLastTurn);
    const auto& use = turn.SkillUseResult.SkillActionUseSnapshot;
    EXPECT_EQ(use.SkillUseData.SkillUser, player.get());
    ASSERT_TRUE(use.SkillUseData.Skill);
    EXPECT_EQ(use.SkillUseData.Skill->Data->Id(), SkillOf("claw"));
    ASSERT_EQ(use.SkillUseData.Targets.size(), 1u);
    EXPECT_EQ(use.SkillUseData.Targets[0], enemy.get());
    // The 90 comes from the state given in Make, and the 55 from the pushed use. The snapshots
    // keep both values although the actor itself has already moved on to 55.
    EXPECT_EQ(use.BeforeActionSnapshot.SkillTargetTeamStates.At(enemy.get()).Health, 90u);
    EXPECT_EQ(use.AfterActionSnapshot.SkillTargetTeamStates.At(enemy.get()).Health, 55u);
    const auto& p = player->BattleCharacter();
    EXPECT_EQ(p.Defence, 12u);
    EXPECT_EQ(p.Mana, 30u);
    EXPECT_EQ(p.TempDefence, 4);
    // The total is the persistent defence plus the temporary one: 12 + 4 = 16 here, and 3 + (-2) =
    // 1 for the opponent, so a negative temporary defence lowers it.
    EXPECT_EQ(p.TotalDefence, 16);
    const auto& e = enemy->BattleCharacter();
    EXPECT_EQ(e.Defence, 3u);
    EXPECT_EQ(e.TempDefence, -2);
    EXPECT_EQ(e.TotalDefence, 1);
    EXPECT_TRUE(Logged(
        "[BATTLE][ONLINE] Skill use. Skill user: [Ada]. Skill target: [Bran]. Skill: [claw:1]. Round: [2]"));
}

TEST_F(PvpProcessorBench, TheServerModifiersReplaceTheLocalOnesAndItsNumbersWin) {
    PvpPlayer target = State(EnemyId, 60, 20);
    // The inner pair is the duration and then the amount, and the last number is the start round:
    // {{3, 5}, 1} gives 5 speed for 3 turns from round 1, as the checks below confirm.
    target.SpeedModifier = {AmountDurationModifier{{3, 5}, 1}};
    target.DefenceModifier = {AmountDurationModifier{{3, 10}, 1}};
    target.DamageModifier = {AmountDurationModifier{{2, -4}, 1}};
    target.TickDamage = {AmountDurationModifier{{2, 6}, 1}};
    target.StunModifier = {DurationModifier{{1}, 1}};
    target.LostControl = {DurationModifier{{1}, 1}};
    target.IgnoreDamage = {MultiplierDurationModifier{{2, 0.5f}, 1}};
    // Twice: the second state must not stack on the first.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        socket.PushUse(Use(pass + 1, 1, State(LocalId, 100), target, "fang"));
        processor->PlayNextTurn();
        const auto& e = enemy->BattleCharacter();
        std::vector<BattleActorModifierType> kinds;
        for (const auto& m : e.Modifiers) kinds.push_back(m->ModifierType());
        // The order comes from the processor, since the state keeps each kind in a field of its
        // own. Speed being first is what lets the checks on Modifiers[0] below read the speed
        // modifier.
        EXPECT_EQ(kinds, (std::vector<BattleActorModifierType>{
                             BattleActorModifierType::Speed, BattleActorModifierType::Defence,
                             BattleActorModifierType::Damage, BattleActorModifierType::PeriodicDamage,
                             BattleActorModifierType::Stun, BattleActorModifierType::LostControl,
                             BattleActorModifierType::NegativeEffectIgnore}));
        // The state already holds final numbers. Adding the defence modifier would give 20 + 10 =
        // 30, and applying the periodic damage would give 60 - 6 = 54; neither may happen.
        EXPECT_EQ(e.Defence, 20u);
        EXPECT_EQ(e.Health, 60u);
        // Speed has no number of its own in the State helper, so it is derived from the modifier.
        // It is still 5 after the second pass, where stacking would give 10.
        EXPECT_EQ(e.Speed, 5);
        EXPECT_TRUE(e.SkipNextStep);
        EXPECT_EQ(e.Modifiers[0]->StartRound, 1u);
        EXPECT_EQ(e.Modifiers[0]->TurnsDuration, 3u);
    }
    // A later state without modifiers takes them all away again.
    socket.PushUse(Use(3, 1, State(LocalId, 100), State(EnemyId, 50, 20), "fang"));
    processor->PlayNextTurn();
    EXPECT_TRUE(enemy->BattleCharacter().Modifiers.empty());
    EXPECT_FALSE(enemy->BattleCharacter().SkipNextStep);
    EXPECT_EQ(enemy->BattleCharacter().Speed, 0);
    EXPECT_EQ(enemy->BattleCharacter().Defence, 20u);
}

// Whatever happens to the skill, the turn is still replayed and the server's states are still
// applied, so the health check at the end holds for all four cases.
TEST_F(PvpProcessorBench, AStunnedUserShowsNoSkillAndAnUnknownSkillReplaysWithoutOne) {
    struct Case {
        const char* name;
        bool stunned;
        std::optional<std::string> skill;
        bool skillShown;
    };
    for (const Case& c :
         {Case{"a known skill", false, "fang", true}, Case{"stunned", true, "fang", false},
          Case{"not in the deck", false, "bite", false}, Case{"no skill", false, std::nullopt, false}}) {
        SCOPED_TRACE(c.name);
        Make(1);
        PvpPlayer attacker = State(LocalId, 100);
        // The stun travels in the attacker's state of the same use, and it hides a skill that the
        // user does have in the deck.
        if (c.stunned) attacker.StunModifier = {DurationModifier{{2}, 1}};
        socket.PushUse(Use(1, 1, attacker, State(EnemyId, 77), c.skill));
        const auto turn = processor->PlayNextTurn();
        EXPECT_EQ(static_cast<bool>(turn.SkillUseResult.SkillActionUseSnapshot.SkillUseData.Skill),
                  c.skillShown);
        EXPECT_EQ(enemy->BattleCharacter().Health, 77u);
    }
}

// Nothing is played here: the action log is written when a use arrives, not when it is shown. The
// use without a skill is missing from the log but still waits in the queue.
TEST_F(PvpProcessorBench, OnlyUsesNamingASkillGoToTheActionLog) {
    socket.PushUse(Use(1, 1, State(EnemyId, 90), State(LocalId, 90), std::nullopt));
    socket.PushUse(Use(2, 1, State(EnemyId, 90), State(LocalId, 80), "bite", 3));
    ASSERT_EQ(actions.Lines.size(), 1u);
    EXPECT_NE(actions.Lines[0].find("[3] Bran -> Ada"), std::string::npos) << actions.Lines[0];
    EXPECT_NE(actions.Lines[0].find("Used skill: [bite:1]"), std::string::npos) << actions.Lines[0];
    EXPECT_EQ(QueuedCounters(), (std::vector<std::uint16_t>{1, 2}));
}

// A new strategy round clears the temporary defence before the snapshot is taken; the state of the
// use then sets it to 6 again. With rounds 1, 1 the second use finds that 6, while with rounds 1,
// 2 it finds 0. Round 0 does not count as a new round for a fresh battle, so the 6 from Make
// survives.
TEST_F(PvpProcessorBench, TemporaryDefencesAreResetWhenANewStrategyRoundStarts) {
    struct Case {
        std::vector<std::uint32_t> strategyRounds;
        // The opponent's temporary defence in the before snapshot of the last turn.
        std::int32_t lastBefore;
    };
    for (const Case& c : {Case{{0}, 6}, Case{{1}, 0}, Case{{1, 1}, 6}, Case{{1, 2}, 0}}) {
        SCOPED_TRACE(::testing::PrintToString(c.strategyRounds));
        Make(1, State(LocalId, 100), State(EnemyId, 90, 0, 0, 6));
        std::uint16_t counter = 0;
        // Each use sends 6 again, so a 0 in the before snapshot can come only from the reset and
        // not from the data.
        for (auto round : c.strategyRounds)
            socket.PushUse(Use(++counter, round, State(LocalId, 100), State(EnemyId, 90, 0, 0, 6), "fang"));
        TurnResult last;
        while (processor->HasNextTurn()) last = processor->PlayNextTurn();
        EXPECT_EQ(last.SkillUseResult.SkillActionUseSnapshot.BeforeActionSnapshot.SkillTargetTeamStates
                      .At(enemy.get())
                      .TempDefence,
                  c.lastBefore);
    }
}

// The attacker's health is looked at before the target's. When both are at zero the attacker
// therefore loses, which gives Lose if the local player attacked and Win if the opponent did.
TEST_F(PvpProcessorBench, AZeroHealthEndsTheBattleAttackerFirst) {
    struct Case {
        const char* name;
        bool localAttacks;
        std::uint32_t attackerHealth;
        std::uint32_t targetHealth;
        std::optional<BattleResultType> result;
    };
    for (const Case& c : {Case{"both alive", true, 10, 10, std::nullopt},
                          Case{"local beats opponent", true, 10, 0, BattleResultType::Win},
                          Case{"opponent beats local", false, 10, 0, BattleResultType::Lose},
                          Case{"local falls on his move", true, 0, 10, BattleResultType::Lose},
                          Case{"opponent falls on his move", false, 0, 10, BattleResultType::Win},
                          Case{"both fall, local attacked", true, 0, 0, BattleResultType::Lose},
                          Case{"both fall, opponent attacked", false, 0, 0, BattleResultType::Win}}) {
        SCOPED_TRACE(c.name);
        Make(1);
        const auto attackerId = c.localAttacks ? LocalId : EnemyId;
        const auto targetId = c.localAttacks ? EnemyId : LocalId;
        socket.PushUse(
            Use(1, 1, State(attackerId, c.attackerHealth), State(targetId, c.targetHealth), "fang"));
        processor->PlayNextTurn();
        EXPECT_EQ(processor->BattleFinished(), c.result.has_value());
        if (!c.result) {
            EXPECT_TRUE(finished.empty());
            continue;
        }
        ASSERT_EQ(finished.size(), 1u);
        EXPECT_EQ(finished[0].ResultType, *c.result);
        EXPECT_EQ(processor->BattleResult()->ResultType, *c.result);
        EXPECT_EQ(finished[0].BattleType, BattleType::PvP);
        EXPECT_EQ(finished[0].BattleId, "Clan:7");
        // This is the local fighter's health on either side of the attack: 10 when he wins as the
        // attacker, 0 when he falls as the target.
        EXPECT_EQ(finished[0].PlayerHealthLeft, player->BattleCharacter().Health);
        EXPECT_TRUE(finished[0].UsedSkills().empty());
    }
}

// A selection for round 4 moves the current round to 5, which gives 4 turns. Round 0 has to be
// caught, because 0 - 1 in an unsigned count would wrap around to a huge number.
TEST_F(PvpProcessorBench, TheTurnsCountIsTheCurrentRoundLessOne) {
    struct Case {
        std::uint32_t constructedRound;
        std::optional<std::uint32_t> selectedRound;
        std::uint32_t turns;
    };
    for (const Case& c :
         {Case{1, std::nullopt, 0}, Case{6, std::nullopt, 5}, Case{1, 4, 4}, Case{0, std::nullopt, 0}}) {
        SCOPED_TRACE(c.constructedRound);
        Make(c.constructedRound);
        if (c.selectedRound) socket.PushSelected(*c.selectedRound, {{LocalId, "fang"}, {EnemyId, "bite"}});
        processor->FinishBattle(true);
        ASSERT_EQ(finished.size(), 1u);
        EXPECT_EQ(finished[0].TurnsCount, c.turns);
    }
}

// Picks are matched to the fighters by id, so their order in the message does not matter. A
// missing pick and a skill outside that fighter's own deck are both logged as null.
TEST_F(PvpProcessorBench, ASkillsSelectionMovesTheRoundOnAndLogsBothChoices) {
    struct Case {
        std::vector<std::pair<std::int64_t, std::optional<std::string>>> picks;
        const char* line;
    };
    for (const Case& c :
         {Case{{{LocalId, "claw"}, {EnemyId, "bite"}},
               "[BATTLE][ONLINE] Skills selected. Player skill: [claw:1]. Enemy skill: [bite:1]. Round: [3]"},
          Case{{{EnemyId, "bite"}, {LocalId, std::nullopt}},
               "[BATTLE][ONLINE] Skills selected. Player skill: [null]. Enemy skill: [bite:1]. Round: [3]"},
          Case{{{LocalId, "bite"}, {EnemyId, "fang"}},
               "[BATTLE][ONLINE] Skills selected. Player skill: [null]. Enemy skill: [null]. Round: [3]"}}) {
        SCOPED_TRACE(c.line);
        Make(1);
        // Make keeps the log, so lines of the previous case are dropped before this one is
        // searched.
        log.Lines.clear();
        socket.PushSelected(3, c.picks);
        // The log names the round of the message, 3, while the processor has already moved on to
        // the next, 4.
        EXPECT_EQ(processor->CurrentRound(), 4u);
        EXPECT_TRUE(Logged(c.line)) << ::testing::PrintToString(log.Lines);
        EXPECT_FALSE(processor->HasNextTurn());
    }
}

// Asking also clears the request: two uses lead to a single true, and the next call returns false.
// Playing a turn does not raise it again.
TEST_F(PvpProcessorBench, TheQueueIsRecalculatedOnceAfterAnyNumberOfUses) {
    EXPECT_FALSE(processor->IsNeedToRecalculateQueue({}, {}));
    socket.PushUse(Use(1, 1, State(LocalId, 100), State(EnemyId, 80), "fang"));
    socket.PushUse(Use(2, 1, State(EnemyId, 80), State(LocalId, 90), "bite"));
    EXPECT_TRUE(processor->IsNeedToRecalculateQueue({}, {}));
    EXPECT_FALSE(processor->IsNeedToRecalculateQueue({}, {}));
    processor->PlayNextTurn();
    EXPECT_FALSE(processor->IsNeedToRecalculateQueue({}, {}));
}

TEST_F(PvpProcessorBench, AnEmptyQueueHasNoTurnAndDoesNotFail) {
    EXPECT_FALSE(processor->HasNextTurn());
    // Asking repeatedly, as a frame loop would, must keep returning an empty turn with neither
    // user nor skill.
    for (int frame = 0; frame < 3; ++frame) {
        const auto& turn = processor->GetNextTurnData();
        EXPECT_EQ(turn.SkillUser, nullptr);
        EXPECT_FALSE(turn.Skill);
    }
    const auto turn = processor->PlayNextTurn();
    EXPECT_EQ(turn.SkillUseResult.SkillActionUseSnapshot.SkillUseData.SkillUser, nullptr);
    EXPECT_FALSE(processor->BattleFinished());
}

// An end that arrives while uses are queued is held back until the last of them has been played.
// The uses leave both fighters alive, so the result comes from the winner id and not from a zero
// health.
TEST_F(PvpProcessorBench, TheServersEndFinishesOnceTheQueuedUsesAreShown) {
    struct Case {
        const char* name;
        std::int64_t winner;
        int queued;
        BattleResultType result;
    };
    for (const Case& c : {Case{"local wins, nothing queued", LocalId, 0, BattleResultType::Win},
                          Case{"opponent wins, nothing queued", EnemyId, 0, BattleResultType::Lose},
                          Case{"local wins after two queued uses", LocalId, 2, BattleResultType::Win}}) {
        SCOPED_TRACE(c.name);
        Make(1);
        for (int i = 0; i < c.queued; ++i)
            socket.PushUse(Use(i + 1, 1, State(LocalId, 100), State(EnemyId, 50), "fang"));
        socket.PushFinished(c.winner);
        for (int i = 0; i < c.queued; ++i) {
            EXPECT_FALSE(processor->BattleFinished());
            processor->PlayNextTurn();
        }
        EXPECT_TRUE(processor->BattleFinished());
        ASSERT_EQ(finished.size(), 1u);
        EXPECT_EQ(finished[0].ResultType, c.result);
        // The server's end after a replayed zero health changes nothing.
        socket.PushFinished(c.winner == LocalId ? EnemyId : LocalId);
        EXPECT_EQ(finished.size(), 1u);
    }
}

// The first result stands for both overloads: later calls neither replace it nor notify the
// subscribers again.
TEST_F(PvpProcessorBench, TheBattleFinishesOnce) {
    processor->FinishBattle(true);
    processor->FinishBattle(false);
    processor->FinishBattle(BattleResult(BattleType::PvP, "x", 1, BattleResultType::Lose, 0, 0, {}, {}));
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(processor->BattleResult()->ResultType, BattleResultType::Win);
    EXPECT_TRUE(Logged("[BATTLE][ONLINE] Battle finished. Win result True"));
}

TEST_F(PvpProcessorBench, TheRecoveryPutsTheServerStatesAndRoundIntoTheBattle) {
    socket.PushUse(Use(1, 1, State(LocalId, 100), State(EnemyId, 50), "fang"));
    PvpPlayer enemyState = State(EnemyId, 33, 8, 5, 2);
    enemyState.StunModifier = {DurationModifier{{1}, 5}};
    processor->RecoverPvpState(State(LocalId, 44, 9), enemyState, 6);
    EXPECT_EQ(processor->CurrentRound(), 6u);
    EXPECT_EQ(player->BattleCharacter().Health, 44u);
    EXPECT_EQ(player->BattleCharacter().HealthObservable.Value(), 44u);
    EXPECT_EQ(player->BattleCharacter().Defence, 9u);
    EXPECT_EQ(enemy->BattleCharacter().Health, 33u);
    // The observable shows the total, 8 + 2 = 10, and not the persistent defence alone.
    EXPECT_EQ(enemy->BattleCharacter().DefenceObservable.Value(), 10);
    ASSERT_EQ(enemy->BattleCharacter().Modifiers.size(), 1u);
    // The modifier is stamped with the recovered round, 6, and not with the 5 sent as its start
    // round.
    EXPECT_EQ(enemy->BattleCharacter().Modifiers[0]->RoundCreated, 6u);
    // Queued uses stay queued.
    EXPECT_EQ(QueuedCounters(), (std::vector<std::uint16_t>{1}));
}

TEST_F(PvpProcessorBench, TheConstructedStatesAreTheGivenServerStates) {
    // The given 64 and 12 must replace the 100 and 90 the fighters were built with, in the
    // observables too, without any use being played.
    Make(3, State(LocalId, 64, 5, 2, 1), State(EnemyId, 12, 0, 0, 0));
    EXPECT_EQ(processor->CurrentRound(), 3u);
    EXPECT_EQ(player->BattleCharacter().Health, 64u);
    EXPECT_EQ(player->BattleCharacter().TotalDefence, 6);
    EXPECT_EQ(player->BattleCharacter().HealthObservable.Value(), 64u);
    EXPECT_EQ(enemy->BattleCharacter().Health, 12u);
    EXPECT_EQ(processor->PlayerTeamActors().size(), 1u);
    EXPECT_EQ(processor->EnemyTeamActors()[0], enemy.get());
    EXPECT_EQ(processor->SkillIndex(), 0u);
}

TEST_F(PvpProcessorBench, TheBattleStartsWithTheFirstQueuedUseOrAnEarlyEnd) {
    for (bool endEarly : {false, true}) {
        SCOPED_TRACE(endEarly ? "ended by the server" : "a use arrives");
        Make(1);
        auto wait = processor->WaitForBattleStart();
        // Frames alone must not complete the wait; it needs a queued use or an end. Completion is
        // noticed in a later frame, hence the steps after the push as well.
        socket.Steps(3);
        EXPECT_FALSE(wait.IsCompleted());
        if (endEarly)
            socket.PushFinished(EnemyId);
        else
            socket.PushUse(Use(1, 1, State(LocalId, 100), State(EnemyId, 80), "fang"));
        socket.Steps(2);
        EXPECT_TRUE(wait.IsCompleted());
        EXPECT_FALSE(wait.IsFaulted());
    }
}

TEST_F(PvpProcessorBench, TheReplayLoopRunsUntilTheEndAndStopsOnDisposal) {
    int started = 0;
    auto startedSubscription = processor->OnBattleStarted.Subscribe([&] { ++started; });
    auto replay = processor->PlayBattle({});
    // The start is announced inside the call to PlayBattle, before any frame has run.
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(
        Logged("[BATTLE][ONLINE] Battle started. Player skills: [fang:1 claw:1 ]. Enemy skills: [bite:1 ]"));
    socket.Steps(3);
    EXPECT_FALSE(replay.IsCompleted());
    processor->FinishBattle(false);
    socket.Steps(2);
    EXPECT_TRUE(replay.IsCompleted());
    EXPECT_FALSE(replay.IsFaulted());

    // An unfinished battle that is disposed ends its loop and its wait, and hears no more pushes.
    Make(1);
    auto loop = processor->PlayBattle({});
    auto start = processor->WaitForBattleStart();
    // Disposal cancels both tasks, but they observe it only when frames run, so the steps have to
    // come before the checks.
    processor->Dispose();
    socket.Steps(2);
    EXPECT_TRUE(loop.IsCompleted());
    EXPECT_TRUE(loop.IsCanceled());
    EXPECT_TRUE(start.IsCanceled());
    socket.PushUse(Use(1, 1, State(LocalId, 100), State(EnemyId, 10), "fang"));
    socket.PushFinished(LocalId);
    EXPECT_TRUE(processor->QueuedSkillUses().empty());
    EXPECT_TRUE(finished.empty());
    processor.reset();
    // The task handles outlive the processor here, and frames that run after its release must cope
    // with that.
    socket.Steps(2);
}

// The server decides the numbers, so a local skill use throws and ticking modifiers hands the
// given snapshot back unchanged.
TEST_F(PvpProcessorBench, UsesOfEquipmentPhrasesAndLocalSkillsAreRefused) {
    EXPECT_THROW(processor->UseSkill(BattleFixtures::MakeSkill("fang"), processor->EnemyTeamActors()),
                 std::logic_error);
    Gameplay::NewBattle::Core::BattleCharactersStatesSnapshot before;
    before.SkillUserTeamStates.Reserve(1);
    const auto ticked =
        processor->TickModifiers(processor->PlayerTeamActors(), processor->EnemyTeamActors(), before);
    EXPECT_EQ(ticked, before);
}

// The id is resolved through isLocalPlayer: 101 yields a team of just the player, 202 a team of
// just the enemy. The source is asked directly, without any battle being played or finished.
TEST(PvpBattleFinishSourceTest, TheWinnerIdNamesTheWinningTeam) {
    Socket socket;
    Logging::MemorySkillActionLogger actions;
    auto player = Fighter("Ada", 10, {});
    auto enemy = Fighter("Bran", 10, {});
    PvpBattleProcessorDependencies d;
    d.isLocalPlayer = [](std::int64_t id) { return id == LocalId; };
    d.battleLog = &Logging::SilentBattleLog::Instance();
    PvpBattleProcessor processor(BattleType::PvP, "", player, enemy, State(LocalId, 10), State(EnemyId, 10),
                                 1, actions, std::move(d));
    for (auto [winner, team] : {std::pair{LocalId, player.get()}, std::pair{EnemyId, enemy.get()}}) {
        PvpBattleFinishSource source(processor, winner);
        TeamView winners;
        EXPECT_TRUE(source.IsBattleFinished(winners));
        ASSERT_EQ(winners.size(), 1u);
        EXPECT_EQ(winners[0], team);
        EXPECT_EQ(source.IsPlayerWinner(), winner == LocalId);
    }
}

TEST(NetworkPlayerBattleActorTest, ItIsNamedAfterItsCharacterAndCarriesNoEquipment) {
    auto actor = Fighter("Ada", 10, {"fang"});
    EXPECT_EQ(actor->Name(), "Ada");
    EXPECT_TRUE(actor->BattleEquipment().empty());
    ASSERT_EQ(actor->BattleSkills().size(), 1u);
    // This is the largest 32-bit unsigned value, passed in by Fighter, so the maximum never cuts
    // down a defence sent by the server.
    EXPECT_EQ(actor->BattleCharacter().MaxDefence, 4294967295u);
}

}  // namespace
