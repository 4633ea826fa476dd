#include "Network/GameShared/Static/Statics.h"

#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Static/AB/AbTestStatic.h"
#include "Network/GameShared/Static/Core/AdWatchedRewardStatic.h"
#include "Network/GameShared/Static/Core/ArcadeGamesStatic.h"
#include "Network/GameShared/Static/Core/ClanSpecificRewardStatic.h"
#include "Network/GameShared/Static/Core/ClientConfigStatic.h"
#include "Network/GameShared/Static/Core/ClientGiftStatic.h"
#include "Network/GameShared/Static/Core/CommonStatic.h"
#include "Network/GameShared/Static/Core/CurrencyStatic.h"
#include "Network/GameShared/Static/Core/DailyCheckInCommonStatic.h"
#include "Network/GameShared/Static/Core/DailyCheckInRewardStatic.h"
#include "Network/GameShared/Static/Core/EmoteStatic.h"
#include "Network/GameShared/Static/Core/EquipmentStatic.h"
#include "Network/GameShared/Static/Core/ItemWithPriceProgressionStatic.h"
#include "Network/GameShared/Static/Core/LevelStatic.h"
#include "Network/GameShared/Static/Core/MigrationStatic.h"
#include "Network/GameShared/Static/Core/PerkProgressStatic.h"
#include "Network/GameShared/Static/Core/PhraseStatic.h"
#include "Network/GameShared/Static/Core/PowerLevelStatic.h"
#include "Network/GameShared/Static/Core/PveStatic.h"
#include "Network/GameShared/Static/Core/PvpStatic.h"
#include "Network/GameShared/Static/Core/RandomClanSkillStatic.h"
#include "Network/GameShared/Static/Core/RandomRewardStatic.h"
#include "Network/GameShared/Static/Core/RandomSectSkillStatic.h"
#include "Network/GameShared/Static/Core/RatingStatic.h"
#include "Network/GameShared/Static/Core/RecipeStatic.h"
#include "Network/GameShared/Static/Core/ReferralRewardsStatic.h"
#include "Network/GameShared/Static/Core/ShopItemStatic.h"
#include "Network/GameShared/Static/Core/SkillCommonStatic.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Network/GameShared/Static/Core/SkillUpgradeStatic.h"
#include "Network/GameShared/Static/Core/SpecialEventStatic.h"
#include "Network/GameShared/Static/Core/TrophyRoadCommonStatic.h"
#include "Network/GameShared/Static/Core/TrophyRoadLevelStatic.h"
#include "Network/GameShared/Static/Core/UnionStatic.h"
#include "Network/GameShared/Static/Core/UserStartStatic.h"
#include "Network/GameShared/Static/Core/VipStatic.h"
#include "Network/GameShared/Static/Dungeon/DungeonEventStatic.h"
#include "Network/GameShared/Static/Dungeon/DungeonEventsCommonStatic.h"
#include "Network/GameShared/Static/Dungeon/DungeonScenarioStatic.h"
#include "Network/GameShared/Static/Dungeon/DungeonStationStatic.h"
#include "Network/GameShared/Static/Lair/LairFacilityStatic.h"
#include "Network/GameShared/Static/Lair/LairGuardStatic.h"
#include "Network/GameShared/Static/Lair/LairTrapStatic.h"
#include "Network/GameShared/Static/Lair/LairZoneStatic.h"
#include "Network/GameShared/Static/Lair/PetCareStatic.h"
#include "Network/GameShared/Static/Lair/PetCommonStatic.h"
#include "Network/GameShared/Static/Location/ActionPointStatic.h"
#include "Network/GameShared/Static/Location/CustomizationStatic.h"
#include "Network/GameShared/Static/Location/DestroyableActorStatic.h"
#include "Network/GameShared/Static/Location/EnemyStatic.h"
#include "Network/GameShared/Static/Location/InteractiveObjectStatic.h"
#include "Network/GameShared/Static/Location/LocalizationEntryStatic.h"
#include "Network/GameShared/Static/Location/LocationItemStatic.h"
#include "Network/GameShared/Static/Location/LocationScenarioStatic.h"
#include "Network/GameShared/Static/Location/LocationStatic.h"
#include "Network/GameShared/Static/Location/QuestStatic.h"
#include "Network/GameShared/Static/Location/RoomStatic.h"
#include "Network/GameShared/Static/Location/VictimStatic.h"
#include "Network/GrainInterfaces/IQuestActionFactory.h"
#include "Network/GrainInterfaces/IQuestConditionFactory.h"

namespace GameShared::Static {

Statics::Statics()
    : _tables(std::make_unique<StaticTables>()), _configRoot(std::make_unique<Config::SharedConfigRoot>()) {}

Statics::~Statics() = default;

void Statics::SetConfigRoot(const Config::SharedConfigRoot& configRoot) {
    _configRoot = std::make_unique<Config::SharedConfigRoot>(configRoot);
}

void Statics::Initialize(Config::SharedConfigRoot configRoot,
                         std::shared_ptr<GrainInterfaces::IQuestActionFactory> actionFactory,
                         std::shared_ptr<GrainInterfaces::IQuestConditionFactory> conditionFactory) {
    if (!actionFactory) actionFactory = std::make_shared<GrainInterfaces::MockQuestActionFactory>();
    if (!conditionFactory) conditionFactory = std::make_shared<GrainInterfaces::MockQuestConditionFactory>();

    // Built aside: record constructors that get *this still see the previous tables.
    auto tables = std::make_unique<StaticTables>();
    std::vector<std::shared_ptr<Location::LocationStatic>> locations;

    // Keyed collections in build order: (root member, shares the id space of FindType, constructor).
    tables->AddCollection<Core::CurrencyStatic>(configRoot.Currency, true, [&](const auto& config) {
        return std::make_shared<Core::CurrencyStatic>(config);
    });
    tables->AddCollection<Location::LocationItemStatic>(
        configRoot.LocationItems, true,
        [&](const auto& config) { return std::make_shared<Location::LocationItemStatic>(config); });
    tables->AddCollection<Location::VictimStatic>(configRoot.Victims, true, [&](const auto& config) {
        return std::make_shared<Location::VictimStatic>(config);
    });
    tables->AddCollection<Core::SkillStatic>(configRoot.Skills, false, [&](const auto& config) {
        return std::make_shared<Core::SkillStatic>(config);
    });
    tables->AddCollection<Location::EnemyStatic>(configRoot.Enemies, true, [&](const auto& config) {
        return std::make_shared<Location::EnemyStatic>(config, *this);
    });
    tables->AddCollection<Core::ShopItemStatic>(configRoot.ShopItems, true, [&](const auto& config) {
        return std::make_shared<Core::ShopItemStatic>(config);
    });
    tables->AddCollection<Location::LocationStatic>(configRoot.Locations, true, [&](const auto& config) {
        return locations.emplace_back(std::make_shared<Location::LocationStatic>(config, *this));
    });
    tables->AddCollection<Location::LocalizationEntryStatic>(
        configRoot.LocalizationEntries, false,
        [&](const auto& config) { return std::make_shared<Location::LocalizationEntryStatic>(config); });
    tables->AddCollection<Location::RoomStatic>(configRoot.Rooms, false, [&](const auto& config) {
        return std::make_shared<Location::RoomStatic>(config);
    });
    tables->AddCollection<Location::CustomizationStatic>(
        configRoot.Customizations, false,
        [&](const auto& config) { return std::make_shared<Location::CustomizationStatic>(config); });
    tables->AddCollection<Location::InteractiveObjectStatic>(
        configRoot.InteractiveObjects, false,
        [&](const auto& config) { return std::make_shared<Location::InteractiveObjectStatic>(config); });
    tables->AddCollection<Core::ClientConfigStatic>(configRoot.ClientConfigs, false, [&](const auto& config) {
        return std::make_shared<Core::ClientConfigStatic>(config);
    });
    tables->AddCollection<Core::LevelStatic>(configRoot.Levels, false, [&](const auto& config) {
        return std::make_shared<Core::LevelStatic>(config);
    });
    tables->AddCollection<Core::PowerLevelStatic>(configRoot.PowerLevels, false, [&](const auto& config) {
        return std::make_shared<Core::PowerLevelStatic>(config);
    });
    tables->AddCollection<Location::ActionPointStatic>(
        configRoot.ActionPoints, false,
        [&](const auto& config) { return std::make_shared<Location::ActionPointStatic>(config); });
    tables->AddCollection<Location::QuestStatic>(configRoot.Quests, false, [&](const auto& config) {
        return std::make_shared<Location::QuestStatic>(config, *this, *actionFactory, *conditionFactory);
    });
    tables->AddCollection<Location::LocationScenarioStatic>(
        configRoot.LocationScenarios, true, [&](const auto& config) {
            return std::make_shared<Location::LocationScenarioStatic>(config, *this);
        });
    tables->AddCollection<Dungeon::DungeonStationStatic>(
        configRoot.DungeonStations, true,
        [&](const auto& config) { return std::make_shared<Dungeon::DungeonStationStatic>(config); });
    tables->AddCollection<Dungeon::DungeonEventStatic>(
        configRoot.DungeonEvents, true,
        [&](const auto& config) { return std::make_shared<Dungeon::DungeonEventStatic>(config); });
    tables->AddCollection<Dungeon::DungeonScenarioStatic>(
        configRoot.DungeonScenarios, true,
        [&](const auto& config) { return std::make_shared<Dungeon::DungeonScenarioStatic>(config, *this); });
    tables->AddCollection<Core::RandomRewardStatic>(configRoot.RandomRewards, true, [&](const auto& config) {
        return std::make_shared<Core::RandomRewardStatic>(config);
    });
    tables->AddCollection<Core::RandomClanSkillStatic>(
        configRoot.RandomClanSkills, true,
        [&](const auto& config) { return std::make_shared<Core::RandomClanSkillStatic>(config); });
    tables->AddCollection<Core::RandomSectSkillStatic>(
        configRoot.RandomSectSkills, true,
        [&](const auto& config) { return std::make_shared<Core::RandomSectSkillStatic>(config); });
    tables->AddCollection<Location::DestroyableActorStatic>(
        configRoot.DestroyableActors, true,
        [&](const auto& config) { return std::make_shared<Location::DestroyableActorStatic>(config); });
    tables->AddCollection<Lair::LairZoneStatic>(configRoot.LairZones, true, [&](const auto& config) {
        return std::make_shared<Lair::LairZoneStatic>(config);
    });
    tables->AddCollection<Lair::LairFacilityStatic>(configRoot.LairFacilities, true, [&](const auto& config) {
        return std::make_shared<Lair::LairFacilityStatic>(config, *this);
    });
    tables->AddCollection<Lair::LairTrapStatic>(configRoot.LairTraps, true, [&](const auto& config) {
        return std::make_shared<Lair::LairTrapStatic>(config, *this);
    });
    tables->AddCollection<Core::RatingStatic>(configRoot.Ratings, true, [&](const auto& config) {
        return std::make_shared<Core::RatingStatic>(config);
    });
    tables->AddCollection<AB::AbTestStatic>(configRoot.AbTests, true, [&](const auto& config) {
        return std::make_shared<AB::AbTestStatic>(config);
    });
    tables->AddCollection<Core::RecipeStatic>(configRoot.Recipes, true, [&](const auto& config) {
        return std::make_shared<Core::RecipeStatic>(config);
    });
    tables->AddCollection<Core::ClanSpecificRewardStatic>(
        configRoot.ClanSpecificRewards, true,
        [&](const auto& config) { return std::make_shared<Core::ClanSpecificRewardStatic>(config); });
    tables->AddCollection<Lair::PetCareStatic>(configRoot.PetCare, false, [&](const auto& config) {
        return std::make_shared<Lair::PetCareStatic>(config);
    });
    tables->AddCollection<Core::PhraseStatic>(configRoot.Phrases, false, [&](const auto& config) {
        return std::make_shared<Core::PhraseStatic>(config);
    });
    tables->AddCollection<Core::TrophyRoadLevelStatic>(
        configRoot.TrophyRoadLevels, false,
        [&](const auto& config) { return std::make_shared<Core::TrophyRoadLevelStatic>(config); });
    tables->AddCollection<Core::SkillUpgradeStatic>(configRoot.SkillUpgrades, false, [&](const auto& config) {
        return std::make_shared<Core::SkillUpgradeStatic>(config);
    });
    tables->AddCollection<Core::ClientGiftStatic>(configRoot.ClientGifts, false, [&](const auto& config) {
        return std::make_shared<Core::ClientGiftStatic>(config);
    });
    tables->AddCollection<Core::DailyCheckInRewardStatic>(
        configRoot.DailyCheckInRewards, false,
        [&](const auto& config) { return std::make_shared<Core::DailyCheckInRewardStatic>(config); });
    tables->AddCollection<Core::AdWatchedRewardStatic>(
        configRoot.AdWatchedRewards, true,
        [&](const auto& config) { return std::make_shared<Core::AdWatchedRewardStatic>(config); });
    tables->AddCollection<Core::ItemWithPriceProgressionStatic>(
        configRoot.ItemWithPriceProgression, true,
        [&](const auto& config) { return std::make_shared<Core::ItemWithPriceProgressionStatic>(config); });
    tables->AddCollection<Core::EmoteStatic>(configRoot.Emotes, true, [&](const auto& config) {
        return std::make_shared<Core::EmoteStatic>(config);
    });
    tables->AddCollection<Lair::LairGuardStatic>(configRoot.LairGuards, true, [&](const auto& config) {
        return std::make_shared<Lair::LairGuardStatic>(config);
    });
    tables->AddCollection<Core::EquipmentStatic>(configRoot.Equipment, true, [&](const auto& config) {
        return std::make_shared<Core::EquipmentStatic>(config, *this);
    });

    // Single records, each from its root member.
    tables->AddUnique<Core::CommonStatic>(std::make_shared<Core::CommonStatic>(configRoot.Common));
    tables->AddUnique<Core::PerkProgressStatic>(
        std::make_shared<Core::PerkProgressStatic>(configRoot.PerkProgress));
    tables->AddUnique<Core::UserStartStatic>(std::make_shared<Core::UserStartStatic>(configRoot.UserStart));
    tables->AddUnique<Core::PvpStatic>(std::make_shared<Core::PvpStatic>(configRoot.Pvp));
    tables->AddUnique<Core::PveStatic>(std::make_shared<Core::PveStatic>(configRoot.Pve));
    tables->AddUnique<Core::UnionStatic>(std::make_shared<Core::UnionStatic>(configRoot.UnionConfig));
    tables->AddUnique<Core::VipStatic>(std::make_shared<Core::VipStatic>(configRoot.Vip));
    tables->AddUnique<Core::SpecialEventStatic>(
        std::make_shared<Core::SpecialEventStatic>(configRoot.SpecialEvent));
    tables->AddUnique<Core::TrophyRoadCommonStatic>(
        std::make_shared<Core::TrophyRoadCommonStatic>(configRoot.TrophyRoadCommon));
    tables->AddUnique<Core::ArcadeGamesStatic>(
        std::make_shared<Core::ArcadeGamesStatic>(configRoot.ArcadeGames));
    tables->AddUnique<Core::ReferralRewardsStatic>(
        std::make_shared<Core::ReferralRewardsStatic>(configRoot.ReferralRewards));
    tables->AddUnique<Dungeon::DungeonEventsCommonStatic>(
        std::make_shared<Dungeon::DungeonEventsCommonStatic>(configRoot.DungeonEventsCommon));
    tables->AddUnique<Lair::PetCommonStatic>(std::make_shared<Lair::PetCommonStatic>(configRoot.PetCommon));
    tables->AddUnique<Core::SkillCommonStatic>(
        std::make_shared<Core::SkillCommonStatic>(configRoot.SkillCommon));
    tables->AddUnique<Core::MigrationStatic>(std::make_shared<Core::MigrationStatic>(configRoot.Migration));
    tables->AddUnique<Core::DailyCheckInCommonStatic>(
        std::make_shared<Core::DailyCheckInCommonStatic>(configRoot.DailyCheckInCommon));

    auto root = std::make_unique<Config::SharedConfigRoot>(std::move(configRoot));
    _tables = std::move(tables);
    _configRoot = std::move(root);

    // Locations resolve their quests through the installed tables.
    for (const auto& location : locations) location->AfterInitialize(*this);
}

}  // namespace GameShared::Static
