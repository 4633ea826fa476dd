#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Gameplay/Location/ILocationConfigurationEnvironment.h"
#include "Gameplay/Location/ILocationPlayerEnvironment.h"
#include "Gameplay/Location/ILocationScenesEnvironment.h"
#include "Gameplay/Location/ILocationScreensEnvironment.h"

namespace Core::Data::AssetsManager {
class IAssetsManager;
}
namespace Core::MessageSystem {
class IMessageBus;
}

namespace Gameplay::Location {

// The location manager's world in the running app: the static data and the configuration, the screen
// manager's loading screens and popups, the assets manager's scenes and objects, the object pool, the
// message bus's music, the gameplay runtime with the player character and controls. Registers the scenes
// and prefabs of the built-in world when made (the remote players' models spawn through the assets manager
// given, their emotes' sounds go on the bus given); the location's component reaches the server through
// the calls given. Main thread.
class AppLocationEnvironment : public Location::ILocationConfigurationEnvironment,
                               public Location::ILocationScreensEnvironment,
                               public Location::ILocationScenesEnvironment,
                               public Location::ILocationPlayerEnvironment {
public:
    // The error popup of a location that failed to load or finish (its text key is given per failure).
    static constexpr const char* ErrorPopupId = "InfoPopup";
    static constexpr const char* ErrorTitleKey = "popup/location_error_title";
    static constexpr const char* ErrorButtonKey = "popup/location_error_button";
    // The lose screen of a death in a location.
    static constexpr const char* LoseScreenId = "SplashEndLose";

    AppLocationEnvironment(std::shared_ptr<Location::ILocationNetwork> network,
                           std::shared_ptr<Core::Data::AssetsManager::IAssetsManager> assetsManager,
                           std::shared_ptr<Core::MessageSystem::IMessageBus> messageBus);
    ~AppLocationEnvironment() override;

    // The error popup with that text key; a popup that cannot be shown is logged. Nothing without a
    // screen manager.
    static void ShowLocationErrorPopup(const std::string& textKey);

    std::uint32_t LocationGloryFragments(const std::string& locationId) const override;
    Meta::NetworkManager::ServerTime::TimeSpan TimeForScenario(const std::string& locationId) const override;
    std::vector<Items::InventoryItemPair> ScenarioRewards(const std::string& scenarioId) const override;
    SpecialEvent GetSpecialEvent() const override;
    std::optional<float> VipCompleteLevelMultiplier() const override;
    bool IsCompleteDungeonTutorial() const override;
    bool HaveToUpdateNftCard() const override;
    std::shared_ptr<const GameShared::Static::Location::LocationStatic> LocationStatic(
        const std::string& locationId) const override;

    std::shared_ptr<Lobby::Map::IMapDestination> MapDestinationByLocationId(
        const std::string& locationId) override;
    // The map module configuration's marker; without that configuration every id misses (logged).
    std::shared_ptr<const Lobby::Map::MapItemConfig> MapItemConfigById(const std::string& id) const override;
    UnionTotals GetUnionTotals() const override;
    std::shared_ptr<const Shop::Configs::InAppProductConfig> InAppProduct(
        const std::string& id) const override;

    Location::LoadingHandle ShowLoading(const std::string& loadingId,
                                        const std::string& localizationKey) override;
    void HideLoading(const Location::LoadingHandle& loading) override;
    void ForceHideLoading() override;
    void HideNavigationPanel() override;
    void ShowLoseScreen() override;
    void ShowErrorPopup(const std::string& message) override;
    void ShowLocationCompletePopup(const std::string& screenId, const std::string& locationId,
                                   std::shared_ptr<Location::LocationData::LocationScenario> scenario,
                                   std::shared_ptr<Location::TemporaryLocationState> temporaryState,
                                   std::vector<Location::LocationQuestInfo> missions,
                                   std::function<void()> onComplete) override;
    void ShowRewardNotification(const std::vector<Items::InventoryItemPair>& items) override;
    // Shows the incomplete popup at once with the translations of its keys (a key without one is shown
    // as it stands); a screen that cannot be made is logged and closes at once, so the way out still runs.
    void ShowLocationIncompletePopup(IncompletePopup popup) override;

    void ClearHiddenUI() override;
    void CleanAssets() override;
    Tasks::Task<void> PreloadLocationBundles(std::string sceneBundle, std::string locationBundle,
                                             Tasks::CancellationToken token) override;
    Tasks::Task<void> LoadSceneAsync(std::string sceneKey, bool single) override;
    Tasks::Task<void> LoadEmptySceneAsync() override;
    std::shared_ptr<Location::ILocationInstance> CreateLocationObject(const std::string& key) override;
    void DestroyLocationObject(const std::shared_ptr<Location::ILocationInstance>& location) override;
    void ClearObjectsPool() override;
    void InitObjectsPool() override;
    Tasks::Task<void> LoadAsset(std::string key) override;
    void WarmPool(const std::string& key, std::int32_t count) override;
    void DisableGameplayCamera() override;

    std::shared_ptr<Location::ILocationUiFlow> CreateUiFlow(bool startOnEmptyState) override;
    Tasks::Task<void> InitializeGameplayAsync(
        const std::shared_ptr<Location::ILocationInstance>& location,
        const Location::Configuration::LocationConfig& config,
        const GameShared::Location::Data::LocationProgressDto& progress) override;
    void DeinitializeGameplay() override;
    std::optional<std::pair<Engine::Vector3, Engine::Vector3>> ActorPose(const std::string& actorId) override;
    bool EnsurePlayerCharacter() override;
    void SetPlayerPosition(Engine::Vector3 position) override;
    void SetPlayerRotation(Engine::Vector3 eulerAngles) override;
    bool HasPlayerCamera() const override;
    void InitPlayerCamera(std::optional<std::pair<float, float>> pitchYaw) override;
    void SetCharacterLocationActive(bool active) override;
    CharacterControl::PlayerCharacterController* PlayerCharacter() override;
    std::optional<std::pair<Engine::Vector3, Engine::Vector3>> PlayerStartPose() override;
    void PlayMusic(Location::Configuration::MusicId musicId) override;

    // The server's location calls given when made.
    Location::ILocationNetwork& Network() { return *_network; }

private:
    std::shared_ptr<Location::ILocationNetwork> _network;
};

}  // namespace Gameplay::Location
