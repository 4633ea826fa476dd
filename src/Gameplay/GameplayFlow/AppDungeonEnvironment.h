#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Gameplay/Dungeons/IDungeonEnvironment.h"
#include "Gameplay/Dungeons/States/IDungeonFlowEnvironment.h"

namespace Gameplay::Ads {
class IAdsService;
}
namespace Gameplay::Items {
class RewardController;
}
namespace Gameplay::Location {
class LocationManager;
}
namespace Gameplay::NewBattle {
class INewBattleManager;
}
namespace Gameplay::Dungeons {
class DungeonService;
}
namespace Gameplay::Player {
class PlayerInfo;
}
namespace UI::uGUIManager {
class LoadingPopupViewModel;
}

namespace Gameplay::GameplayFlow {

// The running game as the dungeon service and its nested flow see it: the game network's dungeon calls
// and clock, the location manager, the battle manager, the lobby's tab bar, the assets and the screens.
// The services made after the dungeon service are looked up at each call.
class AppDungeonEnvironment final : public Dungeons::IDungeonEnvironment,
                                    public Dungeons::IDungeonFlowEnvironment {
public:
    template <class T>
    using Later = std::function<std::shared_ptr<T>()>;

    struct Services {
        Later<Location::LocationManager> locations;
        Later<NewBattle::INewBattleManager> battles;
        Later<Items::RewardController> rewards;
        Later<Ads::IAdsService> ads;
        // The gameplay flow's trip to the lobby.
        std::function<Tasks::Task<void>()> moveToLobby;
    };

    explicit AppDungeonEnvironment(Services services) : _services(std::move(services)) {}

    // ---- the service ----
    Wire::DateTime ServerNow() const override;
    Tasks::CancellationToken AppToken() const override;
    bool IsCompleteLocation(const std::string& locationId) const override;
    Tasks::Task<std::optional<GameShared::Dungeon::Data::DungeonDto>> ResolveDungeonAsync() override;
    Tasks::Task<void> SetDungeonStationResultAsync(bool isSuccess, std::uint32_t healthLeft,
                                                   std::string stationId, std::uint32_t enemiesKilled,
                                                   std::uint32_t aidKitsUsed) override;
    Tasks::Task<void> TakeDungeonStationRewardAsync(std::string stationId) override;
    Tasks::Task<void> TakeDungeonStationAdRewardAsync(
        std::string dungeonId, std::string stationId,
        GameShared::User::Data::AdWatchedData adWatched) override;
    Tasks::Task<void> DungeonPassAsync() override;
    Tasks::Task<void> RefreshPlayerProgressAsync() override;
    Tasks::Task<void> GiveReward(std::vector<Items::InventoryItemPair> items, bool notify) override;
    Tasks::Task<std::optional<GameShared::User::Data::AdWatchedData>> TryShowDungeonAd() override;
    std::optional<Dungeons::DungeonNavigationScreen> NavigationScreen() const override;
    void SetNavigationScreen(Dungeons::DungeonNavigationScreen screen, bool create) override;

    // ---- the nested flow ----
    void SwitchLocationUiToEmpty() override;
    Tasks::Task<void> UnloadCurrentLocationAsync() override;
    void ClearHiddenUI() override;
    Dungeons::DungeonLocationScene LocationSceneOf(const std::string& locationKey) override;
    Tasks::Task<void> PreloadLocationBundles(const Dungeons::DungeonLocationScene& scene,
                                             Tasks::CancellationToken token) override;
    void HideDownloadingPopup() override;
    Tasks::Task<void> LoadSceneAsync(const std::string& scene, bool additive) override;
    void InitializeLocationTriggers(const std::string& triggersKey) override;
    void CreateUIFlow(bool startOnEmptyState) override;
    Tasks::Task<void> ShowLoadingWhileExecuting(Tasks::Task<void> work) override;
    Tasks::Task<bool> StartDungeonBattle(
        std::function<void(const Dungeons::StationBattleResult&)> onViewBattleSequenceFinished) override;
    // The dungeon battle's screens leave the dungeon when its result splash closes.
    bool HasStationResultScreens() const override { return true; }
    void LoadLobby() override;
    std::shared_ptr<Dungeons::IDungeonCinematic> CreateCinematic(const std::string& assetId) override;
    void DestroyCinematic(const std::shared_ptr<Dungeons::IDungeonCinematic>& cinematic) override;
    void PlayCinematicSound(bool open) override;
    float SmoothedFps() const override;

private:
    std::shared_ptr<Location::LocationManager> RequireLocations() const;

    Services _services;
    std::shared_ptr<::UI::uGUIManager::LoadingPopupViewModel> _downloading;
};

// The session's dungeon service over the app: the "dungeon" client configuration, the dungeon module
// configuration (or one made from the client configuration when none is shipped), the static data, the
// shop's pass product, the message bus and the screens.
std::shared_ptr<Dungeons::DungeonService> MakeDungeonService(AppDungeonEnvironment::Services services,
                                                             std::shared_ptr<Player::PlayerInfo> playerInfo);

}  // namespace Gameplay::GameplayFlow
