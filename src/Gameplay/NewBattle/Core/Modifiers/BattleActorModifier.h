/*
 * Defines the timed effects a fighter can carry, how they are allocated, and the interface that
 * ticks and expires them. The base class holds the timing and offers apply, update and remove
 * hooks that do nothing by default; the concrete modifiers override only the hooks they need. Stat
 * modifiers also expose the change they really made, so that a resumed battle can hand it back
 * through RestoreAppliedChange instead of applying the effect again. Modifiers are shared through
 * ModifierPtr, and one made from a pool keeps that pool alive.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Event.h"
#include "Utils/ObservableVars/Observable.h"

namespace Gameplay::NewBattle::Core {
// A forward declaration is enough, as the actor is only passed by reference here.
class IBattleActor;
}

namespace Gameplay::NewBattle::Core::Modifiers {

// A modifier reports its kind through ModifierType. The class name need not match the kind:
// TickDamageModifier reports PeriodicDamage.
enum class BattleActorModifierType : std::uint8_t {
    Defence = 0,
    Damage = 1,
    Speed = 2,
    Stun = 3,
    LostControl = 4,
    PeriodicDamage = 5,
    IgnoreDefence = 6,
    Lifesteal = 7,
    TempDefence = 8,
    DefenceChange = 9,
    DefenceDamage = 10,
    PhysicalDamage = 11,
    NegativeEffectIgnore = 12,
};

// A timed effect on one fighter.
class BattleActorModifier {
public:
    BattleActorModifier(std::uint32_t startRound, std::uint32_t turnsDuration, std::uint32_t currentRound,
                        bool isEquipment);
    // Virtual because modifiers are owned through pointers to this base.
    virtual ~BattleActorModifier() = default;
    // A copy would not share the event and the observable that listeners hold on to, so modifiers
    // are passed around by pointer only.
    BattleActorModifier(const BattleActorModifier&) = delete;
    BattleActorModifier& operator=(const BattleActorModifier&) = delete;

    // Expiry is worked out from this and TurnsDuration at each check, whereas the rounds left are
    // a stored result that follows a change here only at the next UpdateTurnsLeft.
    std::uint32_t StartRound;
    // With StartRound 3 and a duration of 2, the modifier still counts in round 5, where the
    // rounds left are 0, and is expired from round 6. Zero rounds left therefore does not yet mean
    // expired.
    std::uint32_t TurnsDuration;
    // The round given at construction. Neither the rounds left nor the expiry check reads it
    // afterwards.
    std::uint32_t RoundCreated;
    bool IsEquipment;

    // Raised by FinishModifier. Made on first use: the rules never need it.
    Engine::Event<>& OnModifierFinished();
    // Rounds left, for the view (id "TurnsLeft"). Made on first use, with the current value.
    ::Utils::ObservableVars::Observable<std::uint32_t>& TurnsLeft();
    // The value as of construction or the last UpdateTurnsLeft. Reading it does not create the
    // observable.
    std::uint32_t TurnsLeftValue() const { return _turnsLeft; }

    virtual std::string ToString() const = 0;
    virtual BattleActorModifierType ModifierType() const = 0;
    virtual bool IsPositive() const = 0;
    // The hooks do nothing by default, so a modifier without a lasting change needs no OnRemove,
    // and one without a per-round effect no OnUpdate.
    virtual void OnApply(IBattleActor& target) { (void)target; }
    virtual void OnUpdate(IBattleActor& target) { (void)target; }
    virtual void OnRemove(IBattleActor& target) { (void)target; }

    // StartRound + TurnsDuration - currentRound in unsigned arithmetic: past the end it wraps.
    void UpdateTurnsLeft(std::uint32_t currentRound);
    // Only raises the event; it neither removes the modifier from a fighter nor calls OnRemove.
    void FinishModifier();
    // StartRound + TurnsDuration (unsigned) is below the round.
    bool IsExpiredAt(std::uint32_t round) const { return StartRound + TurnsDuration < round; }

    // The stored form's values.
    virtual std::int32_t SnapshotAmount() const { return 0; }
    virtual float SnapshotChance() const { return 0.0f; }
    // The change the modifier made to its fighter, for modifiers that undo one.
    virtual std::optional<std::int32_t> AppliedChange() const { return std::nullopt; }
    // Takes over a change made before (a resumed fighter whose state already holds it).
    virtual void RestoreAppliedChange(std::int32_t change) { (void)change; }

private:
    // Kept beside the observable so that the rules can run without one.
    std::uint32_t _turnsLeft;
    // Null until OnModifierFinished is first called, and FinishModifier relies on that to skip the
    // call.
    std::unique_ptr<Engine::Event<>> _onModifierFinished;
    std::unique_ptr<::Utils::ObservableVars::Observable<std::uint32_t>> _turnsLeftObservable;
};

using ModifierPtr = std::shared_ptr<BattleActorModifier>;

// Raises or lowers base damage while it is on the fighter.
class DamageModifier final : public BattleActorModifier {
public:
    DamageModifier(std::uint32_t startRound, std::uint32_t turnsDuration, std::uint32_t currentRound,
                   std::int32_t damageAmount, bool isEquipment);
    // The change asked for, where a negative value lowers the damage. The change really made is
    // kept apart in _damageChangeApplied.
    std::int32_t DamageAmount;
    std::string ToString() const override;
    BattleActorModifierType ModifierType() const override { return BattleActorModifierType::Damage; }
    // An amount of 0 counts as not positive, although OnApply treats it as an addition.
    bool IsPositive() const override { return DamageAmount > 0; }
    void OnApply(IBattleActor& target) override;
    void OnRemove(IBattleActor& target) override;
    std::int32_t SnapshotAmount() const override { return DamageAmount; }
    // Holds 0, not an empty optional, before the modifier has been applied.
    std::optional<std::int32_t> AppliedChange() const override { return _damageChangeApplied; }
    // Takes the place of OnApply for a fighter whose damage already includes the change. The value
    // must follow the stored sign, before minus after.
    void RestoreAppliedChange(std::int32_t change) override { _damageChangeApplied = change; }

private:
    // Negative after a gain and positive after a loss: a bonus of 5 that took full effect is held
    // as -5.
    std::int32_t _damageChangeApplied = 0;
};

// Raises or lowers defence; the amount is signed although the character's defence calls take
// unsigned sizes.
class DefenceModifier final : public BattleActorModifier {
public:
    DefenceModifier(std::uint32_t startRound, std::uint32_t turnsDuration, std::uint32_t currentRound,
                    std::int32_t defenceAmount, bool isEquipment);
    std::int32_t DefenceAmount;
    std::string ToString() const override;
    BattleActorModifierType ModifierType() const override { return BattleActorModifierType::Defence; }
    bool IsPositive() const override { return DefenceAmount > 0; }
    void OnApply(IBattleActor& target) override;
    void OnRemove(IBattleActor& target) override;
    std::int32_t SnapshotAmount() const override { return DefenceAmount; }
    std::optional<std::int32_t> AppliedChange() const override { return _defenceChangeApplied; }
    // Without this value a resumed modifier would revert 0 on removal, and its defence change
    // would stay on the fighter.
    void RestoreAppliedChange(std::int32_t change) override { _defenceChangeApplied = change; }

private:
    std::int32_t _defenceChangeApplied = 0;
};

class SpeedModifier final : public BattleActorModifier {
public:
    SpeedModifier(std::uint32_t startRound, std::uint32_t turnsDuration, std::uint32_t currentRound,
                  std::int32_t speedAmount, bool isEquipment);
    // Signed like the other stat amounts; OnRemove reads the sign again to choose the opposite
    // call.
    std::int32_t SpeedAmount;
    std::string ToString() const override;
    BattleActorModifierType ModifierType() const override { return BattleActorModifierType::Speed; }
    bool IsPositive() const override { return SpeedAmount > 0; }
    void OnApply(IBattleActor& target) override;
    void OnRemove(IBattleActor& target) override;
    std::int32_t SnapshotAmount() const override { return SpeedAmount; }
    std::optional<std::int32_t> AppliedChange() const override { return _speedChangeApplied; }
    void RestoreAppliedChange(std::int32_t change) override { _speedChangeApplied = change; }

private:
    // Speed before the change minus speed after it.
    std::int32_t _speedChangeApplied = 0;
};

// Acts through OnUpdate alone. It changes no stat that would need undoing, so AppliedChange stays
// empty for it.
class TickDamageModifier final : public BattleActorModifier {
public:
    TickDamageModifier(std::uint32_t startRound, std::uint32_t turnsDuration, std::uint32_t currentRound,
                       std::uint32_t damageAmount, bool isEquipment);
    std::uint32_t DamageAmount;
    std::string ToString() const override;
    BattleActorModifierType ModifierType() const override { return BattleActorModifierType::PeriodicDamage; }
    bool IsPositive() const override { return true; }
    void OnUpdate(IBattleActor& target) override;
    // The stored form is signed, so amounts keep their value there up to 2147483647.
    std::int32_t SnapshotAmount() const override { return static_cast<std::int32_t>(DamageAmount); }
};

// Has no amount: its effect is one flag on the character, shared by the stuns on that fighter,
// which is why both hooks consult the modifier list.
class StunModifier final : public BattleActorModifier {
public:
    StunModifier(std::uint32_t startRound, std::uint32_t turnsDuration, std::uint32_t currentRound,
                 bool isEquipment);
    std::string ToString() const override { return "Stuns"; }
    BattleActorModifierType ModifierType() const override { return BattleActorModifierType::Stun; }
    bool IsPositive() const override { return true; }
    void OnApply(IBattleActor& target) override;
    void OnRemove(IBattleActor& target) override;
};

// Shares one flag per character in the same way, but checks only for modifiers of its own type, so
// stuns and lost control do not affect each other.
class LostControlModifier final : public BattleActorModifier {
public:
    LostControlModifier(std::uint32_t startRound, std::uint32_t turnsDuration, std::uint32_t currentRound,
                        bool isEquipment);
    std::string ToString() const override { return "Lost control"; }
    BattleActorModifierType ModifierType() const override { return BattleActorModifierType::LostControl; }
    bool IsPositive() const override { return true; }
    void OnApply(IBattleActor& target) override;
    void OnRemove(IBattleActor& target) override;
};

// Overrides none of the hooks: putting it on or taking it off changes nothing on the fighter by
// itself, and it only carries its chance.
class NegativeEffectIgnoreModifier final : public BattleActorModifier {
public:
    NegativeEffectIgnoreModifier(std::uint32_t startRound, std::uint32_t turnsDuration,
                                 std::uint32_t currentRound, float chance, bool isEquipment);
    float Chance;
    std::string ToString() const override;
    BattleActorModifierType ModifierType() const override {
        return BattleActorModifierType::NegativeEffectIgnore;
    }
    bool IsPositive() const override { return true; }
    float SnapshotChance() const override { return Chance; }
};

// Makes modifiers. A battle's maker draws them from a pool it shares with every modifier it made, so that
// a running battle reuses the memory of expired modifiers instead of asking the heap each time.
class ModifierFactory {
public:
    // Without a pool the modifiers come from the heap.
    explicit ModifierFactory(std::shared_ptr<std::pmr::memory_resource> pool = nullptr)
        : _pool(std::move(pool)) {}
    // Each call makes a separate pool. Copies of a factory share the pool they were given.
    static std::shared_ptr<std::pmr::memory_resource> MakePool();

    template <class T, class... Args>
    std::shared_ptr<T> Make(Args&&... args) const {
        if (!_pool) return std::make_shared<T>(std::forward<Args>(args)...);
        // allocate_shared places the modifier and its reference counts in one pool block and keeps
        // a copy of the allocator with them, which is what ties the pool's life to the modifier's.
        return std::allocate_shared<T>(PoolAllocator<T>(_pool), std::forward<Args>(args)...);
    }

private:
    // Keeps the pool alive for as long as a modifier drawn from it lives.
    template <class T>
    struct PoolAllocator {
        using value_type = T;
        std::shared_ptr<std::pmr::memory_resource> pool;
        explicit PoolAllocator(std::shared_ptr<std::pmr::memory_resource> p) : pool(std::move(p)) {}
        // allocate_shared rebinds the allocator to an internal type of its own, so conversion
        // between element types is required.
        template <class U>
        PoolAllocator(const PoolAllocator<U>& other) : pool(other.pool) {}
        T* allocate(std::size_t n) { return static_cast<T*>(pool->allocate(n * sizeof(T), alignof(T))); }
        // Size and alignment must match those given to allocate, as the pool uses them to find the
        // right block list.
        void deallocate(T* p, std::size_t n) { pool->deallocate(p, n * sizeof(T), alignof(T)); }
        template <class U>
        bool operator==(const PoolAllocator<U>& other) const {
            // Equal means that memory taken through one allocator may be freed through the other,
            // which holds exactly when both use the same pool.
            return pool == other.pool;
        }
    };

    std::shared_ptr<std::pmr::memory_resource> _pool;
};

// Ticks and expires the modifiers of a fighter.
class IBattleActorModifierProcessor {
public:
    virtual ~IBattleActorModifierProcessor() = default;
    virtual void ClearExpiredModifiers(IBattleActor& actor, std::uint32_t currentRound) = 0;
    virtual void TickModifiers(IBattleActor& battleActor, std::uint32_t currentRound) = 0;
};

// Keeps a scratch list between calls, so a single instance must not run ClearExpiredModifiers on
// two threads or from within itself.
class BattleActorModifierProcessor final : public IBattleActorModifierProcessor {
public:
    // Room for as many expired modifiers at once as a fighter's list has room for.
    BattleActorModifierProcessor() { _expired.reserve(16); }
    void ClearExpiredModifiers(IBattleActor& actor, std::uint32_t currentRound) override;
    void TickModifiers(IBattleActor& battleActor, std::uint32_t currentRound) override;

private:
    std::vector<ModifierPtr> _expired;  // reused between passes
};

}  // namespace Gameplay::NewBattle::Core::Modifiers
