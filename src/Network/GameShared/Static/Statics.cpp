#include "Network/GameShared/Static/Statics.h"

#include <algorithm>
#include <functional>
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
#include "Network/GameShared/Static/LoadWorkers.h"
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

namespace {

// Builds every collection: those that call outside code on this thread, the rest spread over the load
// workers, the largest first so that no worker is left with a big one at the end.
void BuildAll(const std::vector<std::unique_ptr<StaticTables::PendingCollection>>& pending) {
    std::vector<StaticTables::PendingCollection*> anywhere;
    std::vector<StaticTables::PendingCollection*> here;
    for (const auto& collection : pending)
        (collection->OnCallingThread ? here : anywhere).push_back(collection.get());
    // By cost, equal costs in build order (by hand: std::stable_sort's buffer upsets the sanitizer).
    std::vector<std::pair<std::size_t, std::size_t>> order;  // (cost, position)
    order.reserve(anywhere.size());
    for (std::size_t i = 0; i < anywhere.size(); ++i) order.emplace_back(anywhere[i]->Cost(), i);
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::vector<std::function<void()>> jobs;
    jobs.reserve(anywhere.size());
    for (const auto& [cost, at] : order)
        jobs.emplace_back([collection = anywhere[at]] { collection->Build(); });
    Detail::LoadWorkers::Shared().RunAll(jobs, [&] {
        for (auto* collection : here) collection->Build();
    });
}

// TStatic's collection, each record made from its configuration and `extra`.
template <class TStatic, class TConfig, class... Extra>
std::unique_ptr<StaticTables::PendingCollection> Records(StaticTables& tables,
                                                         const std::vector<TConfig>& configs,
                                                         bool inTypeTable, const Extra&... extra) {
    return tables.Plan<TStatic>(configs, inTypeTable,
                                [&extra...](const TConfig& config, Detail::RecordMaker& records) {
                                    return records.Make<TStatic>(config, extra...);
                                });
}

}  // namespace

Statics::Statics()
    : _tables(std::make_unique<StaticTables>()),
      _configRoot(std::make_shared<const Config::SharedConfigRoot>()) {}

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
    std::vector<std::unique_ptr<StaticTables::PendingCollection>> pending;
    pending.reserve(48);

    // Keyed collections in build order: (root member, shares the id space of FindType, constructor).
    pending.push_back(Records<Core::CurrencyStatic>(*tables, configRoot.Currency, true));
    pending.push_back(Records<Location::LocationItemStatic>(*tables, configRoot.LocationItems, true));
    pending.push_back(Records<Location::VictimStatic>(*tables, configRoot.Victims, true));
    pending.push_back(Records<Core::SkillStatic>(*tables, configRoot.Skills, false));
    pending.push_back(Records<Location::EnemyStatic>(*tables, configRoot.Enemies, true, *this));
    pending.push_back(Records<Core::ShopItemStatic>(*tables, configRoot.ShopItems, true));
    pending.push_back(tables->Plan<Location::LocationStatic>(
        configRoot.Locations, true, [&](const auto& config, Detail::RecordMaker& records) {
            return locations.emplace_back(records.Make<Location::LocationStatic>(config, *this));
        }));
    pending.push_back(
        Records<Location::LocalizationEntryStatic>(*tables, configRoot.LocalizationEntries, false));
    pending.push_back(Records<Location::RoomStatic>(*tables, configRoot.Rooms, false));
    pending.push_back(Records<Location::CustomizationStatic>(*tables, configRoot.Customizations, false));
    pending.push_back(
        Records<Location::InteractiveObjectStatic>(*tables, configRoot.InteractiveObjects, false));
    pending.push_back(tables->Plan<Core::ClientConfigStatic>(
        configRoot.ClientConfigs, false, [&](const auto& config, Detail::RecordMaker& records) {
            return records.Make<Core::ClientConfigStatic>(
                config, std::shared_ptr<const Wire::Text>(root, &config.JsonData));
        }));
    pending.push_back(Records<Core::LevelStatic>(*tables, configRoot.Levels, false));
    pending.push_back(Records<Core::PowerLevelStatic>(*tables, configRoot.PowerLevels, false));
    pending.push_back(Records<Location::ActionPointStatic>(*tables, configRoot.ActionPoints, false));
    pending.push_back(tables->Plan<Location::QuestStatic>(
        configRoot.Quests, false, [&](const auto& config, Detail::RecordMaker& records) {
            return records.Make<Location::QuestStatic>(config, *this, *actionFactory, *conditionFactory);
        }));
    pending.back()->OnCallingThread = true;
    pending.push_back(
        Records<Location::LocationScenarioStatic>(*tables, configRoot.LocationScenarios, true, *this));
    pending.push_back(Records<Dungeon::DungeonStationStatic>(*tables, configRoot.DungeonStations, true));
    pending.push_back(Records<Dungeon::DungeonEventStatic>(*tables, configRoot.DungeonEvents, true));
    pending.push_back(
        Records<Dungeon::DungeonScenarioStatic>(*tables, configRoot.DungeonScenarios, true, *this));
    pending.push_back(Records<Core::RandomRewardStatic>(*tables, configRoot.RandomRewards, true));
    pending.push_back(Records<Core::RandomClanSkillStatic>(*tables, configRoot.RandomClanSkills, true));
    pending.push_back(Records<Core::RandomSectSkillStatic>(*tables, configRoot.RandomSectSkills, true));
    pending.push_back(Records<Location::DestroyableActorStatic>(*tables, configRoot.DestroyableActors, true));
    pending.push_back(Records<Lair::LairZoneStatic>(*tables, configRoot.LairZones, true));
    pending.push_back(Records<Lair::LairFacilityStatic>(*tables, configRoot.LairFacilities, true, *this));
    pending.push_back(Records<Lair::LairTrapStatic>(*tables, configRoot.LairTraps, true, *this));
    pending.push_back(Records<Core::RatingStatic>(*tables, configRoot.Ratings, true));
    pending.push_back(Records<AB::AbTestStatic>(*tables, configRoot.AbTests, true));
    pending.push_back(Records<Core::RecipeStatic>(*tables, configRoot.Recipes, true));
    pending.push_back(Records<Core::ClanSpecificRewardStatic>(*tables, configRoot.ClanSpecificRewards, true));
    pending.push_back(Records<Lair::PetCareStatic>(*tables, configRoot.PetCare, false));
    pending.push_back(Records<Core::PhraseStatic>(*tables, configRoot.Phrases, false));
    pending.push_back(Records<Core::TrophyRoadLevelStatic>(*tables, configRoot.TrophyRoadLevels, false));
    pending.push_back(Records<Core::SkillUpgradeStatic>(*tables, configRoot.SkillUpgrades, false));
    pending.push_back(Records<Core::ClientGiftStatic>(*tables, configRoot.ClientGifts, false));
    pending.push_back(
        Records<Core::DailyCheckInRewardStatic>(*tables, configRoot.DailyCheckInRewards, false));
    pending.push_back(Records<Core::AdWatchedRewardStatic>(*tables, configRoot.AdWatchedRewards, true));
    pending.push_back(
        Records<Core::ItemWithPriceProgressionStatic>(*tables, configRoot.ItemWithPriceProgression, true));
    pending.push_back(Records<Core::EmoteStatic>(*tables, configRoot.Emotes, true));
    pending.push_back(Records<Lair::LairGuardStatic>(*tables, configRoot.LairGuards, true));
    pending.push_back(Records<Core::EquipmentStatic>(*tables, configRoot.Equipment, true, *this));

    // Built side by side, filed in the order above: the failure thrown is the first in that order.
    BuildAll(pending);
    tables->FileAll(pending);
    pending.clear();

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
    tables->AddUnique<Core::ArcadeGamesStatic>(tables->Make<Core::ArcadeGamesStatic>(configRoot.ArcadeGames));
    tables->AddUnique<Core::ReferralRewardsStatic>(
        tables->Make<Core::ReferralRewardsStatic>(configRoot.ReferralRewards));
    tables->AddUnique<Dungeon::DungeonEventsCommonStatic>(
        tables->Make<Dungeon::DungeonEventsCommonStatic>(configRoot.DungeonEventsCommon));
    tables->AddUnique<Lair::PetCommonStatic>(tables->Make<Lair::PetCommonStatic>(configRoot.PetCommon));
    tables->AddUnique<Core::SkillCommonStatic>(tables->Make<Core::SkillCommonStatic>(configRoot.SkillCommon));
    tables->AddUnique<Core::MigrationStatic>(tables->Make<Core::MigrationStatic>(configRoot.Migration));
    tables->AddUnique<Core::DailyCheckInCommonStatic>(
        tables->Make<Core::DailyCheckInCommonStatic>(configRoot.DailyCheckInCommon));

    std::shared_ptr<StaticTables> previousTables = std::move(_tables);
    std::shared_ptr<const Config::SharedConfigRoot> previousRoot = std::move(_configRoot);
    _tables = std::move(tables);
    _configRoot = std::move(root);
    // Thousands of frees: not on the caller's frame. Records still held elsewhere stay alive.
    Detail::LoadWorkers::Shared().Post(
        [previousTables = std::move(previousTables), previousRoot = std::move(previousRoot)]() mutable {
            previousTables.reset();
            previousRoot.reset();
        });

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
