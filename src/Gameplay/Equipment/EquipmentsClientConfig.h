/*
 * Holds plain configuration values whose Fields templates pass each member by name to a caller's
 * visitor, for const and mutable objects alike.
 */
#pragma once

#include <vector>

namespace Gameplay::Equipment {

// Built out by the battle loadout.
struct EquipmentCategoryClientConfig {
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        (void)self;
        (void)visit;
    }
    // Without members, any two values compare equal.
    friend bool operator==(const EquipmentCategoryClientConfig&, const EquipmentCategoryClientConfig&) = default;
};

// The client configuration "equipment".
struct EquipmentsClientConfig {
    std::vector<EquipmentCategoryClientConfig> Categories;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("Categories", self.Categories);
    }
    // Categories hold no data, so two configurations are equal exactly when their category counts
    // match.
    friend bool operator==(const EquipmentsClientConfig&, const EquipmentsClientConfig&) = default;
};

}  // namespace Gameplay::Equipment
