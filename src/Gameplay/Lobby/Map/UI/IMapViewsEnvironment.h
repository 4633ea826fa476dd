#pragma once

#include <memory>
#include <string>

#include "Network/GameShared/Wire/WireTypes.h"

namespace Gameplay::Dungeons {
class DungeonService;
}
namespace Gameplay::Lobby::Map {
class IMapService;
}
namespace Gameplay::Player {
class PlayerInfo;
}

namespace Gameplay::Lobby::Map::UI {

// What the world map popup and its location views reach outside the map: the map service, the dungeon
// service, the location manager, the alliances' blood sharing, the tutorials and the information popup.
// AppMapViewsEnvironment is the running app's; tests give their own. Main thread.
class IMapViewsEnvironment {
public:
    virtual ~IMapViewsEnvironment() = default;

    virtual std::shared_ptr<IMapService> MapService() = 0;
    // The player model (its current location); nullptr once the gameplay services are gone.
    virtual std::shared_ptr<Player::PlayerInfo> PlayerInfo() = 0;
    // nullptr once the gameplay services are gone.
    virtual std::shared_ptr<Dungeons::DungeonService> DungeonService() = 0;
    // The common configuration's span from which an event scenario counts as expiring soon.
    virtual Wire::TimeSpan LocationScenarioExpireSoon() = 0;
    // True when a location was finished automatically and its completion is being shown.
    virtual bool CheckLocationAutocomplete() = 0;
    // The alliances' blood-sharing popup, when it is due.
    virtual void TryShowShareBloodPopup() = 0;
    // The thank-you tutorial (not forced, not awaited).
    virtual void TryShowThanksForPlaying() = 0;
    // "InfoPopup" with the information header icon, width 1000, closing on a background tap, no close
    // callback; the three texts are localization keys.
    virtual void ShowInfoPopup(const std::string& title, const std::string& text,
                               const std::string& button) = 0;
};

}  // namespace Gameplay::Lobby::Map::UI
