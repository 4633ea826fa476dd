/*
 * Carries out timed effects on a fighter: changing its damage, defence or speed, hurting it as
 * rounds pass, or switching its stun and lost-control flags. The three stat modifiers measure on
 * apply how far the stat really moved and undo that much on removal, so OnApply or
 * RestoreAppliedChange has to come before OnRemove. The two flag modifiers look at the character's
 * modifier list instead, and depend on the list being changed before the hook runs. The processor
 * ticks modifiers and takes expired ones off through the actor, while MakePool supplies the memory
 * that a ModifierFactory can draw modifiers from.
 */
#include "Gameplay/NewBattle/Core/Modifiers/BattleActorModifier.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>

#include "Engine/Format.h"
#include "Gameplay/NewBattle/Core/BattleActor.h"

namespace Gameplay::NewBattle::Core::Modifiers {
namespace {

// Widening to 64 bits before abs keeps the lowest int32 value defined: -2147483648 gives
// 2147483648, which fits the unsigned result.
std::uint32_t SizeOf(std::int32_t change) {
    return static_cast<std::uint32_t>(std::abs(static_cast<std::int64_t>(change)));
}

// The modifier classes here are final, so the cast matches exactly T. An empty pointer in the list
// casts to null and counts as no match.
template <class T>
bool HasModifierOfType(const std::vector<ModifierPtr>& modifiers) {
    return std::any_of(modifiers.begin(), modifiers.end(),
                       [](const ModifierPtr& m) { return dynamic_cast<const T*>(m.get()) != nullptr; });
}

}  // namespace

// The rounds left come from the parameters in unsigned arithmetic: start 3, duration 2 and current
// round 4 give 1. A modifier rebuilt in a later round thus starts with the right remainder.
BattleActorModifier::BattleActorModifier(std::uint32_t startRound, std::uint32_t turnsDuration,
                                         std::uint32_t currentRound, bool isEquipment)
    : StartRound(startRound),
      TurnsDuration(turnsDuration),
      RoundCreated(currentRound),
      IsEquipment(isEquipment),
      _turnsLeft(startRound + turnsDuration - currentRound) {}

Engine::Event<>& BattleActorModifier::OnModifierFinished() {
    // The event is kept once made, so callers may hold the reference for as long as the modifier
    // lives.
    if (!_onModifierFinished) _onModifierFinished = std::make_unique<Engine::Event<>>();
    return *_onModifierFinished;
}

::Utils::ObservableVars::Observable<std::uint32_t>& BattleActorModifier::TurnsLeft() {
    // Later calls return the same observable; UpdateTurnsLeft keeps it in step with the plain
    // field.
    if (!_turnsLeftObservable)
        _turnsLeftObservable =
            std::make_unique<::Utils::ObservableVars::Observable<std::uint32_t>>("TurnsLeft", _turnsLeft);
    return *_turnsLeftObservable;
}

void BattleActorModifier::UpdateTurnsLeft(std::uint32_t currentRound) {
    // Computed afresh from the round instead of counted down, so calling this twice in one round,
    // or skipping a round, still gives the right number.
    _turnsLeft = StartRound + TurnsDuration - currentRound;
    if (_turnsLeftObservable) _turnsLeftObservable->SetValue(_turnsLeft);
}

void BattleActorModifier::FinishModifier() {
    // Without an event nobody has subscribed, so there is nothing to raise and none is made.
    if (_onModifierFinished) _onModifierFinished->Invoke();
}

DamageModifier::DamageModifier(std::uint32_t startRound, std::uint32_t turnsDuration,
                               std::uint32_t currentRound, std::int32_t damageAmount, bool isEquipment)
    : BattleActorModifier(startRound, turnsDuration, currentRound, isEquipment), DamageAmount(damageAmount) {}

std::string DamageModifier::ToString() const {
    return Engine::Format("Changes damage: [{0}]", DamageAmount);
}

// Stores the change seen on the character, not the amount asked for. If BaseDamage is 5 and an
// amount of -8 only brings it to 0, 5 is stored, and OnRemove gives back 5 instead of 8.
void DamageModifier::OnApply(IBattleActor& target) {
    auto& c = target.BattleCharacter();
    const auto before = c.BaseDamage;
    if (DamageAmount >= 0)
        c.AddBaseDamage(DamageAmount);
    else
        c.RemoveBaseDamage(static_cast<std::int32_t>(SizeOf(DamageAmount)));
    // Before minus after, so a gain is stored as a negative number: 10 raised to 15 stores -5.
    _damageChangeApplied = before - c.BaseDamage;
}

void DamageModifier::OnRemove(IBattleActor& target) {
    auto& c = target.BattleCharacter();
    // Only the size of the stored change is used; the direction of the undo comes from the sign of
    // DamageAmount, which must therefore not change sign while the modifier is applied.
    const auto size = static_cast<std::int32_t>(SizeOf(_damageChangeApplied));
    if (DamageAmount >= 0)
        c.RemoveBaseDamage(size);
    else
        c.AddBaseDamage(size);
}

DefenceModifier::DefenceModifier(std::uint32_t startRound, std::uint32_t turnsDuration,
                                 std::uint32_t currentRound, std::int32_t defenceAmount, bool isEquipment)
    : BattleActorModifier(startRound, turnsDuration, currentRound, isEquipment),
      DefenceAmount(defenceAmount) {}

std::string DefenceModifier::ToString() const {
    return Engine::Format("Changes defence: [{0}]", DefenceAmount);
}

void DefenceModifier::OnApply(IBattleActor& target) {
    auto& c = target.BattleCharacter();
    // Both readings are widened to signed 64 bits, so that a rise gives a negative difference
    // instead of wrapping: 20 raised to 25 stores -5.
    const auto before = static_cast<std::int64_t>(c.Defence);
    if (DefenceAmount >= 0)
        c.AddDefence(static_cast<std::uint32_t>(DefenceAmount));
    else
        c.DamageDefence(SizeOf(DefenceAmount));
    _defenceChangeApplied = static_cast<std::int32_t>(before - static_cast<std::int64_t>(c.Defence));
}

void DefenceModifier::OnRemove(IBattleActor& target) {
    auto& c = target.BattleCharacter();
    // Undoes the measured change by the opposite call. A stored 0, as when OnApply never ran and
    // nothing was restored, leaves the defence to a call with size 0.
    const auto size = SizeOf(_defenceChangeApplied);
    if (DefenceAmount >= 0)
        c.DamageDefence(size);
    else
        c.AddDefence(size);
}

SpeedModifier::SpeedModifier(std::uint32_t startRound, std::uint32_t turnsDuration,
                             std::uint32_t currentRound, std::int32_t speedAmount, bool isEquipment)
    : BattleActorModifier(startRound, turnsDuration, currentRound, isEquipment), SpeedAmount(speedAmount) {}

std::string SpeedModifier::ToString() const {
    return Engine::Format("Changes speed: [{0}]", SpeedAmount);
}

// Speed follows the same scheme as damage: the sign of SpeedAmount picks the call, and the
// difference in the character's Speed is what OnRemove later reverts.
void SpeedModifier::OnApply(IBattleActor& target) {
    auto& c = target.BattleCharacter();
    const auto before = c.Speed;
    if (SpeedAmount >= 0)
        c.AddSpeed(SpeedAmount);
    else
        c.RemoveSpeed(static_cast<std::int32_t>(SizeOf(SpeedAmount)));
    _speedChangeApplied = before - c.Speed;
}

void SpeedModifier::OnRemove(IBattleActor& target) {
    auto& c = target.BattleCharacter();
    // A speed of 10 cut to 7 was stored as 3, so 3 is added back, even if other modifiers have
    // moved the speed since.
    const auto size = static_cast<std::int32_t>(SizeOf(_speedChangeApplied));
    if (SpeedAmount >= 0)
        c.RemoveSpeed(size);
    else
        c.AddSpeed(size);
}

TickDamageModifier::TickDamageModifier(std::uint32_t startRound, std::uint32_t turnsDuration,
                                       std::uint32_t currentRound, std::uint32_t damageAmount,
                                       bool isEquipment)
    : BattleActorModifier(startRound, turnsDuration, currentRound, isEquipment), DamageAmount(damageAmount) {}

std::string TickDamageModifier::ToString() const {
    return Engine::Format("Tick damage: [{0}]", DamageAmount);
}

// Runs once per tick and keeps no record of the damage, so removing the modifier gives no health
// back.
void TickDamageModifier::OnUpdate(IBattleActor& target) {
    target.BattleCharacter().TakeClearDamage(DamageAmount);
}

StunModifier::StunModifier(std::uint32_t startRound, std::uint32_t turnsDuration, std::uint32_t currentRound,
                           bool isEquipment)
    : BattleActorModifier(startRound, turnsDuration, currentRound, isEquipment) {}

void StunModifier::OnApply(IBattleActor& target) {
    auto& c = target.BattleCharacter();
    // The flag is set only if the list already holds a stun, so the modifier has to be added to
    // the list before OnApply is called.
    if (HasModifierOfType<StunModifier>(c.Modifiers)) c.SetSkipNextStep(true);
}

void StunModifier::OnRemove(IBattleActor& target) {
    auto& c = target.BattleCharacter();
    // The modifier must be off the list by now, or it would find itself and leave the flag set.
    // With two stuns, removing the first keeps the flag and removing the second clears it.
    if (!HasModifierOfType<StunModifier>(c.Modifiers)) c.SetSkipNextStep(false);
}

LostControlModifier::LostControlModifier(std::uint32_t startRound, std::uint32_t turnsDuration,
                                         std::uint32_t currentRound, bool isEquipment)
    : BattleActorModifier(startRound, turnsDuration, currentRound, isEquipment) {}

void LostControlModifier::OnApply(IBattleActor& target) {
    auto& c = target.BattleCharacter();
    // Works like the stun check: this modifier, or another of its type, must be listed first.
    if (HasModifierOfType<LostControlModifier>(c.Modifiers)) c.SetLostControl(true);
}

void LostControlModifier::OnRemove(IBattleActor& target) {
    auto& c = target.BattleCharacter();
    // Control comes back only when the last modifier of this type has left the list.
    if (!HasModifierOfType<LostControlModifier>(c.Modifiers)) c.SetLostControl(false);
}

NegativeEffectIgnoreModifier::NegativeEffectIgnoreModifier(std::uint32_t startRound,
                                                           std::uint32_t turnsDuration,
                                                           std::uint32_t currentRound, float chance,
                                                           bool isEquipment)
    : BattleActorModifier(startRound, turnsDuration, currentRound, isEquipment), Chance(chance) {}

std::string NegativeEffectIgnoreModifier::ToString() const {
    return Engine::Format("Ignore damage, chance: [{0}]", Chance);
}

namespace {

// A battle's modifier memory: a pool that hands the blocks of expired modifiers out again, fed from a buffer
// of its own, so that a battle of usual size never asks the heap for a modifier (past the buffer the pool
// goes on from the heap).
struct ModifierArena {
    static constexpr std::size_t BufferSize = 16 * 1024;
    ModifierArena() {}  // a constructor of its own: make_shared then leaves the buffer unwritten
    alignas(std::max_align_t) std::array<std::byte, BufferSize> buffer;
    // Member order matters: pool draws on upstream and upstream on buffer. Destruction runs in
    // reverse, so the pool hands its blocks back while upstream and buffer still exist.
    std::pmr::monotonic_buffer_resource upstream{buffer.data(), buffer.size()};
    // The pool takes no locks, so modifiers of one battle must not be made or freed on several
    // threads at once.
    std::pmr::unsynchronized_pool_resource pool{&upstream};
};

}  // namespace

std::shared_ptr<std::pmr::memory_resource> ModifierFactory::MakePool() {
    auto arena = std::make_shared<ModifierArena>();
    // The returned pointer aims at the pool but shares ownership of the whole arena, so buffer and
    // upstream live as long as any holder of the pool.
    return std::shared_ptr<std::pmr::memory_resource>(arena, &arena->pool);
}

void BattleActorModifierProcessor::TickModifiers(IBattleActor& battleActor, std::uint32_t currentRound) {
    auto& modifiers = battleActor.BattleCharacter().Modifiers;
    // Goes by index and rereads the size, so modifiers appended by an OnUpdate do not break the
    // loop and are ticked in the same pass.
    for (std::size_t i = 0; i < modifiers.size(); ++i) {
        // Refers to the modifier itself, not to its slot in the list, so it stays valid if the
        // list reallocates.
        auto& modifier = *modifiers[i];
        // The effect comes before the countdown, so OnUpdate still sees the rounds left from the
        // previous update.
        modifier.OnUpdate(battleActor);
        modifier.UpdateTurnsLeft(currentRound);
    }
}

void BattleActorModifierProcessor::ClearExpiredModifiers(IBattleActor& actor, std::uint32_t currentRound) {
    // Drops anything left over from an earlier pass that an exception cut short.
    _expired.clear();
    for (const auto& modifier : actor.BattleCharacter().Modifiers)
        if (modifier->IsExpiredAt(currentRound)) _expired.push_back(modifier);
    // Removal is a second pass because taking entries out of the list while looping over it would
    // invalidate the iterators. The copies in _expired also keep the modifiers alive during the
    // calls.
    for (const auto& modifier : _expired) actor.RemoveModifier(modifier);
    // Lets go of the modifiers at once, so their memory can return to the pool, while the vector
    // keeps its capacity.
    _expired.clear();
}

}  // namespace Gameplay::NewBattle::Core::Modifiers
