/*
 * Supplies what the other client configuration headers build on. Records embed
 * UnlockConditionsConfig and ChatReplic, and the JSON_FIELDS lists for ItemPair, RewardConfig and
 * PhraseConditionConfig let those shared records appear inside JSON as well. ReadWithGeneralReader
 * is false unless a record specialises it, which selects the fast reader by default. For records
 * that take the general reader, the JsonEnumNames tables at the end connect enumeration member
 * names with their values. The key constants give the registry entry under which each
 * configuration text is found.
 */
#pragma once
// Pieces shared by the client configuration records: unlock conditions, chat lines, the JSON members of
// the shared value records they embed, the member names the general reader takes, and the keys.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "Network/ClientEnums/OfferType.h"
#include "Network/ClientEnums/OffersConditionType.h"
#include "Network/ClientEnums/SoundId.h"
#include "Network/GameShared/Config/ItemPair.h"
#include "Network/GameShared/Config/PhraseConfig.h"
#include "Network/GameShared/Config/RewardConfig.h"
#include "Network/GameShared/Static/Core/JsonFields.h"

namespace GameShared::Config {
// These lists stand inside GameShared::Config, the namespace of the records themselves, where
// their names resolve unqualified. Code that reads one of the three from JSON needs this header as
// well as the record's own.
JSON_FIELDS(ItemPair, Id, Count);
JSON_FIELDS(RewardConfig, Items);
// Arg is the loosely typed member, so a configuration that contains this record belongs with the
// general reader.
JSON_FIELDS(PhraseConditionConfig, Condition, EqualityType, Arg);
}  // namespace GameShared::Config

namespace GameShared::Static::Core {

// There is no separate flag for a condition that is not set: a default record has level 0 and two
// empty ids, and looks the same as one written out with those values.
struct UnlockConditionsConfig {
    std::int32_t Level{};
    std::string LocationID;
    std::string QuestID;
};
JSON_FIELDS(UnlockConditionsConfig, Level, LocationID, QuestID);

// One chat line (held by pointer: a list entry may be null).
struct ChatReplic {
    std::string Text;
    ::Core::Media::SoundId Sound{};
};
JSON_FIELDS(ChatReplic, Text, Sound);

// The three configurations with loosely typed members (daily check-in, offers, PvE chat) are read with
// the general reader (GetConfigSlow), every other one with the fast reader (GetConfig).
template <class T>
inline constexpr bool ReadWithGeneralReader = false;

// Keys of the client configurations in the registry.
struct ClientConfigKeys {
    // The views point at string literals, which live as long as the program, so they can be kept
    // without copying. A string_view does not convert to std::string implicitly, so a call that
    // takes a std::string needs one built from the key.
    static constexpr std::string_view Addressables = "addressables";
    static constexpr std::string_view ArcadeGames = "arcade_games";
    static constexpr std::string_view Battle = "battle";
    static constexpr std::string_view Checkpoints = "checkpoints";
    static constexpr std::string_view ContentStates = "content_states";
    // Spelled without an underscore between "check" and "in", unlike what the constant's name
    // suggests; the text has to match the registry's key.
    static constexpr std::string_view DailyCheckIn = "daily_checkin";
    static constexpr std::string_view Dialogs = "dialogs";
    static constexpr std::string_view Dungeon = "dungeon";
    static constexpr std::string_view Equipment = "equipment";
    static constexpr std::string_view HealthRestore = "health_restore";
    static constexpr std::string_view HealthRestoreNotify = "health_restore_notify";
    static constexpr std::string_view Impact = "impact";
    static constexpr std::string_view Lair = "lair";
    static constexpr std::string_view Map = "map";
    static constexpr std::string_view MedicKit = "medic_kit";
    static constexpr std::string_view MovementSpeed = "movement_speed";
    static constexpr std::string_view Notifications = "notifications";
    static constexpr std::string_view Offers = "offers";
    static constexpr std::string_view ProtectionAmulets = "protection_amulets";
    static constexpr std::string_view Purchases = "purchases";
    static constexpr std::string_view PveChat = "pve_chat";
    static constexpr std::string_view PvpChat = "pvp_chat";
    static constexpr std::string_view PvpRewardToDisplay = "pvp_reward_to_display";
    static constexpr std::string_view Quests = "quests";
    static constexpr std::string_view Skills = "skills";
    static constexpr std::string_view UnlockOnlineConditions = "unlock_online_conditions";
    static constexpr std::string_view UnlockQuestsButton = "unlock_quests_button";
    // A different entry from "rivuruv_sense" below. Both constants have the same type, so the
    // compiler will not notice if one is used for the other.
    static constexpr std::string_view UnlockRivuruvSenseConditions = "unlock_rivuruv_sense_conditions";
    static constexpr std::string_view Urls = "urls";
    static constexpr std::string_view RivuruvSense = "rivuruv_sense";
    static constexpr std::string_view Vip = "vip";
    static constexpr std::string_view Wallet = "wallet";
};

}  // namespace GameShared::Static::Core

// Member names of the enumerations inside the records read by the general reader.
namespace GameShared::Static::Core::Json {

// The specialisations sit in a namespace block of their own because a template must be specialised
// in a namespace that encloses it. Each has to be visible before the template is first used with
// its enumeration. ImpactType and PropertyNames have no table here, since the record that uses
// them, DamageConfig, is part of a configuration left to the fast reader.
template <>
struct JsonEnumNames<Config::PhraseConditionType> {
    using E = Config::PhraseConditionType;
    // The array's size is deduced, so a new member needs just one more pair. Leaving it out still
    // compiles, and the name is then simply absent from the table.
    static constexpr std::pair<std::string_view, E> Names[] = {
        {"PlayerHealth", E::PlayerHealth},     {"EnemyHealth", E::EnemyHealth},
        {"TurnIndex", E::TurnIndex},           {"PlayerTeamCount", E::PlayerTeamCount},
        {"EnemyTeamCount", E::EnemyTeamCount}, {"BattleActor", E::BattleActor}};
};

template <>
struct JsonEnumNames<Config::PhraseEqualityType> {
    using E = Config::PhraseEqualityType;
    // Together with the table above, a condition written as "EnemyHealth" and "Less" maps to
    // E::EnemyHealth and E::Less of their two enumerations.
    static constexpr std::pair<std::string_view, E> Names[] = {{"Equals", E::Equals},
                                                               {"Greater", E::Greater},
                                                               {"GreaterOrEquals", E::GreaterOrEquals},
                                                               {"Less", E::Less},
                                                               {"LessOrEquals", E::LessOrEquals}};
};

// Needed because PveChatConfig reaches ChatReplic, and with it Sound, through its dialog options.
template <>
struct JsonEnumNames<::Core::Media::SoundId> {
    using E = ::Core::Media::SoundId;
    static constexpr std::pair<std::string_view, E> Names[] = {{"None", E::None},
                                                               {"ButtonClicked", E::ButtonClicked},
                                                               {"PopupOpened", E::PopupOpened},
                                                               {"CutsceneStart", E::CutsceneStart},
                                                               {"CutsceneStop", E::CutsceneStop}};
};

template <>
struct JsonEnumNames<::Core::Purchases::OfferType> {
    using E = ::Core::Purchases::OfferType;
    // The text and the enumerator are separate: renaming an enumerator in C++ must leave the
    // quoted name alone, or existing configuration texts would no longer match.
    static constexpr std::pair<std::string_view, E> Names[] = {
        {"Product", E::Product}, {"Gift", E::Gift}, {"StarterPack", E::StarterPack}};
};

template <>
struct JsonEnumNames<::Core::Purchases::OffersConditionType> {
    using E = ::Core::Purchases::OffersConditionType;
    // Each pair repeats the enumerator's own name, and a slip between the two halves would compile
    // while mapping a condition to the wrong value.
    static constexpr std::pair<std::string_view, E> Names[] = {
        {"QuestIsCompleted", E::QuestIsCompleted},
        {"PlayerHealthInLocationIsLess", E::PlayerHealthInLocationIsLess},
        {"PlayerHealthInBattleIsLess", E::PlayerHealthInBattleIsLess},
        {"PlayerOnLocation", E::PlayerOnLocation},
        {"PlayerInCustomization", E::PlayerInCustomization},
        {"BattleWithEnemy", E::BattleWithEnemy},
        {"BattleInTutorialDungeon", E::BattleInTutorialDungeon},
        {"PlayerBloodIsLess", E::PlayerBloodIsLess},
        {"PlayerMedicKitsIsLessOne", E::PlayerMedicKitsIsLessOne},
        {"PlayerLevel", E::PlayerLevel},
        {"BattleFinished", E::BattleFinished},
        {"PowerUpgraded", E::PowerUpgraded},
        {"UnionAccepted", E::UnionAccepted},
        {"EquipmentUpgradeFailed", E::EquipmentUpgradeFailed},
        {"ReturnToGame", E::ReturnToGame},
        {"LocationEnvironmentDamage", E::LocationEnvironmentDamage},
        {"EquipmentUpgradeSuccess", E::EquipmentUpgradeSuccess},
        {"BoosterOpened", E::BoosterOpened},
        {"CustomTrigger", E::CustomTrigger},
        {"InteractWithActor", E::InteractWithActor},
        {"LocationCompleted", E::LocationCompleted}};
};

}  // namespace GameShared::Static::Core::Json
