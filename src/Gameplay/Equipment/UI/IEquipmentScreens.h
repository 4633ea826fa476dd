#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Gameplay::Equipment {
class EquipmentData;
class IEquipmentManager;
}  // namespace Gameplay::Equipment

namespace Gameplay::Equipment::UI {

// The screens the equipment manager opens, each through the screen manager with a new view model, no UI
// category and no container. Made by the gameplay initializer and handed to the manager. Main thread.
class IEquipmentScreens {
public:
    using EquipmentPtr = std::shared_ptr<EquipmentData>;

    virtual ~IEquipmentScreens() = default;
    // "EquipmentPopupView" on the category of that id (the first category when none has it).
    virtual void ShowEquipmentPopup(IEquipmentManager& manager, const std::string& categoryId) = 0;
    // "EquipmentUpgradePopupView" of the piece.
    virtual void ShowEquipmentUpgradePopup(EquipmentPtr equipment) = 0;
    // "EquipmentDatabasePopupView" of the display pieces.
    virtual void ShowEquipmentDatabasePopup(std::vector<EquipmentPtr> equipments) = 0;
    // "EquipmentInfoPopupView" of the piece.
    virtual void ShowEquipmentInfoPopup(EquipmentPtr equipment, bool interactable) = 0;
};

}  // namespace Gameplay::Equipment::UI
