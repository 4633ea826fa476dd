#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Tasks/Task.h"

namespace Gameplay::Shop::Configs {
class InAppProductConfig;
}

namespace Gameplay::Lobby::Map::MapLocations {

// The two passes of the map: the dungeon pass starts a new dungeon at once, the scenario pass the
// announced next event scenario.
enum class MapPassKind : int { Dungeon = 0, Scenario = 1 };

// What the passes of the map points reach: the pass products and the player's count of them, the shop's
// popups and the server. AppMapPassEnvironment is the running app's; tests give their own. Main thread.
class IMapPassEnvironment {
public:
    using Product = std::shared_ptr<const Shop::Configs::InAppProductConfig>;

    virtual ~IMapPassEnvironment() = default;

    // "shop_dungeon_pass" of the dungeon service, "shop_scenario_pass" of the location manager; nullptr
    // when the shop lacks it.
    virtual Product PassProduct(MapPassKind kind) = 0;
    // The player's count of the pass's inventory item, read anew at each call.
    virtual std::int32_t PassCount(MapPassKind kind) = 0;
    // "UseAmuletPopupView" for the product; its use button calls use. No close callback.
    virtual void ShowUsePopup(const Product& product, std::function<void()> use) = 0;
    // The offers service's starter pack of that purchase id; true when it was shown.
    virtual bool TryShowCustomTriggerStarterPack(const std::string& purchaseId) = 0;
    // The shop's purchase popup of the product; onClose runs when it closes.
    virtual void ShowPurchasePopup(const Product& product, const std::string& buttonId,
                                   const std::string& windowId, std::function<void()> onClose) = 0;
    // Dungeon: ForceStartNewDungeonCommand through the dungeon service; scenario:
    // ForceStartPredictedScenarioCommand through the location manager. Each lowers the pass count by
    // one after the server accepted; throws the refusal.
    virtual Tasks::Task<void> SpendPassAsync(MapPassKind kind) = 0;
};

}  // namespace Gameplay::Lobby::Map::MapLocations
