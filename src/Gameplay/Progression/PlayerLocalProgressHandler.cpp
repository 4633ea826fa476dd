/*
 * Aligns the player model with the server's record in a fixed order (creation step, locations,
 * portrait), then subscribes to the model and starts the first report pass. Afterwards two event
 * handlers start background passes: one reports completed locations to the server, the other makes
 * missing pictures under a loading overlay. Each pass runs through Logged, as nobody awaits it,
 * and holds the handler until it ends. Locations are read through the location manager, while
 * uploads and reports go through the environment.
 */
#include "Gameplay/Progression/PlayerLocalProgressHandler.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "Core/UI/IScreenOperations.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Interfaces/IPlayerProgressModel.h"
#include "Gameplay/Location/ILocationManager.h"
#include "Gameplay/Progression/ILocalProgressEnvironment.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Waits.h"

namespace Gameplay::Progression {

namespace {

using Location::Configuration::LocationConfig;

// 1e-10 as a 32-bit float rounds down to this; a saved position closer to zero counts as none.
constexpr float ZeroVectorSquaredLength = 9.99999944e-11f;

// Awaits a task that nobody else awaits: its failure ends it and is logged, not left unobserved.
Tasks::Task<void> Logged(Tasks::Task<void> task, const char* what) {
    // Cancellation ends the wait silently; other standard exceptions are logged under the name
    // given in what.
    try {
        co_await std::move(task);
    } catch (const Tasks::OperationCanceledException&) {
    } catch (const std::exception& error) {
        Engine::Debug::LogError(
            Engine::Format("PlayerLocalProgressHandler {0} failed: {1}", what, error.what()));
    }
}

}  // namespace

PlayerLocalProgressHandler::PlayerLocalProgressHandler(Dependencies dependencies)
    : _locationManager(std::move(dependencies.locationManager)),
      _environment(std::move(dependencies.environment)),
      _screens(std::move(dependencies.screens)) {
    // The three parts are checked once here, because the methods below use them without a further
    // check.
    if (!_locationManager) throw std::invalid_argument("PlayerLocalProgressHandler needs a location manager");
    if (!_environment) throw std::invalid_argument("PlayerLocalProgressHandler needs an environment");
    if (!_screens) throw std::invalid_argument("PlayerLocalProgressHandler needs the screen operations");
}

PlayerLocalProgressHandler::~PlayerLocalProgressHandler() = default;

Tasks::Task<void> PlayerLocalProgressHandler::UpdateLocalProgress(
    std::shared_ptr<IPlayerProgressModel> playerInfo, PlayerProgressDto playerProgressDto) {
    if (!playerInfo) throw std::invalid_argument("UpdateLocalProgress needs the player model");
    // Holds the model beyond this coroutine, for as long as the handler keeps it.
    _playerInfo = playerInfo;
    // The creation step comes first because UpdateLocationProgress reads it to decide whether a
    // nameless player starts in the first location.
    UpdateCustomizationProgress(*playerInfo, playerProgressDto);
    co_await UpdateLocationProgress(*playerInfo, playerProgressDto);
    co_await UpdatePortrait(playerProgressDto);
    // Made after the alignment: the locations it added report nothing here, the pass below covers them.
    _completeLocationsChanged = playerInfo->OnCompleteLocationsChanged().Subscribe(
        [this](const std::vector<std::string>&) { OnCompleteLocationsChanged(); });
    _progressDtoInitialized = playerInfo->OnPlayerProgressDtoInitialized().Subscribe(
        [this](const PlayerProgressDto& record) { OnPlayerProgressDtoInitialized(record); });
    // Started even when the alignment added nothing, so that locations the model already held as
    // completed are compared with the server too.
    OnCompleteLocationsChanged();
}

void PlayerLocalProgressHandler::UpdateCustomizationProgress(IPlayerProgressModel& playerInfo,
                                                             const PlayerProgressDto& record) {
    // Raised to what the record proves, never lowered.
    auto& step = playerInfo.CustomizationStepObservable();
    // With a proven step of 3, a stored step of 1 becomes 3, while a stored 5 stays 5.
    const int proven = Customization::CustomizationController::ProvenCreationStep(record);
    if (step.Value() < proven) step.SetValue(proven);
}

// Walks the chain in order. A stage may mark its location completed or, while no current location
// is set, choose it as the place to resume, so the earliest choice wins. previousLocationsComplete
// gathers the results with &&, so the first incomplete location closes the chain's later stages:
// with location3 unfinished, the dungeon, location4 and location6 are not even refreshed.
Tasks::Task<void> PlayerLocalProgressHandler::UpdateLocationProgress(IPlayerProgressModel& playerInfo,
                                                                     const PlayerProgressDto& record) {
    Location::ILocationManager& locations = *_locationManager;
    // A working copy: the stages change only this string and the observable is set once at the
    // end, so a refresh that throws leaves the model's current location as it was.
    std::string currentLocation = playerInfo.CurrentLocationObservable().Value();
    const auto complete = [&](const char* id) { return locations.IsCompleteLocation(id); };
    const auto add = [&](const char* id) { playerInfo.AddCompleteLocation(id); };

    // The record only adds completions. A location that is completed for the client alone stays so
    // and is reported by the pass that follows the alignment.
    for (const auto& location : record.LocationsData.Locations)
        if (location.Completed && !locations.IsCompleteLocation(location.StaticId))
            playerInfo.AddCompleteLocation(location.StaticId);

    // Has to follow the merge above, so that a last completed location just added from the record
    // is kept. One the model does not hold as completed is reset to empty.
    if (!playerInfo.CompleteLocationsContains(playerInfo.LastLocationCompletedObservable().Value()))
        playerInfo.LastLocationCompletedObservable().SetValue(std::string());

    // First location: a player with a name has passed it.
    bool firstLocationComplete = complete(FirstLocationKey);
    if (firstLocationComplete) {
        // A completed location is no place to resume; clearing it lets a later stage choose.
        if (currentLocation == FirstLocationKey) currentLocation.clear();
    } else {
        // The result is not read: the name in the record decides whether this location is passed,
        // not the fetched progress.
        co_await locations.RefreshLocationProgressAsync(FirstLocationKey);
        if (!record.Name.empty()) {
            add(FirstLocationKey);
            // The flag was read before the add, so it is raised by hand; the later stages go by it
            // and do not ask again.
            firstLocationComplete = true;
        }
        // Only a player without a current location, at creation step 0 and with a nil name, is
        // sent to the first location. A step raised earlier from the record rules this out.
        if (currentLocation.empty() && playerInfo.CustomizationStepObservable().Value() == 0 &&
            record.Name.IsNil())
            currentLocation = FirstLocationKey;
    }

    // Second location, in two parts: a player with a sect has passed both.
    bool secondLocationComplete = complete(SecondLocationKey_01);
    // The chain goes by the second part alone; the state of the first part only selects which
    // part's progress is fetched.
    const bool secondFirstPartComplete = complete(SecondLocationKey_00);
    bool previousLocationsComplete = firstLocationComplete;
    if (firstLocationComplete && secondLocationComplete) {
        if (currentLocation == SecondLocationKey_00 || currentLocation == SecondLocationKey_01)
            currentLocation.clear();
    } else if (firstLocationComplete) {
        if (record.Sect) {
            add(SecondLocationKey_00);
            add(SecondLocationKey_01);
            secondLocationComplete = true;
        } else {
            // A current location that is already set is kept, and without a created character
            // neither part is chosen.
            const bool setLocation = currentLocation.empty() ? playerInfo.CharacterCreated() : false;
            if (secondFirstPartComplete) {
                const auto progress = co_await locations.RefreshLocationProgressAsync(SecondLocationKey_01);
                // Any progress is enough to resume in the second part, whereas the first part also
                // needs a saved position.
                if (progress && setLocation) currentLocation = SecondLocationKey_01;
            } else {
                const auto progress = co_await locations.RefreshLocationProgressAsync(SecondLocationKey_00);
                if (setLocation && progress)
                    currentLocation =
                        TrySetCurrentLocationFromProgress(*progress, SecondLocationKey_00, currentLocation);
            }
        }
    }

    // Third location: its progress is fetched even when it already counts as completed.
    bool thirdLocationComplete = complete(ThirdLocationKey);
    previousLocationsComplete = previousLocationsComplete && secondLocationComplete;
    if (previousLocationsComplete) {
        const auto progress = co_await locations.RefreshLocationProgressAsync(ThirdLocationKey);
        // For a location already completed the fetched progress changes nothing here. Otherwise
        // completion is looked at before the saved position, so a finished location is never
        // chosen for resuming.
        if (!thirdLocationComplete && progress) {
            if (progress->LocationCompleted) {
                add(ThirdLocationKey);
                thirdLocationComplete = true;
            } else if (currentLocation.empty()) {
                // currentLocation is empty at this point, so the result is either the third
                // location's key or still empty.
                currentLocation =
                    TrySetCurrentLocationFromProgress(*progress, ThirdLocationKey, currentLocation);
            }
        }
    }

    // Dungeon location: never resumed in from here.
    bool dungeonLocationComplete = complete(DungeonLocationKey);
    previousLocationsComplete = previousLocationsComplete && thirdLocationComplete;
    // Unlike the third location, a dungeon already completed is not fetched again.
    if (previousLocationsComplete && !dungeonLocationComplete) {
        const auto progress = co_await locations.RefreshLocationProgressAsync(DungeonLocationKey);
        if (progress && progress->LocationCompleted) {
            add(DungeonLocationKey);
            dungeonLocationComplete = true;
        }
    }
    // Applies both to a dungeon known as completed from the start and to one just found completed
    // by the refresh, as both leave the flag raised.
    if (previousLocationsComplete && dungeonLocationComplete && currentLocation == DungeonLocationKey)
        currentLocation.clear();

    // Metro location.
    bool metroLocationComplete = complete(MetroLocationKey);
    previousLocationsComplete = previousLocationsComplete && dungeonLocationComplete;
    if (previousLocationsComplete && !metroLocationComplete) {
        const auto progress = co_await locations.RefreshLocationProgressAsync(MetroLocationKey);
        if (progress) {
            if (progress->LocationCompleted) {
                add(MetroLocationKey);
                metroLocationComplete = true;
            } else if (currentLocation.empty()) {
                currentLocation =
                    TrySetCurrentLocationFromProgress(*progress, MetroLocationKey, currentLocation);
            }
        }
    }
    // The same rule as for the dungeon: a finished location is left, which lets the lair stage
    // below choose.
    if (previousLocationsComplete && metroLocationComplete && currentLocation == MetroLocationKey)
        currentLocation.clear();

    // Lair location: fetched even when already completed, like the third.
    const bool lairLocationComplete = complete(LairLocationKey);
    previousLocationsComplete = previousLocationsComplete && metroLocationComplete;
    if (previousLocationsComplete) {
        const auto progress = co_await locations.RefreshLocationProgressAsync(LairLocationKey);
        // This is the last link of the chain, so its flag is not raised after the add: no later
        // stage reads it.
        if (!lairLocationComplete && progress) {
            if (progress->LocationCompleted)
                add(LairLocationKey);
            else if (currentLocation.empty())
                currentLocation =
                    TrySetCurrentLocationFromProgress(*progress, LairLocationKey, currentLocation);
        }
    }

    // The seasonal location, whatever the chain, while its time window is open. Without a configuration
    // it has no window.
    if (complete(LocationHalloweenKey)) {
        if (currentLocation == LocationHalloweenKey) currentLocation.clear();
    } else {
        const auto config = locations.LocationConfigById(LocationHalloweenKey, true);
        const auto state = config ? locations.GetTemporaryLocationState(*config) : nullptr;
        // This stage runs last, so a story location chosen above keeps precedence. An expired or
        // missing state causes no fetch at all.
        if (state && !state->IsExpired()) {
            const auto progress = co_await locations.RefreshLocationProgressAsync(LocationHalloweenKey);
            if (progress) {
                if (progress->LocationCompleted)
                    add(LocationHalloweenKey);
                else if (currentLocation.empty())
                    currentLocation =
                        TrySetCurrentLocationFromProgress(*progress, LocationHalloweenKey, currentLocation);
            }
        }
    }

    playerInfo.CurrentLocationObservable().SetValue(currentLocation);
}

std::string PlayerLocalProgressHandler::TrySetCurrentLocationFromProgress(
    const LocationProgressDto& locationProgress, const std::string& targetLocation,
    const std::string& currentLocation) {
    if (!locationProgress.PlayerPosition) return currentLocation;
    const auto& p = *locationProgress.PlayerPosition;
    // The squared length is compared with a squared limit, so no root is needed. A position of
    // (0.001, 0, 0) gives about 1e-6, above the limit, and the target is returned; (0.000001, 0,
    // 0) gives about 1e-12 and counts as no position, so the current location stays.
    const float squaredLength = p.X * p.X + p.Y * p.Y + p.Z * p.Z;
    return squaredLength < ZeroVectorSquaredLength ? currentLocation : targetLocation;
}

// Makes the portrait only for a player with a sect and no avatar id. While the customization
// screen is open it is skipped; a later record from the server gives TryUpdateNftCard the chance
// to make it.
Tasks::Task<void> PlayerLocalProgressHandler::UpdatePortrait(const PlayerProgressDto& record) {
    if (record.Sect && record.AvatarId.empty() && !_environment->IsOnCustomization())
        co_await _environment->SetAvatarAsync();
}

Tasks::Task<void> PlayerLocalProgressHandler::TryUpdateNftCard(PlayerProgressDto record) {
    if (_environment->IsOnCustomization()) co_return;
    const bool avatarMissing = record.AvatarId.empty();
    // An empty image id alone is not enough: the account preferences must ask for the card too.
    // They are not asked when the record already has an image.
    const bool cardMissing = record.ImageId.empty() && _environment->HaveToUpdateNftCard();
    // Leaves before the overlay is shown, so a record that needs no picture causes no loading
    // screen.
    if (!avatarMissing && !cardMissing) co_return;
    const auto loading =
        _screens->ShowLoading("loading", ::Core::UI::IScreenOperations::LoadingBackground::Transparent);
    // The overlay goes also when a picture fails; the failure then ends this task.
    std::exception_ptr failure;
    // The exception is stored rather than left to fly, so that one HideLoading call serves success
    // and failure alike. Both pictures share the block, so a failed avatar also skips the card for
    // this pass.
    try {
        if (avatarMissing) {
            // Gives the overlay a frame to appear before work on the picture starts.
            co_await Tasks::NextFrame();
            co_await _environment->SetAvatarAsync();
        }
        if (cardMissing) {
            co_await Tasks::NextFrame();
            co_await _environment->SetNftCardAsync();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    _screens->HideLoading(loading);
    if (failure) std::rethrow_exception(failure);
}

Tasks::Task<void> PlayerLocalProgressHandler::SendCompletedLocationsAsync() {
    // One after another; the first failed report ends the pass.
    for (const std::string& id : _environment->LocationStaticIds()) {
        // Ids without a configuration and destroyable locations are left out of the reports.
        const auto config = _locationManager->LocationConfigById(id, false);
        if (!config || config->LocationType() == LocationConfig::LocationAccessType::Destroyable) continue;
        if (!_locationManager->IsCompleteLocation(id)) continue;
        // Reports only the difference: the client counts the location as completed and the
        // progress at hand does not. Without progress there is nothing to compare, so the location
        // is passed over.
        const auto progress = _locationManager->TryGetLocationProgress(id);
        if (!progress || progress->LocationCompleted) continue;
        co_await _environment->SkipLocationAsync(id);
    }
}

// Starts the pass and returns at once. The lambda takes self as a parameter instead of capturing
// it, because a coroutine's parameters are kept in its frame, while captures would die with the
// temporary lambda. shared_from_this needs the handler to be owned by a shared_ptr.
void PlayerLocalProgressHandler::OnCompleteLocationsChanged() {
    // The pass holds the handler, so that disposing the session mid-pass frees nothing under it.
    [](std::shared_ptr<PlayerLocalProgressHandler> self) -> Tasks::Task<void> {
        co_await Logged(self->SendCompletedLocationsAsync(), "SendCompletedLocationsAsync");
    }(shared_from_this())
                                                                .Forget();
}

void PlayerLocalProgressHandler::OnPlayerProgressDtoInitialized(const PlayerProgressDto& record) {
    // The record is copied into the coroutine as well, since the event's reference need not
    // outlive the first suspension.
    [](std::shared_ptr<PlayerLocalProgressHandler> self, PlayerProgressDto copy) -> Tasks::Task<void> {
        co_await Logged(self->TryUpdateNftCard(std::move(copy)), "TryUpdateNftCard");
    }(shared_from_this(), record)
                                                                                        .Forget();
}

void PlayerLocalProgressHandler::Dispose() {
    // Both callbacks capture a plain this and hold no share of the handler, so they have to be
    // disconnected before it goes.
    _completeLocationsChanged.Unsubscribe();
    _progressDtoInitialized.Unsubscribe();
}

}  // namespace Gameplay::Progression
