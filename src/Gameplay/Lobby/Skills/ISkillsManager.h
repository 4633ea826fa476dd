#pragma once

#include <cstdint>
#include <memory>

#include "Core/IDisposable.h"

namespace Gameplay::Battle::Skills {
class ISkillData;
}
namespace Gameplay::Items {
class InventoryItemPair;
}

namespace Gameplay::Lobby::Skills {

// The player's skill inventory as the reward grant uses it, registered in the gameplay service locator.
// Implemented by the battle loadout subsystem (SkillsManager). Main thread.
class ISkillsManager : public Core::IDisposable {
public:
    // The skill an item stands for (a clan- or sect-dependent random skill reward gives the skill of the
    // player's clan or sect); nullptr when the item is no skill.
    virtual std::shared_ptr<const Battle::Skills::ISkillData> TryGetSkillFromItem(
        const Items::InventoryItemPair& item) = 0;
    // Adds count of the skill to the skill inventory.
    virtual void GiveRewardSkill(const std::shared_ptr<const Battle::Skills::ISkillData>& skill,
                                 std::int32_t count) = 0;
};

}  // namespace Gameplay::Lobby::Skills
