#pragma once

#include "Gameplay/Location/Dialog/Interaction/CompleteLocationAction.h"

namespace Gameplay::Location::Dialog {

// The location-complete action in the running app: the play session's location manager (its popup
// service and its finish) and gameplay flow. A service the session lacks fails the call that needs it
// (std::logic_error naming it). Main thread.
class AppCompleteLocationEnvironment final : public ICompleteLocationEnvironment {
public:
    std::string CurrentLocationId() override;
    bool IsCompleteLocation(const std::string& locationId) override;
    std::shared_ptr<LocationData::LocationScenario> CurrentLocationScenario() override;
    Tasks::Task<void> ShowLocationCompletePopup(Action onClickCompleted, Action onClickClose,
                                                Action onCompletedShow, Action onIncompletedShow) override;
    void StartFinishLocation(std::string locationId, std::shared_ptr<LocationData::LocationScenario> scenario,
                             std::optional<std::string> actorId, bool isBackgroundAction) override;
    void StartMoveToLobby() override;
};

}  // namespace Gameplay::Location::Dialog
