/*
 * Holds one battle setting and lists it by name for a visitor, with Self letting const and mutable
 * objects share the listing.
 */
#pragma once


namespace Gameplay::NewBattle {

// The client configuration "battle".
struct BattleClientConfig {
    float DamageProgressionStep = 0.0f;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("DamageProgressionStep", self.DamageProgressionStep);
    }
    friend bool operator==(const BattleClientConfig&, const BattleClientConfig&) = default;
};

}  // namespace Gameplay::NewBattle
