#pragma once

#include <cstdint>

#include "Network/ClientEnums/ImpactType.h"
#include "Network/ClientEnums/PropertyNames.h"

namespace Core::Gameplay::Properties {

using ::Core::Gameplay::ImpactType;
using ::Core::Gameplay::PropertyNames;

// Where a buff is in its life; there is no 3.
enum class BuffState : std::uint8_t {
    None = 0,
    Ready = 1,
    Active = 2,
    Cooldown = 4,
};

// What one impact did to a property: delta is newValue - oldValue (negative for damage).
struct ImpactResult {
    PropertyNames property{};
    ImpactType impactType{};
    std::uint32_t oldValue = 0;
    std::uint32_t newValue = 0;
    std::int32_t delta = 0;

    bool operator==(const ImpactResult&) const = default;
};

}  // namespace Core::Gameplay::Properties
