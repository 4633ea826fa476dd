// The checks the location's 1 s tick asks for: completion of the stored locations and the expiry of the
// current one.

#include <stdexcept>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Location/LocationManager.h"

namespace Gameplay::Location {

using Configuration::LocationConfig;
using AccessType = LocationConfig::LocationAccessType;

// Collects the ids of the uncompleted locations first, so no iterator into the progress map is
// held while the checks run; a check may start a finish.
bool LocationManager::CheckLocationAutocomplete() {
    std::vector<std::string> open;
    for (const auto& [locationId, progress] : _locationProgresses)
        if (!progress.LocationCompleted) open.push_back(locationId);
    bool any = false;
    // The call stands left of the || on purpose: with any on the left, the first true would skip
    // the remaining locations.
    for (const auto& locationId : open) any = CheckLocationAutocomplete(locationId) || any;
    return any;
}

bool LocationManager::CheckCurrentLocationExpired() {
    const auto config = _currentLocationConfig;
    if (!config) return false;
    // Read before the switch because the popup also receives it, whichever access type expired.
    const auto state = GetTemporaryLocationState(*config);
    bool expired = false;
    switch (config->locationType) {
        case AccessType::Base:
        case AccessType::Destroyable:
            return false;
        case AccessType::Event:
            // A missing scenario run counts as expired, just like one whose time is over; the
            // temporary case treats its window the same way.
            expired = !_currentLocationScenario || _currentLocationScenario->IsExpired();
            break;
        case AccessType::Temporary:
            expired = !state || state->IsExpired();
            break;
        default:
            throw std::out_of_range(
                Engine::Format("Unknown LocationAccessType {0}", static_cast<int>(config->locationType)));
    }
    if (!expired) return false;
    std::string locationId;
    std::vector<LocationQuestInfo> missions;
    // CurrentLocationMissions also fills locationId through its reference parameter, so it has to
    // run before the id is put into the popup.
    for (auto& quest : CurrentLocationMissions(locationId, true))
        if (quest.IsVisible && quest.IsQuest && quest.IsMain) missions.push_back(std::move(quest));
    ILocationScreensEnvironment::IncompletePopup popup;
    popup.screenId = config->locationIncompleteScreenId;
    popup.locationId = locationId;
    popup.missions = std::move(missions);
    popup.titleKey = "game/level_event_incompleted_time_title";
    popup.textKey = "game/level_event_incompleted_time_text";
    popup.closeKey = "game/level_event_incompleted_time_close";
    popup.scenario = _currentLocationScenario;
    popup.temporaryState = state;
    // Holds its own copy of the id, because the local one is gone when the popup closes. The lobby
    // trip is not awaited, so the record is removed without waiting for the arrival.
    popup.onClose = [this, locationId] {
        _services.moveToLobby().Forget();
        RemoveLocationSaveData(locationId);
    };
    _screens->ShowLocationIncompletePopup(std::move(popup));
    return true;
}

}  // namespace Gameplay::Location
