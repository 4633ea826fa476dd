#pragma once

#include <typeinfo>

#include "Core/Placeholder.h"
#include "Gameplay/Equipment/UI/IEquipmentScreens.h"

namespace Gameplay::Equipment::UI {

// The equipment screens while the equipment popups are not built: nothing shows.
class EquipmentScreens final : public IEquipmentScreens, public ::Core::Placeholder {
public:
    EquipmentScreens()
        : Placeholder(typeid(EquipmentScreens),
                      "the equipment, upgrade, catalogue and info popups are not built") {}
    void ShowEquipmentPopup(IEquipmentManager&, const std::string&) override {}
    void ShowEquipmentUpgradePopup(EquipmentPtr) override {}
    void ShowEquipmentDatabasePopup(std::vector<EquipmentPtr>) override {}
    void ShowEquipmentInfoPopup(EquipmentPtr, bool) override {}
};

}  // namespace Gameplay::Equipment::UI
