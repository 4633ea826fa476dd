#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Gameplay/Lobby/Map/IMapServiceEnvironment.h"

namespace Gameplay::Location {
class LocationManager;
}
namespace Gameplay::Player {
class PlayerInfo;
}
namespace Gameplay::Tutorial {
class ITutorialManager;
}
namespace Gameplay::Location::Dialog {
class IDialogManager;
}

namespace Gameplay::Online {
class OnlineRoomsManager;
}
namespace Gameplay::Unions {
class IUnionManager;
}

namespace Gameplay::Lobby::Map {

// The running app's side of the world map service: the session's player model, and its location manager
// and tutorial manager, which the session makes after the map service (asked for at each use). The arena
// point is open as the rooms service's lock says and opens its PvP history; the coven point as the
// alliances' lock says and opens the unions popup. Either stays closed while its service is missing.
class AppMapServiceEnvironment final : public IMapServiceEnvironment {
public:
    using TutorialAction = std::function<Tasks::Task<void>()>;
    using TutorialActionMaker = std::function<TutorialAction(const std::string& tutorialId)>;
    template <class T>
    using Later = std::function<std::shared_ptr<T>()>;

    // Throws std::invalid_argument without a player model.
    AppMapServiceEnvironment(std::shared_ptr<Player::PlayerInfo> playerInfo,
                             Later<Location::LocationManager> locationManager,
                             Later<Tutorial::ITutorialManager> tutorialManager,
                             Later<Online::OnlineRoomsManager> onlineRooms,
                             TutorialActionMaker tutorialActions, Later<Unions::IUnionManager> unions = {});

    bool IsLocationCompleted(const std::string& locationId) override;
    Tasks::Task<void> RequestScenarioLocationsAsync() override;
    // The rooms service's lock; false before the service exists.
    bool IsOnlineRoomsAvailable() override;
    void OpenPvpHistory() override;
    // The alliances' lock; false before the manager exists.
    bool IsUnionsAvailable() override;
    // The unions popup on its active tab.
    void OpenUnionsPopup() override;
    Tasks::Task<bool> TryShowTutorialAction(const std::string& tutorialId, bool force) override;

private:
    std::shared_ptr<Player::PlayerInfo> _playerInfo;
    Later<Location::LocationManager> _locationManager;
    Later<Tutorial::ITutorialManager> _tutorialManager;
    Later<Online::OnlineRoomsManager> _onlineRooms;
    TutorialActionMaker _tutorialActions;
    Later<Unions::IUnionManager> _unions;
};

// The map tutorials' actions by tutorial id: the introductory dialog through the dialog manager, the panels
// of the map popup for the others; an unknown id has none.
AppMapServiceEnvironment::TutorialActionMaker MapTutorialActions(
    AppMapServiceEnvironment::Later<Location::Dialog::IDialogManager> dialogManager);

}  // namespace Gameplay::Lobby::Map
