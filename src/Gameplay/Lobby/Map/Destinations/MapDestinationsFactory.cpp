/*
 * Picks the destination class for a configuration record by trying a fixed table of makers in
 * order. A maker whose record class does not fit answers nullptr, which sends Create on to the
 * next row; the first one that fits builds the destination and ends the search. Each destination
 * made shares the factory's one environment.
 */
#include "Gameplay/Lobby/Map/Destinations/MapDestinationsFactory.h"

#include <functional>
#include <stdexcept>
#include <utility>

#include "Engine/Format.h"
#include "Gameplay/Lobby/Map/Destinations/MapDestinations.h"

namespace Gameplay::Lobby::Map::Destinations {

namespace {

using Config = std::shared_ptr<const IMapDestinationConfig>;
using Environment = std::shared_ptr<IMapDestinationsEnvironment>;
using Maker = std::function<std::shared_ptr<IMapDestination>(const Config&, const Environment&)>;

// A row matches a record of its class or of any class derived from it.
template <class TConfig, class TDestination>
Maker Row() {
    return [](const Config& config, const Environment& environment) -> std::shared_ptr<IMapDestination> {
        auto typed = std::dynamic_pointer_cast<const TConfig>(config);
        // nullptr means "not this row's class" and is not an error; the cast pointer shares
        // ownership of the record.
        if (!typed) return nullptr;
        return std::make_shared<TDestination>(std::move(typed), environment);
    };
}

// The order matters: the records derived from LocationDestinationConfig come before it.
const Maker Rows[] = {
    Row<DungeonDestinationConfig, DungeonDestination>(),
    Row<EventLocationDestinationConfig, EventLocationDestination>(),
    Row<TemporaryLocationDestinationConfig, TemporaryLocationDestination>(),
    Row<FakeDestinationConfig, FakeDestination>(),
    Row<LocationsGroupDestinationConfig, LocationsGroupDestination>(),
    Row<LocationsVariableGroupDestinationConfig, LocationsVariableGroupDestination>(),
    Row<TutorialDungeonDestinationConfig, TutorialDungeonDestination>(),
    Row<LocationDestinationConfig, LocationDestination>(),
};

}  // namespace

MapDestinationsFactory::MapDestinationsFactory(std::shared_ptr<IMapDestinationsEnvironment> environment)
    : _environment(std::move(environment)) {
    // Tests the member, since the parameter is empty after the move.
    if (!_environment) throw std::invalid_argument("MapDestinationsFactory needs its environment");
}

std::shared_ptr<IMapDestination> MapDestinationsFactory::Create(const Config& baseConfig) const {
    // A group record also passes the LocationDestinationConfig test, but its own row comes earlier
    // and returns first.
    if (baseConfig)
        for (const auto& row : Rows)
            if (auto destination = row(baseConfig, _environment)) return destination;
    // Reached by a null record or one no row accepts; the conditional keeps TypeName from being
    // called on null.
    throw std::invalid_argument(Engine::Format("Unknown map destination type: {0}",
                                               baseConfig ? baseConfig->TypeName() : std::string("null")));
}

}  // namespace Gameplay::Lobby::Map::Destinations
