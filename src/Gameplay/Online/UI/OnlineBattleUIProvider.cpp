/*
 * Supplies a PvP battle with its HUD and damage layer and runs the way out of the battle through a
 * result splash. Both splash methods first reload the player's progress, log a failure instead of
 * stopping on it, and then show a view model whose callbacks lead back to this object. The show
 * callback ends the battle and restores the location; the hide callback leaves for the menu. The
 * work itself is done by the injected functions, so this class mainly fixes their order and what
 * happens when one fails.
 */
#include "Gameplay/Online/UI/OnlineBattleUIProvider.h"

#include <stdexcept>
#include <utility>

#include "Engine/Debug.h"
#include "Engine/Texture.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/Battle/UI/DamageUI.h"
#include "Gameplay/NewBattle/View/UI/Popups/BattleSplashes.h"
#include "Gameplay/NewBattle/View/UI/Popups/PvpNewBattleUI.h"
#include "Gameplay/Online/UI/SplashWinOnlinePopupView.h"
#include "Tasks/Waits.h"
#include "UI/uGUIManager/LoadingManager.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Online::UI {

namespace {
using NewBattle::View::UI::Popups::PvpNewBattleUI;
using NewBattle::View::UI::Popups::SplashLosePopupView;
using NewBattle::View::UI::Popups::SplashLosePopupViewModel;
}  // namespace

// Copies the profile field by field and turns its enums into plain ids. Clan and gender keep their
// numeric value, while the sect is shifted by one: a sect with value 0 gives SectId 1, and value 2
// gives 3.
ProfileLook ProfileLook::FromProfile(const GameShared::User::Data::OtherRivuruvDto& profile) {
    ProfileLook look;
    look.Name = profile.Name;
    look.ClanId = static_cast<int>(profile.Clan);
    look.EntityId = static_cast<int>(profile.Gender);
    look.SectId = static_cast<int>(profile.Sect) + 1;
    look.Level = profile.Level;
    look.Customization = profile.Customization;
    look.VipCategory = profile.VipCategory;
    look.Equipment = profile.Equipment;
    look.Initialized = true;
    return look;
}

OnlineBattleUIProvider::OnlineBattleUIProvider(Dependencies dependencies)
    : _dependencies(std::move(dependencies)) {
    // The checks read the member because the parameter has already been moved from. Dependencies
    // that are not checked here may be empty, and OnAfterPopupShow and OnAfterPopupHide test them
    // before use.
    const auto& d = _dependencies;
    if (!d.uiManager) throw std::invalid_argument("OnlineBattleUIProvider: uiManager");
    if (!d.splashEnvironment) throw std::invalid_argument("OnlineBattleUIProvider: splashEnvironment");
    if (!d.finishBattleView) throw std::invalid_argument("OnlineBattleUIProvider: finishBattleView");
    if (!d.leaveToMenu) throw std::invalid_argument("OnlineBattleUIProvider: leaveToMenu");
    if (!d.updatePlayerProgress) throw std::invalid_argument("OnlineBattleUIProvider: updatePlayerProgress");
    if (!d.getOtherRivuruvProgress)
        throw std::invalid_argument("OnlineBattleUIProvider: getOtherRivuruvProgress");
    if (!d.capturePortrait) throw std::invalid_argument("OnlineBattleUIProvider: capturePortrait");
}

// The HUD is looked up by its id on each call and no pointer is kept here. The caller receives it
// as its base type NewBattleUI.
NewBattle::View::UI::NewBattleUI* OnlineBattleUIProvider::GetBattleUI() {
    return _dependencies.uiManager->GetUiElement<PvpNewBattleUI>(PvpNewBattleUIId, true);
}

Battle::UI::DamageUI* OnlineBattleUIProvider::GetDamageUI() {
    return _dependencies.uiManager->GetUiElement<Battle::UI::DamageUI>(Battle::UI::DamageUI::Id, true);
}

Tasks::Task<void> OnlineBattleUIProvider::UpdatePlayerProgress() {
    co_await _dependencies.updatePlayerProgress();
}

Tasks::Task<void> OnlineBattleUIProvider::ShowPopupWin(std::vector<Items::InventoryItemPair> rewards,
                                                       std::int64_t winnerRivuruvId) {
    // The splash outlives the battle that holds this provider.
    auto self = shared_from_this();
    // This reference has to stay valid across the awaits below; the manager it comes from is held
    // by the dependencies, and those by self.
    auto& loading = _dependencies.uiManager->LoadingManager();
    const auto overlay = loading.ShowLoading(
        "loading", ::UI::uGUIManager::LoadingPopupViewModel::BackgroundMode::Transparent, nullptr);
    // Declared outside the try block so that it is still null, and usable as such, when a step
    // before the capture throws.
    std::shared_ptr<Engine::Texture> portrait;
    try {
        // The steps run one after another, and the first failure skips the rest. If the progress
        // reload throws, for example, the profile is not requested and the splash is shown with a
        // null portrait.
        co_await UpdatePlayerProgress();
        const auto profile = co_await _dependencies.getOtherRivuruvProgress(winnerRivuruvId);
        portrait = co_await _dependencies.capturePortrait(ProfileLook::FromProfile(profile));
        co_await Tasks::NextFrame();
    } catch (const std::exception& error) {
        // Without the reload or the portrait the splash still comes, so that the player can leave the battle.
        Engine::Debug::LogError(std::string("OnlineBattleUIProvider ShowPopupWin: ") + error.what());
    }
    try {
        // Both callbacks hold a shared pointer to the provider, so whoever keeps the model also
        // keeps the provider. Capturing plain this would leave them dangling once the battle lets
        // go of it.
        auto model = std::make_shared<SplashWinOnlinePopupViewModel>(
            [self] { self->OnAfterPopupShow(); }, [self] { self->OnAfterPopupHide(); }, std::move(rewards),
            false, std::move(portrait), _dependencies.splashEnvironment);
        _dependencies.uiManager->ViewShow<SplashWinOnlinePopupView, SplashWinOnlinePopupViewModel>(
            WinSplashViewId, std::move(model));
    } catch (...) {
        // A failed show is passed on to the caller, but the overlay has to go first or it would
        // keep covering the screen.
        loading.HideLoading(overlay);
        throw;
    }
    // Hidden after ViewShow has returned, so the overlay covers the whole preparation.
    loading.HideLoading(overlay);
}

Tasks::Task<void> OnlineBattleUIProvider::ShowPopupLose() {
    // Needed for the await as well as for the callbacks: the coroutine uses _dependencies after it
    // resumes.
    auto self = shared_from_this();
    try {
        co_await UpdatePlayerProgress();
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("OnlineBattleUIProvider ShowPopupLose: ") + error.what());
    }
    auto model = std::make_shared<SplashLosePopupViewModel>([self] { self->OnAfterPopupShow(); },
                                                            [self] { self->OnAfterPopupHide(); },
                                                            _dependencies.splashEnvironment, false, false);
    _dependencies.uiManager->ViewShow<SplashLosePopupView, SplashLosePopupViewModel>(LoseSplashViewId,
                                                                                     std::move(model));
}

void OnlineBattleUIProvider::OnAfterPopupShow() {
    // The battle ends before the location is restored. This call can drop the battle's hold on the
    // provider, and the lines after it still read _dependencies, which is why the splash callbacks
    // carry their own shared pointer.
    _dependencies.finishBattleView();
    if (_dependencies.switchLocationUiToEmpty) _dependencies.switchLocationUiToEmpty();
    // The battle's layers come off the gameplay camera: what it removed comes back, what it added goes.
    if (const auto& config = _dependencies.battleModuleConfig;
        config && _dependencies.changeGameplayCameraLayers)
        _dependencies.changeGameplayCameraLayers(config->CameraRemoveLayers(), config->CameraAddLayers());
    if (_dependencies.activateLocationCharacter) _dependencies.activateLocationCharacter();
}

void OnlineBattleUIProvider::OnAfterPopupHide() {
    // The location's screens return to their main loop before the player is taken out of the room.
    // Only this hook is tested, because the constructor has already refused an empty leaveToMenu.
    if (_dependencies.switchLocationUiToMainLoop) _dependencies.switchLocationUiToMainLoop();
    _dependencies.leaveToMenu();
}

}  // namespace Gameplay::Online::UI
