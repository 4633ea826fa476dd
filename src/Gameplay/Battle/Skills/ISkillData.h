/*
 * Gives battle code and screens one read-only view of a skill, whatever its values come from.
 * StaticSkillData answers from a shared static record and pairs it with a visual, while SkillData
 * answers from its own public fields, which can be changed at any time and stored as JSON. Callers
 * are meant to hold ISkillData and read through its getters. Several getters return references, so
 * the skill must outlive what is read from it, and a new value in the interface has to be added to
 * both classes.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Gameplay/NewBattle/Data/IBattleSkillVisual.h"
#include "Network/GameShared/Config/DeckType.h"
#include "Network/GameShared/Config/DurationStats.h"
#include "Network/GameShared/Config/LocationSkillType.h"
#include "Network/GameShared/Config/SkillId.h"
#include "Network/GameShared/Config/SkillTargetType.h"
#include "Network/GameShared/User/Data/RivuruvClan.h"
#include "Network/GameShared/User/Data/RivuruvSect.h"

namespace GameShared::Static::Core {
// A forward declaration is enough here, because this header only holds pointers and references to
// the record. Code that reads the record's members must include its own header.
class SkillStatic;
}

namespace Gameplay::Battle::Skills {

using IBattleSkillVisual = NewBattle::IBattleSkillVisual;
using GameShared::Config::AmountDurationModifer;
using GameShared::Config::DeckType;
using GameShared::Config::DurationModifer;
using GameShared::Config::LocationSkillType;
using GameShared::Config::MultiplierDurationModifer;
using GameShared::Config::SkillId;
using GameShared::Config::SkillTargetType;
using GameShared::User::Data::RivuruvClan;
using GameShared::User::Data::RivuruvSect;

// One skill as the battle engine and the loadout screens describe it (battle engine).
class ISkillData {
public:
    // Virtual, so a skill may be destroyed through a pointer to the interface.
    virtual ~ISkillData() = default;
    virtual const SkillId& Id() const = 0;
    virtual std::uint32_t Rarity() const = 0;
    // Returns a reference, so there is no way to say "no visual": an implementation must always
    // have an object to refer to.
    virtual const IBattleSkillVisual& Visual() const = 0;
    virtual std::uint32_t PhysicalDamage() const = 0;
    virtual std::uint32_t Priority() const = 0;
    virtual std::uint32_t ManaCost() const = 0;
    virtual std::uint32_t Cooldown() const = 0;
    virtual DeckType Deck() const = 0;
    // Signed, unlike most of the whole numbers here, so this change and the next can lower defence
    // as well as raise it.
    virtual std::int32_t TempDefenceChange() const = 0;
    virtual std::int32_t DefenceChange() const = 0;
    virtual std::uint32_t DefenceIgnore() const = 0;
    virtual std::uint32_t DefenceDamage() const = 0;
    virtual float LifeStealMultiplier() const = 0;
    // An empty optional means that the skill has no such effect, which differs from an effect
    // whose amount is zero. Test it before reading the value. The reference points into the
    // implementation, so copy the optional if it must outlast the skill.
    virtual const std::optional<AmountDurationModifer>& SpeedModifier() const = 0;
    virtual const std::optional<AmountDurationModifer>& DefenceModifier() const = 0;
    virtual const std::optional<AmountDurationModifer>& DamageModifier() const = 0;
    virtual const std::optional<MultiplierDurationModifer>& StunModifier() const = 0;
    virtual const std::optional<AmountDurationModifer>& TickDamage() const = 0;
    virtual const std::optional<DurationModifer>& LostControl() const = 0;
    virtual const std::optional<MultiplierDurationModifer>& NegativeEffectIgnore() const = 0;
    // Clan and sect come back by value, so the result stays valid without the skill. Empty means
    // that the skill belongs to none.
    virtual std::optional<RivuruvClan> Clan() const = 0;
    virtual std::optional<RivuruvSect> Sect() const = 0;
    virtual SkillTargetType TargetType() const = 0;
    // The method has the same name as the type and hides it inside the class, so the return type
    // is written with its namespace. The same holds in both implementations.
    virtual Skills::LocationSkillType LocationSkillType() const = 0;
    // A value separate from the whole-number Cooldown: nothing in this header converts one into
    // the other, so a change to one must not be expected to show in the other.
    virtual float CooldownSeconds() const = 0;
    virtual float Lifetime() const = 0;
    virtual float SpeedMultiplier() const = 0;
};

// A skill over its static record: inventories, decks and battles hold these.
class StaticSkillData final : public ISkillData {
public:
    // The visual is the one the application's item storages map the skill to. Without item storages
    // (tools, tests) the skill gets the stand-by visual; a mapping that cannot be had is logged and the
    // skill gets it too.
    explicit StaticSkillData(std::shared_ptr<const GameShared::Static::Core::SkillStatic> skillStatic);
    // The record of that id from the global configuration's static data; std::logic_error without static
    // data, the registry's error for an unknown id.
    explicit StaticSkillData(const SkillId& skillId);
    // With a visual of the caller's (none: the stand-by visual).
    StaticSkillData(std::shared_ptr<const GameShared::Static::Core::SkillStatic> skillStatic,
                    std::shared_ptr<const IBattleSkillVisual> visual);

    // Dereferenced without a check, so a constructed skill must hold a record. The reference stays
    // valid while this skill keeps its pointer.
    const GameShared::Static::Core::SkillStatic& Static() const { return *_skillStatic; }
    std::string ToString() const { return Id().ToString(); }

    const SkillId& Id() const override;
    std::uint32_t Rarity() const override;
    // Also unchecked: it relies on the constructors putting the stand-by visual in place when no
    // other is to be had.
    const IBattleSkillVisual& Visual() const override { return *_battleSkillVisual; }
    std::uint32_t PhysicalDamage() const override;
    std::uint32_t Priority() const override;
    std::uint32_t ManaCost() const override;
    std::uint32_t Cooldown() const override;
    DeckType Deck() const override;
    std::int32_t TempDefenceChange() const override;
    std::int32_t DefenceChange() const override;
    std::uint32_t DefenceIgnore() const override;
    std::uint32_t DefenceDamage() const override;
    float LifeStealMultiplier() const override;
    const std::optional<AmountDurationModifer>& SpeedModifier() const override;
    const std::optional<AmountDurationModifer>& DefenceModifier() const override;
    const std::optional<AmountDurationModifer>& DamageModifier() const override;
    const std::optional<MultiplierDurationModifer>& StunModifier() const override;
    const std::optional<AmountDurationModifer>& TickDamage() const override;
    const std::optional<DurationModifer>& LostControl() const override;
    const std::optional<MultiplierDurationModifer>& NegativeEffectIgnore() const override;
    std::optional<RivuruvClan> Clan() const override;
    std::optional<RivuruvSect> Sect() const override;
    SkillTargetType TargetType() const override;
    Skills::LocationSkillType LocationSkillType() const override;
    float CooldownSeconds() const override;
    float Lifetime() const override;
    float SpeedMultiplier() const override;

private:
    // Shared and const: many skills can stand on one record, and none of them can alter it through
    // this pointer.
    std::shared_ptr<const GameShared::Static::Core::SkillStatic> _skillStatic;
    // Shared ownership keeps the visual alive for as long as the skill hands out references to it.
    std::shared_ptr<const IBattleSkillVisual> _battleSkillVisual;
};

// A skill with values of its own (test battles, developer tools). Every value is writable except
// DefenceChange, fixed at construction.
class SkillData : public ISkillData {
public:
    // Gives a skill with a default id, zero numbers, no modifiers, no clan or sect, and the enum
    // defaults set at the fields below.
    SkillData() = default;
    // The only short way to set a defence change: the default constructor leaves it at 0 and there
    // is no setter. Explicit, so a bare SkillId does not turn into a skill unnoticed.
    explicit SkillData(SkillId id, std::int32_t defenceChange = 0);
    // All thirty values, in this order.
    SkillData(SkillId id, std::uint32_t rarity, std::uint32_t shieldDamage, std::uint32_t shieldRestore,
              std::uint32_t healthRestore, std::shared_ptr<const IBattleSkillVisual> visual,
              std::uint32_t physicalDamage, std::uint32_t priority, std::uint32_t manaCost,
              std::uint32_t cooldown, DeckType deck, std::int32_t tempDefenceChange,
              std::int32_t defenceChange, std::uint32_t defenceIgnore, std::uint32_t defenceDamage,
              float lifeStealMultiplier, std::optional<AmountDurationModifer> speedModifier,
              std::optional<AmountDurationModifer> defenceModifier,
              std::optional<AmountDurationModifer> damageModifier,
              std::optional<MultiplierDurationModifer> stunModifier,
              std::optional<AmountDurationModifer> tickDamage, std::optional<DurationModifer> lostControl,
              std::optional<MultiplierDurationModifer> negativeEffectIgnore, std::optional<RivuruvClan> clan,
              std::optional<RivuruvSect> sect, SkillTargetType targetType,
              Skills::LocationSkillType locationSkillType, float cooldownSeconds, float lifetime,
              float speedMultiplier);

    // The stored form: a JSON object of every value but the visual, which is a configured asset and
    // not data of the skill (a read skill shows the stand-by visual until one is set). FromJson throws
    // Engine::DataFileError naming the field of a malformed text.
    std::string ToJson() const;
    // Returns a new skill and leaves existing ones alone. After a round trip through ToJson the
    // numbers are back but visual is empty, so the caller has to set it again if it matters.
    static SkillData FromJson(const std::string& json);

    // The public fields are the storage behind the getters below: a write shows at the next getter
    // call, and at once through a reference obtained earlier. There is no locking or change event.
    SkillId id;
    std::uint32_t rarity = 0;
    // This value and the two restore values after it have no getter in ISkillData, so code that
    // holds the skill through the interface cannot read them.
    std::uint32_t shieldDamage = 0;
    std::uint32_t shieldRestore = 0;
    std::uint32_t healthRestore = 0;
    std::shared_ptr<const IBattleSkillVisual> visual;  // none: the stand-by visual
    std::uint32_t physicalDamage = 0;
    std::uint32_t priority = 0;
    std::uint32_t manaCost = 0;
    std::uint32_t cooldown = 0;
    // The enum fields have explicit defaults because an enum without an initializer would hold an
    // indeterminate value in a default-constructed skill.
    DeckType deck = DeckType::Pve;
    std::int32_t tempDefenceChange = 0;
    std::uint32_t defenceIgnore = 0;
    std::uint32_t defenceDamage = 0;
    float lifeStealMultiplier = 0.0f;
    // Left empty by default, so a new skill has none of the seven effects until one is assigned.
    // Assign std::nullopt to take an effect away again.
    std::optional<AmountDurationModifer> speedModifier;
    std::optional<AmountDurationModifer> defenceModifier;
    std::optional<AmountDurationModifer> damageModifier;
    std::optional<MultiplierDurationModifer> stunModifier;
    std::optional<AmountDurationModifer> tickDamage;
    std::optional<DurationModifer> lostControl;
    std::optional<MultiplierDurationModifer> negativeEffectIgnore;
    std::optional<RivuruvClan> clan;
    std::optional<RivuruvSect> sect;
    SkillTargetType targetType = SkillTargetType::Single;
    Skills::LocationSkillType locationSkillType = Skills::LocationSkillType::None;
    float cooldownSeconds = 0.0f;
    float lifetime = 0.0f;
    // Starts at 0 and not at a neutral 1, so code that multiplies by it gets 0 until a value is
    // set.
    float speedMultiplier = 0.0f;

    const SkillId& Id() const override { return id; }
    std::uint32_t Rarity() const override { return rarity; }
    // Not inline like its neighbours, since the visual field may be empty and the method must
    // still return a reference to something.
    const IBattleSkillVisual& Visual() const override;
    std::uint32_t PhysicalDamage() const override { return physicalDamage; }
    std::uint32_t Priority() const override { return priority; }
    std::uint32_t ManaCost() const override { return manaCost; }
    std::uint32_t Cooldown() const override { return cooldown; }
    DeckType Deck() const override { return deck; }
    std::int32_t TempDefenceChange() const override { return tempDefenceChange; }
    // Reads the private member: the one value here without a public field.
    std::int32_t DefenceChange() const override { return _defenceChange; }
    std::uint32_t DefenceIgnore() const override { return defenceIgnore; }
    std::uint32_t DefenceDamage() const override { return defenceDamage; }
    float LifeStealMultiplier() const override { return lifeStealMultiplier; }
    // Returns the field itself and not a copy, so assigning speedModifier while a caller holds
    // this reference changes what that caller sees.
    const std::optional<AmountDurationModifer>& SpeedModifier() const override { return speedModifier; }
    const std::optional<AmountDurationModifer>& DefenceModifier() const override { return defenceModifier; }
    const std::optional<AmountDurationModifer>& DamageModifier() const override { return damageModifier; }
    const std::optional<MultiplierDurationModifer>& StunModifier() const override { return stunModifier; }
    const std::optional<AmountDurationModifer>& TickDamage() const override { return tickDamage; }
    const std::optional<DurationModifer>& LostControl() const override { return lostControl; }
    const std::optional<MultiplierDurationModifer>& NegativeEffectIgnore() const override {
        return negativeEffectIgnore;
    }
    std::optional<RivuruvClan> Clan() const override { return clan; }
    std::optional<RivuruvSect> Sect() const override { return sect; }
    SkillTargetType TargetType() const override { return targetType; }
    Skills::LocationSkillType LocationSkillType() const override { return locationSkillType; }
    float CooldownSeconds() const override { return cooldownSeconds; }
    float Lifetime() const override { return lifetime; }
    float SpeedMultiplier() const override { return speedMultiplier; }

private:
    // Written only at construction. The long constructor takes it right after tempDefenceChange,
    // and both are std::int32_t, so swapping the two arguments compiles without an error.
    std::int32_t _defenceChange = 0;
    // Mutable so that the const Visual can fill it. As a member it lives as long as the skill,
    // which a returned reference needs. Filling it inside a const call also means that const
    // access from several threads is not automatically free of data races.
    mutable std::shared_ptr<const IBattleSkillVisual> _mockVisual;
};

}  // namespace Gameplay::Battle::Skills
