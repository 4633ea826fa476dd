#include "Gameplay/Battle/Skills/SkillsUtils.h"

#include <cmath>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/UI/Localize.h"

namespace Gameplay::Battle::Skills {
namespace {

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

// One line: the key's translation used as the format of the values, then a line break.
template <class... Args>
void AppendFormat(std::string& text, const SkillsUtils::Translator& translate, const std::string& key,
                  const Args&... values) {
    const std::string format = translate ? translate(key).value_or(std::string()) : std::string();
    if (format.empty()) {
        Engine::Debug::LogError("SkillsUtils AppendFormat for key: " + key +
                                " with empty translation: " + format);
        return;
    }
    text += Engine::Format(format, values...);
    text += '\n';
}

std::int32_t Percent(float multiplier) {
    return SkillsUtils::RoundHalfToEven(multiplier * 100.0f);
}

void AmountLines(std::string& text, const SkillsUtils::Translator& translate,
                 const std::optional<AmountDurationModifer>& modifier, const std::string& selfKey,
                 const std::string& otherKey) {
    if (!modifier) return;
    if (modifier->Self)
        AppendFormat(text, translate, selfKey, modifier->Self->Amount, modifier->Self->Duration + 1);
    if (modifier->Other)
        AppendFormat(text, translate, otherKey, modifier->Other->Amount, modifier->Other->Duration + 1);
}

void MultiplierLines(std::string& text, const SkillsUtils::Translator& translate,
                     const std::optional<MultiplierDurationModifer>& modifier, const std::string& selfKey,
                     const std::string& otherKey) {
    if (!modifier) return;
    if (modifier->Self)
        AppendFormat(text, translate, selfKey, Percent(modifier->Self->Multiplier),
                     modifier->Self->Duration + 1);
    if (modifier->Other)
        AppendFormat(text, translate, otherKey, Percent(modifier->Other->Multiplier),
                     modifier->Other->Duration + 1);
}

}  // namespace

const SkillDescriptionKeysCollection& SkillsUtils::ShortKeys() {
    static const SkillDescriptionKeysCollection keys = MakeKeys("short");
    return keys;
}

const SkillDescriptionKeysCollection& SkillsUtils::LongKeys() {
    static const SkillDescriptionKeysCollection keys = MakeKeys("long");
    return keys;
}

std::int32_t SkillsUtils::RoundHalfToEven(float value) {
    return static_cast<std::int32_t>(std::nearbyint(value));
}

std::string SkillsUtils::GetSkillTranslatedFormattedDescription(const ISkillData& skillData,
                                                                bool isTechnical) {
    return GetSkillTranslatedFormattedDescription(skillData, isTechnical, &Engine::Localize::Translate);
}

std::string SkillsUtils::GetSkillTranslatedFormattedDescription(const ISkillData& s, bool isTechnical,
                                                                const Translator& translate) {
    const auto& k = isTechnical ? LongKeys() : ShortKeys();
    std::string text;
    if (s.LocationSkillType() != Skills::LocationSkillType::None) {
        if (s.SpeedMultiplier() > 0.0f) {
            const auto& key = s.LocationSkillType() == Skills::LocationSkillType::Passive
                                  ? k.LocationSpeedPassiveKey
                                  : k.LocationSpeedActiveKey;
            AppendFormat(text, translate, key, RoundHalfToEven((s.SpeedMultiplier() - 1.0f) * 100.0f),
                         RoundHalfToEven(s.Lifetime()));
        }
        return text;
    }
    if (s.TempDefenceChange() != 0) AppendFormat(text, translate, k.TempDefenceKey, s.TempDefenceChange());
    if (s.DefenceChange() != 0) AppendFormat(text, translate, k.DefenceKey, s.DefenceChange());
    if (s.PhysicalDamage() != 0) AppendFormat(text, translate, k.DamageKey, s.PhysicalDamage());
    if (s.DefenceIgnore() != 0) AppendFormat(text, translate, k.DefenceIgnoreKey, s.DefenceIgnore());
    if (s.DefenceDamage() != 0) AppendFormat(text, translate, k.DefenceDamageKey, s.DefenceDamage());
    if (s.LifeStealMultiplier() != 0.0f)
        AppendFormat(text, translate, k.LifestealKey, Percent(s.LifeStealMultiplier()));
    AmountLines(text, translate, s.SpeedModifier(), k.SpeedModifierSelfKey, k.SpeedModifierOtherKey);
    AmountLines(text, translate, s.DefenceModifier(), k.DefenceModifierSelfKey, k.DefenceModifierOtherKey);
    AmountLines(text, translate, s.DamageModifier(), k.DamageModifierSelfKey, k.DamageModifierOtherKey);
    MultiplierLines(text, translate, s.StunModifier(), k.StunModifierSelfKey, k.StunModifierOtherKey);
    AmountLines(text, translate, s.TickDamage(), k.TickDamageSelfKey, k.TickDamageOtherKey);
    if (const auto& lost = s.LostControl()) {
        if (lost->Self) AppendFormat(text, translate, k.LostControlSelfKey, lost->Self->Duration + 1);
        if (lost->Other) AppendFormat(text, translate, k.LostControlOtherKey, lost->Other->Duration + 1);
    }
    MultiplierLines(text, translate, s.NegativeEffectIgnore(), k.IgnoreNegativeEffectSelfKey,
                    k.IgnoreNegativeEffectOtherKey);
    return text;
}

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

bool SkillsUtils::IsDamageSkill(const ISkillData& s) {
    return s.PhysicalDamage() != 0 || s.TickDamage().has_value();
}

bool SkillsUtils::IsNegative(const ISkillData& s) {
    if (IsDamageSkill(s) || s.DefenceDamage() != 0 || s.DefenceIgnore() != 0 ||
        s.LifeStealMultiplier() > 0.0f)
        return true;
    if (s.DamageModifier() && s.DamageModifier()->Other && s.DamageModifier()->Other->Amount < 0) return true;
    if (s.SpeedModifier() && s.SpeedModifier()->Other && s.SpeedModifier()->Other->Amount < 0) return true;
    if (s.StunModifier() && s.StunModifier()->Other) return true;
    return s.LostControl() && s.LostControl()->Other;
}

}  // namespace Gameplay::Battle::Skills
