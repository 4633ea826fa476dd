#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Data/GlobalConfig/ModuleConfig.h"
#include "Engine/Math.h"
#include "Gameplay/Battle/BattleStateData.h"
#include "Gameplay/NewBattle/Core/BattleActorVisualConfig.h"
#include "Gameplay/NewBattle/Core/Modifiers/BattleModifierVisual.h"
#include "Gameplay/NewBattle/View/ModelWrapper.h"

namespace Engine {
class JsonNode;
}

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

// Where the battle camera stands: flatPosition in the rig's plane, distance back along its depth axis.
struct BattleCameraPosition {
    Engine::Vector2 flatPosition{};
    float distance = 0.0f;

    Engine::Vector3 ToVector3() const { return {flatPosition.x, flatPosition.y, -distance}; }
};

// The sizes of both teams of a battle; written "player:enemy".
struct BattleCharactersCount {
    BattleCharactersCount() = default;
    BattleCharactersCount(std::uint32_t playerTeamCount, std::uint32_t enemyTeamCount)
        : PlayerTeamCount(playerTeamCount), EnemyTeamCount(enemyTeamCount) {}
    std::uint32_t PlayerTeamCount = 0;
    std::uint32_t EnemyTeamCount = 0;

    std::string ToString() const;
    friend bool operator==(const BattleCharactersCount&, const BattleCharactersCount&) = default;
};

struct BattleCharactersCountHash {
    std::size_t operator()(const BattleCharactersCount& count) const {
        return (static_cast<std::size_t>(count.PlayerTeamCount) << 32U) ^ count.EnemyTeamCount;
    }
};

enum class CameraType : std::int32_t { Near = 0, Middle = 1, Far = 2 };

class BattleCameraConfig {
public:
    Battle::BattleCharactersCount battleCharactersCount;
    BattleCameraPosition cameraPosition;
    BattleCameraPosition cameraLookAtPosition;

    const Battle::BattleCharactersCount& BattleCharactersCount() const { return battleCharactersCount; }
    const BattleCameraPosition& CameraPosition() const { return cameraPosition; }
    const BattleCameraPosition& CameraLookAtPosition() const { return cameraLookAtPosition; }
};

class BattleCameraOverrideConfig {
public:
    Battle::CameraType cameraType = Battle::CameraType::Near;
    BattleCameraPosition cameraPosition;
    BattleCameraPosition cameraLookAtPosition;

    Battle::CameraType CameraType() const { return cameraType; }
    const BattleCameraPosition& CameraPosition() const { return cameraPosition; }
    const BattleCameraPosition& CameraLookAtPosition() const { return cameraLookAtPosition; }
};

// The battle's module configuration (editor data, GlobalConfig::GetConfigOfType<BattleModuleConfig>()): the
// health the battles need, the view's pacing, the camera placements and layers, the looks of modifiers,
// effects and team places. Nothing in it changes at run time.
class BattleModuleConfig : public Core::Data::GlobalConfig::ModuleConfig {
public:
    // Health below which the location HUD's health bar shows its low, respectively its critical look.
    std::int32_t lowHp = 60;
    std::int32_t cryticalHp = 30;
    // A location battle, a pursuit, a dungeon battle start only while the player's current health is
    // strictly above these.
    std::int32_t minHealthForBattle = 20;
    std::int32_t minHealthForPursue = 20;
    std::int32_t minHealthForDungeonsBattle = 20;
    // Scene units added to the camera's distance to the battle scene: location actors that near are hidden.
    std::int32_t deactivateActorsViewDistance = 10;
    // Milliseconds: the versus popup's stay, the wait after the win and lose animations.
    std::int32_t battleStartDelay = 500;
    std::int32_t finishBattleDelay = 2000;
    // Seconds the view waits at most for a win or death state, an attack animation, an enemy's ready state.
    float maxAnimationTimeWinLose = 5.0f;
    float maxAnimationTimeAttack = 5.0f;
    float maxAnimationTimeReady = 5.0f;
    std::vector<BattleCameraConfig> battleCameraConfigs;
    std::vector<BattleCameraOverrideConfig> _cameraOverrideConfigs;
    bool afterBattleRestoreAvailable = false;
    bool afterBattleShowShopAvailable = false;
    // Culling layer masks added to and removed from the gameplay camera while a location battle is shown.
    std::vector<std::uint32_t> cameraAddLayers;
    std::vector<std::uint32_t> cameraRemoveLayers;
    // One entry per modifier kind: how the battle view shows it.
    std::vector<NewBattle::Core::Modifiers::BattleModifierVisual> modifierVisuals;
    std::vector<VFXSpawnData> vfxSpawnDatas;
    // The look of each team place, by index: the player's own fighter takes entry 0 of the player team's,
    // the n-th enemy entry n of the enemy team's. A battle has no more fighters on a side than places.
    std::vector<NewBattle::Core::BattleActorVisualConfig> playerTeamConfigs;
    std::vector<NewBattle::Core::BattleActorVisualConfig> enemyTeamConfigs;
    // Attack animations (types 20 to 27, as numbers) during which the weapon is scaled away.
    std::vector<std::int32_t> withoutWeaponAnimations;

    // The shipped file's form: the health thresholds, the view's pacing, the restore and shop offers, the
    // camera placements by team sizes and the modifier looks; the camera overrides, effects and team places
    // keep their initial values. A field left out keeps its initial value; a modifier kind outside the enum
    // or a camera position that is not [x, y, distance] fails the read.
    static std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> Read(const Engine::JsonNode& node);

    std::int32_t LowHp() const { return lowHp; }
    std::int32_t CryticalHp() const { return cryticalHp; }
    std::int32_t MinHealthForBattle() const { return minHealthForBattle; }
    std::int32_t MinHealthForPursue() const { return minHealthForPursue; }
    std::int32_t MinHealthForDungeonsBattle() const { return minHealthForDungeonsBattle; }
    std::int32_t DeactivateActorsViewDistance() const { return deactivateActorsViewDistance; }
    std::int32_t BattleStartDelay() const { return battleStartDelay; }
    std::int32_t FinishBattleDelay() const { return finishBattleDelay; }
    float MaxAnimationTimeWinLose() const { return maxAnimationTimeWinLose; }
    float MaxAnimationTimeAttack() const { return maxAnimationTimeAttack; }
    float MaxAnimationTimeReady() const { return maxAnimationTimeReady; }
    const std::vector<BattleCameraConfig>& BattleCameraConfigs() const { return battleCameraConfigs; }
    const std::vector<BattleCameraOverrideConfig>& CameraOverrideConfigs() const {
        return _cameraOverrideConfigs;
    }
    bool AfterBattleRestoreAvailable() const { return afterBattleRestoreAvailable; }
    bool AfterBattleShowShopAvailable() const { return afterBattleShowShopAvailable; }
    const std::vector<std::uint32_t>& CameraAddLayers() const { return cameraAddLayers; }
    const std::vector<std::uint32_t>& CameraRemoveLayers() const { return cameraRemoveLayers; }
    const std::vector<VFXSpawnData>& VfxSpawnDatas() const { return vfxSpawnDatas; }
    const std::vector<NewBattle::Core::BattleActorVisualConfig>& PlayerTeamConfigs() const {
        return playerTeamConfigs;
    }
    const std::vector<NewBattle::Core::BattleActorVisualConfig>& EnemyTeamConfigs() const {
        return enemyTeamConfigs;
    }
    const std::vector<std::int32_t>& WithoutWeaponAnimations() const { return withoutWeaponAnimations; }
    // The largest teams a battle, and so a saved one, can have.
    BattleTeamLimits TeamLimits() const { return {playerTeamConfigs.size(), enemyTeamConfigs.size()}; }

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

    // The camera placement for these team sizes: the first entry with that count, else the first entry
    // with the error "SetBattleCameraPosition not found config for <count>" logged; nullptr without entries.
    const BattleCameraConfig* FindBattleCameraConfig(const Battle::BattleCharactersCount& count) const;
};

}  // namespace Gameplay::Battle
