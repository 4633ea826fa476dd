#include "Network/GameShared/Static/Statics.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Config/SharedConfigRootResult.h"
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

// Builds the collections not yet built: those that call outside code on this thread, the rest spread
// over the load workers, the largest first so that no worker is left with a big one at the end.
void BuildCollections(const std::vector<std::unique_ptr<StaticTables::PendingCollection>>& pending,
                      const std::vector<bool>& built) {
    std::vector<StaticTables::PendingCollection*> anywhere;
    std::vector<StaticTables::PendingCollection*> here;
    for (std::size_t i = 0; i < pending.size(); ++i)
        if (!built[i]) (pending[i]->OnCallingThread ? here : anywhere).push_back(pending[i].get());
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

}  // namespace

// One load: new tables and the collections planned on the members of its root, which may still be
// read when it is made. Built aside: record constructors that get the registry still see its
// previous tables. The root is shared so that records can point into it instead of copying.
class Statics::Load {
public:
    Load(Statics& statics, std::shared_ptr<const Config::SharedConfigRoot> root,
         std::shared_ptr<GrainInterfaces::IQuestActionFactory> actionFactory,
         std::shared_ptr<GrainInterfaces::IQuestConditionFactory> conditionFactory);
    Load(const Load&) = delete;
    Load& operator=(const Load&) = delete;

    // Builds the collection planned on `member` (a member of the root, read whole), or leaves it to
    // WorkHere when it must be built on the calling thread. Any thread; once per member.
    void MemberRead(const void* member) noexcept {
        const std::size_t i = CollectionOf(member);
        if (i == Pending.size()) return;
        if (Pending[i]->OnCallingThread) {
            _steps[i].store(MemberDone, std::memory_order_release);
            return;
        }
        Pending[i]->Build();
        _steps[i].store(Built, std::memory_order_release);
    }
    // Makes the records of [first, last) of the list `member`, read in slices, when its collection's
    // records may be made side by side; MemberRead then files them. Any thread.
    void ElementsRead(const void* member, std::size_t first, std::size_t last) noexcept {
        const std::size_t i = CollectionOf(member);
        if (i < Pending.size() && Pending[i]->PartsSideBySide && !Pending[i]->OnCallingThread)
            Pending[i]->BuildPart(first, last);
    }
    // On the calling thread while the root is read: builds a collection that must be built here once
    // its member is read, else files the next collection in build order once it is built. False when
    // neither can be done now.
    bool WorkHere() noexcept {
        for (std::size_t i = 0; i < Pending.size(); ++i) {
            if (!Pending[i]->OnCallingThread || _steps[i].load(std::memory_order_acquire) != MemberDone)
                continue;
            Pending[i]->Build();
            _steps[i].store(Built, std::memory_order_relaxed);
            return true;
        }
        if (_fileFailure || _filed == Pending.size() ||
            _steps[_filed].load(std::memory_order_acquire) != Built)
            return false;
        try {
            Pending[_filed]->File(*Tables);
        } catch (...) {
            _fileFailure = std::current_exception();  // thrown by FileRest, where filing in one go stops
        }
        ++_filed;
        return true;
    }
    // Builds the rest, on the calling thread and the load workers.
    void BuildRest() {
        std::vector<bool> built(Pending.size());
        for (std::size_t i = 0; i < Pending.size(); ++i) built[i] = _steps[i].load() == Built;
        BuildCollections(Pending, built);
    }
    // Files the collections not filed yet, in build order, once all are built; the first failure in
    // that order is thrown.
    void FileRest() {
        if (_fileFailure) std::rethrow_exception(_fileFailure);
        for (; _filed < Pending.size(); ++_filed) Pending[_filed]->File(*Tables);
    }

    std::shared_ptr<const Config::SharedConfigRoot> Root;
    std::unique_ptr<StaticTables> Tables = std::make_unique<StaticTables>();
    std::vector<std::shared_ptr<Location::LocationStatic>> Locations;
    std::vector<std::unique_ptr<StaticTables::PendingCollection>> Pending;
    // Per collection: the root member it is built from.
    std::vector<const void*> Members;

private:
    // How far each collection is: its member read (told only of those built on the calling thread),
    // then built, by whichever thread did it.
    enum Step : std::uint8_t { Planned, MemberDone, Built };
    // The position of the collection planned on `member`; Pending.size() when none is.
    std::size_t CollectionOf(const void* member) const {
        return static_cast<std::size_t>(std::find(Members.begin(), Members.end(), member) - Members.begin());
    }
    // The collection of TStatic built from the root member `configs` by `make` (see StaticTables::Plan).
    template <class TStatic, class TConfig, class Make>
    StaticTables::PendingCollection& Plan(const Wire::List<TConfig>& configs, bool inTypeTable, Make make) {
        Members.push_back(&configs);
        return *Pending.emplace_back(Tables->Plan<TStatic>(configs, inTypeTable, std::move(make)));
    }
    // TStatic's collection, each record made from its configuration and `extra`.
    template <class TStatic, class TConfig, class... Extra>
    void Records(const Wire::List<TConfig>& configs, bool inTypeTable, const Extra&... extra) {
        Plan<TStatic>(configs, inTypeTable, [&extra...](const TConfig& config, Detail::RecordMaker& records) {
            return records.Make<TStatic>(config, extra...);
        }).PartsSideBySide = true;  // the constructors only read
    }

    std::shared_ptr<GrainInterfaces::IQuestActionFactory> _actionFactory;
    std::shared_ptr<GrainInterfaces::IQuestConditionFactory> _conditionFactory;
    std::unique_ptr<std::atomic<Step>[]> _steps;
    // The collections filed so far are [0, _filed); the calling thread's only.
    std::size_t _filed = 0;
    std::exception_ptr _fileFailure;
};

Statics::Load::Load(Statics& statics, std::shared_ptr<const Config::SharedConfigRoot> root,
                    std::shared_ptr<GrainInterfaces::IQuestActionFactory> actionFactory,
                    std::shared_ptr<GrainInterfaces::IQuestConditionFactory> conditionFactory)
    : Root(std::move(root)),
      _actionFactory(actionFactory ? std::move(actionFactory)
                                   : std::make_shared<GrainInterfaces::MockQuestActionFactory>()),
      _conditionFactory(conditionFactory ? std::move(conditionFactory)
                                         : std::make_shared<GrainInterfaces::MockQuestConditionFactory>()) {
    const Config::SharedConfigRoot& configRoot = *Root;
    Pending.reserve(48);
    Members.reserve(48);

    // Keyed collections in build order: (root member, shares the id space of FindType, constructor).
    Records<Core::CurrencyStatic>(configRoot.Currency, true);
    Records<Location::LocationItemStatic>(configRoot.LocationItems, true);
    Records<Location::VictimStatic>(configRoot.Victims, true);
    Records<Core::SkillStatic>(configRoot.Skills, false);
    Records<Location::EnemyStatic>(configRoot.Enemies, true, statics);
    Records<Core::ShopItemStatic>(configRoot.ShopItems, true);
    Plan<Location::LocationStatic>(
        configRoot.Locations, true, [this, &statics](const auto& config, Detail::RecordMaker& records) {
            return Locations.emplace_back(records.Make<Location::LocationStatic>(config, statics));
        });
    Records<Location::LocalizationEntryStatic>(configRoot.LocalizationEntries, false);
    Records<Location::RoomStatic>(configRoot.Rooms, false);
    Records<Location::CustomizationStatic>(configRoot.Customizations, false);
    Records<Location::InteractiveObjectStatic>(configRoot.InteractiveObjects, false);
    Plan<Core::ClientConfigStatic>(configRoot.ClientConfigs, false,
                                   [this](const auto& config, Detail::RecordMaker& records) {
                                       return records.Make<Core::ClientConfigStatic>(
                                           config, std::shared_ptr<const Wire::Text>(Root, &config.JsonData));
                                   })
        .PartsSideBySide = true;
    Records<Core::LevelStatic>(configRoot.Levels, false);
    Records<Core::PowerLevelStatic>(configRoot.PowerLevels, false);
    Records<Location::ActionPointStatic>(configRoot.ActionPoints, false);
    Plan<Location::QuestStatic>(configRoot.Quests, false,
                                [this, &statics](const auto& config, Detail::RecordMaker& records) {
                                    return records.Make<Location::QuestStatic>(
                                        config, statics, *_actionFactory, *_conditionFactory);
                                })
        .OnCallingThread = true;
    Records<Location::LocationScenarioStatic>(configRoot.LocationScenarios, true, statics);
    Records<Dungeon::DungeonStationStatic>(configRoot.DungeonStations, true);
    Records<Dungeon::DungeonEventStatic>(configRoot.DungeonEvents, true);
    Records<Dungeon::DungeonScenarioStatic>(configRoot.DungeonScenarios, true, statics);
    Records<Core::RandomRewardStatic>(configRoot.RandomRewards, true);
    Records<Core::RandomClanSkillStatic>(configRoot.RandomClanSkills, true);
    Records<Core::RandomSectSkillStatic>(configRoot.RandomSectSkills, true);
    Records<Location::DestroyableActorStatic>(configRoot.DestroyableActors, true);
    Records<Lair::LairZoneStatic>(configRoot.LairZones, true);
    Records<Lair::LairFacilityStatic>(configRoot.LairFacilities, true, statics);
    Records<Lair::LairTrapStatic>(configRoot.LairTraps, true, statics);
    Records<Core::RatingStatic>(configRoot.Ratings, true);
    Records<AB::AbTestStatic>(configRoot.AbTests, true);
    Records<Core::RecipeStatic>(configRoot.Recipes, true);
    Records<Core::ClanSpecificRewardStatic>(configRoot.ClanSpecificRewards, true);
    Records<Lair::PetCareStatic>(configRoot.PetCare, false);
    Records<Core::PhraseStatic>(configRoot.Phrases, false);
    Records<Core::TrophyRoadLevelStatic>(configRoot.TrophyRoadLevels, false);
    Records<Core::SkillUpgradeStatic>(configRoot.SkillUpgrades, false);
    Records<Core::ClientGiftStatic>(configRoot.ClientGifts, false);
    Records<Core::DailyCheckInRewardStatic>(configRoot.DailyCheckInRewards, false);
    Records<Core::AdWatchedRewardStatic>(configRoot.AdWatchedRewards, true);
    Records<Core::ItemWithPriceProgressionStatic>(configRoot.ItemWithPriceProgression, true);
    Records<Core::EmoteStatic>(configRoot.Emotes, true);
    Records<Lair::LairGuardStatic>(configRoot.LairGuards, true);
    Records<Core::EquipmentStatic>(configRoot.Equipment, true, statics);
    _steps = std::make_unique<std::atomic<Step>[]>(Pending.size());
    for (std::size_t i = 0; i < Pending.size(); ++i) _steps[i].store(Planned, std::memory_order_relaxed);
    // A root replaces one much like it: its ids are filed one collection at a time as they are built,
    // into a table sized once.
    Tables->ReserveTypes(statics._tables->TypeCount());
}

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
    Load load(*this, std::make_shared<const Config::SharedConfigRoot>(std::move(givenRoot)),
              std::move(actionFactory), std::move(conditionFactory));
    load.BuildRest();
    Install(load);
}

bool Statics::TryInitialize(const Config::SharedConfigRootResult& result,
                            std::shared_ptr<GrainInterfaces::IQuestActionFactory> actionFactory,
                            std::shared_ptr<GrainInterfaces::IQuestConditionFactory> conditionFactory) {
    auto root = std::make_shared<Config::SharedConfigRoot>();
    auto load = std::make_unique<Load>(*this, root, actionFactory, conditionFactory);
    struct Reads final : Config::SharedConfigRootResult::MemberReads {
        explicit Reads(Load& load) : Into(&load) {}
        Load* Into;
        bool Again = false;
        void Read(const void* member) override { Into->MemberRead(member); }
        void ReadElements(const void* member, std::size_t first, std::size_t last) override {
            Into->ElementsRead(member, first, last);
        }
        void ReadAgain() override { Again = true; }
        bool WorkHere() override { return Into->WorkHere(); }
    } reads(*load);
    if (!result.TryParseConfig(*root, reads)) return false;
    // Read again in one go: whatever was built came from members since replaced.
    if (reads.Again)
        load = std::make_unique<Load>(*this, root, std::move(actionFactory), std::move(conditionFactory));
    load->BuildRest();
    Install(*load);
    return true;
}

void Statics::Install(Load& load) {
    StaticTables& tables = *load.Tables;
    const Config::SharedConfigRoot& configRoot = *load.Root;
    // Built side by side, filed in build order: the failure thrown is the first in that order.
    load.FileRest();

    // Single records, each from its root member.
    tables.AddUnique<Core::CommonStatic>(tables.Make<Core::CommonStatic>(configRoot.Common));
    tables.AddUnique<Core::PerkProgressStatic>(
        tables.Make<Core::PerkProgressStatic>(configRoot.PerkProgress));
    tables.AddUnique<Core::UserStartStatic>(tables.Make<Core::UserStartStatic>(configRoot.UserStart));
    tables.AddUnique<Core::PvpStatic>(tables.Make<Core::PvpStatic>(configRoot.Pvp));
    tables.AddUnique<Core::PveStatic>(tables.Make<Core::PveStatic>(configRoot.Pve));
    tables.AddUnique<Core::UnionStatic>(tables.Make<Core::UnionStatic>(configRoot.UnionConfig));
    tables.AddUnique<Core::VipStatic>(tables.Make<Core::VipStatic>(configRoot.Vip));
    tables.AddUnique<Core::SpecialEventStatic>(
        tables.Make<Core::SpecialEventStatic>(configRoot.SpecialEvent));
    tables.AddUnique<Core::TrophyRoadCommonStatic>(
        tables.Make<Core::TrophyRoadCommonStatic>(configRoot.TrophyRoadCommon));
    tables.AddUnique<Core::ArcadeGamesStatic>(tables.Make<Core::ArcadeGamesStatic>(configRoot.ArcadeGames));
    tables.AddUnique<Core::ReferralRewardsStatic>(
        tables.Make<Core::ReferralRewardsStatic>(configRoot.ReferralRewards));
    tables.AddUnique<Dungeon::DungeonEventsCommonStatic>(
        tables.Make<Dungeon::DungeonEventsCommonStatic>(configRoot.DungeonEventsCommon));
    tables.AddUnique<Lair::PetCommonStatic>(tables.Make<Lair::PetCommonStatic>(configRoot.PetCommon));
    tables.AddUnique<Core::SkillCommonStatic>(tables.Make<Core::SkillCommonStatic>(configRoot.SkillCommon));
    tables.AddUnique<Core::MigrationStatic>(tables.Make<Core::MigrationStatic>(configRoot.Migration));
    tables.AddUnique<Core::DailyCheckInCommonStatic>(
        tables.Make<Core::DailyCheckInCommonStatic>(configRoot.DailyCheckInCommon));

    std::shared_ptr<StaticTables> previousTables = std::move(_tables);
    std::shared_ptr<const Config::SharedConfigRoot> previousRoot = std::move(_configRoot);
    _tables = std::move(load.Tables);
    _configRoot = std::move(load.Root);
    // Thousands of frees: not on the caller's frame. Records still held elsewhere stay alive.
    Detail::LoadWorkers::Shared().Post(
        [previousTables = std::move(previousTables), previousRoot = std::move(previousRoot),
         pending = std::make_shared<decltype(load.Pending)>(std::move(load.Pending))]() mutable {
            pending.reset();
            previousTables.reset();
            previousRoot.reset();
        });

    // Locations collect what their quests listen to: the quests grouped by location once, not walked
    // once per location.
    std::unordered_map<std::string_view, std::vector<const Location::QuestStatic*>> questsByLocation;
    for (const auto& quest : GetAll<Location::QuestStatic>())
        questsByLocation[std::string_view(quest->LocationId)].push_back(quest.get());
    const std::vector<const Location::QuestStatic*> noQuests;
    for (const auto& location : load.Locations) {
        const auto found = questsByLocation.find(std::string_view(location->StaticId));
        location->AfterInitialize(found == questsByLocation.end() ? noQuests : found->second);
    }
}

}  // namespace GameShared::Static
