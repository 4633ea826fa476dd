#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Event.h"
#include "Gameplay/NewBattle/Core/BattleResult.h"
#include "Gameplay/NewBattle/Core/BattleTurnCalculator.h"
#include "Gameplay/NewBattle/Core/BattleTypes.h"
#include "Gameplay/NewBattle/Core/Modifiers/BattleActorModifier.h"
#include "Gameplay/NewBattle/Core/Skill/OfflineBattleSkillProcessor.h"
#include "Gameplay/NewBattle/Core/Strategies/BattleStrategy.h"
#include "Tasks/Task.h"

namespace Gameplay::Battle::Chat {
class ActionPhraseData;
}
namespace Gameplay::Equipment {
class EquipmentData;
}

namespace Gameplay::NewBattle::Core {

class IRandom;
namespace Logging {
class IBattleLog;
class ISkillActionLogger;
}  // namespace Logging

// Tells whether a battle is over and who won.
class IBattleFinishSource {
public:
    virtual ~IBattleFinishSource() = default;
    // The winning team (empty while the battle goes on).
    virtual bool IsBattleFinished(TeamView& winnerTeam) const = 0;
};

class PveBattleProcessor;

// The player's first fighter dead: the enemies win (tested first); every enemy dead: the player team wins.
class PveBattleFinishSource final : public IBattleFinishSource {
public:
    explicit PveBattleFinishSource(const PveBattleProcessor& processor) : _processor(processor) {}
    bool IsBattleFinished(TeamView& winnerTeam) const override;

private:
    const PveBattleProcessor& _processor;
};

// What a PvE battle is played with besides its teams.
struct PveBattleRules {
    // The growth of skill damage per strategy round (the battle client configuration).
    float DamageProgressionStep = 0.0f;
    IRandom* Random = nullptr;                                // required
    const Skill::ISkillStaticSource* SkillStatics = nullptr;  // required
    Logging::IBattleLog* BattleLog = nullptr;                 // none: the engine log
    // The pool modifiers are made from; none: a pool of the battle's own (ModifierFactory::MakePool).
    std::shared_ptr<std::pmr::memory_resource> ModifierPool;
    // The medic kits used in this battle (the medic kit service when the gameplay services exist).
    std::function<std::uint32_t()> AidKitsUsed;
};

// The contract of the rules side of a running battle.
class IBattleProcessor {
public:
    virtual ~IBattleProcessor() = default;
    Engine::Event<const Core::BattleResult&> OnBattleFinished;
    virtual TeamView PlayerTeamActors() const = 0;
    virtual TeamView EnemyTeamActors() const = 0;
    virtual std::uint32_t CurrentRound() const = 0;
    virtual std::uint32_t SkillIndex() const = 0;
    virtual const std::vector<Strategies::BattleStrategyRoundTurnsData>& StrategyRoundTurnsData() const = 0;
    virtual bool BattleFinished() const = 0;
    virtual const std::optional<Core::BattleResult>& BattleResult() const = 0;
    virtual Tasks::Task<void> WaitForBattleStart() = 0;
    // Whether a turn can be played now; a processor fed from outside has none while it waits for one.
    virtual bool HasNextTurn() const { return true; }
    virtual TurnResult PlayNextTurn() = 0;
    // The same into a result whose storage is reused (a shown battle resolves every turn into one).
    virtual void PlayNextTurn(TurnResult& result) { result = PlayNextTurn(); }
    virtual BattleCharactersStatesSnapshot TickModifiers(
        TeamView skillUserTeam, TeamView skillTargetTeam,
        const BattleCharactersStatesSnapshot& beforeSnapshot) = 0;
    virtual void TickModifiers(TeamView skillUserTeam, TeamView skillTargetTeam,
                               const BattleCharactersStatesSnapshot& beforeSnapshot,
                               BattleCharactersStatesSnapshot& out) {
        out = TickModifiers(skillUserTeam, skillTargetTeam, beforeSnapshot);
    }
    virtual Skill::SkillUseResult UseEquipment(const Equipment::EquipmentData& equipmentData,
                                               TeamView targets) = 0;
    // The phrase's skill, as an equipment use; std::invalid_argument for a phrase without a skill.
    virtual Skill::SkillUseResult UseActionPhrase(const Battle::Chat::ActionPhraseData& actionPhrase,
                                                  TeamView targets) = 0;
    virtual Skill::SkillUseResult UseSkill(std::shared_ptr<const Battle::Skills::ISkillData> skillData,
                                           TeamView targets) = 0;
    virtual const TurnData& GetNextTurnData() = 0;
    virtual bool IsNeedToRecalculateQueue(const BattleCharactersStatesSnapshot& before,
                                          const BattleCharactersStatesSnapshot& after) const = 0;
};

// The rules side of a battle against computer-controlled opponents, simulated on the phone.
class PveBattleProcessor final : public IBattleProcessor {
public:
    // A new battle passes round 1, counter 0 and strategy round 0; a resumed one the saved values.
    PveBattleProcessor(Core::BattleType battleType, std::string battleId,
                       std::vector<std::shared_ptr<IBattleActor>> playerTeamActors,
                       std::vector<std::shared_ptr<IBattleActor>> enemyTeamActors,
                       Logging::ISkillActionLogger& skillActionLogger, std::uint32_t currentRound,
                       std::uint32_t skillIndex, std::uint32_t strategyRound, PveBattleRules rules);
    ~PveBattleProcessor() override;

    TeamView PlayerTeamActors() const override { return _playerTeam; }
    TeamView EnemyTeamActors() const override { return _enemyTeam; }
    std::uint32_t CurrentRound() const override { return _currentRound; }
    std::uint32_t CurrentStrategyRound() const { return _currentStrategyRound; }
    std::uint32_t SkillIndex() const override { return _battleSkillProcessor->SkillCounter(); }
    const std::vector<Strategies::BattleStrategyRoundTurnsData>& StrategyRoundTurnsData() const override {
        return _strategyRoundTurnsData;
    }
    bool BattleFinished() const override { return _battleFinished; }
    const std::optional<Core::BattleResult>& BattleResult() const override { return _battleResult; }
    std::vector<SkillsSelectedResult> UsedSkills() const { return {}; }
    const BattleTurnCalculator& TurnCalculator() const { return _battleTurnCalculator; }
    // The damage per user in this strategy round (saved with a battle, restored on resume).
    Strategies::BattleStrategyRoundData& RoundData() { return _roundData; }
    const Strategies::BattleStrategyRoundData& RoundData() const { return _roundData; }

    // Builds the turn-queue preview; called once, after any saved state was restored.
    void Initialize() { RecalculateTurnsQueueCompletely(); }
    Tasks::Task<void> WaitForBattleStart() override;

    TurnResult PlayNextTurn() override;
    // The same into a result whose storage is reused.
    void PlayNextTurn(TurnResult& result) override;
    BattleCharactersStatesSnapshot TickModifiers(
        TeamView skillUserTeam, TeamView skillTargetTeam,
        const BattleCharactersStatesSnapshot& beforeSnapshot) override;
    void TickModifiers(TeamView skillUserTeam, TeamView skillTargetTeam,
                       const BattleCharactersStatesSnapshot& beforeSnapshot,
                       BattleCharactersStatesSnapshot& out) override;
    Skill::SkillUseResult UseEquipment(const Equipment::EquipmentData& equipmentData,
                                       TeamView targets) override;
    Skill::SkillUseResult UseActionPhrase(const Battle::Chat::ActionPhraseData& actionPhrase,
                                          TeamView targets) override;
    // An outside use by the player's first fighter (an equipment piece or an action phrase): damage factor 1,
    // the counter unchanged. Throws std::invalid_argument for a missing skill.
    Skill::SkillUseResult UseSkill(std::shared_ptr<const Battle::Skills::ISkillData> skillData,
                                   TeamView targets) override;
    const TurnData& GetNextTurnData() override { return _battleTurnCalculator.CalculateTurn(SkillIndex()); }
    bool IsNeedToRecalculateQueue(const BattleCharactersStatesSnapshot& before,
                                  const BattleCharactersStatesSnapshot& after) const override;
    void RecalculateTurnsQueueCompletely();

    // The position inside the current round for a counter: the counter less the first number of the strategy
    // round and the uses of the round's earlier steps.
    std::int32_t GetCurrentRoundStep(std::uint32_t skillIndex) const;

    // Ends the battle at once with that outcome (nothing when it is over already).
    void FinishBattle(bool isWin);

private:
    void CheckFinish();

    Core::BattleType _battleType;
    std::string _battleId;
    std::vector<std::shared_ptr<IBattleActor>> _playerOwners;
    std::vector<std::shared_ptr<IBattleActor>> _enemyOwners;
    BattleTeam _playerTeam;
    BattleTeam _enemyTeam;
    PveBattleRules _rules;
    std::vector<Strategies::BattleStrategyRoundTurnsData> _strategyRoundTurnsData;
    bool _battleFinished = false;
    std::optional<Core::BattleResult> _battleResult;
    PveBattleFinishSource _battleFinishSource;
    Modifiers::BattleActorModifierProcessor _modifierProcessor;
    std::unique_ptr<Skill::Processors::SkillProcessorContext> _context;
    std::unique_ptr<Skill::OfflineBattleSkillProcessor> _battleSkillProcessor;
    std::uint32_t _currentRound;
    std::uint32_t _currentStrategyRound;
    std::int32_t _currentRoundStep = 0;
    Strategies::BattleStrategyRoundData _roundData;
    BattleTurnCalculator _battleTurnCalculator;
    BattleCharactersStatesSnapshot _tickScratch;
};

}  // namespace Gameplay::NewBattle::Core
