#pragma once

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Battle/BattleStateData.h"
#include "Gameplay/NewBattle/Core/BattleResult.h"
#include "Gameplay/NewBattle/Core/PveBattleProcessor.h"
#include "Gameplay/NewBattle/Core/Skill/SkillUse.h"
#include "Gameplay/NewBattle/Data/BattleCharacterData.h"

namespace Gameplay::NewBattle::Dev {

// One fighter of a driven battle: its start values and its deck, in play order.
struct FighterSetup {
    std::string Name;
    std::uint32_t Health = 0;
    std::uint32_t MaxHealth = 0;
    std::uint32_t Defence = 0;
    std::uint32_t MaxDefence = 100;
    std::int32_t Speed = 0;
    std::int32_t BaseDamage = 0;
    std::vector<GameShared::Config::SkillId> Deck;
    // When given, the fighter starts from these values (an enemy's configured statistics, say) instead of
    // the ones above.
    std::shared_ptr<const Data::IBattleCharacterData> Data = nullptr;
};

struct HeadlessBattleSetup {
    std::vector<FighterSetup> PlayerTeam;  // the first is the local player
    std::vector<FighterSetup> EnemyTeam;
    float DamageProgressionStep = 0.0f;
    const Core::Skill::SkillStaticTable* Skills = nullptr;  // the skill records the decks name
    Core::BattleType Type = Core::BattleType::PvE;
    std::string BattleId;
    // Skill uses after which a battle that the rules would never end is stopped.
    std::uint32_t TurnCap = 10000;
};

enum class HeadlessBattleEnd : std::uint8_t { Finished = 0, TurnCap = 1 };

struct HeadlessBattleOutcome {
    HeadlessBattleEnd End = HeadlessBattleEnd::Finished;
    std::optional<Core::BattleResult> Result;  // none when the turn cap stopped the battle
    std::uint32_t TurnsPlayed = 0;
    std::uint32_t CurrentRound = 0;
};

// Plays a PvE battle without a view: each turn is resolved as the battle view resolves a turn it does not
// animate, and each round ends as the view ends it (equipment cooldowns, modifier ticks, the ignore rolls
// cleared), so a driven battle and a shown one agree. The fighters' view values are left alone.
class HeadlessBattle {
public:
    // With a record the battle resumes from it. A pool, when given, is where the battle's modifiers live.
    HeadlessBattle(const HeadlessBattleSetup& setup, Core::IRandom& random,
                   Core::Logging::IBattleLog& battleLog, Core::Logging::ISkillActionLogger& skillLog,
                   const Battle::BattleStateData* resume = nullptr,
                   std::shared_ptr<std::pmr::memory_resource> modifierPool = nullptr);
    // Plays a processor its caller made (teams of its own); the processor is initialised here.
    HeadlessBattle(std::unique_ptr<Core::PveBattleProcessor> processor, std::uint32_t turnCap);

    bool Finished() const { return _processor->BattleFinished(); }
    // One shown turn; true when it ended its round with the battle still going (when the game saves).
    bool PlayTurn();
    // Turns until a round has ended or the battle is over (or the turn cap is reached).
    void PlayRound();
    HeadlessBattleOutcome PlayToEnd();
    // The record the game would keep after the last ended round.
    Battle::BattleStateData Save() const;

    Core::PveBattleProcessor& Processor() { return *_processor; }
    std::uint32_t TurnsPlayed() const { return _turnsPlayed; }
    std::uint32_t TurnCap() const { return _turnCap; }
    // The skill uses resolved so far (the last turn's result storage).
    const Core::TurnResult& LastTurn() const { return _turn; }

    static std::vector<std::shared_ptr<Core::IBattleActor>> BuildTeam(
        const std::vector<FighterSetup>& team, const Core::Skill::SkillStaticTable& skills, bool playerTeam);

private:
    void Prepare();
    void FinishRound();

    std::unique_ptr<Core::PveBattleProcessor> _processor;
    std::uint32_t _turnCap;
    std::uint32_t _turnsPlayed = 0;
    Core::TurnResult _turn;
    Core::BattleCharactersStatesSnapshot _beforeTick;
    Core::BattleCharactersStatesSnapshot _afterTick;
};

}  // namespace Gameplay::NewBattle::Dev
