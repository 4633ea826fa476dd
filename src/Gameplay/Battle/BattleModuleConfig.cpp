/*
 * Turns the battle section of the configuration JSON into a BattleModuleConfig and picks the
 * camera placement for given team sizes. Read starts from a default-constructed config, overwrites
 * the simple fields and hands the list elements to the readers in the unnamed namespace, which
 * fail through the node when a value cannot be used. FindBattleCameraConfig later searches the
 * camera list in its stored order.
 */
#include "Gameplay/Battle/BattleModuleConfig.h"

#include "Core/Data/GlobalConfig/ConfigSprites.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/JsonData.h"

namespace Gameplay::Battle {

std::string BattleCharactersCount::ToString() const {
    return Engine::Format("{0}:{1}", PlayerTeamCount, EnemyTeamCount);
}

namespace {

using NewBattle::Core::Modifiers::BattleActorModifierType;
using NewBattle::Core::Modifiers::BattleModifierVisual;

BattleModifierVisual ReadModifierVisual(const Engine::JsonNode& node) {
    BattleModifierVisual visual;
    const int type = node["modifierType"].As<int>();
    // The number is checked before the cast because a cast accepts values that name no enumerator.
    // NegativeEffectIgnore is the highest kind accepted, so a kind added behind it is refused
    // until this bound moves too.
    if (type < 0 || type > static_cast<int>(BattleActorModifierType::NegativeEffectIgnore))
        node["modifierType"].Fail(Engine::Format("no modifier kind {0}", type));
    visual.modifierType = static_cast<BattleActorModifierType>(type);
    visual.positiveModifierSprite = ::Core::Data::GlobalConfig::ReadNamedSprite(node, "positiveSprite");
    visual.negativeModifierSprite = ::Core::Data::GlobalConfig::ReadNamedSprite(node, "negativeSprite");
    visual.valueTranslationKey = node.Get<std::string>("valueTranslationKey", "");
    visual.needVfx = node.Get<bool>("needVfx", false);
    visual.positiveModifierVfxId = node.Get<std::string>("positiveVfxId", "");
    visual.negativeModifierVfxId = node.Get<std::string>("negativeVfxId", "");
    visual.needAnimation = node.Get<bool>("needAnimation", false);
    // The setter runs just when the key is present, so a visual without the key keeps the state it
    // was constructed with instead of getting an empty name.
    if (auto parameter = node.Optional("animationParameter"))
        visual.SetAnimationParameter(parameter->As<std::string>());
    return visual;
}

// [x, y, distance]: a point in the battle scene's plane and the distance in front of it.
BattleCameraPosition ReadCameraPosition(const Engine::JsonNode& node) {
    std::vector<float> values;
    for (const Engine::JsonNode& value : node.Elements()) values.push_back(value.As<float>());
    // The count is checked before the elements are indexed. [1.5, 2, 8] becomes the flat position
    // (1.5, 2) with distance 8, which ToVector3 turns into (1.5, 2, -8).
    if (values.size() != 3) node.Fail("a camera position is [x, y, distance]");
    return BattleCameraPosition{{values[0], values[1]}, values[2]};
}

BattleCameraConfig ReadCameraConfig(const Engine::JsonNode& node) {
    BattleCameraConfig camera;
    camera.battleCharactersCount =
        BattleCharactersCount(static_cast<std::uint32_t>(node["playerTeamCount"].As<int>()),
                              static_cast<std::uint32_t>(node["enemyTeamCount"].As<int>()));
    camera.cameraPosition = ReadCameraPosition(node["position"]);
    camera.cameraLookAtPosition = ReadCameraPosition(node["lookAt"]);
    return camera;
}

}  // namespace

std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> BattleModuleConfig::Read(
    const Engine::JsonNode& node) {
    auto config = std::make_shared<BattleModuleConfig>();
    // Passing the member's current value as the fallback keeps the defaults in one place, the
    // class definition. Members without a line here, such as deactivateActorsViewDistance and the
    // camera layer masks, keep their defaults whatever the node holds.
    config->lowHp = node.Get<int>("lowHp", config->lowHp);
    config->cryticalHp = node.Get<int>("cryticalHp", config->cryticalHp);
    config->minHealthForBattle = node.Get<int>("minHealthForBattle", config->minHealthForBattle);
    config->minHealthForPursue = node.Get<int>("minHealthForPursue", config->minHealthForPursue);
    config->minHealthForDungeonsBattle =
        node.Get<int>("minHealthForDungeonsBattle", config->minHealthForDungeonsBattle);
    config->battleStartDelay = node.Get<int>("battleStartDelay", config->battleStartDelay);
    config->finishBattleDelay = node.Get<int>("finishBattleDelay", config->finishBattleDelay);
    config->maxAnimationTimeWinLose =
        node.Get<float>("maxAnimationTimeWinLose", config->maxAnimationTimeWinLose);
    config->maxAnimationTimeAttack =
        node.Get<float>("maxAnimationTimeAttack", config->maxAnimationTimeAttack);
    config->maxAnimationTimeReady = node.Get<float>("maxAnimationTimeReady", config->maxAnimationTimeReady);
    config->afterBattleRestoreAvailable =
        node.Get<bool>("afterBattleRestoreAvailable", config->afterBattleRestoreAvailable);
    config->afterBattleShowShopAvailable =
        node.Get<bool>("afterBattleShowShopAvailable", config->afterBattleShowShopAvailable);
    config->battleCameraConfigs = node.List<BattleCameraConfig>("battleCameraConfigs", ReadCameraConfig);
    config->modifierVisuals = node.List<BattleModifierVisual>("modifierVisuals", ReadModifierVisual);
    return config;
}

const BattleCameraConfig* BattleModuleConfig::FindBattleCameraConfig(
    const Battle::BattleCharactersCount& count) const {
    // Both team sizes must match, and of two entries with the same sizes the earlier one wins. A
    // battle of 1:3 does not fall back to a 1:2 entry.
    for (const auto& config : battleCameraConfigs)
        if (config.BattleCharactersCount() == count) return &config;
    Engine::Debug::LogError(
        Engine::Format("SetBattleCameraPosition not found config for {0}", count.ToString()));
    // The result points into the config's own vector, so it is valid only while the config lives
    // and that list is unchanged.
    return battleCameraConfigs.empty() ? nullptr : &battleCameraConfigs.front();
}

}  // namespace Gameplay::Battle
