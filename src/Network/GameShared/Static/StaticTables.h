#pragma once
// The lookup tables of the static game data: one id map and one list per keyed record type, the
// single records, and the record type of every id of the collections that share one id space.
// Statics builds a complete set aside and swaps it in whole; see Statics.h. Tables whose build failed
// are dropped, never used.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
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
    using Lookup = const TKey&;
};
template <>
struct MapTraits<std::string> {
    using Hash = StringHash;
    using Lookup = std::string_view;
};

// An open-addressing index of positions in a list the caller owns: no allocation per entry, which is
// what a load of thousands of records spends most of its time on with node-based maps. Each slot keeps
// the position and 32 bits of the key's hash, so a lookup compares keys only on a hash match.
class FlatIndex {
public:
    void Reserve(std::size_t count) {
        std::size_t capacity = 8;
        while (capacity < count * 2) capacity *= 2;
        if (capacity > _slots.size()) Rehash(capacity);
    }

    // The position whose key matches (isKeyAt(position) true), if any.
    template <class IsKeyAt>
    std::optional<std::uint32_t> Find(std::size_t hash, IsKeyAt&& isKeyAt) const {
        if (_slots.empty()) return std::nullopt;
        const auto tag = static_cast<std::uint32_t>(hash);
        for (std::size_t i = hash & _mask;; i = (i + 1) & _mask) {
            const Slot& slot = _slots[i];
            if (slot.Position == Empty) return std::nullopt;
            if (slot.Tag == tag && isKeyAt(slot.Position)) return slot.Position;
        }
    }

    // Files position under hash unless a matching key is filed already: then that position is returned.
    template <class IsKeyAt>
    std::optional<std::uint32_t> Insert(std::size_t hash, std::uint32_t position, IsKeyAt&& isKeyAt) {
        if ((_size + 1) * 2 > _slots.size()) Rehash(_slots.empty() ? 8 : _slots.size() * 2);
        const auto tag = static_cast<std::uint32_t>(hash);
        for (std::size_t i = hash & _mask;; i = (i + 1) & _mask) {
            Slot& slot = _slots[i];
            if (slot.Position == Empty) {
                slot = Slot{position, tag, hash};
                ++_size;
                return std::nullopt;
            }
            if (slot.Tag == tag && isKeyAt(slot.Position)) return slot.Position;
        }
    }

private:
    static constexpr std::uint32_t Empty = 0xFFFFFFFFu;
    struct Slot {
        std::uint32_t Position = Empty;
        std::uint32_t Tag = 0;
        std::size_t Hash = 0;
    };

    void Rehash(std::size_t capacity) {
        std::vector<Slot> old(capacity);
        old.swap(_slots);
        _mask = capacity - 1;
        for (const Slot& slot : old) {
            if (slot.Position == Empty) continue;
            std::size_t i = slot.Hash & _mask;
            while (_slots[i].Position != Empty) i = (i + 1) & _mask;
            _slots[i] = slot;
        }
    }

    std::vector<Slot> _slots;
    std::size_t _mask = 0;
    std::size_t _size = 0;
};

// Memory for the records of one collection, handed out in large blocks: a load makes thousands of small
// records, and one allocation each is most of its cost. The blocks go when the last record made from
// them goes (each record's allocation holds the arena), so records may outlive their tables. The holds
// are counted atomically: replaced tables are freed on another thread while the main thread may still
// drop records of theirs.
class RecordArena {
public:
    // `firstBlock`: the size of the first block, so that a small collection takes little memory.
    // Held once, by whoever made it.
    explicit RecordArena(std::size_t firstBlock = 0) : _firstBlock(firstBlock) {}
    RecordArena(const RecordArena&) = delete;
    RecordArena& operator=(const RecordArena&) = delete;

    void* Allocate(std::size_t bytes, std::size_t alignment);

    void Hold() noexcept { _holds.fetch_add(1, std::memory_order_relaxed); }
    // The last release frees the arena.
    void Release() noexcept {
        if (_holds.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
    }

private:
    ~RecordArena() = default;

    std::vector<std::unique_ptr<std::byte[]>> _blocks;
    std::byte* _next = nullptr;
    std::size_t _left = 0;
    std::size_t _firstBlock = 0;
    std::atomic<std::size_t> _holds{1};
};

// Each allocation holds the arena until it is given back, so a record's control block keeps its memory;
// copies of the allocator itself (std::allocate_shared makes several) cost nothing.
template <class T>
struct ArenaAllocator {
    using value_type = T;

    explicit ArenaAllocator(RecordArena* arena) : Arena(arena) {}
    template <class U>
    ArenaAllocator(const ArenaAllocator<U>& other) : Arena(other.Arena) {}  // NOLINT: rebinding copies

    T* allocate(std::size_t n) {
        auto* at = static_cast<T*>(Arena->Allocate(n * sizeof(T), alignof(T)));
        Arena->Hold();
        return at;
    }
    void deallocate(T*, std::size_t) noexcept { Arena->Release(); }  // the memory goes with the arena

    template <class U>
    bool operator==(const ArenaAllocator<U>& other) const {
        return Arena == other.Arena;
    }

    RecordArena* Arena;
};

// Makes the records of one collection (or of the single records) in an arena of their own, so that a
// record held elsewhere keeps only its own collection's memory.
class RecordMaker {
public:
    explicit RecordMaker(std::size_t firstBlock = 0) : _arena(new RecordArena(firstBlock)) {}
    RecordMaker(const RecordMaker&) = delete;
    RecordMaker& operator=(const RecordMaker&) = delete;
    RecordMaker(RecordMaker&& other) noexcept : _arena(std::exchange(other._arena, nullptr)) {}
    RecordMaker& operator=(RecordMaker&& other) noexcept {
        if (this != &other) {
            if (_arena) _arena->Release();
            _arena = std::exchange(other._arena, nullptr);
        }
        return *this;
    }
    ~RecordMaker() {
        if (_arena) _arena->Release();
    }

    template <class T, class... Args>
    std::shared_ptr<T> Make(Args&&... args) {
        return std::allocate_shared<T>(ArenaAllocator<T>(_arena), std::forward<Args>(args)...);
    }

private:
    RecordArena* _arena;
};

}  // namespace Detail

// What a lookup of a record of type TStatic takes as its id (a string id as std::string_view).
template <KeyedStatic TStatic>
using LookupKey = typename Detail::MapTraits<KeyOf<TStatic>>::Lookup;

template <KeyedStatic TStatic>
using StaticList = std::vector<std::shared_ptr<const TStatic>>;

class StaticTables {
public:
    static constexpr std::size_t CollectionCapacity = 64;
    static constexpr std::size_t UniqueCapacity = 16;
    static constexpr std::size_t TypeTableCapacity = 1024;

    StaticTables();
    StaticTables(const StaticTables&) = delete;
    StaticTables& operator=(const StaticTables&) = delete;
    StaticTables(StaticTables&&) noexcept = default;
    StaticTables& operator=(StaticTables&&) noexcept = default;
    ~StaticTables() = default;

    // One record per configuration record, made in order by `make` (config, Detail::RecordMaker&) ->
    // std::shared_ptr<TStatic>, or (config) -> std::shared_ptr<TStatic>, and filed under TStatic. With
    // `inTypeTable` each id (as text) also names TStatic in the shared type table. Stops at the first
    // record that fails, in configuration order: a duplicate id, there or in the collection, throws
    // DuplicateKeyException, and a failure of `make` propagates (the collection is then not filed).
    template <KeyedStatic TStatic, class TConfig, class Make>
    void AddCollection(const std::vector<TConfig>& configs, bool inTypeTable, Make&& make) {
        constexpr bool textIds = std::is_same_v<KeyOf<TStatic>, std::string>;
        auto collection = std::make_unique<Collection<TStatic>>();
        auto& items = collection->Items;
        items.reserve(configs.size());
        collection->Index.Reserve(configs.size());
        if (inTypeTable) ReserveTypes(configs.size());
        Detail::RecordMaker records(
            std::min<std::size_t>(configs.size() * (sizeof(TStatic) + 64), 64 * 1024));
        for (const TConfig& config : configs) {
            std::shared_ptr<const TStatic> record;
            if constexpr (std::is_invocable_v<Make&, const TConfig&, Detail::RecordMaker&>)
                record = make(config, records);
            else
                record = make(config);
            const auto& id = record->StaticId;
            const std::size_t hash = HashOf<TStatic>(id);
            if (collection->Index.Insert(hash, static_cast<std::uint32_t>(items.size()),
                                         [&](std::uint32_t at) { return items[at]->StaticId == id; }))
                Detail::ThrowDuplicateKey(Detail::KeyText(id));
            items.push_back(std::move(record));
            if (!inTypeTable) continue;
            // A text id's hash is the one just taken; other ids are filed in their text form.
            if constexpr (textIds) {
                AddType(TypeEntry{items.back()->StaticId, hash}, typeid(TStatic));
            } else {
                const std::string_view text =
                    _ownedIdTexts.emplace_back(Detail::KeyText(items.back()->StaticId));
                AddType(TypeEntry{text, Detail::StringHash{}(text)}, typeid(TStatic));
            }
        }
        _collections.insert_or_assign(std::type_index(typeid(TStatic)), std::move(collection));
    }

    // A single record of this load.
    template <class TStatic, class... Args>
    std::shared_ptr<TStatic> Make(Args&&... args) {
        return _singles.Make<TStatic>(std::forward<Args>(args)...);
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
        const auto& collection = CollectionOf<TStatic>();
        const auto& items = collection.Items;
        const auto found = collection.Index.Find(HashOf<TStatic>(id),
                                                 [&](std::uint32_t at) { return items[at]->StaticId == id; });
        return found ? items[*found] : nullptr;
    }

    template <KeyedStatic TStatic>
    std::shared_ptr<const TStatic> Get(LookupKey<TStatic> id) const {
        auto record = TryGet<TStatic>(id);
        if (!record) Detail::ThrowKeyNotFound(Detail::KeyText(id));
        return record;
    }

    template <KeyedStatic TStatic>
    const StaticList<TStatic>& GetAll() const {
        return CollectionOf<TStatic>().Items;
    }

    std::type_index FindType(std::string_view staticId) const;
    // How many ids the shared type table holds, and room for `more`.
    std::size_t TypeCount() const { return _types.size(); }
    void ReserveTypes(std::size_t more);

private:
    // An id for the shared type table: its text (a record's id or in _ownedIdTexts) and hash.
    struct TypeEntry {
        std::string_view Text;
        std::size_t Hash;
    };
    struct CollectionBase {
        virtual ~CollectionBase() = default;
    };
    // The records in build order and their index by id.
    template <class TStatic>
    struct Collection final : CollectionBase {
        StaticList<TStatic> Items;
        Detail::FlatIndex Index;
    };

    template <KeyedStatic TStatic>
    static std::size_t HashOf(LookupKey<TStatic> id) {
        return typename Detail::MapTraits<KeyOf<TStatic>>::Hash{}(id);
    }

    template <KeyedStatic TStatic>
    const Collection<TStatic>& CollectionOf() const {
        const auto it = _collections.find(std::type_index(typeid(TStatic)));
        if (it == _collections.end()) Detail::ThrowKeyNotFound(Detail::TypeName(typeid(TStatic)));
        // Filed under TStatic's own type, so the cast is exact.
        return static_cast<const Collection<TStatic>&>(*it->second);
    }

    // `entry` views text that lives as long as these tables.
    void AddType(const TypeEntry& entry, std::type_index type);

    Detail::RecordMaker _singles{4 * 1024};
    std::unordered_map<std::type_index, std::unique_ptr<CollectionBase>> _collections;
    std::unordered_map<std::type_index, std::shared_ptr<const StaticObject<>>> _uniques;
    // The shared id space: each id's text and record type, indexed by the text.
    std::vector<std::pair<std::string_view, std::type_index>> _types;
    Detail::FlatIndex _typeIndex;
    // The text form of the ids that are not strings themselves: a deque, whose elements never move, so
    // the type table may view them.
    std::deque<std::string> _ownedIdTexts;
};

}  // namespace GameShared::Static
