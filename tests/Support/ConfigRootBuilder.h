#pragma once
// Builds configuration roots for tests and benchmarks from C++ values, written through the same codec
// the client reads with:
//
//   auto bytes = ConfigRootBuilder()
//                    .AddId(&SharedConfigRoot::Currency, "gold")
//                    .Add(&SharedConfigRoot::Skills, SkillAt("fang", 2))
//                    .Compressed();

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Wire/WireCodec.h"

namespace ConfigRootFixtures {

using GameShared::Config::SharedConfigRoot;
using Bytes = std::vector<std::uint8_t>;

namespace Detail {

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<Wire::List<T>> : std::true_type {};

template <class M>
void EmptyListsOf(M& value);

template <class T, class... Fields>
void EmptyFields(T& record, Wire::FieldList<Fields...>) {
    (EmptyListsOf(record.*(Fields::Pointer)), ...);
}

template <class M>
void EmptyListsOf(M& value) {
    if constexpr (IsList<M>::value) {
        if (value.IsNil()) value.SetEmpty();
        for (auto& element : value) EmptyListsOf(element);
    } else if constexpr (Wire::IsRecord<M>) {
        EmptyFields(value, Wire::LayoutOf<M>{});
    }
}

}  // namespace Detail

// `record` with every absent list, also in nested records, made present and empty: the form a server
// sends for lists it must carry. Optional members stay absent.
template <class T>
T WithEmptyLists(T record) {
    Detail::EmptyListsOf(record);
    return record;
}

class ConfigRootBuilder {
public:
    ConfigRootBuilder() = default;
    explicit ConfigRootBuilder(SharedConfigRoot root) : _root(std::move(root)) {}

    template <class T>
    ConfigRootBuilder& Add(Wire::List<T> SharedConfigRoot::*collection, T record) {
        (_root.*collection).push_back(std::move(record));
        return *this;
    }

    // A record with only its id set (and its lists present and empty).
    template <class T, class K>
    ConfigRootBuilder& AddId(Wire::List<T> SharedConfigRoot::*collection, K id) {
        T record = WithEmptyLists(T{});
        record.StaticId = std::move(id);
        return Add(collection, std::move(record));
    }

    template <class T>
    ConfigRootBuilder& Set(T SharedConfigRoot::*single, T record) {
        _root.*single = std::move(record);
        return *this;
    }

    SharedConfigRoot& Root() { return _root; }
    const SharedConfigRoot& Root() const { return _root; }
    Bytes Plain() const { return Wire::Serialize(_root); }
    Bytes Compressed() const { return Wire::Serialize(_root, Wire::CompressedOptions); }

private:
    SharedConfigRoot _root;
};

namespace Detail {

template <class T>
void Rename(T& record, int copy) {
    const std::string suffix = "~" + std::to_string(copy);
    if constexpr (requires { record.ActorId; })
        record.ActorId += suffix;  // destroyable actors: location id + actor id
    else if constexpr (requires { record.StaticId.StaticId; })
        record.StaticId.StaticId += suffix;  // IdLevel
    else if constexpr (std::is_integral_v<decltype(record.StaticId)>)
        record.StaticId += static_cast<decltype(record.StaticId)>(copy * 100000);
    else
        record.StaticId += suffix;
}

template <class T>
void Replicate(Wire::List<T>& list, int copies) {
    if (list.IsNil()) return;
    const std::vector<T> originals = list;
    list.reserve(originals.size() * static_cast<std::size_t>(copies));
    for (int copy = 1; copy < copies; ++copy)
        for (T record : originals) {
            Rename(record, copy);
            list.push_back(std::move(record));
        }
}

template <class... Lists>
void ReplicateAll(int copies, Lists&... lists) {
    (Replicate(lists, copies), ...);
}

}  // namespace Detail

// `root` with every collection repeated `copies` times under fresh ids (a large, realistic root
// for benchmarks: the records keep the content of the originals).
inline SharedConfigRoot Replicated(SharedConfigRoot root, int copies) {
    auto& r = root;
    Detail::ReplicateAll(copies, r.Currency, r.Enemies, r.Victims, r.LocationItems, r.Skills, r.ShopItems,
                         r.Locations, r.LocalizationEntries, r.Rooms, r.InteractiveObjects, r.ClientConfigs,
                         r.Levels, r.Quests, r.ActionPoints, r.Customizations, r.LocationScenarios,
                         r.DungeonStations, r.DungeonScenarios, r.RandomRewards, r.RandomClanSkills,
                         r.RandomSectSkills, r.DestroyableActors, r.LairZones, r.LairFacilities, r.Equipment,
                         r.LairTraps, r.LairGuards, r.Ratings, r.AbTests, r.Recipes, r.TrophyRoadLevels,
                         r.ClientGifts, r.DungeonEvents, r.PetCare, r.ClanSpecificRewards, r.Phrases,
                         r.PowerLevels, r.SkillUpgrades, r.DailyCheckInRewards, r.AdWatchedRewards,
                         r.ItemWithPriceProgression, r.Emotes);
    return root;
}

// The encoded root `root` with some of its slots written by `write(packer, key, slot)` instead, in
// MessagePack by hand (false: keep the slot as it is), for bodies the codec itself would not write.
using SlotWriter =
    std::function<bool(msgpack::packer<msgpack::sbuffer>&, std::uint32_t key, const msgpack::object& slot)>;
inline Bytes WithSlotsRewritten(const Bytes& root, const SlotWriter& write) {
    const msgpack::object_handle handle =
        msgpack::unpack(reinterpret_cast<const char*>(root.data()), root.size());
    const msgpack::object_array& slots = handle.get().via.array;
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> p(buffer);
    p.pack_array(slots.size);
    for (std::uint32_t k = 0; k < slots.size; ++k)
        if (!write(p, k, slots.ptr[k])) p.pack(slots.ptr[k]);
    return Bytes(buffer.data(), buffer.data() + buffer.size());
}

}  // namespace ConfigRootFixtures
