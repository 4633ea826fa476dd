/*
 * Gathers the static game data into one object that a single decode fills.
 * SharedConfigRootResult::ParseConfig runs that decode with Wire::ConfigRootOptions and returns
 * the root by value, while TryParseConfig hands back a default-made root when it fails.
 * Collections refer to each other through text ids, such as LocationId in a quest, so finding the
 * record behind an id is left to the code that uses the root.
 */
#pragma once
// The configuration root: every static game data collection and single settings record, as the
// server sends it (compressed) from its configuration endpoint. 65 slots; 4, 6, 8, 12, 16, 36 and 38
// are gaps. An absent array reads as nil and files an empty collection; a single record must be
// present. Arrays keep the server's order.

#include "Network/GameShared/Config/AbTestConfig.h"
#include "Network/GameShared/Config/ActionPointConfig.h"
#include "Network/GameShared/Config/AdWatchedRewardConfig.h"
#include "Network/GameShared/Config/ArcadeGamesConfig.h"
#include "Network/GameShared/Config/ClanSpecificRewardConfig.h"
#include "Network/GameShared/Config/ClientConfig.h"
#include "Network/GameShared/Config/ClientGiftConfig.h"
#include "Network/GameShared/Config/CommonConfig.h"
#include "Network/GameShared/Config/CurrencyConfig.h"
#include "Network/GameShared/Config/CustomizationConfig.h"
#include "Network/GameShared/Config/DailyCheckInCommonConfig.h"
#include "Network/GameShared/Config/DailyCheckInRewardConfig.h"
#include "Network/GameShared/Config/DestroyableActor.h"
#include "Network/GameShared/Config/DungeonEventConfig.h"
#include "Network/GameShared/Config/DungeonEventsCommonConfig.h"
#include "Network/GameShared/Config/DungeonScenarioConfig.h"
#include "Network/GameShared/Config/DungeonStationConfig.h"
#include "Network/GameShared/Config/EmoteConfig.h"
#include "Network/GameShared/Config/EnemyConfig.h"
#include "Network/GameShared/Config/EquipmentConfig.h"
#include "Network/GameShared/Config/InteractiveObjectConfig.h"
#include "Network/GameShared/Config/ItemWithPriceProgressionConfig.h"
#include "Network/GameShared/Config/LairFacilityConfig.h"
#include "Network/GameShared/Config/LairGuardConfig.h"
#include "Network/GameShared/Config/LairTrapConfig.h"
#include "Network/GameShared/Config/LairZoneConfig.h"
#include "Network/GameShared/Config/LevelConfig.h"
#include "Network/GameShared/Config/LocalizationEntryConfig.h"
#include "Network/GameShared/Config/LocationConfig.h"
#include "Network/GameShared/Config/LocationItemConfig.h"
#include "Network/GameShared/Config/LocationScenarioConfig.h"
#include "Network/GameShared/Config/MigrationConfig.h"
#include "Network/GameShared/Config/PerkProgressConfig.h"
#include "Network/GameShared/Config/PetCareConfig.h"
#include "Network/GameShared/Config/PetCommonConfig.h"
#include "Network/GameShared/Config/PhraseConfig.h"
#include "Network/GameShared/Config/PowerLevelConfig.h"
#include "Network/GameShared/Config/PveConfig.h"
#include "Network/GameShared/Config/PvpConfig.h"
#include "Network/GameShared/Config/QuestConfig.h"
#include "Network/GameShared/Config/RandomClanSkillConfig.h"
#include "Network/GameShared/Config/RandomRewardConfig.h"
#include "Network/GameShared/Config/RandomSectSkillConfig.h"
#include "Network/GameShared/Config/RatingConfig.h"
#include "Network/GameShared/Config/RecipeConfig.h"
#include "Network/GameShared/Config/ReferralRewardsConfig.h"
#include "Network/GameShared/Config/RoomConfig.h"
#include "Network/GameShared/Config/ShopItemConfig.h"
#include "Network/GameShared/Config/SkillCommonConfig.h"
#include "Network/GameShared/Config/SkillConfig.h"
#include "Network/GameShared/Config/SkillUpgradeConfig.h"
#include "Network/GameShared/Config/SpecialEventConfig.h"
#include "Network/GameShared/Config/TrophyRoadCommonConfig.h"
#include "Network/GameShared/Config/TrophyRoadLevelConfig.h"
#include "Network/GameShared/Config/UnionConfig.h"
#include "Network/GameShared/Config/UserStartConfig.h"
#include "Network/GameShared/Config/VictimConfig.h"
#include "Network/GameShared/Config/VipConfig.h"
#include "Network/GameShared/Wire/Nullable.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

// Holds 58 members, 42 lists and 16 single records, which with the 7 gaps make up the 65 slots.
// UnionConfig is written with its full namespace because the member has the same name as its type.
struct SharedConfigRoot {
    Wire::List<CurrencyConfig> Currency;
    Wire::List<EnemyConfig> Enemies;
    Wire::List<VictimConfig> Victims;
    Wire::List<LocationItemConfig> LocationItems;
    // One entry per skill and level, so a StaticId repeats here: a skill with three levels takes
    // three entries, and only the id and level together name one of them.
    Wire::List<SkillConfig> Skills;
    Wire::List<ShopItemConfig> ShopItems;
    Wire::List<LocationConfig> Locations;
    // A plain record rather than an optional, so the type itself cannot say that the server left
    // it out.
    CommonConfig Common;
    UserStartConfig UserStart;
    Wire::List<LocalizationEntryConfig> LocalizationEntries;
    Wire::List<RoomConfig> Rooms;
    // This record has a gap of its own at slot 2, which is separate from the gaps of the root.
    PvpConfig Pvp;
    Wire::List<InteractiveObjectConfig> InteractiveObjects;
    Wire::List<ClientConfig> ClientConfigs;
    ::GameShared::Config::UnionConfig UnionConfig;
    Wire::List<LevelConfig> Levels;
    // Quests depend on one another through the ids in QuestsBeforeStart, so removing or renaming
    // one also touches the quests that name it.
    Wire::List<QuestConfig> Quests;
    Wire::List<ActionPointConfig> ActionPoints;
    Wire::List<CustomizationConfig> Customizations;
    Wire::List<LocationScenarioConfig> LocationScenarios;
    Wire::List<DungeonStationConfig> DungeonStations;
    Wire::List<DungeonScenarioConfig> DungeonScenarios;
    PveConfig Pve;
    VipConfig Vip;
    // Each element is a whole table with its own entries, so weights compare within one table and
    // not across the list.
    Wire::List<RandomRewardConfig> RandomRewards;
    // The position in an entry's SkillIdsByClan is the clan's value, so the order of those ids
    // carries meaning. RandomSectSkills works the same way by sect, with an extra id for players
    // who have none.
    Wire::List<RandomClanSkillConfig> RandomClanSkills;
    Wire::List<RandomSectSkillConfig> RandomSectSkills;
    Wire::List<DestroyableActor> DestroyableActors;
    SpecialEventConfig SpecialEvent;
    Wire::List<LairZoneConfig> LairZones;
    Wire::List<LairFacilityConfig> LairFacilities;
    // One record shared by all equipment upgrades, with its levels inside as list positions,
    // unlike Skills, where each level is an element.
    PerkProgressConfig PerkProgress;
    Wire::List<EquipmentConfig> Equipment;
    Wire::List<LairTrapConfig> LairTraps;
    Wire::List<LairGuardConfig> LairGuards;
    // The reward for a place is found by position in Prizes: index 0 is first place, index 2 is
    // third.
    Wire::List<RatingConfig> Ratings;
    Wire::List<AbTestConfig> AbTests;
    Wire::List<RecipeConfig> Recipes;
    TrophyRoadCommonConfig TrophyRoadCommon;
    Wire::List<TrophyRoadLevelConfig> TrophyRoadLevels;
    ArcadeGamesConfig ArcadeGames;
    Wire::List<ClientGiftConfig> ClientGifts;
    // Its point and reward lists pair by index: the threshold at index 2 of Points1Level belongs
    // to the reward at index 2 of Rewards1Level.
    ReferralRewardsConfig ReferralRewards;
    Wire::List<DungeonEventConfig> DungeonEvents;
    DungeonEventsCommonConfig DungeonEventsCommon;
    // Bonuses here are optional, so an absent one differs from one of zero length. The delays
    // common to pets are in PetCommon.
    Wire::List<PetCareConfig> PetCare;
    PetCommonConfig PetCommon;
    SkillCommonConfig SkillCommon;
    Wire::List<ClanSpecificRewardConfig> ClanSpecificRewards;
    MigrationConfig Migration;
    Wire::List<PhraseConfig> Phrases;
    // PhrasesChance here sets how often a battle phrase may come up at a power level, while
    // Phrases holds the texts and their conditions.
    Wire::List<PowerLevelConfig> PowerLevels;
    Wire::List<SkillUpgradeConfig> SkillUpgrades;
    DailyCheckInCommonConfig DailyCheckInCommon;
    Wire::List<DailyCheckInRewardConfig> DailyCheckInRewards;
    Wire::List<AdWatchedRewardConfig> AdWatchedRewards;
    Wire::List<ItemWithPriceProgressionConfig> ItemWithPriceProgression;
    Wire::List<EmoteConfig> Emotes;
};
// Slot numbers, not the order of declaration, tie a member to its place in the server's data, so a
// member must keep its number even if it moves in the struct. The slot less the gaps before it
// gives the member's index: Skills is 5 - 1 = 4, the fifth member, and Emotes is 64 - 7 = 57, the
// last of 58.
WIRE_RECORD(SharedConfigRoot, (0, Currency), (1, Enemies), (2, Victims), (3, LocationItems), (5, Skills),
            (7, ShopItems), (9, Locations), (10, Common), (11, UserStart), (13, LocalizationEntries),
            (14, Rooms), (15, Pvp), (17, InteractiveObjects), (18, ClientConfigs), (19, UnionConfig),
            (20, Levels), (21, Quests), (22, ActionPoints), (23, Customizations), (24, LocationScenarios),
            (25, DungeonStations), (26, DungeonScenarios), (27, Pve), (28, Vip), (29, RandomRewards),
            (30, RandomClanSkills), (31, RandomSectSkills), (32, DestroyableActors), (33, SpecialEvent),
            (34, LairZones), (35, LairFacilities), (37, PerkProgress), (39, Equipment), (40, LairTraps),
            (41, LairGuards), (42, Ratings), (43, AbTests), (44, Recipes), (45, TrophyRoadCommon),
            (46, TrophyRoadLevels), (47, ArcadeGames), (48, ClientGifts), (49, ReferralRewards),
            (50, DungeonEvents), (51, DungeonEventsCommon), (52, PetCare), (53, PetCommon), (54, SkillCommon),
            (55, ClanSpecificRewards), (56, Migration), (57, Phrases), (58, PowerLevels), (59, SkillUpgrades),
            (60, DailyCheckInCommon), (61, DailyCheckInRewards), (62, AdWatchedRewards),
            (63, ItemWithPriceProgression), (64, Emotes));

}  // namespace GameShared::Config
