#pragma once

// The screens of a location (PvE) battle: the HUD "NewBattleUI", the damage layer "DamageUI", and the result
// splashes "SplashEndWin" and "SplashEndLose". Once a splash is on screen the battle is torn down
// (the battle manager's FinishBattleView) and the location gets its screens and its character back. The
// battle manager makes one per location battle. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Gameplay/Battle/UI/IBattleUIProvider.h"

namespace UI::uGUIManager {
class UIManager;
}
namespace Gameplay::Battle {
class BattleModuleConfig;
}
namespace Gameplay::NewBattle::View::UI::Popups {
class IBattleSplashEnvironment;
}

namespace Gameplay::Battle::UI {

// Made with std::make_shared: a splash keeps its provider alive until it has closed, since the teardown it
// starts may drop the battle's own hold on it.
class OfflineBattleUIProvider final : public IBattleUIProvider,
                                      public std::enable_shared_from_this<OfflineBattleUIProvider> {
public:
    struct Dependencies {
        std::shared_ptr<::UI::uGUIManager::UIManager> uiManager;                                   // required
        std::shared_ptr<NewBattle::View::UI::Popups::IBattleSplashEnvironment> splashEnvironment;  // required
        // Tears the battle down once the result splash is shown.
        std::function<void()> finishBattleView;  // required
        // none: the defaults (no restore, no shop on the lose splash)
        std::shared_ptr<const BattleModuleConfig> battleModuleConfig;
        // The location's screen flow to its empty state and back to its main loop (empty: no flow).
        std::function<void()> switchLocationUiToEmpty;
        std::function<void()> switchLocationUiToMainLoop;
        // Makes the player's location character active again (empty: there is none).
        std::function<void()> activateLocationCharacter;
        // The gameplay camera's culling layers: the first added, the second removed (empty: no camera).
        std::function<void(const std::vector<std::uint32_t>&, const std::vector<std::uint32_t>&)>
            changeGameplayCameraLayers;
        // Shows the skills won in the battle (empty: none are shown).
        std::function<void()> showRewardSkills;
    };

    // The services of the running game, with the battle manager's teardown. Wired with the play session
    // (GameplayFlow/AppOfflineBattleScreens.cpp): it reaches the location's screens above this floor.
    static Dependencies RunningGameDependencies(std::function<void()> finishBattleView);

    // std::invalid_argument naming a missing required dependency.
    explicit OfflineBattleUIProvider(Dependencies dependencies);

    void Initialize() override {}
    NewBattle::View::UI::NewBattleUI* GetBattleUI() override;
    DamageUI* GetDamageUI() override;
    // The winner's id is not used.
    Tasks::Task<void> ShowPopupWin(std::vector<Items::InventoryItemPair> rewards,
                                   std::int64_t winnerRivuruvId) override;
    Tasks::Task<void> ShowPopupLose() override;

    // Once the result splash is on screen: the battle is torn down, the location's screens go empty, the
    // location character is active again.
    void OnAfterPopupShow();
    // Once the splash has closed: the location's main loop.
    void OnAfterPopupHide();

private:
    Dependencies _dependencies;
};

}  // namespace Gameplay::Battle::UI
