#pragma once

#include <functional>

#include "Gameplay/Online/States/IPvpAndLeavingEnvironment.h"

namespace Gameplay::NewBattle {
class INewBattleManager;
}

namespace Gameplay::Online::States {

// The running app's side of the PvP, reconnect and leaving states: the global configuration, the battle's
// PvP screens, the camera manager, the gameplay services' character and lobby, the message bus. The
// character customization screen, the arcade games and the alliances popup are not built: nothing is
// ever waited for and the popup does not open.
class AppPvpAndLeavingEnvironment final : public IPvpAndLeavingEnvironment {
public:
    // The battle service of the session (found when a battle's screens are made) and the rooms service's
    // way out of a finished fight; both required (std::invalid_argument).
    AppPvpAndLeavingEnvironment(std::function<std::shared_ptr<NewBattle::INewBattleManager>()> battleManager,
                                std::function<void()> leaveToMenu);

    std::vector<Items::InventoryItemPair> PvpRewardToDisplay() const override;
    std::shared_ptr<const Battle::BattleModuleConfig> BattleModuleConfig() const override;
    std::shared_ptr<Battle::UI::IBattleUIProvider> CreateOnlineBattleUIProvider() override;
    UI::PvpTurnTimerView* PvpTurnTimer() override;
    void PlaceGameplayCamera(Engine::Vector3 position) override;
    bool IsOnCustomization() const override { return false; }
    bool HasCurrentArcadeGame() const override { return false; }
    void DeinitializePlayerCharacterAndControls() override;
    void ShowLobbyMap() override;
    void SendLeaveFromOnlineRoomMessage() override;
    void PlayLobbyMusic() override;
    void OpenActiveUnionsPopup() override {}

private:
    std::function<std::shared_ptr<NewBattle::INewBattleManager>()> _battleManager;
    std::function<void()> _leaveToMenu;
};

}  // namespace Gameplay::Online::States
