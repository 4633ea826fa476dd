#pragma once

#include "Gameplay/Location/LocationEnvironmentTypes.h"

namespace Gameplay::Location {

// What the location manager reads of the static game data and the configuration: the locations' records,
// the scenario's time and rewards, the special event, the VIP bonus, the world map, the alliances and the
// shop's products. Main thread.
class ILocationConfigurationEnvironment {
public:
    virtual ~ILocationConfigurationEnvironment() = default;

    // ---- static game data ----
    virtual std::uint32_t LocationGloryFragments(const std::string& locationId) const = 0;
    virtual Meta::NetworkManager::ServerTime::TimeSpan TimeForScenario(
        const std::string& locationId) const = 0;
    virtual std::vector<Items::InventoryItemPair> ScenarioRewards(const std::string& scenarioId) const = 0;
    // The special event's location and window.
    struct SpecialEvent {
        std::string HalloweenLocationId;
        Meta::NetworkManager::ServerTime::DateTime StartOfHalloween{};
        Meta::NetworkManager::ServerTime::DateTime EndOfHalloween{};
    };
    virtual SpecialEvent GetSpecialEvent() const = 0;
    // The VIP static's complete-level multiplier when the player has a VIP category, else empty.
    virtual std::optional<float> VipCompleteLevelMultiplier() const = 0;
    virtual bool IsCompleteDungeonTutorial() const = 0;
    virtual bool HaveToUpdateNftCard() const = 0;
    // The location's static record; nullptr when the static data lack it.
    virtual std::shared_ptr<const GameShared::Static::Location::LocationStatic> LocationStatic(
        const std::string& locationId) const = 0;

    // ---- world map, alliances and the shop ----
    // The first world-map destination of that location; nullptr without one.
    virtual std::shared_ptr<Lobby::Map::IMapDestination> MapDestinationByLocationId(
        const std::string& locationId) = 0;
    // The world-map marker configuration of that id; nullptr (logged by the map configuration) without one.
    virtual std::shared_ptr<const Lobby::Map::MapItemConfig> MapItemConfigById(
        const std::string& id) const = 0;
    // The player's alliance members and outgoing alliance requests.
    struct UnionTotals {
        std::int32_t TotalCount = 0;
        std::uint32_t TotalOutgoing = 0;
    };
    virtual UnionTotals GetUnionTotals() const = 0;
    // The shop's in-app product of that id; nullptr when it has none (or it is another kind of product).
    virtual std::shared_ptr<const Shop::Configs::InAppProductConfig> InAppProduct(
        const std::string& id) const = 0;
};

}  // namespace Gameplay::Location
