/*
 * Fetches the battle HUD and damage layer from the UI manager and shows the result splash that
 * ends a battle. Each splash model carries two callbacks into this provider: the show callback
 * tears the battle down and empties the location's screens, the hide callback brings back the main
 * loop and shows the skills won. The work of both callbacks comes from the injected dependencies,
 * so it follows the splash and not the tasks returned here.
 */
#include "Gameplay/Battle/UI/OfflineBattleUIProvider.h"

#include <stdexcept>
#include <utility>

#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/Battle/UI/DamageUI.h"
#include "Gameplay/NewBattle/View/UI/NewBattleUI.h"
#include "Gameplay/NewBattle/View/UI/Popups/BattleSplashes.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Battle::UI {

namespace {
using NewBattle::View::UI::Popups::SplashLosePopupView;
using NewBattle::View::UI::Popups::SplashLosePopupViewModel;
using NewBattle::View::UI::Popups::SplashWinPopupView;
using NewBattle::View::UI::Popups::SplashWinPopupViewModel;
}  // namespace

OfflineBattleUIProvider::OfflineBattleUIProvider(Dependencies dependencies)
    : _dependencies(std::move(dependencies)) {
    // These three are used later without a null check, so a missing one stops construction here;
    // the other dependencies may be empty and are tested where they are used.
    if (!_dependencies.uiManager) throw std::invalid_argument("OfflineBattleUIProvider: uiManager");
    if (!_dependencies.splashEnvironment)
        throw std::invalid_argument("OfflineBattleUIProvider: splashEnvironment");
    if (!_dependencies.finishBattleView)
        throw std::invalid_argument("OfflineBattleUIProvider: finishBattleView");
}

NewBattle::View::UI::NewBattleUI* OfflineBattleUIProvider::GetBattleUI() {
    return _dependencies.uiManager->GetUiElement<NewBattle::View::UI::NewBattleUI>(
        NewBattle::View::UI::NewBattleUI::Id, true);
}

DamageUI* OfflineBattleUIProvider::GetDamageUI() {
    return _dependencies.uiManager->GetUiElement<DamageUI>(DamageUI::Id, true);
}

Tasks::Task<void> OfflineBattleUIProvider::ShowPopupWin(std::vector<Items::InventoryItemPair> rewards,
                                                        std::int64_t /*winnerRivuruvId*/) {
    // shared_from_this needs a live shared owner: on a provider not held by a shared_ptr it throws
    // std::bad_weak_ptr before any splash is shown.
    auto model =
        std::make_shared<SplashWinPopupViewModel>([self = shared_from_this()] { self->OnAfterPopupShow(); },
                                                  [self = shared_from_this()] { self->OnAfterPopupHide(); },
                                                  std::move(rewards), true, _dependencies.splashEnvironment);
    _dependencies.uiManager->ViewShow<SplashWinPopupView, SplashWinPopupViewModel>(
        SplashWinPopupViewModel::ViewId, std::move(model));
    // Returns without waiting for the splash to close; its closing is reported through
    // OnAfterPopupHide instead.
    return {};
}

Tasks::Task<void> OfflineBattleUIProvider::ShowPopupLose() {
    // Without a config both flags below are false; a config that offers a restore but no shop
    // gives true and false.
    const auto* config = _dependencies.battleModuleConfig.get();
    auto model = std::make_shared<SplashLosePopupViewModel>(
        [self = shared_from_this()] { self->OnAfterPopupShow(); },
        [self = shared_from_this()] { self->OnAfterPopupHide(); }, _dependencies.splashEnvironment,
        config != nullptr && config->AfterBattleRestoreAvailable(),
        config != nullptr && config->AfterBattleShowShopAvailable());
    _dependencies.uiManager->ViewShow<SplashLosePopupView, SplashLosePopupViewModel>(
        SplashLosePopupViewModel::ViewId, std::move(model));
    return {};
}

void OfflineBattleUIProvider::OnAfterPopupShow() {
    // The teardown runs before the location's changes and may release the battle's hold on this
    // provider; the shared pointer in the splash's callback keeps _dependencies valid for the
    // lines below.
    _dependencies.finishBattleView();
    if (_dependencies.switchLocationUiToEmpty) _dependencies.switchLocationUiToEmpty();
    // The battle's layers come off the gameplay camera: what it removed comes back, what it added goes.
    if (const auto& config = _dependencies.battleModuleConfig;
        config && _dependencies.changeGameplayCameraLayers)
        _dependencies.changeGameplayCameraLayers(config->CameraRemoveLayers(), config->CameraAddLayers());
    if (_dependencies.activateLocationCharacter) _dependencies.activateLocationCharacter();
}

void OfflineBattleUIProvider::OnAfterPopupHide() {
    if (_dependencies.switchLocationUiToMainLoop) _dependencies.switchLocationUiToMainLoop();
    if (_dependencies.showRewardSkills) _dependencies.showRewardSkills();
}

}  // namespace Gameplay::Battle::UI
