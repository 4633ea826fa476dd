#pragma once

#include <memory>
#include <vector>

#include "Engine/Math.h"
#include "Gameplay/Items/InventoryItemPair.h"

namespace Gameplay::Battle {
class BattleModuleConfig;
namespace UI {
class IBattleUIProvider;
}
}  // namespace Gameplay::Battle

namespace Gameplay::Online::UI {
class PvpTurnTimerView;
}

namespace Gameplay::Online::States {

// What the PvP, reconnect and leaving states reach outside the rooms service beyond the room entry's
// environment: the battle's configuration and screens, the gameplay camera, the running customization and
// arcade game, the lobby and the alliances popup. AppPvpAndLeavingEnvironment is the running app's (made
// by the gameplay services' row of the rooms service); tests give doubles. Main thread.
class IPvpAndLeavingEnvironment {
public:
    virtual ~IPvpAndLeavingEnvironment() = default;

    // The items of the client configuration "pvp_reward_to_display"; empty without it.
    virtual std::vector<Items::InventoryItemPair> PvpRewardToDisplay() const = 0;
    // The battle module configuration; nullptr without one.
    virtual std::shared_ptr<const Battle::BattleModuleConfig> BattleModuleConfig() const = 0;
    // A new screen provider of one PvP battle.
    virtual std::shared_ptr<Battle::UI::IBattleUIProvider> CreateOnlineBattleUIProvider() = 0;
    // The turn countdown of the shown PvP HUD; nullptr while it is not shown.
    virtual UI::PvpTurnTimerView* PvpTurnTimer() = 0;
    // Places the gameplay camera's scene object.
    virtual void PlaceGameplayCamera(Engine::Vector3 position) = 0;

    // A character customization is open.
    virtual bool IsOnCustomization() const = 0;
    // The arcade games service has a current game.
    virtual bool HasCurrentArcadeGame() const = 0;

    // The gameplay services' player character and controls are taken down.
    virtual void DeinitializePlayerCharacterAndControls() = 0;
    // The lobby's tab bar (made when missing) on the Map screen, shown and interactable.
    virtual void ShowLobbyMap() = 0;
    // LeaveFromOnlineRoomMessage on the message bus.
    virtual void SendLeaveFromOnlineRoomMessage() = 0;
    // The lobby music on the general channel.
    virtual void PlayLobbyMusic() = 0;
    // The alliances popup on its active list, no vampire selected.
    virtual void OpenActiveUnionsPopup() = 0;
};

}  // namespace Gameplay::Online::States
