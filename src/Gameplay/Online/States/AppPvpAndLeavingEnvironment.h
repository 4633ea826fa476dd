#pragma once

#include <functional>

#include "Gameplay/Online/States/IPvpAndLeavingEnvironment.h"

namespace Gameplay::NewBattle {
class INewBattleManager;
}
namespace Gameplay::Customization {
class CustomizationController;
}
namespace Gameplay::ArcadeGames {
class ArcadeGamesService;
}
namespace Gameplay::Unions {
class IUnionManager;
}

namespace Gameplay::Online::States {

// The running app's side of the PvP, reconnect and leaving states: the global configuration, the battle's
// PvP screens, the camera manager, the gameplay services' character and lobby, the message bus, and the
// session's customization controller, arcade games service and alliances (each found when asked: a
// missing one runs nothing, so nothing is waited for and no popup opens).
class AppPvpAndLeavingEnvironment final : public IPvpAndLeavingEnvironment {
public:
    template <class T>
    using Lookup = std::function<std::shared_ptr<T>()>;
    struct Services {
        // The battle service of the session (found when a battle's screens are made) and the rooms
        // service's way out of a finished fight; both required (std::invalid_argument).
        Lookup<NewBattle::INewBattleManager> battleManager;
        std::function<void()> leaveToMenu;
        // Optional.
        Lookup<Customization::CustomizationController> customization;
        Lookup<ArcadeGames::ArcadeGamesService> arcadeGames;
        Lookup<Unions::IUnionManager> unions;
    };
    explicit AppPvpAndLeavingEnvironment(Services services);

    std::vector<Items::InventoryItemPair> PvpRewardToDisplay() const override;
    std::shared_ptr<const Battle::BattleModuleConfig> BattleModuleConfig() const override;
    std::shared_ptr<Battle::UI::IBattleUIProvider> CreateOnlineBattleUIProvider() override;
    UI::PvpTurnTimerView* PvpTurnTimer() override;
    void PlaceGameplayCamera(Engine::Vector3 position) override;
    bool IsOnCustomization() const override;
    bool HasCurrentArcadeGame() const override;
    void DeinitializePlayerCharacterAndControls() override;
    void ShowLobbyMap() override;
    void SendLeaveFromOnlineRoomMessage() override;
    void PlayLobbyMusic() override;
    void OpenActiveUnionsPopup() override;

private:
    Services _services;
};

}  // namespace Gameplay::Online::States
