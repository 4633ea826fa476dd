/*
 * Holds the live state of one fighter in two layers: plain fields that the battle rules change at
 * once, and observables with a view list that change only when published. The snapshot handler is
 * a member that refers back to its owner, and BattleCharacter forwards its snapshot calls to it.
 * Typically a rule method runs, a snapshot records the result, and the view later shows either the
 * snapshot or the live fields.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Event.h"
#include "Gameplay/NewBattle/Core/BattleCharacterSnapshot.h"
#include "Gameplay/NewBattle/Core/Modifiers/BattleActorModifier.h"
#include "Gameplay/NewBattle/Data/BattleCharacterData.h"
#include "Utils/ObservableVars/Observable.h"

namespace Gameplay::NewBattle::Core {

// Declared ahead because the handler refers to the fighter, while the fighter holds the handler by
// value and so needs its full definition first.
class BattleCharacter;

// Captures a fighter's state and shows stored states on its observables.
class BattleCharacterSnapshotHandler {
public:
    explicit BattleCharacterSnapshotHandler(BattleCharacter& character) : _character(character) {}
    BattleCharacterStateSnapshot GetStateSnapshot() const;
    // The same into a snapshot whose arrays are reused.
    void CaptureInto(BattleCharacterStateSnapshot& snapshot) const;
    // Changes what observers see, not the fighter's rule state; with updateViewModifiers false the
    // view's modifier list is kept.
    void ApplySnapshotToObservables(const BattleCharacterStateSnapshot& snapshot, std::uint32_t currentRound,
                                    bool updateViewModifiers);

private:
    // Not owned; valid because the handler is a member of this very fighter.
    BattleCharacter& _character;
};

// The live battle state of one fighter. The rule operations below never touch an observable: the view
// decides when a change becomes visible.
class BattleCharacter {
public:
    explicit BattleCharacter(std::shared_ptr<const Data::IBattleCharacterData> data);
    // A copy's handler would still refer to the source fighter. Deleting the copy operations also
    // leaves the class without move operations.
    BattleCharacter(const BattleCharacter&) = delete;
    BattleCharacter& operator=(const BattleCharacter&) = delete;

    Engine::Event<> OnModifiersUpdated;

    std::uint32_t Health;
    std::uint32_t MaxHealth;
    std::uint32_t Defence;
    std::uint32_t MaxDefence;
    std::int32_t Speed;
    std::int32_t BaseDamage;
    bool SkipNextStep = false;
    bool LostControl = false;
    std::uint32_t Mana;
    std::vector<Modifiers::ModifierPtr> Modifiers;
    // May be negative, as a penalty on top of the permanent Defence.
    std::int32_t TempDefence = 0;
    // Recomputed as Defence + TempDefence by the methods that change either, though DamageDefence
    // may then hold it at a limit. TakeDamage reads this field, so code that writes the parts
    // directly must update it as well.
    std::int32_t TotalDefence;
    // Empty is a state of its own, distinct from false, and snapshots keep the difference.
    std::optional<bool> IgnoreNegativeEffects;

    ::Utils::ObservableVars::Observable<std::uint32_t> HealthObservable;
    ::Utils::ObservableVars::Observable<std::uint32_t> MaxHealthObservable;
    ::Utils::ObservableVars::Observable<std::int32_t> DefenceObservable;
    ::Utils::ObservableVars::Observable<std::uint32_t> MaxDefenceObservable;
    ::Utils::ObservableVars::Observable<std::int32_t> SpeedObservable;
    ::Utils::ObservableVars::Observable<bool> SkipNextStepObservable;
    // The view's own list, which may lag behind Modifiers until the next publication.
    std::vector<Modifiers::ModifierPtr> ViewModifiers;

    const Data::IBattleCharacterData& Data() const { return *_data; }

    bool IsAlive() const { return Health > 0; }
    bool IsDead() const { return Health == 0; }

    void TakeClearDamage(std::uint32_t damage);
    void TakeDamage(std::uint32_t damage, std::int32_t defenceToIgnore);
    void Heal(std::uint32_t healAmount);
    void AddDefence(std::uint32_t defence);
    void DamageDefence(std::uint32_t damage);
    void SetTempDefence(std::int32_t tempDefence);
    void AddTempDefence(std::int32_t tempDefence);
    void RemoveTempDefence(std::int32_t tempDefence);
    void AddSpeed(std::int32_t speed);
    void RemoveSpeed(std::int32_t speed);
    void AddBaseDamage(std::int32_t damage);
    void RemoveBaseDamage(std::int32_t damage);
    void AddMana(std::uint32_t mana);
    void RemoveMana(std::uint32_t mana);
    void SetSkipNextStep(bool value) { SkipNextStep = value; }
    void SetLostControl(bool value) { LostControl = value; }
    void SetIgnoreNegativeEffects(std::optional<bool> value) { IgnoreNegativeEffects = value; }

    // Pushes health, maximum health, total defence, maximum defence and the stun state into their
    // observables (not the speed), copies the modifiers for the view, then raises OnModifiersUpdated.
    void UpdateObservables();

    // Allocates new modifier arrays as needed; CaptureStateInto suits repeated captures better.
    BattleCharacterStateSnapshot GetStateSnapshot() const { return _snapshotHandler.GetStateSnapshot(); }
    void CaptureStateInto(BattleCharacterStateSnapshot& snapshot) const {
        _snapshotHandler.CaptureInto(snapshot);
    }
    void ApplySnapshotToObservables(const BattleCharacterStateSnapshot& snapshot, std::uint32_t currentRound,
                                    bool updateViewModifiers) {
        _snapshotHandler.ApplySnapshotToObservables(snapshot, currentRound, updateViewModifiers);
    }

private:
    // Declared after the fields initialized from it, because the constructor moves its argument in
    // here.
    std::shared_ptr<const Data::IBattleCharacterData> _data;
    BattleCharacterSnapshotHandler _snapshotHandler;
};

}  // namespace Gameplay::NewBattle::Core
