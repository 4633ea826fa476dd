#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/IDisposable.h"
#include "Gameplay/Location/LocationData/LocationScenario.h"
#include "Gameplay/Location/LocationEnvironmentTypes.h"
#include "Gameplay/Location/TemporaryLocationState.h"
#include "Tasks/Task.h"

namespace Gameplay::Location {
class LocationManager;
}

namespace Gameplay::Location::UI {

class LocationIncompletePopupViewModel;

// Opens the location's complete or incomplete popup and reports the player's answer. Implemented by
// LocationUIService. Main thread.
class ILocationUIService : public Core::IDisposable {
public:
    using Action = std::function<void()>;
    // Completes when the popup it opened was answered: completed (complete popup only) or closed.
    virtual Tasks::Task<void> ShowLocationCompletePopup(Action onClickCompleted, Action onClickClose,
                                                        Action onCompletedShow, Action onIncompletedShow) = 0;
};

class LocationUIService final : public ILocationUIService {
public:
    // The location manager of the gameplay services when none is given.
    explicit LocationUIService(std::shared_ptr<LocationManager> locationManager = nullptr);
    // The service of a location manager that owns it.
    explicit LocationUIService(LocationManager& owner) : _owner(&owner) {}

    Tasks::Task<void> ShowLocationCompletePopup(Action onClickCompleted, Action onClickClose,
                                                Action onCompletedShow, Action onIncompletedShow) override;
    void Dispose() override {}

    // Shows the incomplete popup of screenId at once (not queued); false when the screen cannot be made.
    // The end of its timer runs the expiry check of expiryManager while it lives (the gameplay services'
    // location manager's when none is given).
    static bool ShowIncompletePopup(const std::string& screenId,
                                    std::shared_ptr<LocationIncompletePopupViewModel> model,
                                    const std::shared_ptr<LocationManager>& expiryManager = nullptr);
    // Shows the complete popup of screenId; false when the screen cannot be made.
    static bool ShowCompletePopup(const std::string& screenId, const std::string& locationId,
                                  std::shared_ptr<LocationData::LocationScenario> scenario,
                                  std::shared_ptr<TemporaryLocationState> temporaryState,
                                  std::vector<LocationQuestInfo> missions, Action completeCallback,
                                  Action closeCallback);

private:
    std::shared_ptr<LocationManager> Manager() const;

    std::shared_ptr<LocationManager> _locationManager;
    LocationManager* _owner = nullptr;
};

}  // namespace Gameplay::Location::UI
