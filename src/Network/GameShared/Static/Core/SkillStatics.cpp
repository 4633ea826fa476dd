/*
 * Implements the skill records, the weighted choice of skills and booster rarities, and the
 * constructors of the PvP and equipment records. The clan and sect tables sum their weights once
 * at construction; each request then checks its argument, picks an entry with the caller's
 * generator and reads the skill id from that entry. Booster rarity sums its weights per call
 * instead, because the minimum rarity changes which ones take part.
 */
#include <stdexcept>
#include <string>

#include "Engine/Random.h"
#include "Network/GameShared/Static/Core/ClanCheck.h"
#include "Network/GameShared/Static/Core/EquipmentStatic.h"
#include "Network/GameShared/Static/Core/PvpStatic.h"
#include "Network/GameShared/Static/Core/RandomClanSkillStatic.h"
#include "Network/GameShared/Static/Core/RandomSectSkillStatic.h"
#include "Network/GameShared/Static/Core/SkillCommonStatic.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GameShared/Static/WeightedChoice.h"
#include "Network/GameShared/Utils/TimeSpanExtension.h"

namespace GameShared::Static::Core {

using Config::SkillId;
using User::Data::RivuruvClan;
using User::Data::RivuruvSect;

SkillStatic::SkillStatic(const Config::SkillConfig& c)
    : StaticObject(SkillId(c.StaticId, c.Level)),
      Visual(c.Visual),
      PhysicalDamage(c.PhysicalDamage),
      Priority(c.Priority),
      ManaCost(c.ManaCost),
      Cooldown(c.Cooldown),
      Deck(c.Deck),
      SelfDefenceChange(c.SelfDefenceChange),
      DefenceIgnore(c.DefenceIgnore),
      DefenceDamage(c.DefenceDamage),
      LifeStealMultiplier(c.LifeStealMultiplier),
      SpeedModifier(c.SpeedModifier),
      DefenceModifier(c.DefenceModifier),
      DamageModifier(c.DamageModifier),
      TickDamage(c.TickDamage),
      StunModifier(c.StunModifier),
      NegativeEffectIgnoreModifier(c.NegativeEffectIgnoreModifier),
      LostControl(c.LostControl),
      TempDefence(c.TempDefence),
      Clan(c.Clan),
      Sect(c.Sect),
      TargetType(c.TargetType),
      IsInventorySkill(c.IsInventorySkill),
      Rarity(c.Rarity),
      IsInBooster(c.IsInBooster),
      LocationSkillType(c.LocationSkillType),
      CooldownSeconds(c.CooldownSeconds),
      Lifetime(c.Lifetime),
      SpeedMultiplier(c.SpeedMultiplier) {}

bool SkillStatic::IsMakesDamage() const {
    if (PhysicalDamage != 0) return true;
    // Both the optional and its Other part must be present before Amount is read. An Amount of 5
    // with Duration 3 counts; 5 with Duration 0, or -5 with Duration 3, does not.
    return TickDamage && TickDamage->Other && TickDamage->Other->Amount > 0 &&
           TickDamage->Other->Duration != 0;
}

// For damage and speed the sign decides: an Amount of -10 on the target counts, +10 does not, and
// Duration is not consulted. Stun and lost control count by the mere presence of their Other part.
bool SkillStatic::IsNegativeEffect() const {
    return IsMakesDamage() || DefenceDamage != 0 || DefenceIgnore != 0 || LifeStealMultiplier > 0.0f ||
           (DamageModifier && DamageModifier->Other && DamageModifier->Other->Amount < 0) ||
           (SpeedModifier && SpeedModifier->Other && SpeedModifier->Other->Amount < 0) ||
           (StunModifier && StunModifier->Other) || (LostControl && LostControl->Other);
}

namespace {

template <class TEntries>
std::int64_t SumOfWeights(const TEntries& entries) {
    // Weights 3, 0 and 7 give 10; an empty list gives 0.
    std::int64_t total = 0;
    for (const auto& entry : entries) total += entry.Weight;
    return total;
}

// Returns a reference into the list, so it lives only as long as the entry does. With four skills,
// index 3 is the last accepted and 4 throws.
const std::string& SkillAt(const Wire::List<Wire::Text>& skills, std::size_t index, const char* what) {
    if (index >= skills.size())
        throw std::out_of_range("Index " + std::to_string(index) + " was outside the bounds of " + what);
    return skills[index];
}

}  // namespace

// The sum reads the member Entries, which works because the class declares Entries before
// _totalWeight. Changing Entries later would leave the total out of date.
RandomClanSkillStatic::RandomClanSkillStatic(const Config::RandomClanSkillConfig& config)
    : StaticObject(config.StaticId),
      Entries(config.Entries.begin(), config.Entries.end()),
      _totalWeight(SumOfWeights(Entries)) {}

SkillId RandomClanSkillStatic::GetSkillId(RivuruvClan clan, Engine::RandomSource& random) const {
    // Checked before the draw, so a rejected clan does not advance the generator.
    CheckClanWithinTables(clan);
    const auto value = static_cast<std::size_t>(clan);
    const auto& entry = ChooseWeighted(
        Entries, _totalWeight, [](const auto& e) { return e.Weight; }, random);
    // The lookup follows the draw: a chosen entry with too short a list throws, and no other entry
    // is tried.
    return SkillId(SkillAt(entry.SkillIdsByClan, value, "the clan skills"), entry.Level);
}

RandomSectSkillStatic::RandomSectSkillStatic(const Config::RandomSectSkillConfig& config)
    : StaticObject(config.StaticId),
      Entries(config.Entries.begin(), config.Entries.end()),
      _totalWeight(SumOfWeights(Entries)) {}

SkillId RandomSectSkillStatic::GetSkillId(std::optional<RivuruvSect> sect,
                                          Engine::RandomSource& random) const {
    // Max itself is accepted, and an absent sect skips the check.
    if (sect && static_cast<int>(*sect) > static_cast<int>(RivuruvSect::Max))
        throw std::invalid_argument("Unexpected sect " + std::to_string(static_cast<int>(*sect)) +
                                    " above max " + std::to_string(static_cast<int>(RivuruvSect::Max)));
    const auto& entry = ChooseWeighted(
        Entries, _totalWeight, [](const auto& e) { return e.Weight; }, random);
    // The draw above is made without a sect too, so the same weights apply and only the id read
    // from the entry differs.
    if (!sect) return SkillId(entry.NoSectSkill, entry.Level);
    return SkillId(SkillAt(entry.SkillIdsBySect, static_cast<std::size_t>(*sect), "the sect skills"),
                   entry.Level);
}

std::uint32_t SkillCommonStatic::GetRandomBoosterRarity(std::uint32_t minRarity, bool isRarityDefined,
                                                        Engine::RandomSource& random) const {
    const auto& weights = isRarityDefined ? BoosterRarityDefined : BoosterRarityRandom;
    // Comes before the range check, so a one-weight table gives 0 even for a minRarity of 5.
    if (weights.size() == 1) return 0;
    // Also catches an empty table, and keeps the subtraction for count from wrapping below zero.
    if (minRarity >= weights.size()) throw WeightedChoiceException();
    std::int64_t total = 0;
    for (std::size_t i = minRarity; i < weights.size(); ++i) total += weights[i];
    const std::size_t count = weights.size() - minRarity;
    // The draw works on positions counted from minRarity, so the offset is added back. With
    // weights 70, 20, 10 and minRarity 1, count is 2 and total 30; position 1 reads weight 10 and
    // returns rarity 2.
    return minRarity + static_cast<std::uint32_t>(DrawWeighted(
                           count, total, [&](std::size_t i) { return weights[minRarity + i]; }, random));
}

PvpStatic::PvpStatic(const Config::PvpConfig& config)
    : PriceForPvp(config.PriceForPvp),
      RewardForWinner(config.RewardForWinner),
      TimeToStep(GameShared::Utils::FromSeconds(config.TimeToStepSeconds)),
      TickPeriod(GameShared::Utils::FromSeconds(config.TickPeriodSeconds)),
      RestoreHpToLooser(config.RestoreHpToLooser) {}

EquipmentStatic::EquipmentStatic(const Config::EquipmentConfig& config, const Statics& statics)
    : StaticObject(config.StaticId), Slot(config.Slot) {
    // Without a configured perk, statics goes unused and PvePerk keeps its default.
    if (config.PvePerk) PvePerk = statics.CreateRef<SkillStatic>(*config.PvePerk);
}

}  // namespace GameShared::Static::Core
