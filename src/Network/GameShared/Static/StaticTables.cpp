/*
 * Turns ids into text for error messages, hands out aligned record memory from large blocks and
 * keeps the id space shared by several collections. In that id space AddType appends an id with
 * its record type and FindType reads the type back, both through a hash index that stores
 * positions in the list.
 */
#include "Network/GameShared/Static/StaticTables.h"

#include <algorithm>

#include "Engine/TypeName.h"

namespace GameShared::Static {

namespace Detail {

std::string KeyText(std::string_view key) {
    return std::string(key);
}
std::string KeyText(std::uint32_t key) {
    return std::to_string(key);
}
std::string KeyText(const Config::SkillId& key) {
    return key.ToString();
}
std::string KeyText(const Config::IdLevel& key) {
    return key.ToString();
}

const std::string& TypeName(const std::type_info& type) {
    return Engine::FullTypeName(type);
}

void ThrowKeyNotFound(std::string_view keyText) {
    throw KeyNotFoundException("The given key '" + std::string(keyText) +
                               "' was not present in the dictionary.");
}

void ThrowDuplicateKey(std::string_view keyText) {
    throw DuplicateKeyException("An item with the same key has already been added. Key: " +
                                std::string(keyText));
}

void* RecordArena::Allocate(std::size_t bytes, std::size_t alignment) {
    constexpr std::size_t BlockSize = 64 * 1024;
    auto aligned = [&] {
        const auto address = reinterpret_cast<std::uintptr_t>(_next);
        // Padding up to the next multiple of the alignment: at address 20 with alignment 8 it is 8
        // - 4 = 4; at address 24 the outer modulo turns 8 into 0.
        return (alignment - address % alignment) % alignment;
    };
    // What is left of the old block is given up. The extra alignment bytes in a new block's size
    // make even an oversized request fit after its padding.
    if (_next == nullptr || aligned() + bytes > _left) {
        const std::size_t size =
            std::max(_blocks.empty() && _firstBlock ? _firstBlock : BlockSize, bytes + alignment);
        // Not zeroed: every record is constructed in place over its bytes.
        _blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
        _next = _blocks.back().get();
        _left = size;
    }
    const std::size_t skip = aligned();
    void* at = _next + skip;
    _next += skip + bytes;
    _left -= skip + bytes;
    return at;
}

}  // namespace Detail

StaticTables::StaticTables() {
    _collections.reserve(CollectionCapacity);
    _uniques.reserve(UniqueCapacity);
    ReserveTypes(TypeTableCapacity);
}

std::type_index StaticTables::FindType(std::string_view staticId) const {
    const auto found = _typeIndex.Find(Detail::StringHash{}(staticId),
                                       [&](std::uint32_t at) { return _types[at].first == staticId; });
    if (!found) Detail::ThrowKeyNotFound(staticId);
    return _types[*found].second;
}

void StaticTables::ReserveTypes(std::size_t more) {
    const std::size_t needed = _types.size() + more;
    // Growth at least doubles, so that reserving for one collection after another does not move
    // the list each time: with capacity 1024, 1000 types and 100 more, 1100 are needed and 2048
    // reserved.
    if (needed > _types.capacity()) _types.reserve(std::max(needed, _types.capacity() * 2));
    _typeIndex.Reserve(needed);
}

void StaticTables::AddType(const TypeEntry& entry, std::type_index type) {
    const auto position = static_cast<std::uint32_t>(_types.size());
    if (_typeIndex.Insert(entry.Hash, position,
                          [&](std::uint32_t at) { return _types[at].first == entry.Text; }))
        Detail::ThrowDuplicateKey(entry.Text);
    _types.emplace_back(entry.Text, type);
}

}  // namespace GameShared::Static
