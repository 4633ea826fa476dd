#pragma once

// The prototype battle set-up from prepared scenarios: a scenario names both fighters and their skills, a
// fighter asset holds its start values, and the start record gathers what the set-up chose. Compiled only
// with the developer commands.

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Battle/Skills/SkillsModuleConfig.h"
#include "Gameplay/NewBattle/Data/BattleCharacterData.h"

namespace Gameplay::NewBattle::Data {

// Editor data asset: one fighter's start values.
class BattleCharacterDataSO {
public:
    std::shared_ptr<const BattleCharacterData> battleCharacterData;

    const std::shared_ptr<const BattleCharacterData>& GetBattleCharacterData() const {
        return battleCharacterData;
    }
};

// Editor data asset: a prepared battle.
class BattleScenario {
public:
    std::string battleName;
    std::string battleDescription;
    std::shared_ptr<const BattleCharacterDataSO> playerCharacterData;
    std::shared_ptr<const BattleCharacterDataSO> enemyCharacterData;
    std::vector<Battle::Skills::BattleSkillSO> playerSkills;
    std::vector<Battle::Skills::BattleSkillSO> enemySkills;

    const std::string& BattleName() const { return battleName; }
    const std::string& BattleDescription() const { return battleDescription; }
    const std::shared_ptr<const BattleCharacterDataSO>& PlayerCharacterData() const {
        return playerCharacterData;
    }
    const std::shared_ptr<const BattleCharacterDataSO>& EnemyCharacterData() const {
        return enemyCharacterData;
    }
    const std::vector<Battle::Skills::BattleSkillSO>& PlayerSkills() const { return playerSkills; }
    const std::vector<Battle::Skills::BattleSkillSO>& EnemySkills() const { return enemySkills; }
};

using SkillDataList = std::vector<std::shared_ptr<const Battle::Skills::ISkillData>>;

// Both fighters, the skills each takes into battle and the player's blood.
struct StartBattleData {
    StartBattleData(std::shared_ptr<const IBattleCharacterData> playerCharacterData,
                    SkillDataList playerSelectedSkills,
                    std::shared_ptr<const IBattleCharacterData> enemyCharacterData,
                    SkillDataList enemySelectedSkills, std::int32_t playerBlood)
        : PlayerCharacterData(std::move(playerCharacterData)),
          PlayerSelectedSkills(std::move(playerSelectedSkills)),
          EnemyCharacterData(std::move(enemyCharacterData)),
          EnemySelectedSkills(std::move(enemySelectedSkills)),
          PlayerBlood(playerBlood) {}

    std::shared_ptr<const IBattleCharacterData> PlayerCharacterData;
    SkillDataList PlayerSelectedSkills;
    std::shared_ptr<const IBattleCharacterData> EnemyCharacterData;
    SkillDataList EnemySelectedSkills;
    std::int32_t PlayerBlood;
};

}  // namespace Gameplay::NewBattle::Data

#endif
