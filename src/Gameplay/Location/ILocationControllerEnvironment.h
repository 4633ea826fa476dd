#pragma once

namespace Core::Effects {
class IEffectsController;
}
namespace Gameplay::Saving::Data {
class LocationSaveData;
}

namespace Gameplay::Location {

// What the location's frame step asks of the screens and services around it: the completion checks are
// where the quest and location completion popups come in. Implemented by doubles in tests so far; the app's
// form joins when the location HUD screens ship. Main thread.
class ILocationControllerEnvironment {
public:
    virtual ~ILocationControllerEnvironment() = default;
    // Refreshes the screens' input block and answers it.
    virtual bool RefreshInputBlockedByUI() = 0;
    // True when a quest or mission completion popup was opened.
    virtual bool TryOpenQuestComplete() = 0;
    // True when some location was completed or its completion popup opened.
    virtual bool CheckLocationAutocomplete() = 0;
    // True when the expiry popup of the current location was opened.
    virtual bool CheckCurrentLocationExpired() = 0;
    // True when the blood sharing popup was opened.
    virtual bool TryShowShareBloodPopup() = 0;
    virtual void TryShowDailyCheckIn() = 0;
    // Copies the run's present state (effects, camera angles, the player actor) into its save record.
    // Stores the player, the camera and (when the location has effects) the fog in the run's save.
    virtual void SaveLocationState(Saving::Data::LocationSaveData& saveData,
                                   const Core::Effects::IEffectsController* effects) = 0;
};

}  // namespace Gameplay::Location
