#pragma once

#include <typeinfo>

#include "Core/Placeholder.h"
#include "Gameplay/Equipment/IEquipmentManager.h"

namespace Gameplay::Equipment {

// Registered by the gameplay initializer; the battle loadout subsystem fills it (until then no item is
// equipment).
class EquipmentManager : public IEquipmentManager, public ::Core::Placeholder {
public:
    EquipmentManager()
        : Placeholder(typeid(EquipmentManager), "the battle loadout is not built: no item is equipment") {}
    Tasks::Task<void> Initialize() { co_return; }
    std::shared_ptr<EquipmentData> TryGetEquipmentFromItem(const std::string&) override { return nullptr; }
    void GiveRewardEquipment(const std::shared_ptr<EquipmentData>&) override {}
    Tasks::Task<void> UpdateEquipmentIds() override { co_return; }
    Tasks::Task<void> ChangeEquipmentStatus(std::shared_ptr<EquipmentData>, bool) override { co_return; }
    Tasks::Task<void> CheckActiveEquipment() override { co_return; }
    std::vector<GameShared::Config::IdLevel> ActiveEquipmentLevels() const override { return {}; }
    void Dispose() override {}
};

}  // namespace Gameplay::Equipment
