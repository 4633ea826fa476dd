/*
 * Connects battles to the running app: it reads poses, locations and configuration from the
 * session, and passes commands on to the screens, cameras, message bus and game server. App-wide
 * services are fetched on each call and optional ones are skipped when absent, whereas the
 * location manager from the constructor is used directly and must not be null. A battle view
 * starts in CreateBattleView, is driven through a SceneBattleView that forwards its events and
 * calls, and ends in DestroyBattleView. The start popup works as a pair too: showing it stores the
 * model that hiding it later takes back.
 */
#include "Gameplay/Location/Battle/AppNewBattleEnvironment.h"

#include <stdexcept>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Core/Gameplay/Fields/LocationBattlePositionContainer.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Core/Storages/ItemStorages.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/Battle/CharacterVisualConfig.h"
#include "Gameplay/Battle/Chat/IBattleChatManager.h"
#include "Gameplay/Battle/UI/OfflineBattleUIProvider.h"
#include "Gameplay/CharacterControl/PlayerCharacterController.h"
#include "Gameplay/Equipment/IEquipmentManager.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Interfaces/ISkillsManager.h"
#include "Gameplay/Lobby/Skills/UI/Strategies/SelectStrategyPopup.h"
#include "Gameplay/Location/Configuration/LocationConfig.h"
#include "Gameplay/Location/LocationData/LocationScenario.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Location/UI/LocationUiFlow.h"
#include "Gameplay/NewBattle/Core/Strategies/BattleStrategyData.h"
#include "Gameplay/NewBattle/IBattleInstance.h"
#include "Gameplay/NewBattle/INewBattleManager.h"
#include "Gameplay/NewBattle/View/BattleView.h"
#include "Gameplay/NewBattle/View/UI/NewBattleUI.h"
#include "Gameplay/NewBattle/View/UI/Popups/BattleStartPopupView.h"
#include "Meta/CameraManager/CameraManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Network/GameShared/Static/Core/ClientConfigsBattle.h"
#include "Network/GameShared/Static/Core/EquipmentStatic.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "Tasks/Task.h"
#include "Tasks/TaskCompletionSource.h"
#include "Tasks/Waits.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::NewBattle {

namespace {

// Gives no pose when the actor is null, is not on the scene, or lacks an object or transform, so
// callers can pass a lookup's result unchecked. Only the turn around the vertical axis is kept:
// Euler angles of (10, 90, 0) yield 90, and the tilt of 10 is lost.
std::optional<NewBattle::BattleActorPose> PoseOf(::Core::Gameplay::ActorSystem::IActor* actor) {
    if (!actor || !actor->IsExistOnScene()) return std::nullopt;
    auto* object = actor->SceneObject();
    auto* transform = object ? object->GetTransform() : nullptr;
    if (!transform) return std::nullopt;
    const auto position = transform->Position();
    return NewBattle::BattleActorPose{object->Name(),
                                      GameShared::Config::SharedVector3(position.x, position.y, position.z),
                                      transform->EulerAngles().y};
}

// Throws without a network manager, which is why the sends below carry no null check of their own.
Meta::NetworkManager::GameNetworkManager& Network() {
    return *::Core::App::RequireGameNetwork();
}

}  // namespace

// The view must not be null here, since its events are subscribed to at once; only later may the
// reference come back empty.
SceneBattleView::SceneBattleView(NewBattle::View::BattleView* view,
                                 std::shared_ptr<NewBattle::View::IBattleSceneEnvironment> scene)
    : _view(view), _scene(std::move(scene)) {
    // The three handlers re-raise the view's events as this object's own, so a battle instance can
    // listen without knowing the scene's view. They capture this, so the object has to stay at one
    // address for as long as the subscriptions kept in the member are live.
    _subscriptions.push_back(view->OnLastTurnPlayed.Subscribe(
        [this](const NewBattle::Core::BattleResult& result) { OnLastTurnPlayed.Invoke(result); }));
    _subscriptions.push_back(view->OnBattleFinished.Subscribe(
        [this](const NewBattle::Core::BattleResult& result) { OnBattleFinished.Invoke(result); }));
    _subscriptions.push_back(view->OnViewFinishedTurn.Subscribe(
        [this](const NewBattle::Core::TurnResult& turn) { OnViewFinishedTurn.Invoke(turn); }));
}

void SceneBattleView::Initialize(NewBattle::Core::BattleType battleType, Engine::Transform* battleTransform,
                                 std::shared_ptr<NewBattle::Core::IBattleProcessor> processor,
                                 std::shared_ptr<Battle::UI::IBattleUIProvider> battleUIProvider,
                                 std::shared_ptr<Battle::Chat::IBattleChatManager> battleChatManager,
                                 bool markNearActors) {
    // The reference is resolved anew on each call because the scene owns the view and may have
    // destroyed it; initialization is then silently skipped.
    auto* view = _view.Get();
    if (view == nullptr) return;
    auto services = NewBattle::View::BattleViewServices::FromRunningGame();
    // Replaces whatever scene the running game's services came with, even by null when the
    // constructor got none. It has to happen before the services are moved into the view.
    services.scene = _scene;
    view->Initialize(battleType, battleTransform, std::move(processor), std::move(battleUIProvider),
                     std::move(battleChatManager), markNearActors, std::move(services));
}

void SceneBattleView::UpdateRoundIndex(std::uint32_t roundIndex) {
    auto* view = _view.Get();
    // Does nothing while either the view or its UI is missing, so a round that changes before the
    // UI exists is not shown by this call.
    if (auto* ui = view ? view->BattleUI() : nullptr) ui->UpdateRoundIndex(roundIndex);
}

NewBattle::View::BattleView* SceneBattleView::BattleView() const {
    return _view.Get();
}

// The session is kept by reference and not owned, so it must outlive this environment; the other
// three dependencies are shared.
AppNewBattleEnvironment::AppNewBattleEnvironment(
    GameplayFlow::IGameplaySession& services, std::shared_ptr<Location::LocationManager> locationManager,
    std::shared_ptr<::Core::Gameplay::ActorSystem::IActorManager> actorManager,
    std::shared_ptr<NewBattle::View::IBattleSceneEnvironment> sceneEnvironment)
    : _services(services),
      _locationManager(std::move(locationManager)),
      _actorManager(std::move(actorManager)),
      _sceneEnvironment(std::move(sceneEnvironment)) {
    // A configuration root without the PvE chat's client configuration: battles without scripted chat.
    try {
        // Read once, into an object of its own that the environment shares out afterwards. If
        // reading it throws, the member stays null and construction still succeeds.
        if (auto global = ::Core::App::GlobalConfig())
            _pveChatConfig =
                std::make_shared<const GameShared::Static::Core::PveChatConfig>(global->PveChatConfig());
    } catch (const std::exception& error) {
        Engine::Debug::LogWarning(std::string("AppNewBattleEnvironment: no PvE chat configuration: ") +
                                  error.what());
    }
}

Tasks::Task<void> AppNewBattleEnvironment::ShowBattleStartPopup(
    const std::vector<std::shared_ptr<Battle::IBattleCharacterStats>>& alliesStats,
    const std::vector<std::shared_ptr<Battle::IBattleCharacterStats>>& enemiesStats) {
    using NewBattle::View::UI::Popups::BattleStartPopupView;
    using NewBattle::View::UI::Popups::BattleStartPopupViewModel;
    auto ui = ::Core::App::UIManager();
    if (!ui) co_return;
    auto model = std::make_shared<BattleStartPopupViewModel>(alliesStats, enemiesStats);
    // Stored before the popup is shown and awaited, so HideBattleStartPopup can close it even
    // while this coroutine is still waiting. A second call replaces the stored model, after which
    // only the newer popup can be hidden from here.
    _battleStartPopup = model;
    ui->ViewShow<BattleStartPopupView, BattleStartPopupViewModel>(BattleStartPopupViewModel::ViewId, model);
    co_await model->WaitForShow();
}

void AppNewBattleEnvironment::HideBattleStartPopup() {
    // Moving the model out empties the member, so a second call, or one with no popup shown
    // before, does nothing.
    if (auto model = std::move(_battleStartPopup)) model->Hide();
}

Tasks::Task<std::optional<std::uint32_t>> AppNewBattleEnvironment::SelectPveStrategy() {
    auto skills = _services.Services().TryGetService<Lobby::Skills::ISkillsManager>();
    // Checked before anything is shown, so a missing manager cannot leave a popup open with nobody
    // waiting for its answer.
    if (!skills) throw std::logic_error("SelectPveStrategy: no skills manager");
    using Lobby::Skills::UI::Strategies::SelectStrategyPopupView;
    using Lobby::Skills::UI::Strategies::SelectStrategyPopupViewModel;
    // Bridges the popup's callback to the coroutine: the callback holds a copy of this source, and
    // the wait below ends once it reports. An empty answer is passed to the caller as it is, not
    // turned into a default index.
    Tasks::TaskCompletionSource<std::optional<std::uint32_t>> chosen;
    ::Core::App::RequireUIManager()->ViewShow<SelectStrategyPopupView, SelectStrategyPopupViewModel>(
        SelectStrategyPopupViewModel::ViewId,
        std::make_shared<SelectStrategyPopupViewModel>(
            GameShared::Config::DeckType::Pve,
            [chosen](std::optional<std::uint32_t> index) mutable { chosen.TrySetResult(index); }, skills));
    const auto index = co_await chosen.Task();
    // The choice may come while the popup draws: the battle starts after it has closed.
    co_await Tasks::NextFrame();
    co_return index;
}

void AppNewBattleEnvironment::ShowPopupWin(Battle::UI::IBattleUIProvider& battleUIProvider,
                                           const std::vector<Items::InventoryItemPair>& rewards) {
    // Started and not awaited, so the battle's own flow does not wait for the player to answer the
    // popup; the losing popup works the same way.
    battleUIProvider.ShowPopupWin(rewards, 0).Forget();
}

void AppNewBattleEnvironment::ShowPopupLose(Battle::UI::IBattleUIProvider& battleUIProvider) {
    battleUIProvider.ShowPopupLose().Forget();
}

void AppNewBattleEnvironment::ShowOutcomeRefused() {
    // The location UI leaves its battle state before the error appears. With no flow, or one of
    // another type, the cast gives null and only that switch is skipped: the popup is still shown.
    if (auto* flow = dynamic_cast<Location::UI::LocationUiFlow*>(_locationManager->UiFlow().get()))
        flow->SwitchToMainLoop();
    _locationManager->ShowErrorPopup(OutcomeRefusedTextKey);
}

void AppNewBattleEnvironment::HideScreensOnBattleStart() {
    if (auto ui = ::Core::App::UIManager())
        ui->HideCategories(::UI::uGUIManager::UICategory::CloseOnBattleStart);
}

void AppNewBattleEnvironment::HideScreensOnBattleEnd() {
    if (auto ui = ::Core::App::UIManager())
        ui->HideCategories(::UI::uGUIManager::UICategory::CloseOnBattleEnd);
}

std::string AppNewBattleEnvironment::CurrentLocationId() const {
    return _locationManager->CurrentLocationId();
}

std::string AppNewBattleEnvironment::CurrentLocationConfigId() const {
    const auto& config = _locationManager->CurrentLocationConfig();
    // An empty id stands for a location without a configuration.
    return config ? config->Id() : std::string();
}

std::optional<NewBattle::BattleLocationScenario> AppNewBattleEnvironment::CurrentLocationScenario() const {
    const auto& scenario = _locationManager->CurrentLocationScenario();
    if (!scenario) return std::nullopt;
    return NewBattle::BattleLocationScenario{scenario->ScenarioId, scenario->CreatedAt};
}

Location::ILocationBattleEvents* AppNewBattleEnvironment::LocationEvents() {
    // Never null, but borrowed: the events belong to the location manager, so the pointer must not
    // be deleted or kept beyond the manager's life.
    return &_locationManager->LocationEvents();
}

std::optional<NewBattle::BattleActorPose> AppNewBattleEnvironment::PlayerActorPose() const {
    return _actorManager ? PoseOf(_actorManager->GetPlayerActor()) : std::nullopt;
}

std::optional<NewBattle::BattleActorPose> AppNewBattleEnvironment::ActorPose(
    const std::string& actorId) const {
    // The condition covers both tests, so an empty id never reaches the actor manager and simply
    // has no pose.
    return _actorManager && !actorId.empty() ? PoseOf(_actorManager->Get(actorId)) : std::nullopt;
}

void AppNewBattleEnvironment::SwitchLocationUiToBattle() {
    // A flow must exist before it can be switched, so one is created on demand. UiFlow() is read
    // again afterwards to pick up the new flow; one that is not a LocationUiFlow is left as it is.
    if (!_locationManager->UiFlow()) _locationManager->CreateUIFlow(true);
    if (auto* flow = dynamic_cast<Location::UI::LocationUiFlow*>(_locationManager->UiFlow().get()))
        flow->SwitchToNewBattle();
}

void AppNewBattleEnvironment::SetLocationCharacterActive(bool active) {
    if (auto* character = _services.PlayerCharacter()) character->SetlocationCharacterActive(active);
}

void AppNewBattleEnvironment::PlayMusicOnCurrentLocation() {
    _locationManager->PlayMusicOnCurrentLocation();
}

Engine::Transform* AppNewBattleEnvironment::BattlePositionTransform(const std::string& positionName) {
    auto* container = ::Core::Gameplay::Fields::LocationBattlePositionContainer::Instance();
    // The result is null when the scene has no container, when no position has that name, or when
    // the position's transform is gone. Otherwise it is borrowed from the scene.
    auto position = container ? container->GetPositionContainerByName(positionName) : nullptr;
    return position ? position->battleTransform.Get() : nullptr;
}

void AppNewBattleEnvironment::ChangeGameplayCameraLayers(const std::vector<std::uint32_t>& addLayers,
                                                         const std::vector<std::uint32_t>& removeLayers) {
    ChangeAppGameplayCameraLayers(addLayers, removeLayers);
}

// Static, so it can be handed out as a plain function that needs no living environment;
// CreateOfflineBattleUIProvider relies on this.
void AppNewBattleEnvironment::ChangeAppGameplayCameraLayers(const std::vector<std::uint32_t>& addLayers,
                                                            const std::vector<std::uint32_t>& removeLayers) {
    auto* cameras = ::Core::App::CameraManager();
    auto* camera = cameras ? cameras->GameplayCamera() : nullptr;
    if (!camera) return;
    auto mask = camera->CullingMask();
    // Entries are bit masks, not layer numbers: 4 means the third bit. From a mask of 3, adding
    // {4, 8} gives 15 and removing {1} leaves 14. Calling again with the lists swapped returns to
    // 3, which works only because 4 and 8 were off and 1 was on at the start. Removal runs last,
    // so a layer found in both lists ends up hidden.
    for (auto layers : addLayers) mask |= layers;
    for (auto layers : removeLayers) mask &= ~layers;
    camera->SetCullingMask(mask);
}

void AppNewBattleEnvironment::EnableGameplayCamera() {
    if (auto* cameras = ::Core::App::CameraManager()) cameras->EnableGameplayCamera();
}

std::unique_ptr<NewBattle::IBattleInstanceView> AppNewBattleEnvironment::CreateBattleView() {
    auto assets = ::Core::App::RequireAssetsManager();
    auto* object = assets->CreateObject(NewBattle::View::BattleView::AssetId, nullptr);
    auto* view = object ? object->GetComponent<NewBattle::View::BattleView>() : nullptr;
    if (!view) {
        Engine::Debug::LogError("AppNewBattleEnvironment: the asset BattleView has no battle view");
        // The object was already created in the scene, so it is destroyed here; otherwise each
        // failed attempt would leave one behind.
        if (object) assets->DestroyObject(object);
        return nullptr;
    }
    // The caller owns the wrapper only. Releasing it does not remove the scene object, which takes
    // a call to DestroyBattleView.
    return std::make_unique<SceneBattleView>(view, _sceneEnvironment);
}

void AppNewBattleEnvironment::DestroyBattleView(NewBattle::View::BattleView& battleView) {
    // The view is shut down first, while its object and components still exist; after the destroy
    // call it must not be used.
    battleView.Deinitialize();
    if (auto assets = ::Core::App::AssetsManager()) assets->DestroyObject(battleView.GetGameObject());
}

::Core::Media::MusicId AppNewBattleEnvironment::BattleMusicId(const std::string& visualId) const {
    auto storages = ::Core::App::ItemStorages();
    std::shared_ptr<Battle::CharacterVisualConfig> visual;
    // A failed lookup must not stop a battle over its music: the error is logged, the visual stays
    // null and the default battle track is chosen, as it is when the storages are absent or hold
    // no such character.
    try {
        visual = storages ? storages->GetCharacter(visualId) : nullptr;
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("AppNewBattleEnvironment BattleMusicId: ") + error.what());
    }
    return visual ? visual->BattleMusicId() : ::Core::Media::MusicId::Battle_Default;
}

void AppNewBattleEnvironment::PlayMusic(::Core::Media::MusicId musicId) {
    if (auto bus = ::Core::App::MessageBus())
        bus->SendMessage(::Core::Media::PlayMusicMessage(musicId, ::Core::Media::MusicChanelId::General));
}

std::shared_ptr<Battle::UI::IBattleUIProvider> AppNewBattleEnvironment::CreateOfflineBattleUIProvider(
    NewBattle::INewBattleManager& manager) {
    // The callback holds the manager by reference, so the manager must outlive the provider and
    // any copy of this callback.
    auto dependencies = Battle::UI::OfflineBattleUIProvider::RunningGameDependencies(
        [&manager] { manager.FinishBattleView(); });
    dependencies.changeGameplayCameraLayers = &AppNewBattleEnvironment::ChangeAppGameplayCameraLayers;
    // Held weakly, so a provider that lives on does not keep the skills manager alive. When the
    // manager is gone, or was never registered, lock() gives null and no reward skills are shown.
    std::weak_ptr<Lobby::Skills::ISkillsManager> skills =
        _services.Services().TryGetService<Lobby::Skills::ISkillsManager>();
    dependencies.showRewardSkills = [skills] {
        if (auto live = skills.lock()) live->TryShowRewardSkills();
    };
    return std::make_shared<Battle::UI::OfflineBattleUIProvider>(std::move(dependencies));
}

void AppNewBattleEnvironment::PublishBattleFinished(const NewBattle::BattleFinishedMessage& message) {
    if (auto bus = ::Core::App::MessageBus()) bus->SendMessage(message);
}

void AppNewBattleEnvironment::FireAnalyticEvent(Services::Analytics::AnalyticEventId eventId,
                                                const Services::Analytics::AnalyticParameters& parameters) {
    if (auto analytics = ::Core::App::AnalyticManager()) analytics->FireEvent(eventId, parameters);
}

std::shared_ptr<const GameShared::Static::Core::PveChatConfig> AppNewBattleEnvironment::PveChatConfig()
    const {
    // Null when the constructor could not read a configuration, so callers have to check it.
    return _pveChatConfig;
}

Tasks::Task<void> AppNewBattleEnvironment::FailLocationBattleAsync(std::string locationId,
                                                                   std::string enemyId,
                                                                   std::uint32_t healthLeft,
                                                                   std::uint32_t aidKitsUsed) {
    // The ids are taken by value, so the coroutine keeps its own copies and the caller's strings
    // may go away while the request is under way.
    co_await Network().FailLocationBattleAsync(std::move(locationId), std::move(enemyId), healthLeft,
                                               aidKitsUsed);
}

Tasks::Task<void> AppNewBattleEnvironment::SetLocationPlayerPositionAsync(
    std::string locationId, GameShared::Config::SharedVector3 position) {
    co_await Network().SetLocationPlayerPositionAsync(std::move(locationId), position);
}

Tasks::Task<void> AppNewBattleEnvironment::KillLocationEnemyAsync(std::string locationId, std::string enemyId,
                                                                  std::uint32_t healthLeft,
                                                                  std::uint32_t aidKitsUsed) {
    co_await Network().KillLocationEnemyAsync(std::move(locationId), std::move(enemyId), healthLeft,
                                              aidKitsUsed, std::nullopt);
}

Tasks::Task<void> AppNewBattleEnvironment::RefreshLocationProgressAsync(std::string locationId) {
    co_await _locationManager->RefreshLocationProgressAsync(std::move(locationId));
}

bool AppNewBattleEnvironment::IsAvailableEquipment(const Equipment::EquipmentData& equipment) const {
    const auto equipmentManager = _services.Services().TryGetService<Equipment::IEquipmentManager>();
    // Equipment without level data is refused before Static() is read, so the slot is asked for
    // only when at least one level entry exists.
    if (!equipmentManager || equipment.LevelStatics().empty()) return false;
    return equipmentManager->IsAvailableEquipment(equipment.Static().Slot);
}

}  // namespace Gameplay::NewBattle
