#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"

namespace Gameplay::Battle::Skills {

StaticSkillData::StaticSkillData(std::shared_ptr<const GameShared::Static::Core::SkillStatic> skillStatic,
                                 std::shared_ptr<const IBattleSkillVisual> visual)
    : _skillStatic(std::move(skillStatic)), _battleSkillVisual(std::move(visual)) {
    if (!_battleSkillVisual)
        _battleSkillVisual =
            std::make_shared<NewBattle::MockBattleSkillVisual>(_skillStatic->StaticId.StaticId);
}

const SkillId& StaticSkillData::Id() const {
    return _skillStatic->StaticId;
}
std::uint32_t StaticSkillData::Rarity() const {
    return _skillStatic->Rarity;
}
std::uint32_t StaticSkillData::PhysicalDamage() const {
    return _skillStatic->PhysicalDamage;
}
std::uint32_t StaticSkillData::Priority() const {
    return _skillStatic->Priority;
}
std::uint32_t StaticSkillData::ManaCost() const {
    return _skillStatic->ManaCost;
}
std::uint32_t StaticSkillData::Cooldown() const {
    return _skillStatic->Cooldown;
}
DeckType StaticSkillData::Deck() const {
    return _skillStatic->Deck;
}
std::int32_t StaticSkillData::TempDefenceChange() const {
    return _skillStatic->TempDefence;
}
std::int32_t StaticSkillData::DefenceChange() const {
    return _skillStatic->SelfDefenceChange;
}
std::uint32_t StaticSkillData::DefenceIgnore() const {
    return _skillStatic->DefenceIgnore;
}
std::uint32_t StaticSkillData::DefenceDamage() const {
    return _skillStatic->DefenceDamage;
}
float StaticSkillData::LifeStealMultiplier() const {
    return _skillStatic->LifeStealMultiplier;
}
const std::optional<AmountDurationModifer>& StaticSkillData::SpeedModifier() const {
    return _skillStatic->SpeedModifier;
}
const std::optional<AmountDurationModifer>& StaticSkillData::DefenceModifier() const {
    return _skillStatic->DefenceModifier;
}
const std::optional<AmountDurationModifer>& StaticSkillData::DamageModifier() const {
    return _skillStatic->DamageModifier;
}
const std::optional<MultiplierDurationModifer>& StaticSkillData::StunModifier() const {
    return _skillStatic->StunModifier;
}
const std::optional<AmountDurationModifer>& StaticSkillData::TickDamage() const {
    return _skillStatic->TickDamage;
}
const std::optional<DurationModifer>& StaticSkillData::LostControl() const {
    return _skillStatic->LostControl;
}
const std::optional<MultiplierDurationModifer>& StaticSkillData::NegativeEffectIgnore() const {
    return _skillStatic->NegativeEffectIgnoreModifier;
}
std::optional<RivuruvClan> StaticSkillData::Clan() const {
    return _skillStatic->Clan;
}
std::optional<RivuruvSect> StaticSkillData::Sect() const {
    return _skillStatic->Sect;
}
SkillTargetType StaticSkillData::TargetType() const {
    return _skillStatic->TargetType;
}
Skills::LocationSkillType StaticSkillData::LocationSkillType() const {
    return _skillStatic->LocationSkillType;
}
float StaticSkillData::CooldownSeconds() const {
    return _skillStatic->CooldownSeconds;
}
float StaticSkillData::Lifetime() const {
    return _skillStatic->Lifetime;
}
float StaticSkillData::SpeedMultiplier() const {
    return _skillStatic->SpeedMultiplier;
}

SkillData::SkillData(SkillId skillId, std::int32_t defenceChange)
    : id(std::move(skillId)), _defenceChange(defenceChange) {}

const IBattleSkillVisual& SkillData::Visual() const {
    if (visual) return *visual;
    if (!_mockVisual) _mockVisual = std::make_shared<NewBattle::MockBattleSkillVisual>(id.StaticId);
    return *_mockVisual;
}

}  // namespace Gameplay::Battle::Skills
