#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Equipment/UI/EquipmentUpgradePopup.h"
#include "Gameplay/Equipment/UI/IEquipmentScreens.h"

namespace Core::MessageSystem {
class IMessageBus;
}
namespace Gameplay::Player {
class PlayerInfo;
}

namespace Gameplay::Equipment::UI {

// The equipment screens through the app's screen manager, and the shop fallback of the upgrade popup. The
// screens show the pieces of the gameplay services' equipment service (made after them, with them). Main
// thread.
class EquipmentScreens final : public IEquipmentScreens,
                               public IEquipmentUpgradeShop,
                               public std::enable_shared_from_this<EquipmentScreens> {
public:
    EquipmentScreens(std::shared_ptr<Player::PlayerInfo> playerInfo,
                     std::shared_ptr<Core::MessageSystem::IMessageBus> messageBus);

    void ShowEquipmentPopup(IEquipmentManager& manager, const std::string& categoryId) override;
    void ShowEquipmentInfoPopup(EquipmentPtr equipment, bool interactable) override;
    void ShowEquipmentDatabasePopup(std::vector<EquipmentPtr> equipments) override;
    void ShowEquipmentUpgradePopup(EquipmentPtr equipment) override;

    // The purchasing manager's shop window on its Specials and the fuse talisman's purchase popup; an error
    // line when the session has no purchasing manager (or no talisman product).
    void ShowSpecialsShop(const std::string& buttonId, const std::string& windowId) override;
    void ShowFuseTalismanPurchase(const std::string& buttonId, const std::string& windowId) override;

private:
    // The registered equipment service; nullptr (and an error naming the screen) without one.
    static std::shared_ptr<IEquipmentManager> Manager(const char* screen);

    std::shared_ptr<Player::PlayerInfo> _playerInfo;
    std::shared_ptr<Core::MessageSystem::IMessageBus> _messageBus;
};

}  // namespace Gameplay::Equipment::UI
