/*
 * Turns a skill's numbers into translated text for the player, gives its modifiers a compact
 * untranslated form, and classifies skills as damaging or negative. For a description, a set of
 * translation keys is picked first, then each relevant value passes through a formatter that looks
 * up the key and appends one finished line to a shared string. The translator is passed along the
 * whole way, so a caller can supply its own instead of the application's.
 */
#include "Gameplay/Battle/Skills/SkillsUtils.h"

#include <cmath>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/UI/Localize.h"

namespace Gameplay::Battle::Skills {
namespace {

// Braces fill the collection by position: the order here must match the order of its fields, or
// texts end up under the wrong effect. With "short", the damage entry becomes
// "skills/skill_description_short_damage".
SkillDescriptionKeysCollection MakeKeys(const std::string& form) {
    const std::string p = "skills/skill_description_" + form + "_";
    return {p + "temp_defence",
            p + "defence",
            p + "damage",
            p + "defence_ignore",
            p + "defence_damage",
            p + "lifesteal",
            p + "speed_modifier_self",
            p + "speed_modifier_other",
            p + "defence_modifier_self",
            p + "defence_modifier_other",
            p + "damage_modifier_self",
            p + "damage_modifier_other",
            p + "stun_self",
            p + "stun_other",
            p + "tick_damage_self",
            p + "tick_damage_other",
            p + "lost_control_self",
            p + "lost_control_other",
            p + "location_speed_passive",
            p + "location_speed_active",
            p + "ignore_effect_modifier_self",
            p + "ignore_effect_modifier_other"};
}

// One line of the description.
template <class... Args>
void Line(std::string& text, const SkillsUtils::Translator& translate, const std::string& key,
          const Args&... values) {
    // Wraps each value as a format argument in the order given, which fixes the placeholder
    // numbers: the first value is {0}, the second {1}.
    SkillsUtils::AppendFormat(text, key, {Engine::MakeFormatArg(values)...}, translate);
}

// Turns a fraction into whole percent: 0.25 gives 25, and 0.125 gives 12.5, which rounds to the
// even 12.
std::int32_t Percent(float multiplier) {
    return SkillsUtils::RoundHalfToEven(multiplier * 100.0f);
}

}  // namespace

// The keys are built on the first call and shared afterwards, so the returned reference stays
// valid until the program shuts down.
const SkillDescriptionKeysCollection& SkillsUtils::ShortKeys() {
    static const SkillDescriptionKeysCollection keys = MakeKeys("short");
    return keys;
}

const SkillDescriptionKeysCollection& SkillsUtils::LongKeys() {
    static const SkillDescriptionKeysCollection keys = MakeKeys("long");
    return keys;
}

// std::nearbyint follows the current floating-point rounding mode, whose default sends ties to the
// even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
std::int32_t SkillsUtils::RoundHalfToEven(float value) {
    return static_cast<std::int32_t>(std::nearbyint(value));
}

const SkillsUtils::Translator& SkillsUtils::ApplicationTranslator() {
    static const Translator translate = &Engine::Localize::Translate;
    return translate;
}

std::string SkillsUtils::GetSkillTranslatedFormattedDescription(const ISkillData& skillData,
                                                                bool isTechnical) {
    return GetSkillTranslatedFormattedDescription(skillData, isTechnical, ApplicationTranslator());
}

// An empty translator, a key without translation and an empty translation are treated alike: the
// key is logged and text is left untouched, so one missing translation drops its own line and the
// rest of the description survives. Each line added ends with a newline, including the last.
void SkillsUtils::AppendFormat(std::string& text, const std::string& key,
                               const std::vector<Engine::FormatArg>& values, const Translator& translate) {
    const std::string format = translate ? translate(key).value_or(std::string()) : std::string();
    if (format.empty()) {
        Engine::Debug::LogError("SkillsUtils AppendFormat for key: " + key +
                                " with empty translation: " + format);
        return;
    }
    text += Engine::FormatList(format, values.data(), values.size());
    text += '\n';
}

// Self and Other are independent, so a modifier adds zero, one or two lines, Self first. The
// duration is shown one higher than stored: 0 is shown as 1 and 2 as 3.
void SkillsUtils::FormatModifiers(std::string& text, const std::optional<AmountDurationModifer>& modifier,
                                  const std::string& selfFormat, const std::string& otherFormat,
                                  const Translator& translate) {
    if (!modifier) return;
    if (const auto& self = modifier->Self)
        Line(text, translate, selfFormat, self->Amount, self->Duration + 1);
    if (const auto& other = modifier->Other)
        Line(text, translate, otherFormat, other->Amount, other->Duration + 1);
}

// As for amounts, but the multiplier is shown in percent: 0.5 with a stored duration of 1 passes
// 50 and 2.
void SkillsUtils::FormatModifiers(std::string& text, const std::optional<MultiplierDurationModifer>& modifier,
                                  const std::string& selfFormat, const std::string& otherFormat,
                                  const Translator& translate) {
    if (!modifier) return;
    if (const auto& self = modifier->Self)
        Line(text, translate, selfFormat, Percent(self->Multiplier), self->Duration + 1);
    if (const auto& other = modifier->Other)
        Line(text, translate, otherFormat, Percent(other->Multiplier), other->Duration + 1);
}

// The duration is the only value here, so it is placeholder {0} in these texts, whereas in the
// other two overloads it is {1}.
void SkillsUtils::FormatModifiers(std::string& text, const std::optional<DurationModifer>& modifier,
                                  const std::string& selfFormat, const std::string& otherFormat,
                                  const Translator& translate) {
    if (!modifier) return;
    if (const auto& self = modifier->Self) Line(text, translate, selfFormat, self->Duration + 1);
    if (const auto& other = modifier->Other) Line(text, translate, otherFormat, other->Duration + 1);
}

// The order of the calls is the order of the lines the player reads. A skill with nothing to show
// gives an empty string.
std::string SkillsUtils::GetSkillTranslatedFormattedDescription(const ISkillData& s, bool isTechnical,
                                                                const Translator& translate) {
    const auto& k = isTechnical ? LongKeys() : ShortKeys();
    std::string text;
    // Location skills take a path of their own and return early: their damage, defence and
    // modifiers are not described, and without a positive speed multiplier the text is empty.
    if (s.LocationSkillType() != Skills::LocationSkillType::None) {
        if (s.SpeedMultiplier() > 0.0f) {
            const auto& key = s.LocationSkillType() == Skills::LocationSkillType::Passive
                                  ? k.LocationSpeedPassiveKey
                                  : k.LocationSpeedActiveKey;
            // Shows the change from normal speed, not the multiplier: 1.3 gives 30 and 0.8 gives
            // -20. The lifetime is rounded to a whole number, so 4.5 is shown as 4.
            Line(text, translate, key, RoundHalfToEven((s.SpeedMultiplier() - 1.0f) * 100.0f),
                 RoundHalfToEven(s.Lifetime()));
        }
        return text;
    }
    // Zero means no effect and adds no line. The test is for inequality, so negative changes are
    // shown as well.
    if (s.TempDefenceChange() != 0) Line(text, translate, k.TempDefenceKey, s.TempDefenceChange());
    if (s.DefenceChange() != 0) Line(text, translate, k.DefenceKey, s.DefenceChange());
    if (s.PhysicalDamage() != 0) Line(text, translate, k.DamageKey, s.PhysicalDamage());
    if (s.DefenceIgnore() != 0) Line(text, translate, k.DefenceIgnoreKey, s.DefenceIgnore());
    if (s.DefenceDamage() != 0) Line(text, translate, k.DefenceDamageKey, s.DefenceDamage());
    if (s.LifeStealMultiplier() != 0.0f)
        Line(text, translate, k.LifestealKey, Percent(s.LifeStealMultiplier()));
    FormatModifiers(text, s.SpeedModifier(), k.SpeedModifierSelfKey, k.SpeedModifierOtherKey, translate);
    FormatModifiers(text, s.DefenceModifier(), k.DefenceModifierSelfKey, k.DefenceModifierOtherKey,
                    translate);
    FormatModifiers(text, s.DamageModifier(), k.DamageModifierSelfKey, k.DamageModifierOtherKey, translate);
    FormatModifiers(text, s.StunModifier(), k.StunModifierSelfKey, k.StunModifierOtherKey, translate);
    FormatModifiers(text, s.TickDamage(), k.TickDamageSelfKey, k.TickDamageOtherKey, translate);
    FormatModifiers(text, s.LostControl(), k.LostControlSelfKey, k.LostControlOtherKey, translate);
    FormatModifiers(text, s.NegativeEffectIgnore(), k.IgnoreNegativeEffectSelfKey,
                    k.IgnoreNegativeEffectOtherKey, translate);
    return text;
}

// Prints the stored duration, without the one that the descriptions add. The Self part ends in a
// space that separates it from Other, as in "SELF: A: 5, D: 2 OTHER: A: -3, D: 1".
std::string SkillsUtils::ModifierToString(const std::optional<AmountDurationModifer>& m) {
    if (!m) return {};
    std::string text;
    if (m->Self) text += "SELF: " + Engine::Format("A: {0}, D: {1} ", m->Self->Amount, m->Self->Duration);
    if (m->Other) text += "OTHER: " + Engine::Format("A: {0}, D: {1}", m->Other->Amount, m->Other->Duration);
    return text;
}

std::string SkillsUtils::ModifierToString(const std::optional<MultiplierDurationModifer>& m) {
    if (!m) return {};
    std::string text;
    if (m->Self) text += "SELF: " + Engine::Format("M: {0}, D: {1} ", m->Self->Multiplier, m->Self->Duration);
    if (m->Other)
        text += "OTHER: " + Engine::Format("M: {0}, D: {1}", m->Other->Multiplier, m->Other->Duration);
    return text;
}

std::string SkillsUtils::ModifierToString(const std::optional<DurationModifer>& m) {
    if (!m) return {};
    std::string text;
    if (m->Self) text += "SELF: " + Engine::Format("D: {0} ", m->Self->Duration);
    if (m->Other) text += "OTHER: " + Engine::Format("D: {0}", m->Other->Duration);
    return text;
}

// The presence of a tick damage modifier is enough; its sides and amounts are not examined.
bool SkillsUtils::IsDamageSkill(const ISkillData& s) {
    return s.PhysicalDamage() != 0 || s.TickDamage().has_value();
}

// Any one criterion is enough. Life steal must be above zero here, while the description prints
// any nonzero value.
bool SkillsUtils::IsNegative(const ISkillData& s) {
    if (IsDamageSkill(s) || s.DefenceDamage() != 0 || s.DefenceIgnore() != 0 ||
        s.LifeStealMultiplier() > 0.0f)
        return true;
    // Amounts count only on the Other side and only below zero, so raising the other's damage or
    // lowering one's own does not qualify. The tests run from modifier to side to amount, because
    // each optional must hold a value before it is dereferenced.
    if (s.DamageModifier() && s.DamageModifier()->Other && s.DamageModifier()->Other->Amount < 0) return true;
    if (s.SpeedModifier() && s.SpeedModifier()->Other && s.SpeedModifier()->Other->Amount < 0) return true;
    // Stun and lost control on the Other side count by presence alone, whatever their multiplier
    // or duration.
    if (s.StunModifier() && s.StunModifier()->Other) return true;
    return s.LostControl() && s.LostControl()->Other;
}

}  // namespace Gameplay::Battle::Skills
