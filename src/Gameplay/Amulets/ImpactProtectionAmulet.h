#pragma once

#include <memory>

#include "Engine/Event.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Saving/Data/AmuletSaveData.h"
#include "Network/GameShared/Wire/WireTypes.h"

namespace Gameplay::Amulets {

// One protection amulet of the player: its inventory currency, its state and, while active, its end on
// the server clock. The amulets subsystem drives it.
class ImpactProtectionAmulet {
public:
    using AmuletState = Saving::Data::AmuletState;

    virtual ~ImpactProtectionAmulet() = default;

    virtual AmuletState State() const = 0;
    virtual Wire::DateTime EndTime() const = 0;
    virtual Wire::TimeSpan Duration() const = 0;
    virtual std::shared_ptr<Inventory::InventoryItemModel> Currency() const = 0;

    Engine::Event<AmuletState> OnStateChanged;
};

}  // namespace Gameplay::Amulets
