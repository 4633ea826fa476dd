/*
 * Supplies a dungeon battle with its UI and runs what follows the result. The station's state is
 * captured once at the start, and that snapshot decides how a win continues. An ordinary win, like
 * a loss, shows a splash whose callbacks tear down the battle and leave the station, while a win
 * at the finish station runs as one awaited sequence under a loading screen. The callbacks and
 * coroutines hold shared ownership of the provider or the dungeon service, so both paths can
 * outlast the battle that started them.
 */
#include "Gameplay/NewBattle/View/UI/Popups/DungeonBattleUIProvider.h"

#include <stdexcept>
#include <utility>

#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/Battle/UI/DamageUI.h"
#include "Gameplay/Dungeons/DungeonService.h"
#include "Gameplay/Dungeons/UI/DungeonPopups.h"
#include "Gameplay/Dungeons/UI/IDungeonScreensEnvironment.h"
#include "Gameplay/NewBattle/View/UI/DungeonsNewBattleUI.h"
#include "Gameplay/NewBattle/View/UI/Popups/BattleSplashes.h"
#include "Network/GameShared/Static/Dungeon/DungeonScenarioStatic.h"
#include "Tasks/TaskCompletionSource.h"
#include "UI/uGUIManager/LoadingManager.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::NewBattle::View::UI::Popups {

namespace {

using Dungeons::UI::DungeonCompletedPopupView;
using Dungeons::UI::DungeonCompletedPopupViewModel;
using Dungeons::UI::DungeonSplashLosePopupView;
using Dungeons::UI::DungeonSplashLosePopupViewModel;
using GameShared::Config::DungeonEntryRole;

// The shared win splash view is opened under this dungeon-specific id, whereas the lose splash
// uses the id of its own view model.
constexpr const char* WinSplashId = "DungeonSplashEndWin";

}  // namespace

DungeonBattleUIProvider::DungeonBattleUIProvider(Dependencies dependencies)
    : _dependencies(std::move(dependencies)) {
    // These five are used later without a null check, so they are verified here; the remaining
    // dependencies are optional and tested at each use.
    if (!_dependencies.uiManager) throw std::invalid_argument("DungeonBattleUIProvider: uiManager");
    if (!_dependencies.splashEnvironment)
        throw std::invalid_argument("DungeonBattleUIProvider: splashEnvironment");
    if (!_dependencies.dungeonService) throw std::invalid_argument("DungeonBattleUIProvider: dungeonService");
    if (!_dependencies.screensEnvironment)
        throw std::invalid_argument("DungeonBattleUIProvider: screensEnvironment");
    if (!_dependencies.finishBattleView)
        throw std::invalid_argument("DungeonBattleUIProvider: finishBattleView");
}

// Must run before ShowPopupWin: until then _isFinishStation is false, and even a finish station
// would get the ordinary splash.
void DungeonBattleUIProvider::Initialize() {
    const auto& service = *_dependencies.dungeonService;
    _scenario = service.CurrentScenario();
    const auto* station = service.CurrentStationConfig();
    _stationId = station ? station->StaticId : std::string();
    _isTutorialScenario = service.IsDungeonTutorial();
    // Without a current station the id is empty, and the battle counts as not being at a finish
    // station.
    _isFinishStation = !_stationId.empty() && service.IsStationOfRole(_stationId, DungeonEntryRole::Finish);
    // The service's list is extended with the station being fought: with A and B completed and C
    // current, the completed popup receives A, B, C.
    _completedStations = service.CompletedStations();
    _completedStations.push_back(_stationId);
}

NewBattle::View::UI::NewBattleUI* DungeonBattleUIProvider::GetBattleUI() {
    return _dependencies.uiManager->GetUiElement<DungeonsNewBattleUI>(DungeonsNewBattleUI::Id, true);
}

Battle::UI::DamageUI* DungeonBattleUIProvider::GetDamageUI() {
    return _dependencies.uiManager->GetUiElement<Battle::UI::DamageUI>(Battle::UI::DamageUI::Id, true);
}

Tasks::Task<void> DungeonBattleUIProvider::ShowPopupWin(std::vector<Items::InventoryItemPair> rewards,
                                                        std::int64_t /*winnerRivuruvId*/) {
    // Needs the provider to be owned by a shared_ptr. The local copy lives in the coroutine frame
    // and keeps the provider alive across the awaits below.
    auto self = shared_from_this();
    auto service = _dependencies.dungeonService;
    // The splash gets one callback for the teardown and one for leaving. The task completes as
    // soon as the splash is requested, without waiting for either callback.
    if (!_isFinishStation) {
        auto model = std::make_shared<SplashWinPopupViewModel>([self] { self->FinishDungeon().Forget(); },
                                                               [service] {
                                                                   // The lifetime is checked only after leaving, so the
                                                                   // elapsed popup comes once the station has been
                                                                   // left.
                                                                   service->Leave(false);
                                                                   if (!service->IsInLifetime())
                                                                       service->ShowDungeonElapsedPopup();
                                                               },
                                                               std::move(rewards), false,
                                                               _dependencies.splashEnvironment);
        _dependencies.uiManager->ViewShow<SplashWinPopupView, SplashWinPopupViewModel>(WinSplashId,
                                                                                       std::move(model));
        co_return;
    }
    co_await ShowCompleteDialog();
    co_await ShowDungeonComplete(rewards);
    // The loading screen goes up before the navigation change and the teardown, so it covers both,
    // and each branch below takes it down again.
    auto& loading = _dependencies.uiManager->LoadingManager();
    loading.ShowLoading(::UI::uGUIManager::LoadingIds::DungeonLoading, "loading",
                        ::UI::uGUIManager::LoadingPopupViewModel::BackgroundMode::Image, nullptr);
    if (_dependencies.navigationToNone) _dependencies.navigationToNone();
    // Awaited, unlike in the splash callbacks, so the dungeon is left only after the location has
    // been unloaded.
    co_await FinishDungeon();
    if (!_isTutorialScenario) {
        service->Leave(false);
        // Hidden before the rate-us prompt starts; the prompt is not awaited, so it does not hold
        // up the end of the sequence.
        loading.HideLoading(::UI::uGUIManager::LoadingIds::DungeonLoading);
        if (_dependencies.rateUsIfNeeded) _dependencies.rateUsIfNeeded().Forget();
        co_return;
    }
    if (_dependencies.checkLocationAutocomplete) _dependencies.checkLocationAutocomplete();
    // The customization stage is awaited while the loading screen is still up, and the tutorial is
    // left only afterwards.
    if (_dependencies.applyWaitedCustomization) co_await _dependencies.applyWaitedCustomization();
    service->LeaveFromTutorial();
    // Nothing else takes the loading screen of the tutorial's way back down.
    loading.HideLoading(::UI::uGUIManager::LoadingIds::DungeonLoading);
}

// Needs no finish-station case: every loss gets the same splash. The tutorial flag is asked of the
// service now, not taken from the Initialize snapshot.
Tasks::Task<void> DungeonBattleUIProvider::ShowPopupLose() {
    auto self = shared_from_this();
    auto service = _dependencies.dungeonService;
    auto model = std::make_shared<DungeonSplashLosePopupViewModel>([self] { self->FinishDungeon().Forget(); },
                                                                   [service] { service->Leave(true); },
                                                                   service->IsDungeonTutorial());
    _dependencies.uiManager->ViewShow<DungeonSplashLosePopupView, DungeonSplashLosePopupViewModel>(
        DungeonSplashLosePopupViewModel::ViewId, std::move(model));
    co_return;
}

Tasks::Task<void> DungeonBattleUIProvider::ShowCompleteDialog() {
    const auto config = _dependencies.dungeonService->CompleteDungeonDialogClientConfig();
    // With no closing dialog configured, the sequence moves straight on to the completed popup.
    if (!config) co_return;
    Tasks::TaskCompletionSource<bool> done;
    // The callback holds its own copy of the completion source and completes the task awaited
    // below, which turns the dialog's end into something the win sequence can wait for.
    _dependencies.screensEnvironment->ShowDialog(config->DialogGroup, config->Dialog,
                                                 _dependencies.dungeonService->TutorialLocation(),
                                                 [done]() mutable { done.TrySetResult(true); });
    co_await done.Task();
}

Tasks::Task<void> DungeonBattleUIProvider::ShowDungeonComplete(
    std::vector<Items::InventoryItemPair> rewards) {
    Tasks::TaskCompletionSource<bool> closed;
    // Same bridge as in ShowCompleteDialog: the popup's callback releases the await, so the
    // loading screen in ShowPopupWin does not appear before then.
    auto model = std::make_shared<DungeonCompletedPopupViewModel>(
        [closed]() mutable { closed.TrySetResult(true); }, std::move(rewards), false, _scenario,
        _completedStations, _dependencies.screensEnvironment);
    _dependencies.uiManager->ViewShow<DungeonCompletedPopupView, DungeonCompletedPopupViewModel>(
        DungeonCompletedPopupViewModel::ViewId, std::move(model));
    co_await closed.Task();
}

Tasks::Task<void> DungeonBattleUIProvider::FinishDungeon() {
    // Splash callbacks start this without awaiting it, so the coroutine holds the provider itself
    // until the unloading has ended.
    auto self = shared_from_this();
    if (_dependencies.disableGameplayCamera) _dependencies.disableGameplayCamera();
    _dependencies.finishBattleView();
    // Layers change only when both the config and the function were supplied; otherwise the
    // teardown goes on without this step.
    if (const auto& config = _dependencies.battleModuleConfig;
        config && _dependencies.changeGameplayCameraLayers)
        _dependencies.changeGameplayCameraLayers(config->CameraRemoveLayers(), config->CameraAddLayers());
    if (_dependencies.unloadCurrentLocation) co_await _dependencies.unloadCurrentLocation();
}

}  // namespace Gameplay::NewBattle::View::UI::Popups
