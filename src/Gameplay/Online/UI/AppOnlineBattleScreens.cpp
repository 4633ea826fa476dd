// The PvP battle screens over the running game: the location battle's splash services, the server's
// profile and progress, the portrait camera and the gameplay camera.

#include <memory>
#include <utility>

#include "Core/App.h"
#include "Gameplay/Battle/UI/OfflineBattleUIProvider.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Location/Battle/AppNewBattleEnvironment.h"
#include "Gameplay/NewBattle/INewBattleManager.h"
#include "Gameplay/Online/UI/OnlineBattleUIProvider.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/ImageManager/IImageManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"

namespace Gameplay::Online::UI {

// Builds the set of services and callbacks that the PvP battle screens run on. The offline
// battle's provider supplies the location side first, and those members are moved across, so the
// local bundle is not to be read afterwards. The remaining callbacks are set here: progress
// refresh, another player's progress and the portrait look up their app services when they are
// called, while leaving to the menu is the caller's own callback.
OnlineBattleUIProvider::Dependencies OnlineBattleUIProvider::RunningGameDependencies(
    std::shared_ptr<NewBattle::INewBattleManager> battleManager, std::function<void()> leaveToMenu) {
    // The callback below holds the manager weakly, so storing it in the dependencies does not
    // prolong the battle manager's life.
    std::weak_ptr<NewBattle::INewBattleManager> manager = battleManager;
    // The location battle's services: the same screens, splash environment, location flow and character.
    auto location = Battle::UI::OfflineBattleUIProvider::RunningGameDependencies([manager] {
        // The locked pointer keeps the manager alive until the call returns; once the manager is
        // gone the callback does nothing.
        if (auto live = manager.lock()) live->FinishBattleView();
    });
    Dependencies dependencies;
    dependencies.uiManager = std::move(location.uiManager);
    dependencies.splashEnvironment = std::move(location.splashEnvironment);
    dependencies.finishBattleView = std::move(location.finishBattleView);
    dependencies.battleModuleConfig = std::move(location.battleModuleConfig);
    dependencies.switchLocationUiToEmpty = std::move(location.switchLocationUiToEmpty);
    dependencies.switchLocationUiToMainLoop = std::move(location.switchLocationUiToMainLoop);
    dependencies.activateLocationCharacter = std::move(location.activateLocationCharacter);
    dependencies.leaveToMenu = std::move(leaveToMenu);
    dependencies.updatePlayerProgress = [] {
        return Meta::AccountManager::AccountPrefsManager::RefreshPlayerProgressDtoAsync();
    };
    dependencies.getOtherRivuruvProgress = [](std::int64_t rivuruvId) {
        return ::Core::App::RequireGameNetwork()->GetOtherRivuruvProgress(rivuruvId);
    };
    // The look is taken by value because this lambda is a coroutine: its frame then owns the data
    // across the suspension. Nothing is captured, so the running capture does not depend on the
    // lambda object still existing.
    dependencies.capturePortrait = [](ProfileLook look) -> Tasks::Task<std::shared_ptr<Engine::Texture2D>> {
        auto info = Customization::CustomizationInfo::ForOtherPlayer(
            Customization::CustomizationInfo::SessionRegistry(), look.ClanId, look.EntityId);
        info->SetCustomizationData(look.Name, look.ClanId, look.EntityId, look.SectId, look.Level,
                                   look.Customization, look.VipCategory, look.Equipment, look.Initialized);
        co_return co_await ::Core::App::RequireImageManager()->CapturePhoto(PortraitScreen, PortraitSize,
                                                                            true, std::move(info));
    };
    dependencies.changeGameplayCameraLayers =
        &NewBattle::AppNewBattleEnvironment::ChangeAppGameplayCameraLayers;
    return dependencies;
}

}  // namespace Gameplay::Online::UI
