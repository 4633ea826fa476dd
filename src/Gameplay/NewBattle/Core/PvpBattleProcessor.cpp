/*
 * Replays a PvP fight from server pushes. A pushed skill use goes into a queue sorted by counter,
 * the turn preview is rebuilt from that queue, and PlayNextTurn takes the front use, writes the
 * server's numbers into both fighters and returns the states before and after. The battle ends
 * through FinishBattle, reached from a fighter at zero health, from the server's verdict once the
 * queue is empty, or from a direct call. The subscriptions capture the processor itself, so
 * Dispose has to remove them before the object goes; it also cancels the token that the
 * frame-by-frame waits watch.
 */
#include "Gameplay/NewBattle/Core/PvpBattleProcessor.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Format.h"
#include "Gameplay/NewBattle/Core/BattleActor.h"
#include "Gameplay/NewBattle/Core/Logging/BattleLogs.h"
#include "Gameplay/NewBattle/Utils/BattleUtils.h"
#include "Meta/NetworkManager/Messages/NetworkMessageManager.h"
#include "Tasks/Waits.h"

namespace Gameplay::NewBattle::Core {

using GameShared::MessageId;
using GameShared::Pvp::Message::PvpFinishedMessage;
using GameShared::Pvp::Message::PvpSkillsSelectedMessage;

namespace {

// Returns the fighter's own entry with that id, the first one if several match. Empty slots and
// skills without data are passed over, and callers take a null result as a turn without a skill.
BattleSkillPtr FindSkill(const IBattleActor& actor, const GameShared::Config::SkillId& id) {
    for (const auto& skill : actor.BattleSkills())
        if (skill && skill->Data && skill->Data->Id() == id) return skill;
    return nullptr;
}

std::string SkillText(const BattleSkillPtr& skill) {
    return skill && skill->Data ? skill->Data->Id().ToString() : std::string("null");
}

}  // namespace

// Holds the processor by reference, so it must not outlive it; FinishWithServerVerdict uses one
// just as a temporary.
PvpBattleFinishSource::PvpBattleFinishSource(const PvpBattleProcessor& processor,
                                             std::int64_t winnerRivuruvId)
    : _processor(processor), _winnerRivuruvId(winnerRivuruvId) {}

bool PvpBattleFinishSource::IsPlayerWinner() const {
    return _processor.IsLocalPlayer(_winnerRivuruvId);
}

bool PvpBattleFinishSource::IsBattleFinished(TeamView& winnerTeam) const {
    winnerTeam = IsPlayerWinner() ? _processor.PlayerTeamActors() : _processor.EnemyTeamActors();
    return true;
}

PvpBattleProcessor::PvpBattleProcessor(Core::BattleType battleType, std::string battleId,
                                       std::shared_ptr<IBattleActor> playerActor,
                                       std::shared_ptr<IBattleActor> enemyActor,
                                       const PvpPlayer& playerPvpData, const PvpPlayer& enemyPvpData,
                                       std::uint32_t roundIndex,
                                       Logging::ISkillActionLogger& skillActionLogger,
                                       PvpBattleProcessorDependencies dependencies)
    : _battleType(battleType),
      _battleId(std::move(battleId)),
      _playerActor(std::move(playerActor)),
      _enemyActor(std::move(enemyActor)),
      _dependencies(std::move(dependencies)),
      _skillActionLogger(skillActionLogger) {
    // Both checks come before any subscription: a constructor that throws never runs its
    // destructor, so a callback registered earlier would keep a dangling pointer to this object.
    if (!_playerActor || !_enemyActor) throw std::invalid_argument("PvpBattleProcessor needs both fighters");
    if (!_dependencies.isLocalPlayer)
        throw std::invalid_argument("PvpBattleProcessor needs the test of the local player");
    // Each team holds exactly one fighter from here on, which is what lets GetTurnDataBySkillUse
    // call front() without a test. The teams hold raw pointers; the shared pointers beside them
    // keep the fighters alive.
    _playerTeam = {_playerActor.get()};
    _enemyTeam = {_enemyActor.get()};
    // The returned ids are kept because Dispose needs them to unsubscribe.
    if (auto* messages = _dependencies.messages) {
        _skillsSelectedSubscription = messages->SubscribeOnMessageReceive<PvpSkillsSelectedMessage>(
            MessageId::PvpSkillsSelectedMessage,
            [this](const PvpSkillsSelectedMessage& message) { OnPvpSkillsSelected(message); });
        _skillUsedSubscription = messages->SubscribeOnMessageReceive<Message>(
            MessageId::PvpSkillUsedMessage, [this](const Message& message) { OnPvpSkillUsed(message); });
        _finishedSubscription = messages->SubscribeOnMessageReceive<PvpFinishedMessage>(
            MessageId::PvpFinishedMessage,
            [this](const PvpFinishedMessage& message) { OnPvpFinished(message); });
    }
    // Runs last, as it dereferences both fighters and writes the state the battle begins with.
    RecoverPvpState(playerPvpData, enemyPvpData, roundIndex);
}

PvpBattleProcessor::~PvpBattleProcessor() {
    Dispose();
}

void PvpBattleProcessor::Dispose() {
    // The destructor calls this again after an explicit Dispose; the flag keeps the same
    // subscription ids from being given back twice. The push handlers test it too and ignore
    // whatever arrives afterwards.
    if (_disposed) return;
    _disposed = true;
    // Waits of a battle left unfinished end here rather than poll a processor that is gone.
    _disposal.Cancel();
    if (auto* messages = _dependencies.messages) {
        messages->UnsubscribeFromMessageReceive<PvpSkillsSelectedMessage>(MessageId::PvpSkillsSelectedMessage,
                                                                          _skillsSelectedSubscription);
        messages->UnsubscribeFromMessageReceive<Message>(MessageId::PvpSkillUsedMessage,
                                                         _skillUsedSubscription);
        messages->UnsubscribeFromMessageReceive<PvpFinishedMessage>(MessageId::PvpFinishedMessage,
                                                                    _finishedSubscription);
    }
}

Logging::IBattleLog& PvpBattleProcessor::BattleLog() const {
    return _dependencies.battleLog ? *_dependencies.battleLog : Logging::EngineBattleLog::Instance();
}

// Any id that is not the local player's maps to the enemy, an unknown one included.
IBattleActor& PvpBattleProcessor::ActorOf(std::int64_t rivuruvId) const {
    return IsLocalPlayer(rivuruvId) ? *_playerActor : *_enemyActor;
}

// Replaces the fighter's whole modifier list and then its numbers; nothing is merged with what was
// there. Observables are not refreshed here: RecoverPvpState does that itself, while PlayNextTurn
// hands the change on as two snapshots.
void PvpBattleProcessor::UpdateCharacterState(IBattleActor& actor, const PvpPlayer& pvpPlayer,
                                              std::uint32_t currentRound) {
    using namespace Modifiers;
    // The old modifiers go first, so that undoing their changes cannot move the server's numbers below.
    actor.ClearModifiers();
    // Every modifier gets the round it started in as well as the current one, so one that began
    // earlier is rebuilt part-way through its duration. Example: start round 3, duration 4 and
    // current round 5 are passed as they are, without computing a remainder here.
    for (const auto& m : pvpPlayer.SpeedModifier)
        actor.AddModifier(std::make_shared<SpeedModifier>(m.StartRound, m.Stat.Duration, currentRound,
                                                          m.Stat.Amount, false));
    for (const auto& m : pvpPlayer.DefenceModifier)
        actor.AddModifier(std::make_shared<DefenceModifier>(m.StartRound, m.Stat.Duration, currentRound,
                                                            m.Stat.Amount, false));
    for (const auto& m : pvpPlayer.DamageModifier)
        actor.AddModifier(std::make_shared<DamageModifier>(m.StartRound, m.Stat.Duration, currentRound,
                                                           m.Stat.Amount, false));
    for (const auto& m : pvpPlayer.TickDamage)
        actor.AddModifier(std::make_shared<TickDamageModifier>(
            m.StartRound, m.Stat.Duration, currentRound, static_cast<std::uint32_t>(m.Stat.Amount), false));
    for (const auto& m : pvpPlayer.StunModifier)
        actor.AddModifier(std::make_shared<StunModifier>(m.StartRound, m.Stat.Duration, currentRound, false));
    for (const auto& m : pvpPlayer.LostControl)
        actor.AddModifier(
            std::make_shared<LostControlModifier>(m.StartRound, m.Stat.Duration, currentRound, false));
    for (const auto& m : pvpPlayer.IgnoreDamage)
        actor.AddModifier(std::make_shared<NegativeEffectIgnoreModifier>(
            m.StartRound, m.Stat.Duration, currentRound, m.Stat.Multiplier, false));
    // The server's numbers already hold what its modifiers did: they win over the local changes.
    auto& character = actor.BattleCharacter();
    // These writes must stay below the AddModifier calls, because adding a modifier may itself
    // change the fighter's numbers.
    character.Health = pvpPlayer.Health;
    character.Defence = pvpPlayer.PersistentDefence;
    character.Mana = pvpPlayer.Mana;
    character.SetTempDefence(pvpPlayer.TempDefence);
}

void PvpBattleProcessor::RecoverPvpState(const PvpPlayer& playerData, const PvpPlayer& enemyData,
                                         std::uint32_t roundIndex) {
    // Both fighters are brought up to date before either one's observables are refreshed, so an
    // observer of the first does not meet an old state in the second.
    UpdateCharacterState(*_playerActor, playerData, roundIndex);
    UpdateCharacterState(*_enemyActor, enemyData, roundIndex);
    _playerActor->BattleCharacter().UpdateObservables();
    _enemyActor->BattleCharacter().UpdateObservables();
    _currentRound = roundIndex;
}

void PvpBattleProcessor::OnPvpSkillUsed(const Message& message) {
    if (_disposed) return;
    // Logged on arrival, which can be well before the use is shown. A use without a skill id is
    // queued all the same but leaves no action log entry.
    if (message.SkillId && _skillActionLogger.IsEnabled()) {
        auto& user = ActorOf(message.Attacker.RivuruvId);
        auto& target = &user == _playerActor.get() ? *_enemyActor : *_playerActor;
        _skillActionLogger.Log(message.Round, *message.SkillId, user, target,
                               Engine::Format("Used skill: [{0}]", message.SkillId->ToString()));
    }
    // Equal counters keep their arrival order.
    const auto at = std::upper_bound(
        _skillUses.begin(), _skillUses.end(), message.SkillCounter,
        [](std::uint16_t counter, const Message& queued) { return counter < queued.SkillCounter; });
    // Inserting at the upper bound keeps the queue ascending, which the next binary search relies
    // on. Example: with counters 3, 5, 5 queued, a 4 lands between the 3 and the first 5, and
    // another 5 goes to the end. Repeated counters are not dropped.
    _skillUses.insert(at, message);
    // Stays set until IsNeedToRecalculateQueue reads it, so several uses arriving between two
    // reads are reported as one change.
    _needToRecalculate = true;
    RebuildPreview();
}

void PvpBattleProcessor::OnPvpSkillsSelected(const PvpSkillsSelectedMessage& message) {
    if (_disposed) return;
    // The selection closes the round it names, so the battle is now in the following one: a
    // message for round 4 makes the current round 5. MakeResult takes this step back.
    _currentRound = message.Round + 1;
    const auto& entities = message.Entities;
    // The entities may come in either order. If the first is not the local player's, the second is
    // taken to be, without testing its id; an empty or short list is caught by the bounds check in
    // the lambda below and logged as "null".
    const std::size_t playerIndex = !entities.empty() && IsLocalPlayer(entities[0].RivuruvId) ? 0u : 1u;
    const std::size_t enemyIndex = 1u - playerIndex;
    auto chosen = [&](std::size_t index, const IBattleActor& actor) -> BattleSkillPtr {
        if (index >= entities.size() || !entities[index].SkillId) return nullptr;
        return FindSkill(actor, *entities[index].SkillId);
    };
    BattleLog().Log("[BATTLE][ONLINE] Skills selected. Player skill: [" +
                    SkillText(chosen(playerIndex, *_playerActor)) + "]. Enemy skill: [" +
                    SkillText(chosen(enemyIndex, *_enemyActor)) + "]." +
                    Engine::Format(" Round: [{0}]", message.Round));
}

void PvpBattleProcessor::OnPvpFinished(const PvpFinishedMessage& message) {
    if (_disposed || _battleFinished) return;
    // Stored even while uses are still queued, so that PlayNextTurn can apply it after the last
    // one.
    _serverWinner = message.WinnerRivuruvId;
    // The uses the server sent before its end are still shown; the verdict comes after the last of them.
    if (_skillUses.empty()) FinishWithServerVerdict();
}

// Called both when the verdict arrives and after the queue's last use is played, so it must do
// nothing while no verdict is known or once the battle has ended, for instance by a fighter's
// health.
void PvpBattleProcessor::FinishWithServerVerdict() {
    if (!_serverWinner || _battleFinished) return;
    FinishBattle(PvpBattleFinishSource(*this, *_serverWinner).IsPlayerWinner());
}

// Describes a queued use without changing any fighter; the preview and GetNextTurnData share it.
// The skill is looked up on the attacker and stays null when the message names none or the fighter
// does not own it.
TurnData PvpBattleProcessor::GetTurnDataBySkillUse(const Message& message) const {
    TurnData turn;
    const bool playerAttacks = IsLocalPlayer(message.Attacker.RivuruvId);
    turn.SkillUserTeam = playerAttacks ? PlayerTeamActors() : EnemyTeamActors();
    turn.SkillTargetTeam = playerAttacks ? EnemyTeamActors() : PlayerTeamActors();
    turn.SkillUser = turn.SkillUserTeam.front();
    turn.Targets.assign(turn.SkillTargetTeam.begin(), turn.SkillTargetTeam.end());
    if (message.SkillId) turn.Skill = FindSkill(*turn.SkillUser, *message.SkillId);
    turn.SkillCounter = message.SkillCounter;
    return turn;
}

// Rebuilt from scratch on each received use, since a late use may belong in the middle. Groups
// stand in the order their strategy round first appears in the queue. Example: queued uses of
// strategy rounds 1, 1, 2 give two groups, with two turns and one.
void PvpBattleProcessor::RebuildPreview() {
    _strategyRoundTurnsData.clear();
    for (const auto& message : _skillUses) {
        const auto turn = GetTurnDataBySkillUse(message);
        auto group = std::find_if(_strategyRoundTurnsData.begin(), _strategyRoundTurnsData.end(),
                                  [&](const auto& g) { return g.RoundIndex == message.StrategyRound; });
        if (group == _strategyRoundTurnsData.end()) {
            _strategyRoundTurnsData.emplace_back(message.StrategyRound,
                                                 std::vector<Strategies::BattleStrategyTurnData>{});
            // The insertion may have moved the vector's storage and invalidated the iterator, so
            // it is taken again from the new end.
            group = std::prev(_strategyRoundTurnsData.end());
        }
        group->Turns.emplace_back(turn.Skill ? turn.Skill->Data : nullptr, turn.SkillUser, turn.SkillCounter,
                                  false);
    }
}

const TurnData& PvpBattleProcessor::GetNextTurnData() {
    // Nothing queued: a turn without a user, which the view does not show (it asks HasNextTurn first).
    _nextTurn = _skillUses.empty() ? TurnData{} : GetTurnDataBySkillUse(_skillUses.front());
    // The reference points at a member that the next call overwrites; a caller that needs the turn
    // for longer has to copy it.
    return _nextTurn;
}

bool PvpBattleProcessor::IsNeedToRecalculateQueue(const BattleCharactersStatesSnapshot&,
                                                  const BattleCharactersStatesSnapshot&) const {
    // Reading clears the flag, which is mutable so that this const method can do it. Asking twice
    // in a row therefore gives true, then false. The snapshots play no part in the answer.
    const bool need = _needToRecalculate;
    _needToRecalculate = false;
    return need;
}

Tasks::Task<void> PvpBattleProcessor::WaitForBattleStart() {
    // Taken before the first suspension, so the loop waits on its own copy of the token. With a
    // use already queued the loop body never runs.
    const auto token = _disposal.Token();
    // A battle the server or a recovery ended before any use was shown starts too, to show its end.
    while (_skillUses.empty() && !_battleFinished) co_await Tasks::NextFrame(token);
}

TurnResult PvpBattleProcessor::PlayNextTurn() {
    TurnResult result;
    if (_skillUses.empty()) return result;
    // Moved into a local because the erase below destroys the queue's element while the rest of
    // the method still reads the message.
    const Message message = std::move(_skillUses.front());
    _skillUses.erase(_skillUses.begin());
    // Done before the first snapshot, so the cleared defence belongs to the state before the use
    // and is not shown as its effect. The last strategy round starts at 0, so a battle resumed in
    // strategy round 2 also clears the recovered temporary defence on its first use.
    if (message.StrategyRound != _lastStrategyRound) {
        // A new strategy round: the temporary defences of the last one are gone.
        for (auto* actor : {_playerActor.get(), _enemyActor.get()}) {
            actor->BattleCharacter().SetTempDefence(0);
            actor->BattleCharacter().UpdateObservables();
        }
    }
    const bool playerAttacks = IsLocalPlayer(message.Attacker.RivuruvId);
    auto& user = playerAttacks ? *_playerActor : *_enemyActor;
    auto& target = playerAttacks ? *_enemyActor : *_playerActor;
    const TeamView userTeam = playerAttacks ? PlayerTeamActors() : EnemyTeamActors();
    const TeamView targetTeam = playerAttacks ? EnemyTeamActors() : PlayerTeamActors();
    // Has to precede both updates, which overwrite the numbers it records. The two snapshots take
    // the teams in the same order, attacker's first, so they can be compared.
    auto before = Utils::BattleUtils::GetStateSnapshot(userTeam, targetTeam);
    UpdateCharacterState(user, message.Attacker, message.Round);
    UpdateCharacterState(target, message.Target, message.Round);
    auto after = Utils::BattleUtils::GetStateSnapshot(userTeam, targetTeam);
    BattleSkillPtr skill;
    // Tested after the updates, so the flag is read from the state this use brought. When it is
    // set the turn has no skill, even if the message names one.
    if (message.SkillId && !user.BattleCharacter().SkipNextStep) skill = FindSkill(user, *message.SkillId);

    Skill::SkillUseData use;
    use.SkillUser = &user;
    use.SkillUserTeam = userTeam;
    use.Targets.assign(targetTeam.begin(), targetTeam.end());
    use.SkillTargetTeam = targetTeam;
    use.Skill = skill;
    auto& battleLog = BattleLog();
    // Asked first so that the text is not put together for a log that is switched off.
    if (battleLog.IsEnabled())
        battleLog.Log("[BATTLE][ONLINE] Skill use. Skill user: [" + user.Name() + "]. Skill target: [" +
                      target.Name() + "]." +
                      Engine::Format(" Skill: [{0}].",
                                     skill && skill->Data ? skill->Data->Id().ToString() : std::string()) +
                      Engine::Format(" Round: [{0}]", message.Round));

    result.Round = message.Round;
    result.SkillUseResult.StrategyRound = 0;
    result.SkillUseResult.Round = message.Round;
    // Moves the use and both snapshots away, so the log line above has to come first and nothing
    // below may read them.
    result.SkillUseResult.SkillActionUseSnapshot =
        Skill::SkillActionUseSnapshot{std::move(use), std::move(before), std::move(after)};
    result.SkillUseResult.SkillCounter = message.Round;
    result.IsLastTurn = false;

    // The attacker's health is tested first: a fighter who fell on his own move loses even if his target
    // fell too.
    if (message.Attacker.Health == 0)
        FinishBattle(!IsLocalPlayer(message.Attacker.RivuruvId));
    else if (message.Target.Health == 0)
        FinishBattle(!IsLocalPlayer(message.Target.RivuruvId));
    _lastStrategyRound = message.StrategyRound;
    // With the queue now empty, a verdict that arrived earlier takes effect. If a health test
    // above has already ended the battle, this changes nothing. Either way OnBattleFinished
    // handlers run before the caller receives this turn's result.
    if (_skillUses.empty()) FinishWithServerVerdict();
    return result;
}

BattleCharactersStatesSnapshot PvpBattleProcessor::TickModifiers(
    TeamView, TeamView, const BattleCharactersStatesSnapshot& beforeSnapshot) {
    // PlayNextTurn has already written the server's numbers, which include the effects of
    // modifiers; ticking here would count them twice. The base class overload with an output
    // parameter also ends up in this method.
    return beforeSnapshot;
}

Skill::SkillUseResult PvpBattleProcessor::UseEquipment(const Equipment::EquipmentData&, TeamView) {
    throw std::logic_error(
        "PvpBattleProcessor UseEquipment: not implemented, PvP fighters carry no equipment");
}

Skill::SkillUseResult PvpBattleProcessor::UseActionPhrase(const Battle::Chat::ActionPhraseData&, TeamView) {
    throw std::logic_error("PvpBattleProcessor UseActionPhrase: not implemented in PvP");
}

Skill::SkillUseResult PvpBattleProcessor::UseSkill(std::shared_ptr<const Battle::Skills::ISkillData>,
                                                   TeamView) {
    throw std::logic_error(
        "PvpBattleProcessor UseSkill: not implemented, the server decides every skill use");
}

// Reports the last completed round, not the current one: after the selection for round 4 the
// current round is 5 and the result says 4. Round 0 stays 0, as the unsigned subtraction would
// wrap around.
Core::BattleResult PvpBattleProcessor::MakeResult(bool isWin) const {
    return Core::BattleResult(_battleType, _battleId, _playerActor->BattleCharacter().Health,
                              isWin ? BattleResultType::Win : BattleResultType::Lose, 0,
                              _currentRound > 0 ? _currentRound - 1 : 0, {}, {});
}

void PvpBattleProcessor::FinishBattle(bool isWin) {
    // The other overload has the same test, but without this one a repeated call would write the
    // log line again.
    if (_battleFinished) return;
    BattleLog().Log(
        Engine::Format("[BATTLE][ONLINE] Battle finished. Win result {0}", isWin ? "True" : "False"));
    FinishBattle(MakeResult(isWin));
}

void PvpBattleProcessor::FinishBattle(Core::BattleResult battleResult) {
    if (_battleFinished) return;
    _battleResult = std::move(battleResult);
    // Set before the event: a handler that asks sees the battle over.
    _battleFinished = true;
    // Handlers run inside this call and receive a reference to the stored result, which later
    // calls leave untouched because of the test above.
    OnBattleFinished.Invoke(*_battleResult);
}

Tasks::Task<std::vector<Strategies::BattleStrategyRoundTurnsData>> PvpBattleProcessor::PlayBattle(
    Tasks::CancellationToken token) {
    auto skillsText = [](const IBattleActor& actor) {
        std::string text;
        for (const auto& skill : actor.BattleSkills())
            if (skill && skill->Data) text += skill->Data->Id().ToString() + " ";
        return text;
    };
    BattleLog().Log("[BATTLE][ONLINE] Battle started. Player skills: [" + skillsText(*_playerActor) +
                    "]. Enemy skills: [" + skillsText(*_enemyActor) + "]");
    OnBattleStarted.Invoke();
    // Joins the caller's token with the processor's own, so cancelling either ends the wait. The
    // source is a local of the coroutine and so lives as long as the loop that uses its token.
    auto stop = Tasks::CancellationTokenSource::CreateLinkedTokenSource(std::move(token), _disposal.Token());
    const auto wait = stop.Token();
    while (!_battleFinished) co_await Tasks::NextFrame(wait);
    co_return _strategyTurnsData;
}

}  // namespace Gameplay::NewBattle::Core
