/*
 * Supplies a fighter's start values through one read-only interface, so the code that builds the
 * battle state need not know their source. The plain and network variants copy their values at
 * construction and have no way to change them. The statistics variant keeps a shared pointer and
 * asks it on most calls, so its answers follow the statistics object.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Gameplay/Battle/StaticConfigCharacterStats.h"

namespace Gameplay::NewBattle::Data {

// The start values of a fighter, read once when its battle state is made.
class IBattleCharacterData {
public:
    // Lets an owner that knows only the interface destroy the concrete data correctly.
    virtual ~IBattleCharacterData() = default;
    virtual const std::string& Name() const = 0;
    virtual std::uint32_t Health() const = 0;
    virtual std::uint32_t MaxHealth() const = 0;
    virtual std::uint32_t Defence() const = 0;
    virtual std::uint32_t MaxDefence() const = 0;
    // Speed and base damage are signed, unlike the health, defence and mana values, so a negative
    // start value can be expressed.
    virtual std::int32_t Speed() const = 0;
    virtual std::int32_t BaseDamage() const = 0;
    virtual std::uint32_t Mana() const = 0;
    virtual const std::string& VisualId() const = 0;
};

// Plain start values (the local player, test battles).
class BattleCharacterData : public IBattleCharacterData {
public:
    // Health, maximum health, defence and maximum defence are neighbours of one type, so swapped
    // arguments still compile. Values are stored as given: 80 of 100 health stays 80 of 100.
    BattleCharacterData(std::string name, std::uint32_t health, std::uint32_t maxHealth,
                        std::uint32_t defence, std::uint32_t maxDefence, std::int32_t speed,
                        std::int32_t baseDamage, std::uint32_t mana, std::string visualId)
        : _name(std::move(name)),
          _health(health),
          _maxHealth(maxHealth),
          _defence(defence),
          _maxDefence(maxDefence),
          _speed(speed),
          _baseDamage(baseDamage),
          _mana(mana),
          _visualId(std::move(visualId)) {}

    // The reference points into this object and is valid only while the object lives.
    const std::string& Name() const override { return _name; }
    std::uint32_t Health() const override { return _health; }
    std::uint32_t MaxHealth() const override { return _maxHealth; }
    std::uint32_t Defence() const override { return _defence; }
    std::uint32_t MaxDefence() const override { return _maxDefence; }
    std::int32_t Speed() const override { return _speed; }
    std::int32_t BaseDamage() const override { return _baseDamage; }
    std::uint32_t Mana() const override { return _mana; }
    const std::string& VisualId() const override { return _visualId; }

private:
    std::string _name;
    std::uint32_t _health, _maxHealth, _defence, _maxDefence;
    std::int32_t _speed, _baseDamage;
    std::uint32_t _mana;
    std::string _visualId;
};

// A PvP participant built from server data.
class NetworkPlayerCharacterData final : public BattleCharacterData {
public:
    // Hands everything but the avatar id to the base, so in battle it reads like plain start
    // values.
    NetworkPlayerCharacterData(std::string name, std::uint32_t health, std::uint32_t maxHealth,
                               std::uint32_t defence, std::uint32_t maxDefence, std::int32_t speed,
                               std::int32_t baseDamage, std::uint32_t mana, std::string visualId,
                               std::string avatarId)
        : BattleCharacterData(std::move(name), health, maxHealth, defence, maxDefence, speed, baseDamage,
                              mana, std::move(visualId)),
          _avatarId(std::move(avatarId)) {}
    // Not part of the interface: a caller needs the concrete type to reach it.
    const std::string& AvatarId() const { return _avatarId; }

private:
    std::string _avatarId;
};

// An enemy's configured statistics (computer-controlled opponents and allies). The name is translated once,
// when the data is made; health is the statistics' current health, and the fighter starts with no speed,
// base damage or mana.
class StaticBattleCharacterData final : public IBattleCharacterData {
public:
    // The maximum reported for each fighter of this kind, whatever its statistics: a defence of 40
    // reads as 40 of 100.
    static constexpr std::uint32_t MaxDefenceValue = 100;

    // The statistics must not be null. The name is read through _stats because the parameter has
    // already been moved from.
    explicit StaticBattleCharacterData(std::shared_ptr<const Battle::StaticConfigCharacterStats> stats)
        : _stats(std::move(stats)), _name(_stats->LocalizedName()) {}

    const std::string& Name() const override { return _name; }
    // Asked anew on each call, so a fighter made after the statistics lost health starts with the
    // lower value.
    std::uint32_t Health() const override { return _stats->CurrentHealth(); }
    std::uint32_t MaxHealth() const override { return _stats->MaxHealth(); }
    std::uint32_t Defence() const override { return _stats->Defence(); }
    std::uint32_t MaxDefence() const override { return MaxDefenceValue; }
    std::int32_t Speed() const override { return 0; }
    std::int32_t BaseDamage() const override { return 0; }
    std::uint32_t Mana() const override { return 0; }
    const std::string& VisualId() const override { return _stats->VisualId(); }
    const std::string& StaticId() const { return _stats->StaticId(); }

private:
    // Must stay declared before _name: members are initialised in declaration order, and the name
    // is read through this pointer.
    std::shared_ptr<const Battle::StaticConfigCharacterStats> _stats;
    std::string _name;
};

}  // namespace Gameplay::NewBattle::Data
