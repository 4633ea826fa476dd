#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Online/States/IRoomEntryEnvironment.h"

namespace Core::Graphics {
class GraphicsManager;
}
namespace Core::Gameplay::ActorSystem {
class IActorManager;
}
namespace Core::Gameplay::GameplaySystem {
class IGameplayManager;
}
namespace UI::uGUIManager {
class UIManager;
}
namespace Gameplay::GameplayFlow {
class IGameplaySession;
}
namespace Gameplay::Location {
class LocationManager;
}

namespace Gameplay::Online::States {

// The running app's side of the room states: the screen manager's loading overlays, the session's
// location manager, gameplay manager, actors and player character, the graphics manager's scale. This client
// ships no clan configurations: a clan counts as known when it is one of the vampire clans (not the
// ghouls) and as available when the server's "content_states" enables it; an entity when it is one of
// the genders. Made by the gameplay services' row of the rooms service. Main thread.
class AppRoomEntryEnvironment final : public IRoomEntryEnvironment {
public:
    struct Dependencies {
        std::shared_ptr<::UI::uGUIManager::UIManager> uiManager;                       // may be null
        std::shared_ptr<Location::LocationManager> locationManager;                    // required
        std::shared_ptr<::Core::Gameplay::GameplaySystem::IGameplayManager> gameplay;  // may be null
        std::shared_ptr<::Core::Graphics::GraphicsManager> graphics;                   // may be null
        std::shared_ptr<::Core::Gameplay::ActorSystem::IActorManager> actors;          // may be null
        // The game server connection is ready for a call; empty: never.
        std::function<bool()> isNetworkReady;
        std::weak_ptr<GameplayFlow::IGameplaySession> session;
        // "content_states" EnabledClans.
        std::vector<std::int32_t> enabledClans;
    };

    // std::invalid_argument without the location manager.
    explicit AppRoomEntryEnvironment(Dependencies dependencies);

    void ShowLoading(const std::string& loadingId, const std::string& localizationKey) override;
    void HideLoading(const std::string& loadingId) override;
    void ForceHideLoading() override;
    Tasks::Task<void> UnloadCurrentLocationAsync() override;
    Tasks::Task<bool> TrySetTargetLocationAsync(std::string locationId, bool isReconnecting) override;
    Tasks::Task<void> LoadTargetLocation(Tasks::CancellationToken token,
                                         std::string loadingLocalizationKey) override;
    Tasks::Task<void> SetupLocationAsync() override;
    void PlayMusicOnCurrentLocation() override;
    Tasks::Task<void> RefreshPlayerProgressDtoAsync() override;
    void ResetScale() override;
    void SpawnLocalPlayer(std::shared_ptr<const OnlinePlayerActorConfiguration> configuration) override;
    std::shared_ptr<IRoomActors> MakeRoomActors() override;
    bool IsNetworkReady() const override;
    bool IsClanAvailable(int clanId) const override;
    bool IsEntityAvailable(int clanId, int entityId) const override;

private:
    Dependencies _dependencies;
};

}  // namespace Gameplay::Online::States
