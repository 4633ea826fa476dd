#pragma once
// A fighter's battle state.

#include <cstdint>
#include <vector>

#include "Network/GameShared/Pvp/Data/PvpModifiers.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Pvp::Data {

struct PvpPlayer {
    std::int64_t RivuruvId{};
    std::uint32_t Health{};
    std::uint32_t Mana{};
    // Lasts the whole fight.
    std::uint32_t PersistentDefence{};
    // The server's own bookkeeping; this client does not read these two.
    std::uint32_t FinalPriority{};
    Wire::List<std::uint32_t> LastRoundUsedSkill;
    Wire::List<AmountDurationModifier> SpeedModifier;
    Wire::List<AmountDurationModifier> DefenceModifier;
    Wire::List<AmountDurationModifier> DamageModifier;
    Wire::List<AmountDurationModifier> TickDamage;
    Wire::List<DurationModifier> StunModifier;
    Wire::List<DurationModifier> LostControl;
    // The current round only.
    std::int32_t TempDefence{};
    Wire::List<MultiplierDurationModifier> IgnoreDamage;
};
WIRE_RECORD(PvpPlayer, (0, RivuruvId), (1, Health), (3, Mana), (4, PersistentDefence), (5, FinalPriority),
            (6, LastRoundUsedSkill), (7, SpeedModifier), (8, DefenceModifier), (9, DamageModifier),
            (10, TickDamage), (11, StunModifier), (12, LostControl), (13, TempDefence), (14, IgnoreDamage));

}  // namespace GameShared::Pvp::Data
