/*
 * Answers the location-complete action from the play session's services, looked up again on each
 * call, so no service is kept between sessions. Questions about the location and its finish go to
 * the location manager, the popup goes through that manager's UI service, and the lobby trip goes
 * to the gameplay flow. The popup can be awaited to its end, while the finish and the trip are
 * started and left to run.
 */
#include "Gameplay/Location/Dialog/Interaction/AppCompleteLocationEnvironment.h"

#include <stdexcept>
#include <utility>

#include "Core/Flow/BaseFlow.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Interfaces/IGameFlow.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Location/UI/LocationUIService.h"
#include "Tasks/Task.h"

namespace Gameplay::Location::Dialog {

namespace {

// Throws here on a missing manager, so callers use the result without a null check.
std::shared_ptr<LocationManager> Locations() {
    auto locations = GameplayFlow::TryGameplayService<LocationManager>();
    if (!locations) throw std::logic_error("AppCompleteLocationEnvironment without a location manager");
    return locations;
}

}  // namespace

std::string AppCompleteLocationEnvironment::CurrentLocationId() {
    return Locations()->CurrentLocationId();
}

bool AppCompleteLocationEnvironment::IsCompleteLocation(const std::string& locationId) {
    return Locations()->IsCompleteLocation(locationId);
}

std::shared_ptr<LocationData::LocationScenario> AppCompleteLocationEnvironment::CurrentLocationScenario() {
    return Locations()->CurrentLocationScenario();
}

Tasks::Task<void> AppCompleteLocationEnvironment::ShowLocationCompletePopup(Action onClickCompleted,
                                                                            Action onClickClose,
                                                                            Action onCompletedShow,
                                                                            Action onIncompletedShow) {
    // Held by the coroutine, so the location manager stays alive until the popup call completes.
    const auto locations = Locations();
    const auto service = locations->LocationUiService();
    if (!service) throw std::logic_error("AppCompleteLocationEnvironment without the location popups");
    co_await service->ShowLocationCompletePopup(std::move(onClickCompleted), std::move(onClickClose),
                                                std::move(onCompletedShow), std::move(onIncompletedShow));
}

void AppCompleteLocationEnvironment::StartFinishLocation(
    std::string locationId, std::shared_ptr<LocationData::LocationScenario> scenario,
    std::optional<std::string> actorId, bool isBackgroundAction) {
    Locations()->StartFinishLocation(std::move(locationId), std::move(scenario), std::move(actorId),
                                     isBackgroundAction);
}

void AppCompleteLocationEnvironment::StartMoveToLobby() {
    const auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    // No session and a flow of another type both end as null, so the one check below covers the
    // two.
    const auto flow =
        services ? std::dynamic_pointer_cast<GameplayFlow::IGameFlow>(services->GameFlow()) : nullptr;
    if (!flow) throw std::logic_error("AppCompleteLocationEnvironment without a gameplay flow");
    // The empty id means the lobby. Forget lets the trip run on its own, so the caller goes on
    // without its outcome.
    flow->TryMoveToLocationAsync("", std::nullopt, CompleteLocationAction::LoadingLocalizationKey).Forget();
}

}  // namespace Gameplay::Location::Dialog
