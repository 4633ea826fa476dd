#pragma once

// The screens of a location (PvE) battle: the HUD "NewBattleUI", the damage layer "DamageUI", and the result
// splashes "SplashEndWin" and "SplashEndLose". Once a splash is on screen the battle is torn down
// (INewBattleManager::FinishBattleView) and the location gets its screens and its character back. The battle
// manager makes one per location battle. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Gameplay/Battle/UI/IBattleUIProvider.h"

namespace UI::uGUIManager {
class UIManager;
}
namespace Gameplay::NewBattle {
class INewBattleManager;
}
namespace Gameplay::Location {
class LocationManager;
}
namespace Gameplay::Lobby::Skills {
class ISkillsManager;
}
namespace Gameplay::CharacterControl {
class PlayerCharacterController;
}

namespace Gameplay::Battle {
class BattleModuleConfig;
}

namespace Gameplay::Battle::UI {

class OfflineBattleUIProvider final : public IBattleUIProvider {
public:
    struct Dependencies {
        std::shared_ptr<::UI::uGUIManager::UIManager> uiManager;       // required
        std::shared_ptr<const BattleModuleConfig> battleModuleConfig;  // required
        // Tears the battle down once the result splash is shown (the battle manager's FinishBattleView).
        std::function<void()> finishBattleView;                        // required
        std::shared_ptr<Location::LocationManager> locationManager;    // optional
        std::shared_ptr<Lobby::Skills::ISkillsManager> skillsManager;  // optional
        // The player's location character; nullptr when there is none.
        std::function<CharacterControl::PlayerCharacterController*()> playerCharacter;
    };

    // std::invalid_argument naming a missing required dependency.
    explicit OfflineBattleUIProvider(Dependencies dependencies);

    void Initialize() override {}
    NewBattle::View::UI::NewBattleUI* GetBattleUI() override;
    DamageUI* GetDamageUI() override;
    Tasks::Task<void> ShowPopupWin(std::vector<Items::InventoryItemPair> rewards,
                                   std::int64_t winnerRivuruvId) override;
    Tasks::Task<void> ShowPopupLose() override;

    // Once the result splash is on screen: the battle is torn down, the location's screens go empty, the
    // location character is active again.
    void OnAfterPopupShow();
    // Once the splash has closed: the location's main loop, then the skills won in the battle.
    void OnAfterPopupHide();

private:
    Dependencies _dependencies;
};

}  // namespace Gameplay::Battle::UI
