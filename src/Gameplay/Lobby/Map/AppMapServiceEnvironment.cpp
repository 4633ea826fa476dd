/*
 * Answers the map service from the player model and from two managers that are fetched through
 * callables at each use, not at construction. A missing location manager is an error, while a
 * missing tutorial manager just means no tutorial is shown.
 */
#include "Gameplay/Lobby/Map/AppMapServiceEnvironment.h"

#include <stdexcept>
#include <utility>

#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Tutorial/ITutorialManager.h"

namespace Gameplay::Lobby::Map {

AppMapServiceEnvironment::AppMapServiceEnvironment(std::shared_ptr<Player::PlayerInfo> playerInfo,
                                                   Later<Location::LocationManager> locationManager,
                                                   Later<Tutorial::ITutorialManager> tutorialManager,
                                                   TutorialActionMaker tutorialActions)
    : _playerInfo(std::move(playerInfo)),
      _locationManager(std::move(locationManager)),
      _tutorialManager(std::move(tutorialManager)),
      _tutorialActions(std::move(tutorialActions)) {
    // Tests the member, since the parameter has already been moved from. IsLocationCompleted
    // relies on this and does not check again.
    if (!_playerInfo) throw std::invalid_argument("AppMapServiceEnvironment without a player model");
}

bool AppMapServiceEnvironment::IsLocationCompleted(const std::string& locationId) {
    return _playerInfo->CompleteLocations.Contains(locationId);
}

Tasks::Task<void> AppMapServiceEnvironment::RequestScenarioLocationsAsync() {
    // Covers both an unset callable and one that returns null. The local pointer keeps the manager
    // alive across the await.
    const auto locations = _locationManager ? _locationManager() : nullptr;
    if (!locations) throw std::logic_error("AppMapServiceEnvironment: the session has no location manager");
    co_await locations->RequestScenarioLocationsAsync();
}

Tasks::Task<bool> AppMapServiceEnvironment::TryShowTutorialAction(const std::string& tutorialId, bool force) {
    const auto tutorials = _tutorialManager ? _tutorialManager() : nullptr;
    if (!tutorials) co_return false;
    // The action may be empty because there is no maker or because the maker has none for this id;
    // both get the no-op below.
    TutorialAction action = _tutorialActions ? _tutorialActions(tutorialId) : nullptr;
    // A tutorial without an action of its own ends at once.
    if (!action) action = []() -> Tasks::Task<void> { co_return; };
    co_return co_await tutorials->TryShowTutorialAction(tutorialId, std::move(action), force);
}

}  // namespace Gameplay::Lobby::Map
