#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Format.h"
#include "Gameplay/Battle/Skills/ISkillData.h"

namespace Gameplay::Battle::Skills {

// The localization keys of one form of the skill description.
struct SkillDescriptionKeysCollection {
    std::string TempDefenceKey;
    std::string DefenceKey;
    std::string DamageKey;
    std::string DefenceIgnoreKey;
    std::string DefenceDamageKey;
    std::string LifestealKey;
    std::string SpeedModifierSelfKey;
    std::string SpeedModifierOtherKey;
    std::string DefenceModifierSelfKey;
    std::string DefenceModifierOtherKey;
    std::string DamageModifierSelfKey;
    std::string DamageModifierOtherKey;
    std::string StunModifierSelfKey;
    std::string StunModifierOtherKey;
    std::string TickDamageSelfKey;
    std::string TickDamageOtherKey;
    std::string LostControlSelfKey;
    std::string LostControlOtherKey;
    std::string LocationSpeedPassiveKey;
    std::string LocationSpeedActiveKey;
    std::string IgnoreNegativeEffectSelfKey;
    std::string IgnoreNegativeEffectOtherKey;
};

// Texts of skills for cards, popups and developer drawers.
struct SkillsUtils {
    // A term's text in the current language; empty or none when the term has none.
    using Translator = std::function<std::optional<std::string>(const std::string& term)>;

    static const SkillDescriptionKeysCollection& ShortKeys();
    static const SkillDescriptionKeysCollection& LongKeys();

    // The skill's description, one line per value it has; isTechnical picks the long keys. The form
    // without a translator uses the application's translator.
    static std::string GetSkillTranslatedFormattedDescription(const ISkillData& skillData, bool isTechnical);
    static std::string GetSkillTranslatedFormattedDescription(const ISkillData& skillData, bool isTechnical,
                                                              const Translator& translate);

    // One line: the translation of formatKey used as the format of the values, then a line break. A key
    // without a translation adds nothing and logs the error.
    static void AppendFormat(std::string& stringBuilder, const std::string& formatKey,
                             const std::vector<Engine::FormatArg>& formatValues, const Translator& translate);
    // The lines of a timed modifier: the Self part with selfFormat, then the Other part with otherFormat,
    // each only when present; {0} is the amount (or the multiplier in percent, or the shown duration for a
    // duration modifier) and {1} the shown duration, the stored one plus one. The forms without a
    // translator use the application's translator.
    static void FormatModifiers(std::string& stringBuilder,
                                const std::optional<AmountDurationModifer>& modifier,
                                const std::string& selfFormat, const std::string& otherFormat,
                                const Translator& translate);
    static void FormatModifiers(std::string& stringBuilder,
                                const std::optional<MultiplierDurationModifer>& modifier,
                                const std::string& selfFormat, const std::string& otherFormat,
                                const Translator& translate);
    static void FormatModifiers(std::string& stringBuilder, const std::optional<DurationModifer>& modifier,
                                const std::string& selfFormat, const std::string& otherFormat,
                                const Translator& translate);
    template <class Modifier>
    static void FormatModifiers(std::string& stringBuilder, const std::optional<Modifier>& modifier,
                                const std::string& selfFormat, const std::string& otherFormat) {
        FormatModifiers(stringBuilder, modifier, selfFormat, otherFormat, ApplicationTranslator());
    }
    static const Translator& ApplicationTranslator();

    static std::string ModifierToString(const std::optional<AmountDurationModifer>& modifier);
    static std::string ModifierToString(const std::optional<MultiplierDurationModifer>& modifier);
    static std::string ModifierToString(const std::optional<DurationModifer>& modifier);

    static bool IsDamageSkill(const ISkillData& skillData);
    static bool IsNegative(const ISkillData& skillData);

    // Nearest integer, halves to the even neighbour.
    static std::int32_t RoundHalfToEven(float value);
};

}  // namespace Gameplay::Battle::Skills
