#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Ref.h"
#include "Gameplay/NewBattle/INewBattleEnvironment.h"
#include "Gameplay/NewBattle/View/BattleView.h"

namespace Core::Gameplay::ActorSystem {
class IActorManager;
}
namespace Gameplay::Location {
class LocationManager;
}
namespace Gameplay::NewBattle::View::UI::Popups {
class BattleStartPopupViewModel;
}

namespace Gameplay::GameplayFlow {
class IGameplaySession;
}

namespace Gameplay::NewBattle {

// The scene's battle view as a battle instance drives it; the view's object belongs to the scene.
class SceneBattleView final : public IBattleInstanceView {
public:
    // scene: what the view's battle scene reaches of the app (may be null: headless models only).
    SceneBattleView(NewBattle::View::BattleView* view,
                    std::shared_ptr<NewBattle::View::IBattleSceneEnvironment> scene);
    void Initialize(NewBattle::Core::BattleType battleType, Engine::Transform* battleTransform,
                    std::shared_ptr<NewBattle::Core::IBattleProcessor> processor,
                    std::shared_ptr<Battle::UI::IBattleUIProvider> battleUIProvider,
                    std::shared_ptr<Battle::Chat::IBattleChatManager> battleChatManager,
                    bool markNearActors) override;
    void UpdateRoundIndex(std::uint32_t roundIndex) override;
    NewBattle::View::BattleView* BattleView() const override;

private:
    Engine::Ref<NewBattle::View::BattleView> _view;
    std::shared_ptr<NewBattle::View::IBattleSceneEnvironment> _scene;
    std::vector<Engine::Subscription> _subscriptions;
};

// The battles' environment in the running app: the location manager and the actors of the session, the
// app's screens, camera, assets, message bus, analytics and game server. The screens of the battle
// opening, the battle view and its UI providers belong to the battle presentation: until it ships them
// the opening shows nothing and plays the first PvE deck, and no battle view can be made.
class AppNewBattleEnvironment final : public INewBattleEnvironment {
public:
    static constexpr const char* OutcomeRefusedTextKey = "popup/location_battle_error";

    // sceneEnvironment: what the battle views' scenes reach of the app.
    AppNewBattleEnvironment(GameplayFlow::IGameplaySession& services,
                            std::shared_ptr<Location::LocationManager> locationManager,
                            std::shared_ptr<::Core::Gameplay::ActorSystem::IActorManager> actorManager,
                            std::shared_ptr<NewBattle::View::IBattleSceneEnvironment> sceneEnvironment);

    Tasks::Task<void> ShowBattleStartPopup(
        const std::vector<std::shared_ptr<Battle::IBattleCharacterStats>>& alliesStats,
        const std::vector<std::shared_ptr<Battle::IBattleCharacterStats>>& enemiesStats) override;
    // Closes the versus popup shown last, when it is still there.
    void HideBattleStartPopup() override;
    Tasks::Task<std::optional<std::uint32_t>> SelectPveStrategy() override;
    void ShowPopupWin(Battle::UI::IBattleUIProvider& battleUIProvider,
                      const std::vector<Items::InventoryItemPair>& rewards) override;
    void ShowPopupLose(Battle::UI::IBattleUIProvider& battleUIProvider) override;
    void ShowOutcomeRefused() override;
    void HideScreensOnBattleStart() override;
    void HideScreensOnBattleEnd() override;

    std::string CurrentLocationId() const override;
    std::string CurrentLocationConfigId() const override;
    std::optional<NewBattle::BattleLocationScenario> CurrentLocationScenario() const override;
    Location::ILocationBattleEvents* LocationEvents() override;
    std::optional<NewBattle::BattleActorPose> PlayerActorPose() const override;
    std::optional<NewBattle::BattleActorPose> ActorPose(const std::string& actorId) const override;
    void SwitchLocationUiToBattle() override;
    void SetLocationCharacterActive(bool active) override;
    void PlayMusicOnCurrentLocation() override;
    Engine::Transform* BattlePositionTransform(const std::string& positionName) override;

    void ChangeGameplayCameraLayers(const std::vector<std::uint32_t>& addLayers,
                                    const std::vector<std::uint32_t>& removeLayers) override;
    // The same on the app's gameplay camera, for the battle screens that undo a battle's layers.
    static void ChangeAppGameplayCameraLayers(const std::vector<std::uint32_t>& addLayers,
                                              const std::vector<std::uint32_t>& removeLayers);
    void EnableGameplayCamera() override;
    std::unique_ptr<NewBattle::IBattleInstanceView> CreateBattleView() override;
    void DestroyBattleView(NewBattle::View::BattleView& battleView) override;
    ::Core::Media::MusicId BattleMusicId(const std::string& visualId) const override;
    void PlayMusic(::Core::Media::MusicId musicId) override;
    std::shared_ptr<Battle::UI::IBattleUIProvider> CreateOfflineBattleUIProvider(
        NewBattle::INewBattleManager& manager) override;
    // A dungeon station battle's own screens (its HUD, win and lose splashes and closing sequence) from the
    // factory the gameplay services set; the location battle's without one (or when it makes none).
    std::shared_ptr<Battle::UI::IBattleUIProvider> CreateDungeonBattleUIProvider(
        NewBattle::INewBattleManager& manager) override {
        auto provider = _dungeonBattleUIProvider ? _dungeonBattleUIProvider(manager) : nullptr;
        return provider ? provider : CreateOfflineBattleUIProvider(manager);
    }
    using DungeonBattleUIProviderFactory =
        std::function<std::shared_ptr<Battle::UI::IBattleUIProvider>(NewBattle::INewBattleManager&)>;
    void SetDungeonBattleUIProviderFactory(DungeonBattleUIProviderFactory factory) {
        _dungeonBattleUIProvider = std::move(factory);
    }

    // The equipment manager's answer for the piece's category; false without a manager.
    bool IsAvailableEquipment(const Equipment::EquipmentData& equipment) const override;

    void PublishBattleFinished(const NewBattle::BattleFinishedMessage& message) override;
    void FireAnalyticEvent(Services::Analytics::AnalyticEventId eventId,
                           const Services::Analytics::AnalyticParameters& parameters) override;
    std::shared_ptr<const GameShared::Static::Core::PveChatConfig> PveChatConfig() const override;
    // The three sends throw std::logic_error when the app has no game network manager.
    Tasks::Task<void> FailLocationBattleAsync(std::string locationId, std::string enemyId,
                                              std::uint32_t healthLeft, std::uint32_t aidKitsUsed) override;
    Tasks::Task<void> SetLocationPlayerPositionAsync(std::string locationId,
                                                     GameShared::Config::SharedVector3 position) override;
    Tasks::Task<void> KillLocationEnemyAsync(std::string locationId, std::string enemyId,
                                             std::uint32_t healthLeft, std::uint32_t aidKitsUsed) override;
    Tasks::Task<void> RefreshLocationProgressAsync(std::string locationId) override;

private:
    GameplayFlow::IGameplaySession& _services;
    std::shared_ptr<Location::LocationManager> _locationManager;
    std::shared_ptr<::Core::Gameplay::ActorSystem::IActorManager> _actorManager;
    std::shared_ptr<const GameShared::Static::Core::PveChatConfig> _pveChatConfig;
    std::shared_ptr<NewBattle::View::IBattleSceneEnvironment> _sceneEnvironment;
    std::shared_ptr<NewBattle::View::UI::Popups::BattleStartPopupViewModel> _battleStartPopup;
    DungeonBattleUIProviderFactory _dungeonBattleUIProvider;
};

}  // namespace Gameplay::NewBattle
