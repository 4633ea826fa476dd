#pragma once

#include <typeinfo>

#include "Core/Placeholder.h"
#include "Gameplay/Lobby/Skills/ISkillsManager.h"

namespace Gameplay::Lobby::Skills {

// Registered by the gameplay initializer; the battle loadout subsystem fills it (until then no item is a
// skill).
class SkillsManager : public ISkillsManager, public ::Core::Placeholder {
public:
    SkillsManager()
        : Placeholder(typeid(SkillsManager), "the battle loadout is not built: no item is a skill") {}
    void Initialize() {}
    std::shared_ptr<const Battle::Skills::ISkillData> TryGetSkillFromItem(
        const Items::InventoryItemPair&) override {
        return nullptr;
    }
    void GiveRewardSkill(const std::shared_ptr<const Battle::Skills::ISkillData>&, std::int32_t) override {}
    void Dispose() override {}
};

}  // namespace Gameplay::Lobby::Skills
