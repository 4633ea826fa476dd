#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Data/GlobalConfig/ModuleConfig.h"
#include "Engine/Addressables/Addressables.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Utils/ValueChangers/ValuePresetMapping.h"

namespace Engine {
class JsonNode;
}

namespace Gameplay::Battle::Skills {

// One rarity level of skills.
struct SkillRarity {
    std::uint32_t rarity = 0;
    std::string localization;  // the rarity's name term
    Utils::ValueChangers::ColorsPreset colorsPreset;
    std::shared_ptr<Engine::Addressables::Sprite> icon = nullptr;  // the rarity's mark on skill cards
    bool isAvailable = false;
    std::string tagLocalization;  // the term of the rarity's tag
};

enum class SkillsCategory : std::uint8_t { Active = 0, Inactive = 1, Deactivated = 2 };
enum class SkillSortType : std::uint8_t {
    AllSkills = 0,
    Bleed = 1,
    Stun = 2,
    Damage = 3,
    LostControl = 4,
    Defence = 5
};

struct SkillsDeckCategory {
    SkillsCategory Category = SkillsCategory::Active;
    std::string Icon;
    std::string Localization;
};

struct SkillsDeckType {
    Skills::DeckType DeckType = Skills::DeckType::Pve;
    std::string Icon;
    std::string Localization;
    std::string TagLocalization;
};

struct SkillSortTypeData {
    SkillSortType SortType = SkillSortType::AllSkills;
    std::string Localization;
};

// Names one skill of the configuration.
struct BattleSkillSO {
    std::string id;
    std::int32_t level = 0;
    SkillId Id() const { return SkillId(id, level); }
    // A new skill over the static record of that id and level (StaticSkillData(SkillId)).
    std::shared_ptr<const ISkillData> SkillData() const;
};

class SkillsModuleConfig : public Core::Data::GlobalConfig::ModuleConfig {
public:
    std::vector<BattleSkillSO> playerInitialSkills;
    std::vector<SkillRarity> skillLevels;
    std::vector<SkillsDeckCategory> skillsDeckCategories;
    std::vector<SkillsDeckType> skillsDeckTypes;
    std::vector<SkillSortTypeData> skillSortTypes;
    bool mergeEnabled = false;

    // The module as the configuration files write it (the rarities' icons are not read).
    static std::shared_ptr<Core::Data::GlobalConfig::ModuleConfig> Read(const Engine::JsonNode& node);

    // The first record of that rarity; nullptr when there is none.
    const SkillRarity* GetSkillRarity(std::uint32_t rarity) const {
        for (const auto& record : skillLevels)
            if (record.rarity == rarity) return &record;
        return nullptr;
    }
};

}  // namespace Gameplay::Battle::Skills
