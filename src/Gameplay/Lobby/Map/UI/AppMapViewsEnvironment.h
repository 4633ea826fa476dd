#pragma once

#include "Gameplay/Lobby/Map/UI/IMapViewsEnvironment.h"

namespace Gameplay::Lobby::Map::UI {

// The running app's side of the map views: the gameplay services of the moment, the common static
// configuration and the screen manager.
class AppMapViewsEnvironment final : public IMapViewsEnvironment {
public:
    std::shared_ptr<IMapService> MapService() override;
    std::shared_ptr<Player::PlayerInfo> PlayerInfo() override;
    std::shared_ptr<Dungeons::DungeonService> DungeonService() override;
    Wire::TimeSpan LocationScenarioExpireSoon() override;
    // The location manager finishes the locations whose missions are all done (false outside gameplay).
    bool CheckLocationAutocomplete() override;
    // The alliances' blood reminders, at most one; nothing outside gameplay.
    void TryShowShareBloodPopup() override;
    void TryShowThanksForPlaying() override;
    void ShowInfoPopup(const std::string& title, const std::string& text, const std::string& button) override;
};

}  // namespace Gameplay::Lobby::Map::UI
