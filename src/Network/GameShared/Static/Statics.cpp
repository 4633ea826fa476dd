#include "Network/GameShared/Static/Statics.h"

#include <string_view>
#include <unordered_map>
#include <vector>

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
    : _tables(std::make_unique<StaticTables>()), _configRoot(std::make_shared<const Config::SharedConfigRoot>()) {}

Statics::~Statics() = default;

void Statics::SetConfigRoot(const Config::SharedConfigRoot& configRoot) {
    _configRoot = std::make_shared<const Config::SharedConfigRoot>(configRoot);
}

void Statics::Initialize(Config::SharedConfigRoot givenRoot,
                         std::shared_ptr<GrainInterfaces::IQuestActionFactory> actionFactory,
                         std::shared_ptr<GrainInterfaces::IQuestConditionFactory> conditionFactory) {
    if (!actionFactory) actionFactory = std::make_shared<GrainInterfaces::MockQuestActionFactory>();
    if (!conditionFactory) conditionFactory = std::make_shared<GrainInterfaces::MockQuestConditionFactory>();

    // Built aside: record constructors that get *this still see the previous tables. The root is
    // shared so that records can point into it instead of copying.
    auto root = std::make_shared<const Config::SharedConfigRoot>(std::move(givenRoot));
    const Config::SharedConfigRoot& configRoot = *root;
    auto tables = std::make_unique<StaticTables>();
    std::vector<std::shared_ptr<Location::LocationStatic>> locations;

    // Keyed collections in build order: (root member, shares the id space of FindType, constructor).
    tables->AddCollection<Core::CurrencyStatic>(configRoot.Currency, true, [&](const auto& config) {
        return tables->Make<Core::CurrencyStatic>(config);
    });
    tables->AddCollection<Location::LocationItemStatic>(
        configRoot.LocationItems, true,
        [&](const auto& config) { return tables->Make<Location::LocationItemStatic>(config); });
    tables->AddCollection<Location::VictimStatic>(configRoot.Victims, true, [&](const auto& config) {
        return tables->Make<Location::VictimStatic>(config);
    });
    tables->AddCollection<Core::SkillStatic>(configRoot.Skills, false, [&](const auto& config) {
        return tables->Make<Core::SkillStatic>(config);
    });
    tables->AddCollection<Location::EnemyStatic>(configRoot.Enemies, true, [&](const auto& config) {
        return tables->Make<Location::EnemyStatic>(config, *this);
    });
    tables->AddCollection<Core::ShopItemStatic>(configRoot.ShopItems, true, [&](const auto& config) {
        return tables->Make<Core::ShopItemStatic>(config);
    });
    tables->AddCollection<Location::LocationStatic>(configRoot.Locations, true, [&](const auto& config) {
        return locations.emplace_back(tables->Make<Location::LocationStatic>(config, *this));
    });
    tables->AddCollection<Location::LocalizationEntryStatic>(
        configRoot.LocalizationEntries, false,
        [&](const auto& config) { return tables->Make<Location::LocalizationEntryStatic>(config); });
    tables->AddCollection<Location::RoomStatic>(configRoot.Rooms, false, [&](const auto& config) {
        return tables->Make<Location::RoomStatic>(config);
    });
    tables->AddCollection<Location::CustomizationStatic>(
        configRoot.Customizations, false,
        [&](const auto& config) { return tables->Make<Location::CustomizationStatic>(config); });
    tables->AddCollection<Location::InteractiveObjectStatic>(
        configRoot.InteractiveObjects, false,
        [&](const auto& config) { return tables->Make<Location::InteractiveObjectStatic>(config); });
    tables->AddCollection<Core::ClientConfigStatic>(configRoot.ClientConfigs, false, [&](const auto& config) {
        return tables->Make<Core::ClientConfigStatic>(config, std::shared_ptr<const Wire::Text>(root, &config.JsonData));
    });
    tables->AddCollection<Core::LevelStatic>(configRoot.Levels, false, [&](const auto& config) {
        return tables->Make<Core::LevelStatic>(config);
    });
    tables->AddCollection<Core::PowerLevelStatic>(configRoot.PowerLevels, false, [&](const auto& config) {
        return tables->Make<Core::PowerLevelStatic>(config);
    });
    tables->AddCollection<Location::ActionPointStatic>(
        configRoot.ActionPoints, false,
        [&](const auto& config) { return tables->Make<Location::ActionPointStatic>(config); });
    tables->AddCollection<Location::QuestStatic>(configRoot.Quests, false, [&](const auto& config) {
        return tables->Make<Location::QuestStatic>(config, *this, *actionFactory, *conditionFactory);
    });
    tables->AddCollection<Location::LocationScenarioStatic>(
        configRoot.LocationScenarios, true, [&](const auto& config) {
            return tables->Make<Location::LocationScenarioStatic>(config, *this);
        });
    tables->AddCollection<Dungeon::DungeonStationStatic>(
        configRoot.DungeonStations, true,
        [&](const auto& config) { return tables->Make<Dungeon::DungeonStationStatic>(config); });
    tables->AddCollection<Dungeon::DungeonEventStatic>(
        configRoot.DungeonEvents, true,
        [&](const auto& config) { return tables->Make<Dungeon::DungeonEventStatic>(config); });
    tables->AddCollection<Dungeon::DungeonScenarioStatic>(
        configRoot.DungeonScenarios, true,
        [&](const auto& config) { return tables->Make<Dungeon::DungeonScenarioStatic>(config, *this); });
    tables->AddCollection<Core::RandomRewardStatic>(configRoot.RandomRewards, true, [&](const auto& config) {
        return tables->Make<Core::RandomRewardStatic>(config);
    });
    tables->AddCollection<Core::RandomClanSkillStatic>(
        configRoot.RandomClanSkills, true,
        [&](const auto& config) { return tables->Make<Core::RandomClanSkillStatic>(config); });
    tables->AddCollection<Core::RandomSectSkillStatic>(
        configRoot.RandomSectSkills, true,
        [&](const auto& config) { return tables->Make<Core::RandomSectSkillStatic>(config); });
    tables->AddCollection<Location::DestroyableActorStatic>(
        configRoot.DestroyableActors, true,
        [&](const auto& config) { return tables->Make<Location::DestroyableActorStatic>(config); });
    tables->AddCollection<Lair::LairZoneStatic>(configRoot.LairZones, true, [&](const auto& config) {
        return tables->Make<Lair::LairZoneStatic>(config);
    });
    tables->AddCollection<Lair::LairFacilityStatic>(configRoot.LairFacilities, true, [&](const auto& config) {
        return tables->Make<Lair::LairFacilityStatic>(config, *this);
    });
    tables->AddCollection<Lair::LairTrapStatic>(configRoot.LairTraps, true, [&](const auto& config) {
        return tables->Make<Lair::LairTrapStatic>(config, *this);
    });
    tables->AddCollection<Core::RatingStatic>(configRoot.Ratings, true, [&](const auto& config) {
        return tables->Make<Core::RatingStatic>(config);
    });
    tables->AddCollection<AB::AbTestStatic>(configRoot.AbTests, true, [&](const auto& config) {
        return tables->Make<AB::AbTestStatic>(config);
    });
    tables->AddCollection<Core::RecipeStatic>(configRoot.Recipes, true, [&](const auto& config) {
        return tables->Make<Core::RecipeStatic>(config);
    });
    tables->AddCollection<Core::ClanSpecificRewardStatic>(
        configRoot.ClanSpecificRewards, true,
        [&](const auto& config) { return tables->Make<Core::ClanSpecificRewardStatic>(config); });
    tables->AddCollection<Lair::PetCareStatic>(configRoot.PetCare, false, [&](const auto& config) {
        return tables->Make<Lair::PetCareStatic>(config);
    });
    tables->AddCollection<Core::PhraseStatic>(configRoot.Phrases, false, [&](const auto& config) {
        return tables->Make<Core::PhraseStatic>(config);
    });
    tables->AddCollection<Core::TrophyRoadLevelStatic>(
        configRoot.TrophyRoadLevels, false,
        [&](const auto& config) { return tables->Make<Core::TrophyRoadLevelStatic>(config); });
    tables->AddCollection<Core::SkillUpgradeStatic>(configRoot.SkillUpgrades, false, [&](const auto& config) {
        return tables->Make<Core::SkillUpgradeStatic>(config);
    });
    tables->AddCollection<Core::ClientGiftStatic>(configRoot.ClientGifts, false, [&](const auto& config) {
        return tables->Make<Core::ClientGiftStatic>(config);
    });
    tables->AddCollection<Core::DailyCheckInRewardStatic>(
        configRoot.DailyCheckInRewards, false,
        [&](const auto& config) { return tables->Make<Core::DailyCheckInRewardStatic>(config); });
    tables->AddCollection<Core::AdWatchedRewardStatic>(
        configRoot.AdWatchedRewards, true,
        [&](const auto& config) { return tables->Make<Core::AdWatchedRewardStatic>(config); });
    tables->AddCollection<Core::ItemWithPriceProgressionStatic>(
        configRoot.ItemWithPriceProgression, true,
        [&](const auto& config) { return tables->Make<Core::ItemWithPriceProgressionStatic>(config); });
    tables->AddCollection<Core::EmoteStatic>(configRoot.Emotes, true, [&](const auto& config) {
        return tables->Make<Core::EmoteStatic>(config);
    });
    tables->AddCollection<Lair::LairGuardStatic>(configRoot.LairGuards, true, [&](const auto& config) {
        return tables->Make<Lair::LairGuardStatic>(config);
    });
    tables->AddCollection<Core::EquipmentStatic>(configRoot.Equipment, true, [&](const auto& config) {
        return tables->Make<Core::EquipmentStatic>(config, *this);
    });

    // Single records, each from its root member.
    tables->AddUnique<Core::CommonStatic>(tables->Make<Core::CommonStatic>(configRoot.Common));
    tables->AddUnique<Core::PerkProgressStatic>(
        tables->Make<Core::PerkProgressStatic>(configRoot.PerkProgress));
    tables->AddUnique<Core::UserStartStatic>(tables->Make<Core::UserStartStatic>(configRoot.UserStart));
    tables->AddUnique<Core::PvpStatic>(tables->Make<Core::PvpStatic>(configRoot.Pvp));
    tables->AddUnique<Core::PveStatic>(tables->Make<Core::PveStatic>(configRoot.Pve));
    tables->AddUnique<Core::UnionStatic>(tables->Make<Core::UnionStatic>(configRoot.UnionConfig));
    tables->AddUnique<Core::VipStatic>(tables->Make<Core::VipStatic>(configRoot.Vip));
    tables->AddUnique<Core::SpecialEventStatic>(
        tables->Make<Core::SpecialEventStatic>(configRoot.SpecialEvent));
    tables->AddUnique<Core::TrophyRoadCommonStatic>(
        tables->Make<Core::TrophyRoadCommonStatic>(configRoot.TrophyRoadCommon));
    tables->AddUnique<Core::ArcadeGamesStatic>(
        tables->Make<Core::ArcadeGamesStatic>(configRoot.ArcadeGames));
    tables->AddUnique<Core::ReferralRewardsStatic>(
        tables->Make<Core::ReferralRewardsStatic>(configRoot.ReferralRewards));
    tables->AddUnique<Dungeon::DungeonEventsCommonStatic>(
        tables->Make<Dungeon::DungeonEventsCommonStatic>(configRoot.DungeonEventsCommon));
    tables->AddUnique<Lair::PetCommonStatic>(tables->Make<Lair::PetCommonStatic>(configRoot.PetCommon));
    tables->AddUnique<Core::SkillCommonStatic>(
        tables->Make<Core::SkillCommonStatic>(configRoot.SkillCommon));
    tables->AddUnique<Core::MigrationStatic>(tables->Make<Core::MigrationStatic>(configRoot.Migration));
    tables->AddUnique<Core::DailyCheckInCommonStatic>(
        tables->Make<Core::DailyCheckInCommonStatic>(configRoot.DailyCheckInCommon));

    _tables = std::move(tables);
    _configRoot = std::move(root);

    // Locations collect what their quests listen to: the quests grouped by location once, not walked
    // once per location.
    std::unordered_map<std::string_view, std::vector<const Location::QuestStatic*>> questsByLocation;
    for (const auto& quest : GetAll<Location::QuestStatic>())
        questsByLocation[std::string_view(quest->LocationId)].push_back(quest.get());
    const std::vector<const Location::QuestStatic*> noQuests;
    for (const auto& location : locations) {
        const auto found = questsByLocation.find(std::string_view(location->StaticId));
        location->AfterInitialize(found == questsByLocation.end() ? noQuests : found->second);
    }
}

}  // namespace GameShared::Static
