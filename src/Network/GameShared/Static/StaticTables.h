#pragma once
// The lookup tables of the static game data: one id map and one list per keyed record type, the
// single records, and the record type of every id of the collections that share one id space.
// Statics builds a complete set aside and swaps it in whole; see Statics.h.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "Network/GameShared/Config/IdLevel.h"
#include "Network/GameShared/Config/SkillId.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static {

// A lookup found no record type or no id: "The given key '{0}' was not present in the dictionary."
class KeyNotFoundException : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// Two records under one id: "An item with the same key has already been added. Key: {0}"
class DuplicateKeyException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

namespace Detail {

std::string KeyText(std::string_view key);
std::string KeyText(std::uint32_t key);
std::string KeyText(const Config::SkillId& key);
std::string KeyText(const Config::IdLevel& key);
// The record type's name, for the message of a lookup of a type that is not filed.
const std::string& TypeName(const std::type_info& type);

[[noreturn]] void ThrowKeyNotFound(std::string_view keyText);
[[noreturn]] void ThrowDuplicateKey(std::string_view keyText);

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept {
        return std::hash<std::string_view>{}(text);
    }
};

template <class TKey>
struct MapTraits {
    using Hash = std::hash<TKey>;
    using Equal = std::equal_to<TKey>;
    using Lookup = const TKey&;
};
template <>
struct MapTraits<std::string> {
    using Hash = StringHash;
    using Equal = std::equal_to<>;
    using Lookup = std::string_view;
};

}  // namespace Detail

// What a lookup of a record of type TStatic takes as its id (a string id as std::string_view).
template <KeyedStatic TStatic>
using LookupKey = typename Detail::MapTraits<KeyOf<TStatic>>::Lookup;

template <KeyedStatic TStatic>
using StaticList = std::vector<std::shared_ptr<const TStatic>>;

class StaticTables {
public:
    static constexpr std::size_t DictionaryCapacity = 64;
    static constexpr std::size_t ListCapacity = 64;
    static constexpr std::size_t UniqueCapacity = 16;
    static constexpr std::size_t TypeTableCapacity = 1024;

    StaticTables();
    StaticTables(const StaticTables&) = delete;
    StaticTables& operator=(const StaticTables&) = delete;
    StaticTables(StaticTables&&) noexcept = default;
    StaticTables& operator=(StaticTables&&) noexcept = default;
    ~StaticTables() = default;

    // Builds one record per configuration record with `make` (config -> std::shared_ptr<TStatic>), in
    // order, and files them under TStatic. With `inTypeTable` each id (as text) also names TStatic in
    // the shared type table. A duplicate id, there or in the collection, throws DuplicateKeyException.
    template <KeyedStatic TStatic, class TConfig, class Make>
    void AddCollection(const std::vector<TConfig>& configs, bool inTypeTable, Make&& make) {
        auto byId = std::make_unique<IdMap<TStatic>>();
        auto list = std::make_unique<List<TStatic>>();
        byId->Map.reserve(configs.size());
        list->Items.reserve(configs.size());
        for (const TConfig& config : configs) {
            std::shared_ptr<const TStatic> record = make(config);
            if (!byId->Map.emplace(record->StaticId, record).second)
                Detail::ThrowDuplicateKey(Detail::KeyText(record->StaticId));
            if (inTypeTable) AddType(Detail::KeyText(record->StaticId), typeid(TStatic));
            list->Items.push_back(std::move(record));
        }
        _dictionaries.insert_or_assign(std::type_index(typeid(TStatic)), std::move(byId));
        _lists.insert_or_assign(std::type_index(typeid(TStatic)), std::move(list));
    }

    template <UniqueStatic TStatic>
    void AddUnique(std::shared_ptr<const TStatic> record) {
        _uniques.insert_or_assign(std::type_index(typeid(TStatic)), std::move(record));
    }

    template <UniqueStatic TStatic>
    std::shared_ptr<const TStatic> GetUnique() const {
        const auto it = _uniques.find(std::type_index(typeid(TStatic)));
        if (it == _uniques.end()) Detail::ThrowKeyNotFound(Detail::TypeName(typeid(TStatic)));
        return std::static_pointer_cast<const TStatic>(it->second);
    }

    // nullptr when the id is absent; throws KeyNotFoundException when TStatic is not filed.
    template <KeyedStatic TStatic>
    std::shared_ptr<const TStatic> TryGet(LookupKey<TStatic> id) const {
        const auto& map = MapOf<TStatic>().Map;
        const auto it = map.find(id);
        return it == map.end() ? nullptr : it->second;
    }

    template <KeyedStatic TStatic>
    std::shared_ptr<const TStatic> Get(LookupKey<TStatic> id) const {
        auto record = TryGet<TStatic>(id);
        if (!record) Detail::ThrowKeyNotFound(Detail::KeyText(id));
        return record;
    }

    template <KeyedStatic TStatic>
    const StaticList<TStatic>& GetAll() const {
        const auto it = _lists.find(std::type_index(typeid(TStatic)));
        if (it == _lists.end()) Detail::ThrowKeyNotFound(Detail::TypeName(typeid(TStatic)));
        return static_cast<const List<TStatic>&>(*it->second).Items;
    }

    std::type_index FindType(std::string_view staticId) const;

private:
    struct IdMapBase {
        virtual ~IdMapBase() = default;
    };
    template <class TStatic>
    struct IdMap final : IdMapBase {
        using Traits = Detail::MapTraits<KeyOf<TStatic>>;
        std::unordered_map<KeyOf<TStatic>, std::shared_ptr<const TStatic>, typename Traits::Hash,
                           typename Traits::Equal>
            Map;
    };
    struct ListBase {
        virtual ~ListBase() = default;
    };
    template <class TStatic>
    struct List final : ListBase {
        StaticList<TStatic> Items;
    };

    template <KeyedStatic TStatic>
    const IdMap<TStatic>& MapOf() const {
        const auto it = _dictionaries.find(std::type_index(typeid(TStatic)));
        if (it == _dictionaries.end()) Detail::ThrowKeyNotFound(Detail::TypeName(typeid(TStatic)));
        // Filed under TStatic's own type, so the cast is exact.
        return static_cast<const IdMap<TStatic>&>(*it->second);
    }

    void AddType(std::string staticId, std::type_index type);

    std::unordered_map<std::type_index, std::unique_ptr<IdMapBase>> _dictionaries;
    std::unordered_map<std::type_index, std::unique_ptr<ListBase>> _lists;
    std::unordered_map<std::type_index, std::shared_ptr<const StaticObject<>>> _uniques;
    std::unordered_map<std::string, std::type_index, Detail::StringHash, std::equal_to<>> _typesByStaticId;
};

}  // namespace GameShared::Static
