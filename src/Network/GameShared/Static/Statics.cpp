/*
 * Fills the registry from a configuration root and swaps the result in as a whole. A Load gathers
 * the new root and tables aside in three steps, which Initialize runs in sequence on the caller's
 * thread; TryInitializeAsync decodes the root and runs the first and last step on a worker thread,
 * then builds the quests after its await. Both finish in Install, which hands each location its
 * quests, exchanges tables and root and gives the old ones to a second thread to free. Until that
 * exchange the registry keeps its former data, so a failed load leaves it in place.
 */
#include "Network/GameShared/Static/Statics.h"

#include <exception>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>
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
#include "Tasks/TaskCompletionSource.h"

namespace GameShared::Static {

namespace {

// Runs `work` on `thread` once what it ran before has ended (long before, as loads come).
template <class Work>
void StartOn(std::thread& thread, Work&& work) {
    // Assigning to a std::thread that is still joinable terminates the program, so the earlier run
    // is joined even if it finished long ago. If it is still working, the caller waits here.
    if (thread.joinable()) thread.join();
    thread = std::thread(std::forward<Work>(work));
}

}  // namespace

// One load: the root and the new tables, built aside in three steps of the build order (the quests
// alone in the middle, as they may need the main thread). Record constructors that get the registry
// only make references with it. The root is shared so that records can point into it instead of
// copying.
class Statics::Load {
public:
    // A null factory is replaced by its mock, so both members are set from here on and BuildQuests
    // can dereference them unchecked.
    Load(std::shared_ptr<GrainInterfaces::IQuestActionFactory> actionFactory,
         std::shared_ptr<GrainInterfaces::IQuestConditionFactory> conditionFactory)
        : _actionFactory(actionFactory ? std::move(actionFactory)
                                       : std::make_shared<GrainInterfaces::MockQuestActionFactory>()),
          _conditionFactory(conditionFactory
                                ? std::move(conditionFactory)
                                : std::make_shared<GrainInterfaces::MockQuestConditionFactory>()) {}
    Load(const Load&) = delete;
    Load& operator=(const Load&) = delete;

    // The collections before the quests, into new tables with room for `typeCount` shared ids (a root
    // replaces one much like it).
    void BuildBeforeQuests(const Statics& statics, std::size_t typeCount);
    // Needs the tables made by BuildBeforeQuests, but not the collections of BuildAfterQuests: the
    // asynchronous load runs it last.
    void BuildQuests(const Statics& statics);
    // The collections after the quests and the single records.
    void BuildAfterQuests(const Statics& statics);

    // Off the frame loop: decodes `result` and builds all but the quests, keeping what fails.
    void BuildOffFrame(const Statics& statics, const Config::SharedConfigRootResult& result,
                       std::size_t typeCount) noexcept {
        // Nothing may escape this function: it is noexcept and runs on a bare thread, where an
        // exception would end the program. Each stage therefore stores its exception for
        // TryInitializeAsync to look at after the await.
        try {
            auto root = std::make_shared<Config::SharedConfigRoot>();
            *root = result.ParseConfig();
            // Set only once decoding has succeeded. After a parse failure Root and Tables both
            // stay null, so that failure has to be checked before anything else in the load is
            // used.
            Root = std::move(root);
        } catch (...) {
            ParseFailure = std::current_exception();
            return;
        }
        try {
            BuildBeforeQuests(statics, typeCount);
        } catch (...) {
            // No point in going on: this failure precedes all others in build order, so it is the
            // one reported whatever the later steps would do.
            FailureBeforeQuests = std::current_exception();
            return;
        }
        // Running this ahead of the quests does not change which duplicate id is found first in
        // the shared type table, because quests are not entered there.
        try {
            BuildAfterQuests(statics);
        } catch (...) {
            FailureAfterQuests = std::current_exception();  // told only when the quests build
        }
    }

    // Has to be set before any build step. Records may share its ownership, so it can outlive both
    // the load and its time as the registry's current root.
    std::shared_ptr<const Config::SharedConfigRoot> Root;
    // Null until BuildBeforeQuests makes it; moved out by Install.
    std::unique_ptr<StaticTables> Tables;
    // The same location records that the tables hold, in configuration order, but not const: the
    // tables hand out pointers to const only, and Install still has to call AfterInitialize on
    // each.
    std::vector<std::shared_ptr<Location::LocationStatic>> Locations;
    std::exception_ptr ParseFailure;
    std::exception_ptr FailureBeforeQuests;
    std::exception_ptr FailureAfterQuests;

private:
    // TStatic's collection, each record made from its configuration and `extra`.
    template <class TStatic, class TConfig, class... Extra>
    void Records(const Wire::List<TConfig>& configs, bool inTypeTable, const Extra&... extra) {
        // Capturing the extras by reference is enough, as AddCollection calls the lambda only
        // while it runs and does not store it.
        Tables->AddCollection<TStatic>(configs, inTypeTable,
                                       [&extra...](const TConfig& config, Detail::RecordMaker& records) {
                                           return records.Make<TStatic>(config, extra...);
                                       });
    }
    template <class TStatic, class TConfig>
    void Single(const TConfig& config) {
        // The record comes from the arena that the single records of these tables share, and is
        // filed under TStatic. Filing the same type twice would replace the first record without
        // an error.
        Tables->AddUnique<TStatic>(Tables->Make<TStatic>(config));
    }

    std::shared_ptr<GrainInterfaces::IQuestActionFactory> _actionFactory;
    std::shared_ptr<GrainInterfaces::IQuestConditionFactory> _conditionFactory;
};

// Keyed collections in build order: (root member, shares the id space of FindType, constructor extras).
void Statics::Load::BuildBeforeQuests(const Statics& statics, std::size_t typeCount) {
    Tables = std::make_unique<StaticTables>();
    // The count of the outgoing tables serves as an estimate; a wrong one costs only memory or a
    // regrowth. For 3000 ids the list gets room for 3000 and the index 8192 slots, the first power
    // of two that is at least twice the count.
    Tables->ReserveTypes(typeCount);
    const Config::SharedConfigRoot& configRoot = *Root;
    // With true, the id must be unique across all collections so marked: a currency and an enemy
    // under one id make the load fail with DuplicateKeyException. With false, it must be unique
    // within its own collection only.
    Records<Core::CurrencyStatic>(configRoot.Currency, true);
    Records<Location::LocationItemStatic>(configRoot.LocationItems, true);
    Records<Location::VictimStatic>(configRoot.Victims, true);
    Records<Core::SkillStatic>(configRoot.Skills, false);
    // The registry passed along still holds the previous tables during the build. A constructor
    // may store references made with it, but must not look up records of this load through it.
    Records<Location::EnemyStatic>(configRoot.Enemies, true, statics);
    Records<Core::ShopItemStatic>(configRoot.ShopItems, true);
    Tables->AddCollection<Location::LocationStatic>(
        configRoot.Locations, true, [this, &statics](const auto& config, Detail::RecordMaker& records) {
            // Keeps one pointer for Install and returns a copy of it, which the table stores as a
            // pointer to const.
            return Locations.emplace_back(records.Make<Location::LocationStatic>(config, statics));
        });
    Records<Location::LocalizationEntryStatic>(configRoot.LocalizationEntries, false);
    Records<Location::RoomStatic>(configRoot.Rooms, false);
    Records<Location::CustomizationStatic>(configRoot.Customizations, false);
    Records<Location::InteractiveObjectStatic>(configRoot.InteractiveObjects, false);
    Tables->AddCollection<Core::ClientConfigStatic>(
        configRoot.ClientConfigs, false, [this](const auto& config, Detail::RecordMaker& records) {
            // This pointer addresses the JsonData inside the root but shares ownership of the
            // whole root, so the text is not copied. It works because config is an element of Root
            // itself and not a temporary; whoever keeps the pointer keeps the entire root in
            // memory, even after a later load has replaced it.
            return records.Make<Core::ClientConfigStatic>(
                config, std::shared_ptr<const Wire::Text>(Root, &config.JsonData));
        });
    Records<Core::LevelStatic>(configRoot.Levels, false);
    Records<Core::PowerLevelStatic>(configRoot.PowerLevels, false);
    Records<Location::ActionPointStatic>(configRoot.ActionPoints, false);
}

// Kept apart from the other steps because the quest constructors receive the two factories, which
// may need the main thread. Quest ids stay out of the shared type table.
void Statics::Load::BuildQuests(const Statics& statics) {
    Tables->AddCollection<Location::QuestStatic>(
        Root->Quests, false, [this, &statics](const auto& config, Detail::RecordMaker& records) {
            return records.Make<Location::QuestStatic>(config, statics, *_actionFactory, *_conditionFactory);
        });
}

// Adds to the tables that BuildBeforeQuests made, so it must follow that step. Collections are
// filed one by one; when one throws, those before it remain in the tables, which is harmless
// because a failed load is never installed.
void Statics::Load::BuildAfterQuests(const Statics& statics) {
    const Config::SharedConfigRoot& configRoot = *Root;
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
    // From here to the daily check-in rewards the ids stay out of the shared type table, so they
    // may repeat ids of other collections and FindType does not find them through these.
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

    // Single records, each from its root member.
    Single<Core::CommonStatic>(configRoot.Common);
    Single<Core::PerkProgressStatic>(configRoot.PerkProgress);
    Single<Core::UserStartStatic>(configRoot.UserStart);
    Single<Core::PvpStatic>(configRoot.Pvp);
    Single<Core::PveStatic>(configRoot.Pve);
    Single<Core::UnionStatic>(configRoot.UnionConfig);
    Single<Core::VipStatic>(configRoot.Vip);
    Single<Core::SpecialEventStatic>(configRoot.SpecialEvent);
    Single<Core::TrophyRoadCommonStatic>(configRoot.TrophyRoadCommon);
    Single<Core::ArcadeGamesStatic>(configRoot.ArcadeGames);
    Single<Core::ReferralRewardsStatic>(configRoot.ReferralRewards);
    Single<Dungeon::DungeonEventsCommonStatic>(configRoot.DungeonEventsCommon);
    Single<Lair::PetCommonStatic>(configRoot.PetCommon);
    Single<Core::SkillCommonStatic>(configRoot.SkillCommon);
    Single<Core::MigrationStatic>(configRoot.Migration);
    Single<Core::DailyCheckInCommonStatic>(configRoot.DailyCheckInCommon);
}

// Starts with empty tables and an empty root instead of null pointers, so that the first load can
// ask the current tables for their type count and gets 0.
Statics::Statics()
    : _tables(std::make_unique<StaticTables>()),
      _configRoot(std::make_shared<const Config::SharedConfigRoot>()) {}

// A std::thread destroyed while joinable terminates the program. The loading thread also works
// with this registry through its captured pointer, so it must have ended before the members go.
Statics::~Statics() {
    if (_loading.joinable()) _loading.join();
    if (_releasing.joinable()) _releasing.join();
}

// Replaces only the root, by a copy of the given one. The tables are not rebuilt and keep the
// records of the last load.
void Statics::SetConfigRoot(const Config::SharedConfigRoot& configRoot) {
    _configRoot = std::make_shared<const Config::SharedConfigRoot>(configRoot);
}

void Statics::Initialize(Config::SharedConfigRoot givenRoot,
                         std::shared_ptr<GrainInterfaces::IQuestActionFactory> actionFactory,
                         std::shared_ptr<GrainInterfaces::IQuestConditionFactory> conditionFactory) {
    // The load lives on the stack, and Install is the last step. Whatever throws before it
    // discards the load and leaves the current tables and root as they are.
    Load load(std::move(actionFactory), std::move(conditionFactory));
    load.Root = std::make_shared<const Config::SharedConfigRoot>(std::move(givenRoot));
    load.BuildBeforeQuests(*this, _tables->TypeCount());
    load.BuildQuests(*this);
    load.BuildAfterQuests(*this);
    Install(load);
}

Tasks::Task<bool> Statics::TryInitializeAsync(
    std::shared_ptr<const Config::SharedConfigRootResult> result,
    std::shared_ptr<GrainInterfaces::IQuestActionFactory> actionFactory,
    std::shared_ptr<GrainInterfaces::IQuestConditionFactory> conditionFactory) {
    if (!result) throw std::invalid_argument("Statics TryInitializeAsync: no configuration root given");
    // One load at a time: a second one would make StartOn wait for the first thread, blocking the
    // caller.
    if (_loadRunning) throw std::logic_error("Statics TryInitializeAsync: a load is already running");
    _loadRunning = true;
    // Clears the flag on every way out, be it false, an exception or success, so that a failed
    // load does not bar the next one.
    struct Running {
        bool& Flag;
        ~Running() { Flag = false; }
    } running{_loadRunning};

    // Shared between this coroutine and the thread's lambda. The type count is captured by value
    // before the thread starts, so the thread does not read the current tables for it.
    auto load = std::make_shared<Load>(std::move(actionFactory), std::move(conditionFactory));
    Tasks::TaskCompletionSource<> built;
    // The thread lets go of the load and the result before it tells the main thread: from then on
    // both are the main thread's alone.
    StartOn(_loading,
            [this, load, result = std::move(result), built, typeCount = _tables->TypeCount()]() mutable {
                // Being noexcept, this call always returns to the lines below, so the awaiting
                // coroutine is told of failures as well.
                load->BuildOffFrame(*this, *result, typeCount);
                load.reset();
                result.reset();
                built.TrySetResult();
            });
    co_await built.Task();

    if (load->ParseFailure) {
        try {
            // Rethrowing is the way to reach the stored exception's message. One that does not
            // derive from std::exception is not caught here and leaves the function instead of
            // turning into false.
            std::rethrow_exception(load->ParseFailure);
        } catch (const std::exception& e) {
            Config::SharedConfigRootResult::LogParseError(e);  // here, so that the main thread's log has it
        }
        co_return false;
    }
    // The first failure in build order: before the quests, of the quests, after them.
    if (load->FailureBeforeQuests) std::rethrow_exception(load->FailureBeforeQuests);
    // Quests are built before the later failure is looked at: if a quest and a recipe are both
    // faulty, the quest's exception is the one thrown, as in Initialize.
    load->BuildQuests(*this);
    if (load->FailureAfterQuests) std::rethrow_exception(load->FailureAfterQuests);
    Install(*load);
    co_return true;
}

void Statics::Install(Load& load) {
    // Locations collect what their quests listen to: the quests grouped by location once, not walked
    // once per location.
    std::unordered_map<std::string_view, std::vector<const Location::QuestStatic*>> questsByLocation;
    // The keys view the quests' own LocationId and the values are plain pointers; both stay valid
    // because the tables own the quests throughout this function. Each group keeps build order,
    // and a group whose location does not exist is simply never fetched.
    for (const auto& quest : load.Tables->GetAll<Location::QuestStatic>())
        questsByLocation[std::string_view(quest->LocationId)].push_back(quest.get());
    // One empty list for all locations without quests, so that AfterInitialize gets a valid list
    // in either case.
    const std::vector<const Location::QuestStatic*> noQuests;
    // Done before the exchange below, so an exception from AfterInitialize still leaves the
    // registry with its old tables and root.
    for (const auto& location : load.Locations) {
        const auto found = questsByLocation.find(std::string_view(location->StaticId));
        location->AfterInitialize(found == questsByLocation.end() ? noQuests : found->second);
    }

    std::unique_ptr<StaticTables> previousTables = std::exchange(_tables, std::move(load.Tables));
    std::shared_ptr<const Config::SharedConfigRoot> previousRoot =
        std::exchange(_configRoot, std::move(load.Root));
    // Thousands of frees: not on the caller's frame. Records still held elsewhere stay alive.
    try {
        // The old tables and root are moved into the lambda, so the thread is their owner. If it
        // cannot be started, destroying the lambda frees them on this thread, and the empty
        // handler lets the load count as done, since the new data is already in place.
        StartOn(_releasing, [tables = std::move(previousTables), root = std::move(previousRoot)]() mutable {
            tables.reset();
            root.reset();
        });
    } catch (const std::system_error&) {  // no thread to be had: freed here instead
    }
}

}  // namespace GameShared::Static
