#pragma once

#include <memory>
#include <string>

#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Gameplay::Online {
class IRoomActors;
class OnlinePlayerActorConfiguration;
}  // namespace Gameplay::Online

namespace Gameplay::Online::States {

// What the search, loading and in-room states reach outside the rooms service: the loading overlays filed
// by id, the location world, the player's progress, the screen scale, the local player's character and
// the looks this client can show. AppRoomEntryEnvironment is the running app's (made by the gameplay
// services' row of the rooms service); tests give doubles. Main thread.
class IRoomEntryEnvironment {
public:
    virtual ~IRoomEntryEnvironment() = default;

    // The loading overlay with the text of localizationKey on an image background, filed under loadingId.
    virtual void ShowLoading(const std::string& loadingId, const std::string& localizationKey) = 0;
    // Closes the overlay filed under loadingId; an id not filed changes nothing but a warning.
    virtual void HideLoading(const std::string& loadingId) = 0;
    // Removes every loading overlay.
    virtual void ForceHideLoading() = 0;

    // The location manager's steps of a trip (see LocationManager).
    virtual Tasks::Task<void> UnloadCurrentLocationAsync() = 0;
    virtual Tasks::Task<bool> TrySetTargetLocationAsync(std::string locationId, bool isReconnecting) = 0;
    virtual Tasks::Task<void> LoadTargetLocation(Tasks::CancellationToken token,
                                                 std::string loadingLocalizationKey) = 0;
    virtual Tasks::Task<void> SetupLocationAsync() = 0;
    virtual void PlayMusicOnCurrentLocation() = 0;

    // The player's progress fetched again from the server.
    virtual Tasks::Task<void> RefreshPlayerProgressDtoAsync() = 0;
    // The graphics manager's screen scale back to its default.
    virtual void ResetScale() = 0;

    // Creates the local player's actor from the configuration in the current location, makes it the
    // player character linked to the on-screen controls and points the player camera where the
    // character's camera target looks.
    virtual void SpawnLocalPlayer(std::shared_ptr<const OnlinePlayerActorConfiguration> configuration) = 0;

    // The current location's actors as a room updater sees them (one per stay in a room).
    virtual std::shared_ptr<IRoomActors> MakeRoomActors() = 0;
    // The game server connection is ready for a call.
    virtual bool IsNetworkReady() const = 0;

    // Whether this client can show a look of that clan (its configuration exists and is available), and
    // of that entity (body) of the clan.
    virtual bool IsClanAvailable(int clanId) const = 0;
    virtual bool IsEntityAvailable(int clanId, int entityId) const = 0;
};

}  // namespace Gameplay::Online::States
