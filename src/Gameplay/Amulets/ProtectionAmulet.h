#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Gameplay/Properties/PropertyTypes.h"
#include "Gameplay/Amulets/IPlayerAmuletsEnvironment.h"
#include "Gameplay/Amulets/ImpactProtectionAmulet.h"
#include "Network/GameShared/Static/Core/ClientConfigsBattle.h"

namespace Gameplay::Amulets {

// An amulet of the "protection_amulets" configuration, with its saved state and the player's items of it.
// Made and driven by PlayerAmuletsController. Main thread.
class ProtectionAmulet final : public ImpactProtectionAmulet {
public:
    using Config = GameShared::Static::Core::ProtectionAmuletConfig;

    // A saved state None reads as Passive (not saved again). Throws std::invalid_argument without the
    // items, the save record or the environment.
    ProtectionAmulet(Config config, std::shared_ptr<Inventory::InventoryItemModel> currency,
                     std::shared_ptr<Saving::Data::AmuletSaveData> saveData,
                     std::shared_ptr<IPlayerAmuletsEnvironment> environment);

    const std::string& CurrencyId() const { return _config.CurrencyId; }
    const std::vector<::Core::Gameplay::ImpactType>& ProtectImpacts() const { return _config.ProtectImpacts; }
    const std::string& VipFreeTutorialKey() const { return _config.VipFreeTutorialKey; }
    const std::string& ProductId() const { return _config.ProductID; }

    AmuletState State() const override { return _saveData->State; }
    Wire::DateTime EndTime() const override { return _saveData->EndTime.Value; }
    Wire::TimeSpan Duration() const override { return _duration; }
    std::shared_ptr<Inventory::InventoryItemModel> Currency() const override { return _currency; }

    // Stores the state (Active runs from the server's now for Duration) and raises OnStateChanged; nothing
    // when the state is already that.
    void SetState(AmuletState state);
    bool IsProtectionFrom(::Core::Gameplay::ImpactType impactType) const;
    // Counts a damaging hit of a listed type while offers remain; true when this hit is due an offer. A
    // hit that left nothing (new value 0) counts without an offer.
    bool CountHit(const ::Core::Gameplay::Properties::ImpactResult& result);

    void ShowAmuletPurchase(const std::string& buttonId, const std::string& windowId);
    void ShowAmuletVip();

private:
    Config _config;
    std::shared_ptr<Inventory::InventoryItemModel> _currency;
    std::shared_ptr<Saving::Data::AmuletSaveData> _saveData;
    std::shared_ptr<IPlayerAmuletsEnvironment> _environment;
    Wire::TimeSpan _duration;
    int _damageCount = 0;
    std::size_t _offerIndex = 0;
};

}  // namespace Gameplay::Amulets
