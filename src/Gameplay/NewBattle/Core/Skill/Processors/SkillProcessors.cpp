/*
 * Applies a skill to one user and one target through a fixed chain of small processors, each
 * handling one part of the skill and returning early when that part is missing. Two processors
 * near the start settle whether the target ignores negative effects; the later ones read that flag
 * from the target's character and drop harmful parts. Most of the others add timed modifiers to
 * the user, the target or both, while two deal defence and health damage directly. The round
 * record is shared along the chain and collects the user's damage, on which life steal is based.
 */
#include "Gameplay/NewBattle/Core/Skill/Processors/SkillProcessors.h"

#include <cmath>

#include "Engine/Format.h"
#include "Gameplay/NewBattle/Core/BattleActor.h"
#include "Gameplay/NewBattle/Core/IRandom.h"
#include "Gameplay/NewBattle/Core/Logging/BattleLogs.h"
#include "Gameplay/NewBattle/Core/Skill/SkillUse.h"
#include "Gameplay/NewBattle/Utils/BattleUtils.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"

namespace Gameplay::NewBattle::Core::Skill::Processors {

using namespace Modifiers;
using Battle::Skills::ISkillData;
using GameShared::Config::AmountDurationStat;
using GameShared::Config::DurationStat;
using GameShared::Config::MultiplierDurationStat;

namespace {

// An unset flag counts as not ignoring. The value comes from IgnoreNegativeEffectProcessor, which
// therefore has to run before the processors that ask.
bool Ignores(const IBattleActor& target) {
    const auto& ignore = target.BattleCharacter().IgnoreNegativeEffects;
    return ignore.has_value() && *ignore;
}

// Placeholder {0} is the duration and {1} the amount; a format may leave out {1}, as the defence
// log does. A missing part gives an empty string.
std::string PartText(const std::optional<AmountDurationStat>& part, const char* format) {
    return part ? Engine::Format(format, part->Duration, part->Amount) : std::string();
}
std::string PartText(const std::optional<MultiplierDurationStat>& part, const char* format) {
    return part ? Engine::Format(format, part->Duration, part->Multiplier) : std::string();
}
std::string DurationText(std::uint32_t duration, bool present, const char* format) {
    return present ? Engine::Format(format, duration) : std::string();
}

}  // namespace

// Processors ask this before building their message, so no text is formatted while logging is off.
bool SkillProcessor::LogEnabled() const {
    return _context.Logger.IsEnabled();
}

void SkillProcessor::Log(std::uint32_t currentRound, const ISkillData& skill, const IBattleActor& user,
                         const IBattleActor& target, const std::string& message) const {
    _context.Logger.Log(currentRound, skill.Id(), user, target, message);
}

void NegativeEffectIgnoreModifierProcessor::ProcessSkill(std::uint32_t round, IBattleActor& user,
                                                         IBattleActor& target, const ISkillData& skill,
                                                         bool isEquipment,
                                                         Strategies::BattleStrategyRoundData&) {
    const auto& m = skill.NegativeEffectIgnore();
    if (!m) return;
    const auto& f = _context.Modifiers;
    // The two parts are independent, and a skill may carry either or both. Since this processor is
    // first in the chain, what it adds comes before the ignore roll of the same use.
    if (m->Self)
        user.AddModifier(f.Make<NegativeEffectIgnoreModifier>(round, m->Self->Duration, round,
                                                              m->Self->Multiplier, isEquipment));
    if (m->Other)
        target.AddModifier(f.Make<NegativeEffectIgnoreModifier>(round, m->Other->Duration, round,
                                                                m->Other->Multiplier, isEquipment));
    if (LogEnabled())
        Log(round, skill, user, target,
            "Damage Ignore: " + PartText(m->Self, "self D:[{0}]M:[{1}]") + " " +
                PartText(m->Other, "other D:[{0}]M:[{1}]"));
}

void IgnoreNegativeEffectProcessor::ProcessSkill(std::uint32_t round, IBattleActor& user,
                                                 IBattleActor& target, const ISkillData& skill, bool,
                                                 Strategies::BattleStrategyRoundData&) {
    // Both early returns leave the flag as it was, so a skill that is not negative, or a target
    // without the modifier, does not clear an earlier result.
    if (!_context.Statics.GetSkillStatic(skill.Id()).IsNegativeEffect()) return;
    auto* modifier = Utils::BattleUtils::HasIgnoreNegativeEffectsModifier(target);
    if (!modifier) return;
    const float roll = _context.Random.Value();
    // The comparison is strict: with a chance of 0.3 a roll of 0.25 ignores the effect and a roll
    // of 0.3 does not. The chance is read here, before the loop below removes the modifiers.
    const bool ignore = roll < modifier->Chance;
    if (LogEnabled())
        Log(round, skill, user, target,
            Engine::Format("Negative effect ignore result: [{0}]", ignore ? "True" : "False"));
    auto& list = target.BattleCharacter().Modifiers;
    // A roll uses up every modifier of this type on the target, whether it succeeded or not.
    // Walking backwards keeps the indices still to be visited valid after a removal, and the
    // bounds check covers a removal that shortens the list by more than one.
    for (std::size_t i = list.size(); i-- > 0;) {
        if (i >= list.size()) continue;
        if (list[i]->ModifierType() == BattleActorModifierType::NegativeEffectIgnore) {
            // A copy is passed because the removal changes the list, and a reference into the list
            // could end up naming another element.
            ModifierPtr entry = list[i];
            target.RemoveModifier(entry);
        }
    }
    // Both outcomes are written, so a failed roll also overwrites a true left by an earlier use.
    target.BattleCharacter().SetIgnoreNegativeEffects(ignore);
}

void LostControlModifierProcessor::ProcessSkill(std::uint32_t round, IBattleActor& user, IBattleActor& target,
                                                const ISkillData& skill, bool isEquipment,
                                                Strategies::BattleStrategyRoundData&) {
    const auto& m = skill.LostControl();
    if (!m) return;
    // An ignoring target cancels the whole effect, the user's own part included. A target part
    // with duration 0 does not count as harmful and lets the rest through.
    if (Ignores(target) && m->Other && m->Other->Duration != 0) return;
    const auto& f = _context.Modifiers;
    if (m->Self) user.AddModifier(f.Make<LostControlModifier>(round, m->Self->Duration, round, isEquipment));
    if (m->Other)
        target.AddModifier(f.Make<LostControlModifier>(round, m->Other->Duration, round, isEquipment));
    if (LogEnabled())
        Log(round, skill, user, target,
            "Lost control: " +
                DurationText(m->Self ? m->Self->Duration : 0, m->Self.has_value(), "self D:[{0}]") + " " +
                DurationText(m->Other ? m->Other->Duration : 0, m->Other.has_value(), "other D:[{0}]"));
}

namespace {

// Shared by the speed, defence and damage processors, which differ only in the modifier type. The
// optional is dereferenced without a check, so callers must first make sure that it is set.
template <class TModifier>
void ApplyAmountModifier(const SkillProcessorContext& context, std::uint32_t round, IBattleActor& user,
                         IBattleActor& target,
                         const std::optional<GameShared::Config::AmountDurationModifer>& m,
                         bool isEquipment) {
    if (m->Self)
        user.AddModifier(
            context.Modifiers.Make<TModifier>(round, m->Self->Duration, round, m->Self->Amount, isEquipment));
    if (m->Other)
        target.AddModifier(context.Modifiers.Make<TModifier>(round, m->Other->Duration, round,
                                                             m->Other->Amount, isEquipment));
}

}  // namespace

void SpeedModifierSkillProcessor::ProcessSkill(std::uint32_t round, IBattleActor& user, IBattleActor& target,
                                               const ISkillData& skill, bool isEquipment,
                                               Strategies::BattleStrategyRoundData&) {
    const auto& m = skill.SpeedModifier();
    if (!m) return;
    // The sign is judged for the modifier as a whole, so when the target ignores a negative one,
    // the Self part is dropped along with it. A modifier that is not negative is still added to an
    // ignoring target.
    if (Ignores(target) && m->IsNegative()) return;
    ApplyAmountModifier<SpeedModifier>(_context, round, user, target, m, isEquipment);
    if (LogEnabled())
        Log(round, skill, user, target,
            "Added speed modifier: " + PartText(m->Self, "self D:[{0}], A:[{1}]") + " " +
                PartText(m->Other, "other D:[{0}], A:[{1}]"));
}

void DefenceModifierSkillProcessor::ProcessSkill(std::uint32_t round, IBattleActor& user,
                                                 IBattleActor& target, const ISkillData& skill,
                                                 bool isEquipment, Strategies::BattleStrategyRoundData&) {
    const auto& m = skill.DefenceModifier();
    if (!m) return;
    // Same rule as for speed: the return comes before either part is added.
    if (Ignores(target) && m->IsNegative()) return;
    ApplyAmountModifier<DefenceModifier>(_context, round, user, target, m, isEquipment);
    if (LogEnabled())
        Log(round, skill, user, target,
            "Added defence modifier: " + PartText(m->Self, "self D:[{0}]") + " " +
                PartText(m->Other, "other D:[{0}]"));
}

void DamageModifierSkillProcessor::ProcessSkill(std::uint32_t round, IBattleActor& user, IBattleActor& target,
                                                const ISkillData& skill, bool isEquipment,
                                                Strategies::BattleStrategyRoundData&) {
    const auto& m = skill.DamageModifier();
    if (!m) return;
    // The check must stay ahead of the shared helper, which adds both parts without looking at the
    // ignore flag.
    if (Ignores(target) && m->IsNegative()) return;
    ApplyAmountModifier<DamageModifier>(_context, round, user, target, m, isEquipment);
    if (LogEnabled())
        Log(round, skill, user, target,
            "Added damage modifier: " + PartText(m->Self, "self D:[{0}], A:[{1}]") + " " +
                PartText(m->Other, "other D:[{0}], A:[{1}]"));
}

void TickDamageModifierProcessor::ProcessSkill(std::uint32_t round, IBattleActor& user, IBattleActor& target,
                                               const ISkillData& skill, bool isEquipment,
                                               Strategies::BattleStrategyRoundData&) {
    const auto& m = skill.TickDamage();
    if (!m) return;
    // Here only a positive amount on the target counts as harmful. When it does and the target
    // ignores it, the user's own part is not added either.
    if (Ignores(target) && m->Other && m->Other->Amount > 0) return;
    const auto& f = _context.Modifiers;
    if (m->Self)
        user.AddModifier(f.Make<TickDamageModifier>(
            round, m->Self->Duration, round, static_cast<std::uint32_t>(m->Self->Amount), isEquipment));
    if (m->Other)
        target.AddModifier(f.Make<TickDamageModifier>(
            round, m->Other->Duration, round, static_cast<std::uint32_t>(m->Other->Amount), isEquipment));
    if (LogEnabled())
        Log(round, skill, user, target,
            "Added tick damage: " + PartText(m->Self, "self D:[{0}], A:[{1}]") + " " +
                PartText(m->Other, "other D:[{0}], A:[{1}]"));
}

void DealDefenceDamageSkillProcessor::ProcessSkill(std::uint32_t round, IBattleActor& user,
                                                   IBattleActor& target, const ISkillData& skill, bool,
                                                   Strategies::BattleStrategyRoundData&) {
    if (skill.DefenceDamage() == 0 || Ignores(target)) return;
    auto& c = target.BattleCharacter();
    // Without any total defence left there is nothing to take, so the step ends with no change and
    // no log line.
    if (c.TotalDefence <= 0) return;
    const std::int32_t before = c.TotalDefence;
    c.DamageDefence(skill.DefenceDamage());
    if (LogEnabled())
        Log(round, skill, user, target,
            Engine::Format("Deal defence damage: {0}",
                           static_cast<std::int64_t>(before) - static_cast<std::int64_t>(c.Defence)));
}

void DamageSkillProcessor::ProcessSkill(std::uint32_t round, IBattleActor& user, IBattleActor& target,
                                        const ISkillData& skill, bool isEquipment,
                                        Strategies::BattleStrategyRoundData& roundData) {
    // Returning here also skips the damage record and the life steal, so a use against an ignoring
    // target heals nothing.
    if (Ignores(target)) return;
    auto& t = target.BattleCharacter();
    auto& u = user.BattleCharacter();
    const auto defenceToIgnore = static_cast<std::int32_t>(skill.DefenceIgnore());
    const std::uint32_t healthBefore = t.Health;
    if (skill.PhysicalDamage() != 0) {
        // Skill damage grows with each strategy round while equipment damage stays flat. With a
        // step of 0.1 and round index 3 the factor is 1.3, so base damage 20 plus physical damage
        // 30 gives 65; as equipment it would be 50.
        const float factor =
            isEquipment ? 1.0f
                        : _context.DamageProgressionStep * static_cast<float>(roundData.RoundIndex) + 1.0f;
        // The sum is taken in 64 bits, so two large 32-bit values cannot overflow before the
        // conversion to float.
        const auto sum = static_cast<float>(static_cast<std::int64_t>(u.BaseDamage) +
                                            static_cast<std::int64_t>(skill.PhysicalDamage()));
        const float raw = factor * sum;
        // nearbyint follows the current rounding mode; under the default one, halves go to the
        // even neighbour, so 62.5 becomes 62 and 63.5 becomes 64.
        const auto damage = static_cast<std::int32_t>(std::nearbyint(raw));
        t.TakeDamage(static_cast<std::uint32_t>(damage), defenceToIgnore);
    }
    // Measured as health actually lost, not as damage sent: a hit of 65 that takes health from 100
    // to 60 counts as 40. A skill without physical damage counts as 0 but still goes on to life
    // steal.
    const auto dealt = static_cast<std::int32_t>(healthBefore - t.Health);
    roundData.AddDamage(&user, dealt);
    // Read back after this hit has been added, because life steal works on the user's recorded
    // total and not on this hit alone. With a total of 30 and a multiplier of 0.25 the product 7.5
    // is cut to 7; a result of 0 skips the heal.
    const std::int32_t total = roundData.GetDamage(&user);
    const auto heal = static_cast<std::int32_t>(skill.LifeStealMultiplier() * static_cast<float>(total));
    if (heal != 0) u.Heal(static_cast<std::uint32_t>(heal));
    if (LogEnabled())
        Log(round, skill, user, target,
            Engine::Format("Deal damage: {0}", dealt) + " " +
                (heal != 0 ? Engine::Format("life steal: [{0}]", heal) : std::string()));
}

void StunSkillProcessor::ProcessSkill(std::uint32_t round, IBattleActor& user, IBattleActor& target,
                                      const ISkillData& skill, bool isEquipment,
                                      Strategies::BattleStrategyRoundData&) {
    const auto& m = skill.StunModifier();
    if (!m) return;
    // The target part is harmful only if it has both a duration and a chance above zero. If so, an
    // ignoring target ends the step before any random number is drawn, and the user cannot be
    // stunned by it either.
    if (Ignores(target) && m->Other && m->Other->Duration != 0 && m->Other->Multiplier > 0.0f) return;
    const auto& f = _context.Modifiers;
    // The multiplier serves as the chance: at 0.25 a roll of 0.2 stuns and a roll of 0.25 does
    // not. Each part that is present draws its own number, user first, so changing this order
    // changes which roll decides which stun.
    if (m->Self && _context.Random.Value() < m->Self->Multiplier)
        user.AddModifier(f.Make<StunModifier>(round, m->Self->Duration, round, isEquipment));
    if (m->Other && _context.Random.Value() < m->Other->Multiplier)
        target.AddModifier(f.Make<StunModifier>(round, m->Other->Duration, round, isEquipment));
    // The text shows the parts the skill carries, not the outcome of the rolls, so a duration
    // appears here even when no stun was added.
    if (LogEnabled())
        Log(round, skill, user, target,
            "Stun: " + DurationText(m->Self ? m->Self->Duration : 0, m->Self.has_value(), "self D:[{0}]") +
                " " + DurationText(m->Other ? m->Other->Duration : 0, m->Other.has_value(), "other D:[{0}]"));
}

// The order of this list is the order of execution. The ignore roll must come before every
// processor that calls Ignores, otherwise they would act on the result of an earlier use. Defence
// damage comes before health damage, so the hit meets defence that has already been lowered.
SkillActionProcessorProvider::SkillActionProcessorProvider(const SkillProcessorContext& context) {
    _processors.push_back(std::make_unique<NegativeEffectIgnoreModifierProcessor>(context));
    _processors.push_back(std::make_unique<IgnoreNegativeEffectProcessor>(context));
    _processors.push_back(std::make_unique<LostControlModifierProcessor>(context));
    _processors.push_back(std::make_unique<SpeedModifierSkillProcessor>(context));
    _processors.push_back(std::make_unique<DefenceModifierSkillProcessor>(context));
    _processors.push_back(std::make_unique<DamageModifierSkillProcessor>(context));
    _processors.push_back(std::make_unique<TickDamageModifierProcessor>(context));
    _processors.push_back(std::make_unique<DealDefenceDamageSkillProcessor>(context));
    _processors.push_back(std::make_unique<DamageSkillProcessor>(context));
    _processors.push_back(std::make_unique<StunSkillProcessor>(context));
}

void SkillActionProcessorProvider::ProcessSkill(std::uint32_t currentRound, IBattleActor& skillUser,
                                                IBattleActor& skillTarget, const ISkillData& skillData,
                                                bool isEquipment,
                                                Strategies::BattleStrategyRoundData& roundData) {
    // Every processor is called for every skill; one that returns early does not stop those after
    // it. A new skill part therefore needs its own check for absence and, if harmful, its own
    // check of the ignore flag.
    for (auto& processor : _processors)
        processor->ProcessSkill(currentRound, skillUser, skillTarget, skillData, isEquipment, roundData);
}

}  // namespace Gameplay::NewBattle::Core::Skill::Processors
