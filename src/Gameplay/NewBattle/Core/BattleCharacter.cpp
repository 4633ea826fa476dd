/*
 * Carries out the arithmetic of battle on a fighter's plain fields and moves that state to
 * snapshots and observables. The rule methods change health, defence, speed, damage and mana,
 * clamping results so that they do not fall below their floors. Nothing they do is visible to
 * observers until UpdateObservables publishes the live fields, or ApplySnapshotToObservables
 * publishes a stored state instead. CaptureInto takes the opposite path, sorting the mixed
 * modifier list into one array per kind.
 */
#include "Gameplay/NewBattle/Core/BattleCharacter.h"

#include <algorithm>
#include <cstdlib>

namespace Gameplay::NewBattle::Core {
namespace {

// Unsigned fields are clamped on a signed value through single precision, as the battle's numbers always
// were (exact up to 2^24).
std::uint32_t ClampUnsigned(std::int64_t value, std::uint32_t max) {
    // Taking a signed value lets a result below zero be caught instead of wrapping: 30 - 50
    // arrives as -20 and gives 0, and 130 with a max of 100 gives 100. Above 2^24 single precision
    // rounds, so 16777217 becomes 16777216.
    const float clamped = std::clamp(static_cast<float>(value), 0.0f, static_cast<float>(max));
    return static_cast<std::uint32_t>(clamped);
}

// Reads the same 32 bits as signed: 5 stays 5, while 4294967295 becomes -1.
std::int64_t AsSigned(std::uint32_t value) {
    return static_cast<std::int32_t>(value);
}

}  // namespace

// Members are initialized in the order of their declaration, not of this list. _data is declared
// after every member that reads from data, so the pointer is moved away only once those reads are
// done; declaring _data earlier would leave them a null pointer. The observables likewise rely on
// the plain fields being declared before them. The data pointer must not be null.
BattleCharacter::BattleCharacter(std::shared_ptr<const Data::IBattleCharacterData> data)
    : Health(data->Health()),
      MaxHealth(data->MaxHealth()),
      Defence(data->Defence()),
      MaxDefence(data->MaxDefence()),
      Speed(data->Speed()),
      BaseDamage(data->BaseDamage()),
      Mana(data->Mana()),
      TotalDefence(static_cast<std::int32_t>(data->Defence())),
      HealthObservable("HealthObservable", Health),
      MaxHealthObservable("MaxHealthObservable", MaxHealth),
      DefenceObservable("DefenceObservable", TotalDefence),
      MaxDefenceObservable("MaxDefenceObservable", MaxDefence),
      SpeedObservable("SpeedObservable", Speed),
      SkipNextStepObservable("SkipNextStepObservable", false),
      _data(std::move(data)),
      _snapshotHandler(*this) {
    Modifiers.reserve(16);
    ViewModifiers.reserve(16);
}

// Ignores defence altogether; TakeDamage ends here once it has worked defence in.
void BattleCharacter::TakeClearDamage(std::uint32_t damage) {
    Health = ClampUnsigned(static_cast<std::int64_t>(Health) - AsSigned(damage), MaxHealth);
}

// Defence lowers the hit but is not used up by it. With damage 50, TotalDefence 20 and 5 to
// ignore, the effective defence is 15 and health loses 35.
void BattleCharacter::TakeDamage(std::uint32_t damage, std::int32_t defenceToIgnore) {
    std::int32_t effective = TotalDefence - defenceToIgnore;
    if (effective < 0) effective = 0;
    const auto effectiveU = static_cast<std::uint32_t>(effective);
    damage = damage >= effectiveU ? damage - effectiveU : 0u;
    // Negative total defence makes the hit stronger, and the ignored part adds to it: damage 50,
    // TotalDefence -10 and 5 to ignore give 50 + 5 + 10 = 65.
    if (TotalDefence < 0)
        damage +=
            static_cast<std::uint32_t>(defenceToIgnore) + static_cast<std::uint32_t>(std::abs(TotalDefence));
    TakeClearDamage(damage);
}

// Stops at MaxHealth. Health of 0 is not treated specially, so healing a dead fighter makes
// IsAlive true again.
void BattleCharacter::Heal(std::uint32_t healAmount) {
    Health =
        ClampUnsigned(static_cast<std::int64_t>(Health) + static_cast<std::int64_t>(healAmount), MaxHealth);
}

// Only the permanent part is capped by MaxDefence; with TempDefence on top, TotalDefence can
// exceed it.
void BattleCharacter::AddDefence(std::uint32_t defence) {
    Defence =
        ClampUnsigned(static_cast<std::int64_t>(Defence) + static_cast<std::int64_t>(defence), MaxDefence);
    TotalDefence = static_cast<std::int32_t>(Defence) + TempDefence;
}

// Uses up permanent defence first and lets the rest eat into a positive temporary bonus: Defence
// 10 and TempDefence 5 hit by 12 become 0 and 3.
void BattleCharacter::DamageDefence(std::uint32_t damage) {
    const std::int32_t oldTotal = TotalDefence;
    std::int64_t remaining = damage;
    if (Defence > 0) {
        std::int64_t left = static_cast<std::int64_t>(Defence) - remaining;
        if (left < 0) left = 0;
        remaining -= static_cast<std::int64_t>(Defence) - left;
        Defence = static_cast<std::uint32_t>(left);
    }
    // A negative TempDefence is a penalty, not a reserve, so defence damage leaves it alone.
    if (TempDefence > 0)
        TempDefence = static_cast<std::int32_t>(std::max<std::int64_t>(0, TempDefence - remaining));
    TotalDefence = static_cast<std::int32_t>(Defence) + TempDefence;
    // The hit may not push a positive total below zero, nor make a negative one worse. Defence 10
    // with TempDefence -4 hit by 8 leaves Defence 2 and a sum of -2, so the total is held at 0.
    // The two parts keep their values, and the next recomputation uses their plain sum again.
    if (oldTotal > 0 && TotalDefence < 0)
        TotalDefence = 0;
    else if (oldTotal < 0 && TotalDefence < oldTotal)
        TotalDefence = oldTotal;
}

void BattleCharacter::SetTempDefence(std::int32_t tempDefence) {
    TempDefence = tempDefence;
    TotalDefence = static_cast<std::int32_t>(Defence) + TempDefence;
}

// No clamping takes place, so adding an amount and later removing the same amount restores the
// earlier value.
void BattleCharacter::AddTempDefence(std::int32_t tempDefence) {
    SetTempDefence(TempDefence + tempDefence);
}

void BattleCharacter::RemoveTempDefence(std::int32_t tempDefence) {
    SetTempDefence(TempDefence - tempDefence);
}

// Floored at zero, so part of a penalty can be lost: speed 5 with -8 becomes 0, a real change of
// only -5.
void BattleCharacter::AddSpeed(std::int32_t speed) {
    Speed = std::max(0, Speed + speed);
}

void BattleCharacter::RemoveSpeed(std::int32_t speed) {
    const std::int32_t before = Speed;
    // The old speed is the upper bound, so a negative argument cannot raise it: 5 with -3 stays 5.
    // The max keeps that bound from dropping below 0, which std::clamp does not allow.
    Speed = std::clamp(Speed - speed, 0, std::max(0, before));
}

void BattleCharacter::AddBaseDamage(std::int32_t damage) {
    BaseDamage = std::max(0, BaseDamage + damage);
}

// Unlike RemoveSpeed there is no upper bound, so removing a negative amount raises the damage.
void BattleCharacter::RemoveBaseDamage(std::int32_t damage) {
    BaseDamage = std::max(0, BaseDamage - damage);
}

void BattleCharacter::AddMana(std::uint32_t mana) {
    const std::uint32_t sum = Mana + mana;
    Mana = static_cast<std::int32_t>(sum) < 0 ? 0u : sum;
}

void BattleCharacter::RemoveMana(std::uint32_t mana) {
    // Unsigned subtraction wraps, and the sign test catches it: 3 - 5 gives 4294967294, which
    // reads as -2 and becomes 0.
    const std::uint32_t difference = Mana - mana;
    Mana = static_cast<std::int32_t>(difference) < 0 ? 0u : difference;
}

void BattleCharacter::UpdateObservables() {
    HealthObservable.SetValue(Health);
    MaxHealthObservable.SetValue(MaxHealth);
    DefenceObservable.SetValue(TotalDefence);
    MaxDefenceObservable.SetValue(MaxDefence);
    SkipNextStepObservable.SetValue(SkipNextStep);
    // Copies the pointers, so both lists share the same modifier objects. This comes before the
    // event so that its listeners find the new list.
    ViewModifiers.assign(Modifiers.begin(), Modifiers.end());
    OnModifiersUpdated.Invoke();
}

namespace {

using Modifiers::BattleActorModifier;

void Capture(const BattleActorModifier& m, std::vector<BattleModifierSnapshotData>& out) {
    auto& entry = out.emplace_back();
    entry.StartRound = m.StartRound;
    entry.TurnsDuration = m.TurnsDuration;
    entry.RoundCreated = m.RoundCreated;
    entry.Amount = m.SnapshotAmount();
    entry.Chance = m.SnapshotChance();
    entry.IsEquipment = m.IsEquipment;
    entry.AppliedChange = m.AppliedChange();
}

}  // namespace

BattleCharacterStateSnapshot BattleCharacterSnapshotHandler::GetStateSnapshot() const {
    BattleCharacterStateSnapshot snapshot;
    CaptureInto(snapshot);
    return snapshot;
}

void BattleCharacterSnapshotHandler::CaptureInto(BattleCharacterStateSnapshot& s) const {
    using T = Modifiers::BattleActorModifierType;
    const auto& c = _character;
    // Capture appends, so entries of an earlier fill have to go first; clearing keeps the vectors'
    // capacity for reuse.
    for (auto* kind : {&s.DamageModifiers, &s.DefenceModifiers, &s.SpeedModifiers, &s.StunModifiers,
                       &s.TickDamageModifiers, &s.LostControlModifiers, &s.NegativeEffectIgnoreModifiers})
        kind->clear();
    // One pass over the list: each kind keeps the list's order.
    for (const auto& m : c.Modifiers) {
        switch (m->ModifierType()) {
            case T::Damage:
                Capture(*m, s.DamageModifiers);
                break;
            case T::Defence:
                Capture(*m, s.DefenceModifiers);
                break;
            case T::Speed:
                Capture(*m, s.SpeedModifiers);
                break;
            case T::Stun:
                Capture(*m, s.StunModifiers);
                break;
            case T::PeriodicDamage:
                Capture(*m, s.TickDamageModifiers);
                break;
            case T::LostControl:
                Capture(*m, s.LostControlModifiers);
                break;
            case T::NegativeEffectIgnore:
                Capture(*m, s.NegativeEffectIgnoreModifiers);
                break;
            // Modifiers of other types are left out of the snapshot.
            default:
                break;
        }
    }
    s.Health = c.Health;
    s.MaxHealth = c.MaxHealth;
    s.Defence = c.Defence;
    s.MaxDefence = c.MaxDefence;
    s.SkipNextStep = c.SkipNextStep;
    s.Speed = c.Speed;
    s.TempDefence = c.TempDefence;
    s.IgnoreNegativeEffects = c.IgnoreNegativeEffects;
    s.BaseDamage = c.BaseDamage;
}

void BattleCharacterSnapshotHandler::ApplySnapshotToObservables(const BattleCharacterStateSnapshot& s,
                                                                std::uint32_t currentRound,
                                                                bool updateViewModifiers) {
    auto& c = _character;
    c.HealthObservable.SetValue(s.Health);
    c.MaxHealthObservable.SetValue(s.MaxHealth);
    // Published as the sum of the stored parts, since a snapshot does not store the total itself.
    c.DefenceObservable.SetValue(s.TotalDefence());
    c.MaxDefenceObservable.SetValue(s.MaxDefence);
    c.SkipNextStepObservable.SetValue(s.SkipNextStep);
    c.SpeedObservable.SetValue(s.Speed);
    // The live fields and the Modifiers list stay untouched on either path; without the flag
    // ViewModifiers keeps its contents too.
    if (!updateViewModifiers) return;
    // Rebuilt with fresh objects grouped by kind, so the order between kinds can differ from the
    // live list. The given round is passed on instead of the stored RoundCreated, and
    // OnModifiersUpdated is not raised.
    c.ViewModifiers.clear();
    for (const auto& e : s.DamageModifiers)
        c.ViewModifiers.push_back(std::make_shared<Modifiers::DamageModifier>(
            e.StartRound, e.TurnsDuration, currentRound, e.Amount, e.IsEquipment));
    for (const auto& e : s.DefenceModifiers)
        c.ViewModifiers.push_back(std::make_shared<Modifiers::DefenceModifier>(
            e.StartRound, e.TurnsDuration, currentRound, e.Amount, e.IsEquipment));
    for (const auto& e : s.SpeedModifiers)
        c.ViewModifiers.push_back(std::make_shared<Modifiers::SpeedModifier>(
            e.StartRound, e.TurnsDuration, currentRound, e.Amount, e.IsEquipment));
    for (const auto& e : s.StunModifiers)
        c.ViewModifiers.push_back(std::make_shared<Modifiers::StunModifier>(e.StartRound, e.TurnsDuration,
                                                                            currentRound, e.IsEquipment));
    for (const auto& e : s.TickDamageModifiers)
        c.ViewModifiers.push_back(std::make_shared<Modifiers::TickDamageModifier>(
            e.StartRound, e.TurnsDuration, currentRound, static_cast<std::uint32_t>(e.Amount),
            e.IsEquipment));
    for (const auto& e : s.LostControlModifiers)
        c.ViewModifiers.push_back(std::make_shared<Modifiers::LostControlModifier>(
            e.StartRound, e.TurnsDuration, currentRound, e.IsEquipment));
    for (const auto& e : s.NegativeEffectIgnoreModifiers)
        c.ViewModifiers.push_back(std::make_shared<Modifiers::NegativeEffectIgnoreModifier>(
            e.StartRound, e.TurnsDuration, currentRound, e.Chance, e.IsEquipment));
}

}  // namespace Gameplay::NewBattle::Core
