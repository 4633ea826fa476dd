#pragma once
// One skill at one level; the registry keys it by SkillId(StaticId, Level).

#include <cstdint>
#include <optional>

#include "Network/GameShared/Config/DeckType.h"
#include "Network/GameShared/Config/DurationStats.h"
#include "Network/GameShared/Config/LocationSkillType.h"
#include "Network/GameShared/Config/SkillTargetType.h"
#include "Network/GameShared/User/Data/RivuruvClan.h"
#include "Network/GameShared/User/Data/RivuruvSect.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

struct SkillConfig {
    Wire::Text StaticId;  // shared by the skill's levels
    std::int32_t Level{};
    Wire::Text Visual;
    std::uint32_t Priority{};  // turn priority
    std::uint32_t ManaCost{};
    std::uint32_t Cooldown{};  // turns
    DeckType Deck{};
    std::int32_t SelfDefenceChange{};
    std::uint32_t PhysicalDamage{};
    std::uint32_t DefenceIgnore{};
    std::uint32_t DefenceDamage{};
    float LifeStealMultiplier{};
    std::optional<AmountDurationModifer> SpeedModifier;
    std::optional<AmountDurationModifer> DefenceModifier;
    std::optional<AmountDurationModifer> DamageModifier;
    std::optional<MultiplierDurationModifer> StunModifier;
    std::optional<AmountDurationModifer> TickDamage;
    std::optional<DurationModifer> LostControl;
    std::int32_t TempDefence{};
    std::optional<User::Data::RivuruvClan> Clan;  // absent: any clan
    std::optional<User::Data::RivuruvSect> Sect;  // absent: any sect
    SkillTargetType TargetType{};
    bool IsInventorySkill{};
    std::uint32_t Rarity{};  // 0 common to 4 legendary
    bool IsInBooster{};
    Config::LocationSkillType LocationSkillType{};
    float CooldownSeconds{};  // of a location skill
    float Lifetime{};         // seconds of a location skill's effect
    float SpeedMultiplier{};  // movement speed factor of a location skill
    std::optional<MultiplierDurationModifer> NegativeEffectIgnoreModifier;
};
WIRE_RECORD(SkillConfig, (0, StaticId), (1, Level), (2, Visual), (3, Priority), (4, ManaCost), (5, Cooldown),
            (6, Deck), (7, SelfDefenceChange), (8, PhysicalDamage), (9, DefenceIgnore), (10, DefenceDamage),
            (11, LifeStealMultiplier), (12, SpeedModifier), (13, DefenceModifier), (14, DamageModifier),
            (15, StunModifier), (16, TickDamage), (17, LostControl), (18, TempDefence), (19, Clan),
            (20, Sect), (21, TargetType), (22, IsInventorySkill), (23, Rarity), (24, IsInBooster),
            (25, LocationSkillType), (26, CooldownSeconds), (27, Lifetime), (28, SpeedMultiplier),
            (29, NegativeEffectIgnoreModifier));

}  // namespace GameShared::Config
