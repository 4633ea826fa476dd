#pragma once
// Per-location protection against one kind of damage.

#include <cstdint>
#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::User::Data {

enum class DamageType : std::uint8_t {
    Sun = 0,
    Water = 1,
};

struct DamageProtection {
    Wire::Text LocationId;
    Data::DamageType DamageType{};
};
WIRE_RECORD(DamageProtection, (0, LocationId), (1, DamageType));

}  // namespace GameShared::User::Data
