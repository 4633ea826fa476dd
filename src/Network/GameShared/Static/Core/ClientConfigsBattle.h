/*
 * Describes the battle-side client configurations as plain records that LazyJsonConfig fills from
 * JSON text. A root record carries its registry key in the comment above it; the remaining structs
 * are parts nested in those roots and stand before them, since members held by value need complete
 * types. Each struct is followed by a JSON_FIELDS list naming its members, and the two must be
 * changed together. A default-constructed record holds zeros, empty strings, empty lists and null
 * pointers. Battle chat against the computer is the one record here that is switched to the
 * general reader.
 */
#pragma once
// Client configurations of battles, health, impacts and amulets, battle chat, skills, equipment and
// the arcade games.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Network/ClientEnums/ImpactType.h"
#include "Network/ClientEnums/PropertyNames.h"
#include "Network/GameShared/Config/PhraseConfig.h"
#include "Network/GameShared/Config/RewardConfig.h"
#include "Network/GameShared/Static/Core/ClientConfigsCommon.h"
#include "Network/GameShared/Static/Core/JsonFields.h"

namespace GameShared::Static::Core {

struct FlappyBatClientConfig {
    float CharacterStartPositionX{};
    float CharacterStartPositionY{};
    float ParalaxSpeed{};
    float Gravity{};
    float JumpForce{};
    float BatCollisionSize{};
    float SpaceBetweenObstacles{};
    float GapSize{};
    float MinVerticalShift{};
    float MaxVerticalShift{};
    float ObstacleCollisionWidth{};
    float ObstaclesRandomFlipProbability{};
    float ObstaclesMinSpeed{};
    float ObstaclesMaxSpeed{};
    float PassObstacleOffset{};
    float StartObstacleShift{};
    float AccelerationTime{};
    std::int32_t AccelerationStartCheckpoint{};
};
JSON_FIELDS(FlappyBatClientConfig, CharacterStartPositionX, CharacterStartPositionY, ParalaxSpeed, Gravity,
            JumpForce, BatCollisionSize, SpaceBetweenObstacles, GapSize, MinVerticalShift, MaxVerticalShift,
            ObstacleCollisionWidth, ObstaclesRandomFlipProbability, ObstaclesMinSpeed, ObstaclesMaxSpeed,
            PassObstacleOffset, StartObstacleShift, AccelerationTime, AccelerationStartCheckpoint);

// "arcade_games"
struct ArcadeGamesClientConfig {
    // The type is qualified because the member has the same name; an unqualified use would change
    // meaning inside the struct, which compilers may reject.
    Core::FlappyBatClientConfig FlappyBatClientConfig;
};
JSON_FIELDS(ArcadeGamesClientConfig, FlappyBatClientConfig);

// "battle"
struct BattleClientConfig {
    float DamageProgressionStep{};
};
JSON_FIELDS(BattleClientConfig, DamageProgressionStep);

struct EquipmentCategoryClientConfig {
    std::string Id;
    std::string Icon;
    std::string Title;
    // Held by value, so it is present in each category, with level 0 and empty ids by default.
    UnlockConditionsConfig Unlock;
    bool NonRemovable{};
};
JSON_FIELDS(EquipmentCategoryClientConfig, Id, Icon, Title, Unlock, NonRemovable);

// "equipment"
struct EquipmentsClientConfig {
    // Entries are pointers and can be null, so test each one before reading its Id or Unlock.
    std::vector<std::shared_ptr<EquipmentCategoryClientConfig>> Categories;
};
JSON_FIELDS(EquipmentsClientConfig, Categories);

// "health_restore"
struct RestoreConfig {
    std::int32_t Value{};
    std::int32_t Period{};
};
JSON_FIELDS(RestoreConfig, Value, Period);

// "health_restore_notify"
struct HealthRestoreNotifyConfig {
    std::int32_t Counts{};
    std::int32_t MaxHealth{};
    std::string ProductID;
};
JSON_FIELDS(HealthRestoreNotifyConfig, Counts, MaxHealth, ProductID);

// The enumeration types are written with a leading "::" because a plain Core:: in this namespace
// would find GameShared::Static::Core instead of the global Core.
struct DamageConfig {
    std::string Id;
    ::Core::Gameplay::ImpactType Type{};
    std::int32_t Value{};
    ::Core::Gameplay::PropertyNames Property{};
    float Initial{};
    float Period{};
};
JSON_FIELDS(DamageConfig, Id, Type, Value, Property, Initial, Period);

// "impact"
struct ImpactConfig {
    // Held by value, unlike the equipment categories, so there are no null entries to test for.
    std::vector<DamageConfig> Impacts;
};
JSON_FIELDS(ImpactConfig, Impacts);

// "medic_kit"
struct MedicKitConfig {
    bool IsAvailable{};
    std::string ProductID;
    std::int32_t OfferPerBattle{};
    std::int32_t HealthToShowButton{};
    std::int32_t HealthToOffer{};
    std::string UnlockLocation;
};
JSON_FIELDS(MedicKitConfig, IsAvailable, ProductID, OfferPerBattle, HealthToShowButton, HealthToOffer,
            UnlockLocation);

struct ProtectionAmuletConfig {
    std::string CurrencyId;
    std::vector<::Core::Gameplay::ImpactType> ProtectImpacts;
    std::int32_t Duration{};
    std::vector<std::int32_t> OnDamageTics;
    std::string ProductID;
    std::string VipFreeTutorialKey;
};
JSON_FIELDS(ProtectionAmuletConfig, CurrencyId, ProtectImpacts, Duration, OnDamageTics, ProductID,
            VipFreeTutorialKey);

// "protection_amulets"
struct ProtectionAmuletsConfig {
    std::vector<ProtectionAmuletConfig> Amulets;
    UnlockConditionsConfig Unlock;
};
JSON_FIELDS(ProtectionAmuletsConfig, Amulets, Unlock);

// Option and each entry of Answers can be null independently, so both need a test before their
// text is used. The same pair serves the player's and the enemy's lines.
struct DialogOptionWithAnswer {
    std::shared_ptr<ChatReplic> Option;
    std::vector<std::shared_ptr<ChatReplic>> Answers;
};
JSON_FIELDS(DialogOptionWithAnswer, Option, Answers);

// Both dialog record kinds below share this step. Through it the loosely typed Arg becomes part of
// PveChatConfig, which is why that configuration needs the general reader.
struct BattleDialogStepConfig {
    std::vector<Config::PhraseConditionConfig> Conditions;  // Arg loosely typed
    std::vector<DialogOptionWithAnswer> PlayerDialogOptions;
    std::vector<DialogOptionWithAnswer> EnemyDialogOptions;
    bool Repeat{};
};
JSON_FIELDS(BattleDialogStepConfig, Conditions, PlayerDialogOptions, EnemyDialogOptions, Repeat);

// Tied to a list of ids only, whereas BattleDialogConfig also names a location, a dungeon and a
// station.
struct DefaultBattleDialogConfig {
    std::vector<std::string> StaticIds;
    std::vector<BattleDialogStepConfig> DialogSteps;
};
JSON_FIELDS(DefaultBattleDialogConfig, StaticIds, DialogSteps);

struct BattleDialogConfig {
    std::vector<std::string> ActorIds;
    std::string LocationId;
    std::string DungeonId;
    std::string StationId;
    std::vector<BattleDialogStepConfig> DialogSteps;
};
JSON_FIELDS(BattleDialogConfig, ActorIds, LocationId, DungeonId, StationId, DialogSteps);

// "pve_chat": read with the general reader.
struct PveChatConfig {
    bool IsEnabled{};
    std::vector<std::shared_ptr<DefaultBattleDialogConfig>> DefaultDialogConfigs;
    std::vector<std::shared_ptr<BattleDialogConfig>> DialogConfigs;
    float MessageShowDuration{};
};
JSON_FIELDS(PveChatConfig, IsEnabled, DefaultDialogConfigs, DialogConfigs, MessageShowDuration);
// This specialisation must be seen before the first use of the variable for PveChatConfig,
// otherwise the program is ill-formed. Keeping it beside the record means that whoever can name
// the type also sees the right value.
template <>
inline constexpr bool ReadWithGeneralReader<PveChatConfig> = true;

// "pvp_chat"
struct PvpChatConfig {
    std::vector<std::shared_ptr<ChatReplic>> Options;
    // Nothing in the record ties this count to the length of Options: it can hold 5 while the list
    // has 3 entries, so code that picks that many must also check the list's size.
    std::int32_t OptionsCountToDisplay{};
    float MessageShowDuration{};
};
JSON_FIELDS(PvpChatConfig, Options, OptionsCountToDisplay, MessageShowDuration);

// "pvp_reward_to_display"
struct PvpRewardToDisplayConfig {
    // Qualified for the same reason as the bat game's member: type and member share one name.
    Config::RewardConfig RewardConfig;
};
JSON_FIELDS(PvpRewardToDisplayConfig, RewardConfig);

struct SkillUnlockConfig {
    std::string SkillId;
    std::string QuestIdToUnlock;
    std::string LocationIdToUnlock;
};
JSON_FIELDS(SkillUnlockConfig, SkillId, QuestIdToUnlock, LocationIdToUnlock);

// "skills"
struct SkillsConfig {
    std::vector<SkillUnlockConfig> UnlockConfigs;
    std::string LocationToOpenSkillsButton;
};
JSON_FIELDS(SkillsConfig, UnlockConfigs, LocationToOpenSkillsButton);

}  // namespace GameShared::Static::Core
