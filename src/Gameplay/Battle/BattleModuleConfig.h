#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Data/GlobalConfig/ModuleConfig.h"
#include "Gameplay/Battle/BattleStateData.h"
#include "Gameplay/NewBattle/Core/BattleActorVisualConfig.h"
#include "Gameplay/NewBattle/Core/Modifiers/BattleModifierVisual.h"
#include "Gameplay/NewBattle/View/ModelWrapper.h"

namespace Gameplay::Battle {

// One battle visual effect: which pooled effect shows at which slot of a model, for how long.
class VFXSpawnData {
public:
    std::string m_vfxSpawnDataId;
    std::string m_vfxId;
    NewBattle::View::BattleVFXSlotType m_slotType = NewBattle::View::BattleVFXSlotType::Shield;
    // The effect follows the slot (a child of it) instead of staying where it was spawned.
    bool m_joinToPoint = false;
    // The slot is taken on the skill user's model when there is one.
    bool m_spawnOnSource = false;
    float m_lifetime = 0.0f;

    const std::string& VfxSpawnDataId() const { return m_vfxSpawnDataId; }
    const std::string& VfxId() const { return m_vfxId; }
    NewBattle::View::BattleVFXSlotType SlotType() const { return m_slotType; }
    bool JoinToPoint() const { return m_joinToPoint; }
    bool SpawnOnSource() const { return m_spawnOnSource; }
    float Lifetime() const { return m_lifetime; }
};

// The battle's module configuration (editor data, GlobalConfig::GetConfigOfType<BattleModuleConfig>()); so
// far the effect records of the skills, the health a pursuit needs and the team places. The battle
// presentation adds the rest.
class BattleModuleConfig : public Core::Data::GlobalConfig::ModuleConfig {
public:
    std::vector<VFXSpawnData> vfxSpawnDatas;
    // A pursuit may start only while the player's current health is strictly above this; a negative value
    // always allows it.
    std::int32_t minHealthForPursue = 20;

    std::int32_t MinHealthForPursue() const { return minHealthForPursue; }
    // Health below which the HUD's health bar shows its low and its critical look.
    std::int32_t LowHp = 0;
    std::int32_t CryticalHp = 0;

    // The look of each team place, by index: the player's own fighter takes entry 0 of the player team's,
    // the n-th enemy entry n of the enemy team's. A battle has no more fighters on a side than places.
    std::vector<NewBattle::Core::BattleActorVisualConfig> playerTeamConfigs;
    std::vector<NewBattle::Core::BattleActorVisualConfig> enemyTeamConfigs;

    const std::vector<NewBattle::Core::BattleActorVisualConfig>& PlayerTeamConfigs() const {
        return playerTeamConfigs;
    }
    const std::vector<NewBattle::Core::BattleActorVisualConfig>& EnemyTeamConfigs() const {
        return enemyTeamConfigs;
    }
    // The largest teams a battle, and so a saved one, can have.
    BattleTeamLimits TeamLimits() const { return {playerTeamConfigs.size(), enemyTeamConfigs.size()}; }

    // One entry per modifier kind: how the battle view shows it.
    std::vector<NewBattle::Core::Modifiers::BattleModifierVisual> modifierVisuals;

    // The first entry of that kind; nullptr when none is.
    const NewBattle::Core::Modifiers::BattleModifierVisual* GetModifierVisualByType(
        NewBattle::Core::Modifiers::BattleActorModifierType modifierType) const {
        for (const auto& visual : modifierVisuals)
            if (visual.ModifierType() == modifierType) return &visual;
        return nullptr;
    }

    // The first record with that id (exact comparison); none when no record has it.
    std::optional<VFXSpawnData> GetVfxSpawnDataById(const std::string& id) const {
        for (const auto& data : vfxSpawnDatas)
            if (data.VfxSpawnDataId() == id) return data;
        return std::nullopt;
    }
};

}  // namespace Gameplay::Battle
