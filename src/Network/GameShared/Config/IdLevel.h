#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

// Key of a levelled static (equipment, lair guards). Text form "sword:2". Never equals a SkillId.
struct IdLevel {
    Wire::Text StaticId;
    std::int32_t Level{};

    IdLevel() = default;
    IdLevel(std::string staticId, std::int32_t level) : StaticId(std::move(staticId)), Level(level) {}

    std::string ToString() const;
    static bool TryParseFromString(std::string_view text, IdLevel& id);
    // Throws std::logic_error "Fail to parse '<text>' to IdLevel".
    static IdLevel FromString(std::string_view text);
    std::size_t GetHashCode() const;

    friend bool operator==(const IdLevel&, const IdLevel&) = default;
};
WIRE_RECORD(IdLevel, (0, StaticId), (1, Level));

}  // namespace GameShared::Config

template <>
struct std::hash<GameShared::Config::IdLevel> {
    std::size_t operator()(const GameShared::Config::IdLevel& id) const noexcept { return id.GetHashCode(); }
};
