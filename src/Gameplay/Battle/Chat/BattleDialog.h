#pragma once

// The scripted chat of a PvE battle: the battle's state as the conditions see it, the conditions of dialog
// steps and of action phrases with their factory, and the dialog that picks the step of the moment.
// Main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Network/GameShared/Config/PhraseConfig.h"
#include "Network/GameShared/Static/Core/ClientConfigsBattle.h"

namespace Gameplay::NewBattle::Core {
class IBattleActor;
}
namespace Gameplay::NewBattle::Data {
class StaticBattleCharacterData;
}

namespace Gameplay::Battle::Chat {

class ActionPhraseData;

using Actors = std::vector<std::shared_ptr<NewBattle::Core::IBattleActor>>;
using GameShared::Config::PhraseConditionConfig;
using GameShared::Config::PhraseConditionType;
using GameShared::Config::PhraseEqualityType;

// The battle as the conditions read it: both teams (live: conditions see the fighters' current state), the
// round, and the phrases already offered in it.
class BattleContext {
public:
    BattleContext(Actors playerTeam, Actors enemyTeam, std::uint32_t turnIndex)
        : PlayerTeam(std::move(playerTeam)), EnemyTeam(std::move(enemyTeam)), TurnIndex(turnIndex) {}

    Actors PlayerTeam;
    Actors EnemyTeam;
    std::uint32_t TurnIndex;
    std::set<std::string> PhrasesUsedThisRoundIds;
};

struct EqualityConditionChecker {
    // current compared with value; floats are equal when approximately so. std::out_of_range naming
    // "conditionType" for a value outside the five types.
    static bool IsCheckCorrect(PhraseEqualityType conditionType, float value, float current);
    static bool IsCheckCorrect(PhraseEqualityType conditionType, std::int32_t value, std::int32_t current);
};

class IBattleDialogStepCondition {
public:
    virtual ~IBattleDialogStepCondition() = default;
    virtual bool IsTrue(const BattleContext& context) const = 0;
};
using ConditionPtr = std::shared_ptr<const IBattleDialogStepCondition>;

// Some living actor of the team has health / maximum comparing true against the fraction (0.5, not 50).
class BattleDialogActorHealthCondition final : public IBattleDialogStepCondition {
public:
    BattleDialogActorHealthCondition(bool playerTeam, PhraseEqualityType equalityConditionType,
                                     float healthPercent)
        : _playerTeam(playerTeam),
          _equalityConditionType(equalityConditionType),
          _healthPercent(healthPercent) {}
    bool IsTrue(const BattleContext& context) const override;

private:
    bool _playerTeam;
    PhraseEqualityType _equalityConditionType;
    float _healthPercent;
};

// The number of living actors of the team compares true against the count.
class BattleDialogBattleActorsCondition final : public IBattleDialogStepCondition {
public:
    BattleDialogBattleActorsCondition(PhraseEqualityType equalityType, std::int32_t countToCheck,
                                      bool playerTeam)
        : _equalityType(equalityType), _countToCheck(countToCheck), _playerTeam(playerTeam) {}
    bool IsTrue(const BattleContext& context) const override;

private:
    PhraseEqualityType _equalityType;
    std::int32_t _countToCheck;
    bool _playerTeam;
};

// A living actor made from the static enemy record of that id fights in the battle. The actors are recorded
// when the condition is made.
class BattleDialogExactActorCondition final : public IBattleDialogStepCondition {
public:
    BattleDialogExactActorCondition(std::string battleActorId, const BattleContext& context);
    bool IsTrue(const BattleContext& context) const override;

private:
    std::string _battleActorId;
    std::vector<std::pair<std::shared_ptr<NewBattle::Core::IBattleActor>,
                          const NewBattle::Data::StaticBattleCharacterData*>>
        _actorsWithStatics;
};

class BattleDialogImpossibleCondition final : public IBattleDialogStepCondition {
public:
    bool IsTrue(const BattleContext&) const override { return false; }
};

// The context's round compares true against the index.
class BattleDialogTurnCondition final : public IBattleDialogStepCondition {
public:
    BattleDialogTurnCondition(PhraseEqualityType conditionType, std::int32_t turnIndex)
        : _conditionType(conditionType), _turnIndex(turnIndex) {}
    bool IsTrue(const BattleContext& context) const override;

private:
    PhraseEqualityType _conditionType;
    std::int32_t _turnIndex;
};

class BattleDialogStepConditionFactory {
public:
    explicit BattleDialogStepConditionFactory(const BattleContext& context) : _context(context) {}
    // A record that cannot be made into a condition is logged (with the id when given) and gives one that
    // never holds.
    ConditionPtr CreateBattleDialogStepCondition(const PhraseConditionConfig& config,
                                                 const std::string* id) const;
    // Throws for a record it cannot make.
    ConditionPtr CreateCondition(const PhraseConditionConfig& config) const;

private:
    const BattleContext& _context;
};

// Every condition holds (none: always); a condition whose comparison is unknown does not hold.
bool AllConditionsHold(const std::vector<ConditionPtr>& conditions, const BattleContext& context);

class BattleDialogStep {
public:
    BattleDialogStep(const GameShared::Static::Core::BattleDialogStepConfig& config,
                     const BattleDialogStepConditionFactory& factory);

    std::vector<ConditionPtr> Conditions;
    std::vector<GameShared::Static::Core::DialogOptionWithAnswer> PlayerOptions;
    std::vector<GameShared::Static::Core::DialogOptionWithAnswer> EnemyOptions;
    bool Repeat;
};

class BattleDialog {
public:
    BattleDialog(const std::vector<GameShared::Static::Core::BattleDialogStepConfig>& steps,
                 const BattleDialogStepConditionFactory& factory);
    // The first step whose conditions hold, unless it was taken before and does not repeat; none otherwise.
    const BattleDialogStep* GetDialogStep(const BattleContext& context);

private:
    std::vector<BattleDialogStep> _dialogSteps;
    std::vector<const BattleDialogStep*> _playedDialogSteps;
};

// An owned action phrase with its conditions, as the chat offers it.
class BattleDialogActionPhrase {
public:
    BattleDialogActionPhrase(std::shared_ptr<const Chat::ActionPhraseData> actionPhraseData,
                             const BattleDialogStepConditionFactory& factory);

    std::vector<ConditionPtr> Conditions;
    std::shared_ptr<const Chat::ActionPhraseData> ActionPhraseData;
};

}  // namespace Gameplay::Battle::Chat
