#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Configuration/Actors/ActorConfigType.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/Location/LocationEnvironmentTypes.h"

namespace Gameplay::Lobby::Map {
class MapItem;
struct MapItemConfig;
}  // namespace Gameplay::Lobby::Map

namespace Gameplay::Lobby::Map::UI {

// What the destination popup reads and does outside its destination: the location manager's actors and
// quests, the map module's sects and clans, the navigation panel and the price's confirmation.
// AppMapDestinationPopupEnvironment is the running app's; tests give their own. Main thread.
class IMapDestinationPopupEnvironment {
public:
    virtual ~IMapDestinationPopupEnvironment() = default;

    // The location's world-map markers of that actor kind.
    virtual std::vector<std::shared_ptr<MapItem>> GetMapActors(
        const std::string& locationId, Configuration::Actors::ActorConfigType kind) = 0;
    // The location's visible quests of its current scenario ("" without one); a location without
    // configuration is logged.
    virtual std::vector<Location::LocationQuestInfo> VisibleLocationQuests(const std::string& locationId) = 0;
    virtual std::string CurrentLocationId() = 0;
    // The map module configuration's sects and clans, in configuration order.
    virtual std::vector<std::shared_ptr<const MapItemConfig>> MapSects() = 0;
    virtual std::vector<std::shared_ptr<const MapItemConfig>> MapClans() = 0;
    // Closes the lobby screens (back to the location the player stands in).
    virtual void ShowNoLobbyScreen() = 0;
    virtual bool HoldsItems(const std::vector<Items::InventoryItemPair>& items) = 0;
    // Asks the player to confirm paying the price; onConfirm runs on yes.
    virtual void ConfirmPayment(const std::vector<Items::InventoryItemPair>& price,
                                std::function<void()> onConfirm) = 0;
    // Offers the blood shop when the price is not held.
    virtual void OfferBloodShop() = 0;
};

}  // namespace Gameplay::Lobby::Map::UI
