#pragma once

// The screens of a dungeon station battle: the HUD "DungeonsNewBattleUI" with the station's enemies, the
// damage layer, and the result: the win splash "DungeonSplashEndWin" or the lose splash
// "DungeonSplashEndLose", behind which the battle is torn down, and after a finish station the closing
// sequence (the tutorial's closing dialog, the completed popup, the way back to the lobby or, after the
// tutorial dungeon, to its location). The battle manager makes one per station battle; the result screens
// run beside the service's report of the result. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Battle/UI/IBattleUIProvider.h"

namespace UI::uGUIManager {
class UIManager;
}
namespace GameShared::Static::Dungeon {
class DungeonScenarioStatic;
}
namespace Gameplay::Battle {
class BattleModuleConfig;
}
namespace Gameplay::Dungeons {
class DungeonService;
}
namespace Gameplay::Dungeons::UI {
class IDungeonScreensEnvironment;
}

namespace Gameplay::NewBattle::View::UI::Popups {

class IBattleSplashEnvironment;

// Made with std::make_shared: the screens keep their provider alive until the sequence has ended.
class DungeonBattleUIProvider final : public Battle::UI::IBattleUIProvider,
                                      public std::enable_shared_from_this<DungeonBattleUIProvider> {
public:
    struct Dependencies {
        std::shared_ptr<::UI::uGUIManager::UIManager> uiManager;                       // required
        std::shared_ptr<IBattleSplashEnvironment> splashEnvironment;                   // required
        std::shared_ptr<Dungeons::DungeonService> dungeonService;                      // required
        std::shared_ptr<Dungeons::UI::IDungeonScreensEnvironment> screensEnvironment;  // required
        std::function<void()> finishBattleView;                                        // required
        std::shared_ptr<const Battle::BattleModuleConfig> battleModuleConfig;          // none: no layers
        // The gameplay camera off (the UI camera takes the audio listener).
        std::function<void()> disableGameplayCamera;
        // The gameplay camera's culling layers: the first added, the second removed.
        std::function<void(const std::vector<std::uint32_t>&, const std::vector<std::uint32_t>&)>
            changeGameplayCameraLayers;
        // The station's battle scene.
        std::function<Tasks::Task<void>()> unloadCurrentLocation;
        // The lobby's navigation panel made when missing and switched to no screen.
        std::function<void()> navigationToNone;
        // The rate-us prompt when it is due.
        std::function<Tasks::Task<void>()> rateUsIfNeeded;
        // The location that waits for the tutorial dungeon completes.
        std::function<void()> checkLocationAutocomplete;
        // The customization stage that waited for a dungeon win.
        std::function<Tasks::Task<void>()> applyWaitedCustomization;
    };

    // std::invalid_argument naming a missing required dependency.
    explicit DungeonBattleUIProvider(Dependencies dependencies);

    // The scenario, the station, the tutorial flag and the completed stations (with this one) as they are
    // at the battle's start.
    void Initialize() override;
    NewBattle::View::UI::NewBattleUI* GetBattleUI() override;
    Battle::UI::DamageUI* GetDamageUI() override;
    // The station entry's rewards; the winner's id is not used. Completes when the sequence has ended
    // (the battle does not await it).
    Tasks::Task<void> ShowPopupWin(std::vector<Items::InventoryItemPair> rewards,
                                   std::int64_t winnerRivuruvId) override;
    Tasks::Task<void> ShowPopupLose() override;

    bool IsFinishStation() const { return _isFinishStation; }
    const std::vector<std::string>& CompletedStations() const { return _completedStations; }

private:
    Tasks::Task<void> ShowCompleteDialog();
    Tasks::Task<void> ShowDungeonComplete(std::vector<Items::InventoryItemPair> rewards);
    Tasks::Task<void> FinishDungeon();

    Dependencies _dependencies;
    std::shared_ptr<const GameShared::Static::Dungeon::DungeonScenarioStatic> _scenario;
    std::string _stationId;
    bool _isTutorialScenario = false;
    bool _isFinishStation = false;
    std::vector<std::string> _completedStations;
};

}  // namespace Gameplay::NewBattle::View::UI::Popups
