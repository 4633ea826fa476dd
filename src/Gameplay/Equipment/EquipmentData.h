#pragma once

#include <memory>
#include <string>

#include "Gameplay/Battle/Skills/ISkillData.h"

namespace Gameplay::Equipment {

struct EquipmentConfig {
    std::string name;  // the equipment's name term
};

// One equipment item as the loadout describes it.
class EquipmentData {
public:
    virtual ~EquipmentData() = default;
    // The skill that the equipment carries, or nullptr.
    virtual std::shared_ptr<const Battle::Skills::ISkillData> EquipmentSkill() const = 0;
    virtual const EquipmentConfig& Config() const = 0;
    // The sprite name of its icon; empty when it has none.
    virtual std::string Icon() const { return {}; }
    // The id of its static record: the key of its buffs and skill timers.
    virtual std::string StaticId() const { return {}; }
};

}  // namespace Gameplay::Equipment
