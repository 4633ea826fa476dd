#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Gameplay/NewBattle/Core/BattleTypes.h"

namespace Gameplay::NewBattle::Core {

// The stored form of one modifier.
struct BattleModifierSnapshotData {
    std::uint32_t StartRound = 0;
    std::uint32_t TurnsDuration = 0;
    std::uint32_t RoundCreated = 0;
    std::int32_t Amount = 0;
    float Chance = 0.0f;
    bool IsEquipment = false;
    // The change a damage, defence or speed modifier really made to its fighter; kept so that a resumed
    // fighter gets the modifier back without its change being made a second time. None in older saves.
    std::optional<std::int32_t> AppliedChange;

    BattleModifierSnapshotData() = default;
    BattleModifierSnapshotData(std::uint32_t startRound, std::uint32_t turnsDuration,
                               std::uint32_t roundCreated, std::int32_t amount, bool isEquipment)
        : StartRound(startRound),
          TurnsDuration(turnsDuration),
          RoundCreated(roundCreated),
          Amount(amount),
          IsEquipment(isEquipment) {}
    BattleModifierSnapshotData(std::uint32_t startRound, std::uint32_t turnsDuration,
                               std::uint32_t roundCreated, float chance, bool isEquipment)
        : StartRound(startRound),
          TurnsDuration(turnsDuration),
          RoundCreated(roundCreated),
          Chance(chance),
          IsEquipment(isEquipment) {}

    friend bool operator==(const BattleModifierSnapshotData&, const BattleModifierSnapshotData&) = default;
};

// One fighter's state at one moment. Each modifier array keeps the order of the fighter's list.
struct BattleCharacterStateSnapshot {
    std::uint32_t Health = 0;
    std::uint32_t MaxHealth = 0;
    std::uint32_t Defence = 0;
    std::uint32_t MaxDefence = 0;
    bool SkipNextStep = false;
    std::int32_t Speed = 0;
    std::int32_t TempDefence = 0;
    std::optional<bool> IgnoreNegativeEffects;
    std::vector<BattleModifierSnapshotData> DamageModifiers;
    std::vector<BattleModifierSnapshotData> DefenceModifiers;
    std::vector<BattleModifierSnapshotData> SpeedModifiers;
    std::vector<BattleModifierSnapshotData> StunModifiers;
    std::vector<BattleModifierSnapshotData> TickDamageModifiers;
    std::vector<BattleModifierSnapshotData> LostControlModifiers;
    std::vector<BattleModifierSnapshotData> NegativeEffectIgnoreModifiers;
    // The fighter's base damage, which damage modifiers change: with it a resumed fighter gets back the
    // base damage it had. None in older saves.
    std::optional<std::int32_t> BaseDamage;

    std::int32_t TotalDefence() const { return TempDefence + static_cast<std::int32_t>(Defence); }

    // Room for the given number of modifiers of each kind, so that capturing into it does not grow it.
    void Reserve(std::size_t perKind) {
        for (auto* kind : {&DamageModifiers, &DefenceModifiers, &SpeedModifiers, &StunModifiers,
                           &TickDamageModifiers, &LostControlModifiers, &NegativeEffectIgnoreModifiers})
            kind->reserve(perKind);
    }

    friend bool operator==(const BattleCharacterStateSnapshot&,
                           const BattleCharacterStateSnapshot&) = default;
};

// The states of one team, one entry per fighter in team order (the dictionary of the states).
class TeamStates {
public:
    using Entry = std::pair<IBattleActor*, BattleCharacterStateSnapshot>;

    const BattleCharacterStateSnapshot* Find(const IBattleActor* actor) const {
        for (std::size_t i = 0; i < _count; ++i)
            if (_entries[i].first == actor) return &_entries[i].second;
        return nullptr;
    }
    // Throws std::out_of_range for a fighter without an entry.
    const BattleCharacterStateSnapshot& At(const IBattleActor* actor) const {
        if (const auto* state = Find(actor)) return *state;
        throw std::out_of_range("The fighter has no state in this snapshot");
    }
    std::size_t Count() const { return _count; }
    const Entry* begin() const { return _entries.data(); }
    const Entry* end() const { return _entries.data() + _count; }

    // The modifiers of one kind that a reserved entry has room for: more make it grow.
    static constexpr std::size_t ReservedModifiersPerKind = 4;

    // Filling reuses the entries of earlier fills.
    void Clear() { _count = 0; }
    // Makes the entries for the given number of fighters ahead of the fills, each with room for a few
    // modifiers of each kind: a snapshot that is filled again and again then does not grow during play.
    void Reserve(std::size_t fighters) {
        _entries.reserve(fighters);
        while (_entries.size() < fighters) _entries.emplace_back().second.Reserve(ReservedModifiersPerKind);
    }
    BattleCharacterStateSnapshot& Add(IBattleActor* actor) {
        if (Find(actor)) throw std::invalid_argument("A fighter is listed twice in one team");
        if (_count == _entries.size()) _entries.emplace_back();
        auto& entry = _entries[_count++];
        entry.first = actor;
        return entry.second;
    }

    friend bool operator==(const TeamStates& a, const TeamStates& b) {
        if (a._count != b._count) return false;
        for (std::size_t i = 0; i < a._count; ++i)
            if (a._entries[i] != b._entries[i]) return false;
        return true;
    }

private:
    std::vector<Entry> _entries;
    std::size_t _count = 0;
};

// Both teams at one moment: the user team first, the target team second (for modifier ticks and results:
// the player team and the enemy team).
struct BattleCharactersStatesSnapshot {
    TeamStates SkillUserTeamStates;
    TeamStates SkillTargetTeamStates;
    // Room for teams of up to the given size on either side.
    void Reserve(std::size_t fighters) {
        SkillUserTeamStates.Reserve(fighters);
        SkillTargetTeamStates.Reserve(fighters);
    }
    friend bool operator==(const BattleCharactersStatesSnapshot&,
                           const BattleCharactersStatesSnapshot&) = default;
};

}  // namespace Gameplay::NewBattle::Core
