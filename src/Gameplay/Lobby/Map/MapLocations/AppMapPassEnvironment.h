#pragma once

#include "Gameplay/Lobby/Map/MapLocations/IMapPassEnvironment.h"

namespace Gameplay::Lobby::Map::MapLocations {

// The passes' surroundings in the running app: the session's dungeon service, location manager and
// offers service, and the shop's purchase and use popups. Main thread.
class AppMapPassEnvironment final : public IMapPassEnvironment {
public:
    Product PassProduct(MapPassKind kind) override;
    std::int32_t PassCount(MapPassKind kind) override;
    void ShowUsePopup(const Product& product, std::function<void()> use) override;
    bool TryShowCustomTriggerStarterPack(const std::string& purchaseId) override;
    void ShowPurchasePopup(const Product& product, const std::string& buttonId, const std::string& windowId,
                           std::function<void()> onClose) override;
    Tasks::Task<void> SpendPassAsync(MapPassKind kind) override;
};

}  // namespace Gameplay::Lobby::Map::MapLocations
