#pragma once

#include <memory>
#include <string>

#include "Core/IDisposable.h"
#include "Gameplay/Equipment/EquipmentData.h"

namespace Gameplay::Equipment {

// The player's equipment inventory (battle loadout), as far as rewards reach it. Registered in the gameplay
// services. Main thread.
class IEquipmentManager : public Core::IDisposable {
public:
    // True when the item id is an equipment id of the static data, giving a new equipment of that id.
    virtual bool TryGetEquipmentFromItem(const std::string& id,
                                         std::shared_ptr<const EquipmentData>& equipment) = 0;
};

}  // namespace Gameplay::Equipment
