/*
 * Keeps a fighter's equipment cooldowns and modifiers in step with the battle, and rebuilds the
 * fighter from a stored snapshot. A modifier works through its hooks: AddModifier lists it and
 * calls OnApply, while removal unlists it and calls OnRemove. ApplySnapshot writes the stats
 * first, then the modifiers, because a modifier added afresh changes the stats it finds.
 */
#include "Gameplay/NewBattle/Core/BattleActor.h"

#include <algorithm>

#include "Gameplay/Player/ICustomizationInfo.h"

namespace Gameplay::NewBattle::Core {

using namespace Modifiers;

BattleEquipment::BattleEquipment(std::shared_ptr<const Equipment::EquipmentData> data)
    : Data(std::move(data)) {
    CurrentCooldown = SkillCooldown();
    ApplyCooldownToObservable();
}

std::uint32_t BattleEquipment::SkillCooldown() const {
    // A piece without a skill has nothing to cool down.
    const auto skill = Data ? Data->EquipmentSkill() : nullptr;
    return skill ? skill->Cooldown() : 0u;
}

void BattleEquipment::ResetCooldown(std::uint32_t currentRound) {
    if (const auto cooldown = SkillCooldown(); cooldown != 0) CurrentCooldown = cooldown;
    LastRoundUsedEquipment = currentRound;
}

// Derives the remaining cooldown from the rounds: last use 3, cooldown 4 and current round 5 leave
// 3 + 4 - 5 = 2, and from round 7 on it is 0. The sum is signed because an unsigned one would wrap
// below zero.
void BattleEquipment::SetLastRoundUsedEquipment(std::uint32_t lastRoundUsed, std::uint32_t currentRound) {
    LastRoundUsedEquipment = lastRoundUsed;
    const auto cooldown = SkillCooldown();
    if (cooldown == 0) return;
    // Never used (0) counts as round 1, so in round 1 the full cooldown remains, as after
    // construction.
    const std::int32_t last = lastRoundUsed == 0 ? 1 : static_cast<std::int32_t>(lastRoundUsed);
    CurrentCooldown = static_cast<std::uint32_t>(
        std::max(0, last + static_cast<std::int32_t>(cooldown) - static_cast<std::int32_t>(currentRound)));
}

// Members initialise in declaration order, so LastRoundUsedSkill must be declared before
// _battleSkills, as it needs the size of skills before the move, and _battleStrategy after it.
BattleActor::BattleActor(std::unique_ptr<Core::BattleCharacter> character, std::vector<BattleSkillPtr> skills,
                         std::vector<BattleEquipmentPtr> equipment, BattleActorVisualConfig visualConfig,
                         std::shared_ptr<Player::ICustomizationInfo> customizationInfo)
    : LastRoundUsedSkill(skills.size(), 0u),
      _battleCharacter(std::move(character)),
      _battleSkills(std::move(skills)),
      _battleEquipment(std::move(equipment)),
      _battleStrategy(_battleSkills),
      _visualConfig(std::move(visualConfig)),
      _customizationInfo(std::move(customizationInfo)) {}

void BattleActor::AddModifier(ModifierPtr modifier) {
    // Drops a modifier that ended before it was created: start 2 and duration 1 end at 3, so
    // creation round 4 is refused and 3 is accepted.
    if (modifier->StartRound + modifier->TurnsDuration < modifier->RoundCreated) return;
    auto* raw = modifier.get();
    _battleCharacter->Modifiers.push_back(std::move(modifier));
    raw->OnApply(*this);
}

void BattleActor::RemoveModifier(const ModifierPtr& modifier) {
    ModifierPtr kept = modifier;  // the list may hold the last owner
    auto& list = _battleCharacter->Modifiers;
    if (auto it = std::find(list.begin(), list.end(), kept); it != list.end()) list.erase(it);
    // Called even when the modifier was not found in the list.
    kept->OnRemove(*this);
}

void BattleActor::ClearModifiers() {
    auto& list = _battleCharacter->Modifiers;
    // Removes the newest first and unlists each before its hook. The list is checked again on
    // every pass, so a hook that changes it does not upset the loop.
    while (!list.empty()) {
        ModifierPtr last = std::move(list.back());
        list.pop_back();
        last->OnRemove(*this);
    }
}

void BattleActor::ApplySnapshot(const BattleCharacterStateSnapshot& s, std::uint32_t currentRound) {
    auto& c = *_battleCharacter;
    c.Health = s.Health;
    c.MaxHealth = s.MaxHealth;
    c.Defence = s.Defence;
    c.MaxDefence = s.MaxDefence;
    c.SkipNextStep = s.SkipNextStep;
    c.Speed = s.Speed;
    c.TempDefence = s.TempDefence;
    if (s.BaseDamage) c.BaseDamage = *s.BaseDamage;
    // No OnRemove here: the stats above are already the stored ones, and undoing old modifiers
    // would alter them.
    c.Modifiers.clear();

    // A stored entry with its applied change is the fighter's own modifier: it keeps its creation round and
    // its change, which the stored values already hold. Without one (older saves), the modifier is added
    // afresh and makes its change.
    auto restore = [&](ModifierPtr modifier, const BattleModifierSnapshotData& e) {
        if (!e.AppliedChange || !s.BaseDamage) {
            AddModifier(std::move(modifier));
            return;
        }
        if (modifier->IsExpiredAt(currentRound)) return;
        modifier->RoundCreated = e.RoundCreated;
        modifier->RestoreAppliedChange(*e.AppliedChange);
        // Bypasses AddModifier, whose OnApply would make the change a second time.
        c.Modifiers.push_back(std::move(modifier));
    };
    auto rebuild = [&](ModifierPtr modifier, const BattleModifierSnapshotData& e) {
        // An expired modifier must not get its stored round back: with start 2, duration 1 and
        // stored round 2, AddModifier would test 3 < 2 and accept it even in round 5.
        if (s.BaseDamage && !modifier->IsExpiredAt(currentRound)) modifier->RoundCreated = e.RoundCreated;
        AddModifier(std::move(modifier));
    };
    const auto& f = _modifierFactory;
    // The list is refilled type by type, so modifiers of different types lose the order they were
    // first added in.
    for (const auto& e : s.DamageModifiers)
        restore(f.Make<DamageModifier>(e.StartRound, e.TurnsDuration, currentRound, e.Amount, e.IsEquipment),
                e);
    for (const auto& e : s.DefenceModifiers)
        restore(f.Make<DefenceModifier>(e.StartRound, e.TurnsDuration, currentRound, e.Amount, e.IsEquipment),
                e);
    for (const auto& e : s.SpeedModifiers)
        restore(f.Make<SpeedModifier>(e.StartRound, e.TurnsDuration, currentRound, e.Amount, e.IsEquipment),
                e);
    for (const auto& e : s.StunModifiers)
        rebuild(f.Make<StunModifier>(e.StartRound, e.TurnsDuration, currentRound, e.IsEquipment), e);
    for (const auto& e : s.TickDamageModifiers)
        rebuild(f.Make<TickDamageModifier>(e.StartRound, e.TurnsDuration, currentRound,
                                           static_cast<std::uint32_t>(e.Amount), e.IsEquipment),
                e);
    for (const auto& e : s.LostControlModifiers)
        rebuild(f.Make<LostControlModifier>(e.StartRound, e.TurnsDuration, currentRound, e.IsEquipment), e);
    for (const auto& e : s.NegativeEffectIgnoreModifiers)
        rebuild(f.Make<NegativeEffectIgnoreModifier>(e.StartRound, e.TurnsDuration, currentRound, e.Chance,
                                                     e.IsEquipment),
                e);
    // Runs last, when the modifier list is complete.
    c.ApplySnapshotToObservables(s, currentRound, true);
}

}  // namespace Gameplay::NewBattle::Core
