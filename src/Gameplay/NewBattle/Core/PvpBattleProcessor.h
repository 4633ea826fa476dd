#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/IDisposable.h"
#include "Engine/Event.h"
#include "Gameplay/NewBattle/Core/PveBattleProcessor.h"
#include "Gameplay/NewBattle/Core/TurnData.h"
#include "Meta/NetworkManager/Messages/MessageHandler.h"
#include "Network/GameShared/Pvp/Message/PvpMessages.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Meta::NetworkManager::Messages {
class NetworkMessageManager;
}

namespace Gameplay::NewBattle::Core {

class PvpBattleProcessor;

// The server's verdict of a PvP battle: the winner's vampire id names the player team when it is the local
// player's, the enemy team otherwise. Always finished.
class PvpBattleFinishSource final : public IBattleFinishSource {
public:
    PvpBattleFinishSource(const PvpBattleProcessor& processor, std::int64_t winnerRivuruvId);
    bool IsBattleFinished(TeamView& winnerTeam) const override;
    // The local player won.
    bool IsPlayerWinner() const;

private:
    const PvpBattleProcessor& _processor;
    std::int64_t _winnerRivuruvId;
};

// What a PvP battle is replayed with besides its fighters.
struct PvpBattleProcessorDependencies {
    // Where the pushes 31, 32 and 34 come from (none: the battle hears no push).
    Meta::NetworkManager::Messages::NetworkMessageManager* messages = nullptr;
    // Whether a vampire id is the local player's (the rooms service's test). Required.
    std::function<bool(std::int64_t rivuruvId)> isLocalPlayer;
    Logging::IBattleLog* battleLog = nullptr;  // none: the engine log
};

// The rules side of a PvP battle. The server decides every skill use and pushes the outcome (31) with both
// fighters' whole state after it; the processor queues the uses by their counter and replays them one per
// shown turn, overwriting the fighters with the server's numbers. Nothing is simulated here. Main thread.
class PvpBattleProcessor final : public IBattleProcessor, public ::Core::IDisposable {
public:
    using Message = GameShared::Pvp::Message::PvpSkillUsedMessage;
    using PvpPlayer = GameShared::Pvp::Data::PvpPlayer;

    // Raised when the replay starts (PlayBattle).
    Engine::Event<> OnBattleStarted;

    // Subscribes to the pushes and puts both fighters into the given server states at roundIndex.
    // std::invalid_argument for a missing fighter or a missing isLocalPlayer.
    PvpBattleProcessor(Core::BattleType battleType, std::string battleId,
                       std::shared_ptr<IBattleActor> playerActor, std::shared_ptr<IBattleActor> enemyActor,
                       const PvpPlayer& playerPvpData, const PvpPlayer& enemyPvpData,
                       std::uint32_t roundIndex, Logging::ISkillActionLogger& skillActionLogger,
                       PvpBattleProcessorDependencies dependencies);
    ~PvpBattleProcessor() override;

    IBattleActor& PlayerBattleActor() const { return *_playerActor; }
    IBattleActor& EnemyBattleActor() const { return *_enemyActor; }

    TeamView PlayerTeamActors() const override { return _playerTeam; }
    TeamView EnemyTeamActors() const override { return _enemyTeam; }
    std::uint32_t CurrentRound() const override { return _currentRound; }
    std::uint32_t SkillIndex() const override { return 0; }
    const std::vector<Strategies::BattleStrategyRoundTurnsData>& StrategyRoundTurnsData() const override {
        return _strategyRoundTurnsData;
    }
    bool BattleFinished() const override { return _battleFinished; }
    const std::optional<Core::BattleResult>& BattleResult() const override { return _battleResult; }
    // Completes once a skill use is queued (checked once a frame); ends with
    // Tasks::OperationCanceledException when the processor is disposed first.
    Tasks::Task<void> WaitForBattleStart() override;
    // The view asks for a turn only while one is queued.
    bool HasNextTurn() const override { return !_skillUses.empty(); }
    // Replays the first queued use; with an empty queue a result without a user.
    TurnResult PlayNextTurn() override;
    // No modifier ticks on the phone: the snapshot of the given states, unchanged.
    BattleCharactersStatesSnapshot TickModifiers(
        TeamView skillUserTeam, TeamView skillTargetTeam,
        const BattleCharactersStatesSnapshot& beforeSnapshot) override;
    // PvP fighters carry no equipment: std::logic_error "not implemented".
    Skill::SkillUseResult UseEquipment(const Equipment::EquipmentData& equipmentData,
                                       TeamView targets) override;
    Skill::SkillUseResult UseActionPhrase(const Battle::Chat::ActionPhraseData& actionPhrase,
                                          TeamView targets) override;
    Skill::SkillUseResult UseSkill(std::shared_ptr<const Battle::Skills::ISkillData> skillData,
                                   TeamView targets) override;
    // The turn of the first queued use; with an empty queue a turn without a user or skill.
    const TurnData& GetNextTurnData() override;
    // True once after any number of received uses.
    bool IsNeedToRecalculateQueue(const BattleCharactersStatesSnapshot& before,
                                  const BattleCharactersStatesSnapshot& after) const override;

    // Both fighters take the server's states at roundIndex, which becomes the current round.
    void RecoverPvpState(const PvpPlayer& playerData, const PvpPlayer& enemyData, std::uint32_t roundIndex);
    // Starts the replay and waits, a frame at a time, until the battle is finished, the token is cancelled
    // or the processor is disposed. The turns themselves are pulled by the view.
    Tasks::Task<std::vector<Strategies::BattleStrategyRoundTurnsData>> PlayBattle(
        Tasks::CancellationToken token);
    // Ends the battle once; later calls change nothing.
    void FinishBattle(bool isWin);
    void FinishBattle(Core::BattleResult battleResult);
    // Unsubscribes from the pushes and stops the waits; idempotent.
    void Dispose() override;

    // The pushes, as the network delivers them.
    void OnPvpSkillUsed(const Message& message);
    void OnPvpSkillsSelected(const GameShared::Pvp::Message::PvpSkillsSelectedMessage& message);
    // The server's end of the fight: finishes with its verdict unless the battle is over already.
    void OnPvpFinished(const GameShared::Pvp::Message::PvpFinishedMessage& message);

    // Queued uses, ascending by counter.
    const std::vector<Message>& QueuedSkillUses() const { return _skillUses; }
    bool IsLocalPlayer(std::int64_t rivuruvId) const { return _dependencies.isLocalPlayer(rivuruvId); }

private:
    IBattleActor& ActorOf(std::int64_t rivuruvId) const;
    void UpdateCharacterState(IBattleActor& actor, const PvpPlayer& pvpPlayer, std::uint32_t currentRound);
    TurnData GetTurnDataBySkillUse(const Message& message) const;
    void RebuildPreview();
    void FinishWithServerVerdict();
    Core::BattleResult MakeResult(bool isWin) const;
    Logging::IBattleLog& BattleLog() const;

    Core::BattleType _battleType;
    std::string _battleId;
    std::shared_ptr<IBattleActor> _playerActor;
    std::shared_ptr<IBattleActor> _enemyActor;
    BattleTeam _playerTeam;
    BattleTeam _enemyTeam;
    PvpBattleProcessorDependencies _dependencies;
    std::vector<Strategies::BattleStrategyRoundTurnsData> _strategyRoundTurnsData;
    bool _battleFinished = false;
    std::optional<Core::BattleResult> _battleResult;
    std::uint32_t _currentRound = 0;
    Logging::ISkillActionLogger& _skillActionLogger;
    std::vector<Strategies::BattleStrategyRoundTurnsData> _strategyTurnsData;
    std::vector<Message> _skillUses;
    std::uint32_t _lastStrategyRound = 0;
    mutable bool _needToRecalculate = false;
    TurnData _nextTurn;
    // The winner the server named (push 32); the battle ends with it once the queued uses are shown.
    std::optional<std::int64_t> _serverWinner;
    bool _disposed = false;
    // Cancelled by Dispose: it ends the waits of a battle that was left unfinished.
    Tasks::CancellationTokenSource _disposal;
    Meta::NetworkManager::Messages::SubscriptionId _skillUsedSubscription = 0;
    Meta::NetworkManager::Messages::SubscriptionId _skillsSelectedSubscription = 0;
    Meta::NetworkManager::Messages::SubscriptionId _finishedSubscription = 0;
};

}  // namespace Gameplay::NewBattle::Core
