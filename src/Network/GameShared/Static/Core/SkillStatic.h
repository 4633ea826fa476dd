#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Network/GameShared/Config/SkillConfig.h"
#include "Network/GameShared/Config/SkillId.h"
#include "Network/GameShared/Static/StaticObject.h"

namespace GameShared::Static::Core {

// One skill at one level, keyed by (StaticId, Level).
class SkillStatic : public StaticObject<::GameShared::Config::SkillId> {
public:
    explicit SkillStatic(const ::GameShared::Config::SkillConfig& config);

    std::string Visual;
    std::uint32_t PhysicalDamage;
    std::uint32_t Priority;
    std::uint32_t ManaCost;
    std::uint32_t Cooldown;  // turns
    ::GameShared::Config::DeckType Deck;
    std::int32_t SelfDefenceChange;
    std::uint32_t DefenceIgnore;
    std::uint32_t DefenceDamage;
    float LifeStealMultiplier;
    std::optional<::GameShared::Config::AmountDurationModifer> SpeedModifier;
    std::optional<::GameShared::Config::AmountDurationModifer> DefenceModifier;
    std::optional<::GameShared::Config::AmountDurationModifer> DamageModifier;
    std::optional<::GameShared::Config::AmountDurationModifer> TickDamage;
    std::optional<::GameShared::Config::MultiplierDurationModifer> StunModifier;
    std::optional<::GameShared::Config::MultiplierDurationModifer> NegativeEffectIgnoreModifier;
    std::optional<::GameShared::Config::DurationModifer> LostControl;
    std::int32_t TempDefence;
    std::optional<User::Data::RivuruvClan> Clan;
    std::optional<User::Data::RivuruvSect> Sect;
    ::GameShared::Config::SkillTargetType TargetType;
    bool IsInventorySkill;
    std::uint32_t Rarity;
    bool IsInBooster;
    ::GameShared::Config::LocationSkillType LocationSkillType;
    float CooldownSeconds;
    float Lifetime;
    float SpeedMultiplier;

    // Physical damage, or a tick damage that hurts the target for some turns.
    bool IsMakesDamage() const;
    // Damage, defence damage or ignore, life steal, or an effect that weakens, stuns or takes
    // control of the target.
    bool IsNegativeEffect() const;
};

}  // namespace GameShared::Static::Core
