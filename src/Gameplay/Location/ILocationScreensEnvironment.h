#pragma once

#include "Gameplay/Location/LocationEnvironmentTypes.h"

namespace Gameplay::Location {

// The screens of a location's trip: the loading screen, the navigation bar, the lose, error, completion
// and reward screens, the screens left hidden and the location's screen flow. Main thread.
class ILocationScreensEnvironment {
public:
    virtual ~ILocationScreensEnvironment() = default;

    // ---- screens ----
    // The loading screen with the picture background; a loadingId is filed (an earlier screen of that id
    // is hidden first), an empty one is not.
    virtual LoadingHandle ShowLoading(const std::string& loadingId, const std::string& localizationKey) = 0;
    virtual void HideLoading(const LoadingHandle& loading) = 0;
    virtual void ForceHideLoading() = 0;
    virtual void HideNavigationPanel() = 0;
    virtual void ShowLoseScreen() = 0;
    virtual void ShowErrorPopup(const std::string& message) = 0;
    // Shows the completion popup with the run's scenario (or temporary window) and main missions;
    // onComplete runs when its complete button is pressed.
    virtual void ShowLocationCompletePopup(const std::string& screenId, const std::string& locationId,
                                           std::shared_ptr<LocationData::LocationScenario> scenario,
                                           std::shared_ptr<TemporaryLocationState> temporaryState,
                                           std::vector<LocationQuestInfo> missions,
                                           std::function<void()> onComplete) = 0;
    virtual void ShowRewardNotification(const std::vector<Items::InventoryItemPair>& items) = 0;
    // The popup of a location whose time ran out, shown at once (not queued): its screen, the location, the
    // visible main missions, the localization keys of its texts; onClose runs when it is closed.
    struct IncompletePopup {
        std::string screenId;
        std::string locationId;
        std::vector<LocationQuestInfo> missions;
        std::string titleKey;
        std::string textKey;
        std::string closeKey;
        std::function<void()> onClose;
        // The run's scenario or temporary window (rewards and time left); none when there is neither.
        std::shared_ptr<LocationData::LocationScenario> scenario;
        std::shared_ptr<TemporaryLocationState> temporaryState;
    };
    virtual void ShowLocationIncompletePopup(IncompletePopup popup) {
        Engine::Debug::Log("Location incomplete popup " + popup.screenId + " " + popup.locationId);
    }

    virtual void ClearHiddenUI() = 0;
    virtual std::shared_ptr<ILocationUiFlow> CreateUiFlow(bool startOnEmptyState) = 0;
};

}  // namespace Gameplay::Location
