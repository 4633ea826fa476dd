#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Core/Data/GlobalConfig/ModuleConfig.h"
#include "Utils/ValueChangers/ValuePresetMapping.h"

namespace Gameplay::Battle::Skills {

struct SkillRarity {
    std::uint32_t rarity = 0;
    std::string localization;  // the rarity's name term
    Utils::ValueChangers::ColorsPreset colorsPreset;
};

class SkillsModuleConfig : public Core::Data::GlobalConfig::ModuleConfig {
public:
    std::vector<SkillRarity> rarities;

    // The first record of that rarity; nullptr when there is none.
    const SkillRarity* GetSkillRarity(std::uint32_t rarity) const {
        for (const auto& record : rarities)
            if (record.rarity == rarity) return &record;
        return nullptr;
    }
};

}  // namespace Gameplay::Battle::Skills
