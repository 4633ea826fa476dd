/*
 * Models the fighters of a battle as wrappers around one live BattleCharacter, joined by the
 * skills, equipment, strategy and visual settings that go with it. Callers work through
 * IBattleActor, BattleActor stores the parts, and the two final classes differ in what they hand
 * to its constructor. Modifiers live in the character's own list rather than in the actor, and
 * Modifiers() gives out that very list. Equipment cooldowns are counted in a plain field and reach
 * observers in a separate step.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Equipment/EquipmentData.h"
#include "Gameplay/NewBattle/Core/BattleActorVisualConfig.h"
#include "Gameplay/NewBattle/Core/BattleCharacter.h"
#include "Gameplay/NewBattle/Core/BattleSkill.h"
#include "Gameplay/NewBattle/Core/Modifiers/BattleActorModifier.h"
#include "Gameplay/NewBattle/Core/Strategies/BattleStrategy.h"
#include "Utils/ObservableVars/Observable.h"

namespace Gameplay::Player {
// A forward declaration is enough here, since the actors only hold and pass on shared pointers to
// it.
class ICustomizationInfo;
}

namespace Gameplay::NewBattle::Core {

// One equipment piece usable in battle.
class BattleEquipment {
public:
    explicit BattleEquipment(std::shared_ptr<const Equipment::EquipmentData> data);

    std::shared_ptr<const Equipment::EquipmentData> Data;
    // Zero means ready. This field, not the observable, decides IsReady.
    std::uint32_t CurrentCooldown = 0;
    ::Utils::ObservableVars::Observable<std::uint32_t> CurrentCooldownObservable{"CurrentCooldownObservable",
                                                                                 0u};
    std::uint32_t LastRoundUsedEquipment = 0;

    bool IsReady() const { return CurrentCooldown == 0; }
    // TickCooldown changes only the plain field, so observers keep the old number until this runs:
    // after a tick from 1 to 0 the piece is ready while the observable can still hold 1.
    void ApplyCooldownToObservable() { CurrentCooldownObservable.SetValue(CurrentCooldown); }
    void ResetCooldown(std::uint32_t currentRound);
    // The check keeps the unsigned counter from wrapping: 2 goes to 1, then to 0, and further
    // ticks leave it at 0.
    void TickCooldown() {
        if (CurrentCooldown > 0) --CurrentCooldown;
    }
    // A resumed battle: the piece cools down from its last use (round 1 when never used).
    void SetLastRoundUsedEquipment(std::uint32_t lastRoundUsed, std::uint32_t currentRound);

private:
    std::uint32_t SkillCooldown() const;
};

using BattleEquipmentPtr = std::shared_ptr<BattleEquipment>;

// A fighter of a battle team.
class IBattleActor {
public:
    virtual ~IBattleActor() = default;
    // The Core:: prefix is needed because this method's name hides the class of the same name
    // inside the actor types.
    virtual Core::BattleCharacter& BattleCharacter() = 0;
    virtual const Core::BattleCharacter& BattleCharacter() const = 0;
    // Can be null, as an AIBattleActor is built without customization, so callers have to check
    // the result.
    virtual std::shared_ptr<Player::ICustomizationInfo> CustomizationInfo() const = 0;
    virtual const std::vector<BattleSkillPtr>& BattleSkills() const = 0;
    virtual const std::vector<BattleEquipmentPtr>& BattleEquipment() const = 0;
    virtual const Strategies::BattleStrategy& BattleStrategy() const = 0;
    virtual const std::string& Name() const = 0;
    virtual const BattleActorVisualConfig& VisualConfig() const = 0;
    virtual void AddModifier(Modifiers::ModifierPtr modifier) = 0;
    virtual void RemoveModifier(const Modifiers::ModifierPtr& modifier) = 0;
    virtual void ClearModifiers() = 0;
    virtual void ApplySnapshot(const BattleCharacterStateSnapshot& snapshot, std::uint32_t currentRound) = 0;
};

// Stays abstract, because Name() is left to the derived classes.
class BattleActor : public IBattleActor {
public:
    BattleActor(std::unique_ptr<Core::BattleCharacter> character, std::vector<BattleSkillPtr> skills,
                std::vector<BattleEquipmentPtr> equipment, BattleActorVisualConfig visualConfig,
                std::shared_ptr<Player::ICustomizationInfo> customizationInfo);

    // Dereferenced without a check, so an actor must be constructed with a non-null character.
    Core::BattleCharacter& BattleCharacter() override { return *_battleCharacter; }
    const Core::BattleCharacter& BattleCharacter() const override { return *_battleCharacter; }
    std::shared_ptr<Player::ICustomizationInfo> CustomizationInfo() const override {
        return _customizationInfo;
    }
    const std::vector<BattleSkillPtr>& BattleSkills() const override { return _battleSkills; }
    const std::vector<BattleEquipmentPtr>& BattleEquipment() const override { return _battleEquipment; }
    const Strategies::BattleStrategy& BattleStrategy() const override { return _battleStrategy; }
    const BattleActorVisualConfig& VisualConfig() const override { return _visualConfig; }
    void AddModifier(Modifiers::ModifierPtr modifier) override;
    void RemoveModifier(const Modifiers::ModifierPtr& modifier) override;
    void ClearModifiers() override;
    // Puts a stored state back. Damage, defence and speed modifiers stored with their applied change come
    // back without making their change again (the stored state already holds it); entries of older saves,
    // without that change, are applied as they are added.
    void ApplySnapshot(const BattleCharacterStateSnapshot& snapshot, std::uint32_t currentRound) override;

    // The character's live list by reference: edits made through it do not pass through
    // AddModifier or RemoveModifier.
    std::vector<Modifiers::ModifierPtr>& Modifiers() { return _battleCharacter->Modifiers; }
    // BattleCharacterStateSnapshot has no field for this, so a snapshot alone cannot bring it
    // back.
    std::vector<std::uint32_t> LastRoundUsedSkill;

    // The factory that ApplySnapshot makes modifiers with (the battle's pool).
    void SetModifierFactory(Modifiers::ModifierFactory factory) { _modifierFactory = std::move(factory); }

private:
    // Sole owner. The character stays at one heap address, which matters because its snapshot
    // handler keeps a reference back to it.
    std::unique_ptr<Core::BattleCharacter> _battleCharacter;
    std::vector<BattleSkillPtr> _battleSkills;
    std::vector<BattleEquipmentPtr> _battleEquipment;
    Strategies::BattleStrategy _battleStrategy;
    BattleActorVisualConfig _visualConfig;
    std::shared_ptr<Player::ICustomizationInfo> _customizationInfo;
    // The constructor takes no factory, so SetModifierFactory has to come before ApplySnapshot for
    // the battle's pool to be used.
    Modifiers::ModifierFactory _modifierFactory;
};

// A computer-controlled fighter: no equipment, no customization.
class AIBattleActor final : public BattleActor {
public:
    // The empty list and the null pointer stand for the two parts such a fighter lacks; the base
    // class needs no special case for them.
    AIBattleActor(std::unique_ptr<Core::BattleCharacter> character, std::vector<BattleSkillPtr> skills,
                  BattleActorVisualConfig visualConfig)
        : BattleActor(std::move(character), std::move(skills), {}, std::move(visualConfig), nullptr) {}
    const std::string& Name() const override { return BattleCharacter().Data().Name(); }
};

// Differs from AIBattleActor only in accepting equipment and customization; the name comes from
// the character's data in both.
class PlayerBattleActor final : public BattleActor {
public:
    PlayerBattleActor(std::unique_ptr<Core::BattleCharacter> character, std::vector<BattleSkillPtr> skills,
                      std::vector<BattleEquipmentPtr> equipment, BattleActorVisualConfig visualConfig,
                      std::shared_ptr<Player::ICustomizationInfo> customizationInfo)
        : BattleActor(std::move(character), std::move(skills), std::move(equipment), std::move(visualConfig),
                      std::move(customizationInfo)) {}
    const std::string& Name() const override { return BattleCharacter().Data().Name(); }
};

}  // namespace Gameplay::NewBattle::Core
