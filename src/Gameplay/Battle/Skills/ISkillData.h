#pragma once

#include <cstdint>
#include <string>

namespace Gameplay::Battle::Skills {

class IBattleSkillVisual {
public:
    virtual ~IBattleSkillVisual() = default;
    virtual const std::string& NameLocalizationKey() const = 0;
};

// One skill as the battle engine describes it.
class ISkillData {
public:
    virtual ~ISkillData() = default;
    virtual const IBattleSkillVisual& Visual() const = 0;
    virtual std::uint32_t Rarity() const = 0;
    // The translated description with the skill's values filled in; isTechnical false is the
    // player-facing form.
    virtual std::string TranslatedFormattedDescription(bool isTechnical) const = 0;
};

struct SkillsUtils {
    static std::string GetSkillTranslatedFormattedDescription(const ISkillData& skillData, bool isTechnical) {
        return skillData.TranslatedFormattedDescription(isTechnical);
    }
};

}  // namespace Gameplay::Battle::Skills
