#pragma once
// The registry of the shared static game data. Built from a decoded configuration root: a load builds
// a complete new set of tables aside and swaps it in at the end, so a failed load leaves the previous
// tables serving. Main thread only. A downloaded root is loaded with TryInitializeAsync: decoded and
// built on a thread of its own, off the frame loop, so record constructors use only their
// configuration and CreateRef; the main thread then makes the quests (their factories are the
// caller's code) and swaps the tables in. The replaced tables are freed on a thread of their own too.
//
// Lookups come in two forms side by side: Get (throws KeyNotFoundException with the id in the
// message) and TryGet (nullptr). A lookup of a record type the registry has not filed throws too.
// Records are shared: a pointer stays valid after a later load; GetAll's list reference only until
// the next swap. References (StaticRef) made by CreateRef hold this registry's address, so a Statics
// is neither copied nor moved.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <typeindex>

#include "Network/GameShared/Config/IdLevel.h"
#include "Network/GameShared/Config/SkillId.h"
#include "Network/GameShared/Static/StaticObject.h"
#include "Network/GameShared/Static/StaticRef.h"
#include "Network/GameShared/Static/StaticTables.h"
#include "Tasks/Task.h"

namespace GameShared::Config {
struct SharedConfigRoot;
class SharedConfigRootResult;
}  // namespace GameShared::Config

namespace GrainInterfaces {
class IQuestActionFactory;
class IQuestConditionFactory;
}  // namespace GrainInterfaces

namespace GameShared::Static {

class Statics {
public:
    Statics();
    // Waits for the threads of a load still running and of the last release.
    ~Statics();
    Statics(const Statics&) = delete;
    Statics& operator=(const Statics&) = delete;

    // Builds the tables of `configRoot` on the calling thread and swaps them in. Keeps its own copy of
    // the root (pass an rvalue to hand it over). Absent factories are replaced by the mock factories.
    // Failures (duplicate ids, record constructors) propagate, the first in build order; the previous
    // tables stay in place.
    void Initialize(Config::SharedConfigRoot configRoot,
                    std::shared_ptr<GrainInterfaces::IQuestActionFactory> actionFactory = nullptr,
                    std::shared_ptr<GrainInterfaces::IQuestConditionFactory> conditionFactory = nullptr);

    // Loads a downloaded root off the frame loop: a thread of its own decodes it and builds every
    // collection but the quests; then, in a task pass on the main thread, the quests are made, the
    // tables swapped in, and the replaced ones handed to another thread to be freed. Completes with
    // false when the root does not decode, logging "Parse shared config error: ..." as TryParseConfig
    // does; a failure of the build is thrown as Initialize throws it. Until the swap the previous tables
    // serve, and after a failure they stay. Main thread, one load at a time (a second one throws
    // std::logic_error); the registry must outlive the task.
    Tasks::Task<bool> TryInitializeAsync(
        std::shared_ptr<const Config::SharedConfigRootResult> result,
        std::shared_ptr<GrainInterfaces::IQuestActionFactory> actionFactory = nullptr,
        std::shared_ptr<GrainInterfaces::IQuestConditionFactory> conditionFactory = nullptr);

    // The single record of a single-record type.
    template <UniqueStatic TStatic>
    std::shared_ptr<const TStatic> Get() const {
        return _tables->GetUnique<TStatic>();
    }

    // The record with this id (string, std::uint32_t, SkillId or IdLevel, as TStatic is keyed).
    template <KeyedStatic TStatic>
    std::shared_ptr<const TStatic> Get(LookupKey<TStatic> id) const {
        return _tables->Get<TStatic>(id);
    }
    template <class TKey, KeyedStatic TStatic>
    std::shared_ptr<const TStatic> Get(const TKey& id) const {
        static_assert(std::is_same_v<TKey, KeyOf<TStatic>>, "TStatic is keyed by another id type");
        return _tables->Get<TStatic>(id);
    }

    template <KeyedStatic TStatic>
    std::shared_ptr<const TStatic> TryGet(LookupKey<TStatic> id) const {
        return _tables->TryGet<TStatic>(id);
    }
    template <class TKey, KeyedStatic TStatic>
    std::shared_ptr<const TStatic> TryGet(const TKey& id) const {
        static_assert(std::is_same_v<TKey, KeyOf<TStatic>>, "TStatic is keyed by another id type");
        return _tables->TryGet<TStatic>(id);
    }

    template <KeyedStatic TStatic>
    bool Contains(LookupKey<TStatic> id) const {
        return _tables->TryGet<TStatic>(id) != nullptr;
    }

    // All records of TStatic in configuration order: the registry's own list.
    template <KeyedStatic TStatic>
    const StaticList<TStatic>& GetAll() const {
        return _tables->GetAll<TStatic>();
    }
    template <class TKey, KeyedStatic TStatic>
    const StaticList<TStatic>& GetAll() const {
        static_assert(std::is_same_v<TKey, KeyOf<TStatic>>, "TStatic is keyed by another id type");
        return _tables->GetAll<TStatic>();
    }

    // The record type of a string id of the collections that share one id space.
    std::type_index FindType(std::string_view staticId) const { return _tables->FindType(staticId); }

    // A reference resolved on each read; no lookup happens here.
    template <KeyedStatic TStatic>
    StaticRef<KeyOf<TStatic>, TStatic> CreateRef(KeyOf<TStatic> id) const {
        static_assert(!std::is_same_v<KeyOf<TStatic>, Config::IdLevel>, "no references by IdLevel");
        return StaticRef<KeyOf<TStatic>, TStatic>(this, std::move(id));
    }

    // The root the current tables were built from (all empty before the first Initialize).
    const Config::SharedConfigRoot& ConfigRoot() const { return *_configRoot; }
    void SetConfigRoot(const Config::SharedConfigRoot& configRoot);

private:
    class Load;  // one load's tables, built aside
    // Swaps the load's tables in and hands the previous ones to a thread that frees them.
    void Install(Load& load);

    std::unique_ptr<StaticTables> _tables;
    std::shared_ptr<const Config::SharedConfigRoot> _configRoot;
    // The thread of the running (or last) load, and the one freeing the last replaced tables.
    std::thread _loading;
    std::thread _releasing;
    bool _loadRunning = false;
};

}  // namespace GameShared::Static
