#pragma once
// The registry of the shared static game data. Built from a decoded configuration root: Initialize
// builds a complete new set of tables aside and swaps it in at the end, so a failed Initialize
// leaves the previous tables serving. Main thread only; Initialize itself spreads the building of
// the collections over the load workers (LoadWorkers.h) and returns once all are filed, so record
// constructors use only their configuration and CreateRef (quests, which call the factories, are
// built on the calling thread). The replaced tables are freed on a worker afterwards.
//
// Lookups come in two forms side by side: Get (throws KeyNotFoundException with the id in the
// message) and TryGet (nullptr). A lookup of a record type the registry has not filed throws too.
// Records are shared: a pointer stays valid after a later Initialize; GetAll's list reference only
// until the next Initialize. References (StaticRef) made by CreateRef hold this registry's address,
// so a Statics is neither copied nor moved.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "Network/GameShared/Config/IdLevel.h"
#include "Network/GameShared/Config/SkillId.h"
#include "Network/GameShared/Static/StaticObject.h"
#include "Network/GameShared/Static/StaticRef.h"
#include "Network/GameShared/Static/StaticTables.h"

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
    ~Statics();
    Statics(const Statics&) = delete;
    Statics& operator=(const Statics&) = delete;

    // Keeps its own copy of the root (pass an rvalue to hand it over). Absent factories are replaced
    // by the mock factories. Failures (duplicate ids, record constructors) propagate; the previous
    // tables stay in place.
    void Initialize(Config::SharedConfigRoot configRoot,
                    std::shared_ptr<GrainInterfaces::IQuestActionFactory> actionFactory = nullptr,
                    std::shared_ptr<GrainInterfaces::IQuestConditionFactory> conditionFactory = nullptr);

    // Parses the downloaded root and initializes from it, each collection built as soon as its member
    // has been read, while the others are still being read. False when the root does not parse, as
    // TryParseConfig (which logs why); otherwise as Initialize.
    bool TryInitialize(const Config::SharedConfigRootResult& result,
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
    class Load;  // one load's collections, built aside
    // Files the load's collections and single records, swaps them in and frees the previous ones.
    void Install(Load& load);

    std::unique_ptr<StaticTables> _tables;
    std::shared_ptr<const Config::SharedConfigRoot> _configRoot;
};

}  // namespace GameShared::Static
