#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

// Key of a skill at one level (and of everything that names a skill). Text form "fang:3".
struct SkillId {
    Wire::Text StaticId;
    std::int32_t Level{};

    SkillId() = default;
    SkillId(std::string staticId, std::int32_t level) : StaticId(std::move(staticId)), Level(level) {}

    std::string ToString() const;
    // Exactly two parts around ":", the second a signed 32-bit decimal (sign and blanks allowed).
    static bool TryParseFromString(std::string_view text, SkillId& id);
    // Throws std::logic_error "Fail to parse '<text>' to SkillId".
    static SkillId FromString(std::string_view text);
    std::size_t GetHashCode() const;

    friend bool operator==(const SkillId&, const SkillId&) = default;
};
WIRE_RECORD(SkillId, (0, StaticId), (1, Level));

}  // namespace GameShared::Config

template <>
struct std::hash<GameShared::Config::SkillId> {
    std::size_t operator()(const GameShared::Config::SkillId& id) const noexcept { return id.GetHashCode(); }
};
