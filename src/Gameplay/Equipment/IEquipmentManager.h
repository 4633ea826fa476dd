#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/IDisposable.h"
#include "Engine/Event.h"
#include "Gameplay/Equipment/EquipmentData.h"
#include "Network/GameShared/Config/IdLevel.h"
#include "Tasks/Task.h"

namespace Gameplay::Equipment {

// The player's equipment inventory as the reward grant and the player model use it, registered in the
// gameplay service locator. Implemented by the battle loadout subsystem (EquipmentManager). Main thread.
class IEquipmentManager : public Core::IDisposable {
public:
    // A new equipment of that id and level when the item id is an equipment id of the static data;
    // nullptr otherwise.
    virtual std::shared_ptr<EquipmentData> TryGetEquipmentFromItem(const std::string& itemId) = 0;
    // Adds the piece to the equipment inventory and raises the equipment update.
    virtual void GiveRewardEquipment(const std::shared_ptr<EquipmentData>& equipment) = 0;
    // Refreshes the equipment ids from the server; completes when they are in.
    virtual Tasks::Task<void> UpdateEquipmentIds() = 0;
    // Puts the piece on (active) or takes it off through the server.
    virtual Tasks::Task<void> ChangeEquipmentStatus(std::shared_ptr<EquipmentData> equipment,
                                                    bool active) = 0;
    // Checks the worn set against the inventory.
    virtual Tasks::Task<void> CheckActiveEquipment() = 0;
    // The static id and level of every worn piece, in the manager's order.
    virtual std::vector<GameShared::Config::IdLevel> ActiveEquipmentLevels() const = 0;
    // The worn pieces, in the manager's order.
    virtual std::vector<std::shared_ptr<EquipmentData>> ActiveEquipment() const { return {}; }
    // The worn piece with that static id, or nullptr.
    virtual std::shared_ptr<EquipmentData> ActiveEquipmentById(const std::string& staticId) const {
        for (auto& equipment : ActiveEquipment())
            if (equipment && equipment->StaticId() == staticId) return equipment;
        return nullptr;
    }

    // The worn set or the inventory changed.
    Engine::Event<> OnEquipmentUpdated;
    // A piece was taken off.
    Engine::Event<const std::shared_ptr<EquipmentData>&> OnEquipmentDeactivated;
};

}  // namespace Gameplay::Equipment
