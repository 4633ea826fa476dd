#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Gameplay/Location/ILocationControllerEnvironment.h"

namespace Gameplay::Location {

class LocationManager;

// What the location's frame step asks of the running app: the screen manager's input block, the location
// manager's completion and expiry checks, and the save record's refresh from the player character, its
// camera and the player actor. The game has no quest popups, blood sharing or daily check-in yet: the quest
// check only takes the rewards of hidden quests and completed missions and opens nothing, the blood sharing
// popup is never due and the check-in offers nothing. Main thread.
class AppLocationControllerEnvironment final : public ILocationControllerEnvironment {
public:
    // Whether the screen of that id is shown now.
    using ScreenShown = std::function<bool(const std::string& screenId)>;

    // Empty screenShown: the app's screen manager is asked.
    explicit AppLocationControllerEnvironment(std::shared_ptr<LocationManager> manager,
                                              ScreenShown screenShown = {});

    // False without a screen manager.
    bool RefreshInputBlockedByUI() override;
    bool TryOpenQuestComplete() override;
    // Holds (true, nothing opened again) while the current location's completion is under way; otherwise
    // the manager's check of every stored location.
    bool CheckLocationAutocomplete() override;
    bool CheckCurrentLocationExpired() override;
    bool TryShowShareBloodPopup() override { return false; }
    void TryShowDailyCheckIn() override {}
    // Nothing without a player character or a player actor.
    void SaveLocationState(Saving::Data::LocationSaveData& saveData) override;

    // The current location's complete popup is shown, or its finish has started in this run.
    bool IsCompletionPending() const;

private:
    std::shared_ptr<LocationManager> _manager;
    ScreenShown _screenShown;
};

}  // namespace Gameplay::Location
