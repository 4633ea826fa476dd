#pragma once

#include <memory>

#include "Core/IDisposable.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Items/InventoryItemPair.h"

namespace Gameplay::Lobby::Skills {

// The player's skill inventory (battle loadout), as far as rewards reach it. Registered in the gameplay
// services. Main thread.
class ISkillsManager : public Core::IDisposable {
public:
    // True when the item stands for a clan-dependent or sect-dependent random skill reward, giving the skill
    // of the player's clan or sect.
    virtual bool TryGetSkillFromItem(const Items::InventoryItemPair& itemPair,
                                     std::shared_ptr<const Battle::Skills::ISkillData>& skill) = 0;
};

}  // namespace Gameplay::Lobby::Skills
