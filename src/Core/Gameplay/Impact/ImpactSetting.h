/*
 * Carries a property, a kind of impact and a signed amount as a plain value.
 */
#pragma once

#include <cstdint>

#include "Network/ClientEnums/ImpactType.h"
#include "Network/ClientEnums/PropertyNames.h"

namespace Core::Gameplay::Impact {

// One change of a player property that an impact makes.
struct ImpactSetting {
    ImpactSetting() = default;
    ImpactSetting(::Core::Gameplay::PropertyNames property, ::Core::Gameplay::ImpactType impactType,
                  std::int32_t value)
        : Property(property), ImpactType(impactType), Value(value) {}

    ::Core::Gameplay::PropertyNames Property{};
    ::Core::Gameplay::ImpactType ImpactType{};
    // Stays 0 in a default-made setting, whose two enums are zero-initialised as well.
    std::int32_t Value = 0;

    // Equal only when property, impact type and value all match.
    bool operator==(const ImpactSetting&) const = default;
};

}  // namespace Core::Gameplay::Impact
