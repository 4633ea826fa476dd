#pragma once

// The screens of a PvP battle: the HUD "PvpNewBattleUI", the damage layer "DamageUI", and the result
// splashes "PvPSplashEndWin" (with the beaten opponent's portrait) and "PvPSplashEndLose". Once a splash is
// on screen the battle is torn down and the location gets its screens, camera and character back; once it
// has closed the player leaves the room for the menu. The PvP battle state makes one per PvP battle.
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Battle/UI/IBattleUIProvider.h"
#include "Network/GameShared/Config/IdLevel.h"
#include "Network/GameShared/User/Data/OtherRivuruvDto.h"
#include "Tasks/Task.h"

namespace Engine {
class Texture2D;
}
namespace UI::uGUIManager {
class UIManager;
}
namespace Gameplay::Battle {
class BattleModuleConfig;
}
namespace Gameplay::NewBattle {
class INewBattleManager;
}
namespace Gameplay::NewBattle::View::UI::Popups {
class IBattleSplashEnvironment;
}

namespace Gameplay::Online::UI {

// The look of a vampire made from its public profile, as the character look takes it (its name, clan,
// entity = the gender's value, sect id = the sect's value + 1, level, customization, VIP, equipment).
struct ProfileLook {
    std::string Name;
    int ClanId = 0;
    int EntityId = 0;
    int SectId = 0;
    int Level = 0;
    std::optional<GameShared::User::Data::RivuruvCustomization> Customization;
    std::optional<GameShared::User::Data::VipCategory> VipCategory;
    std::vector<GameShared::Config::IdLevel> Equipment;
    bool Initialized = true;

    static ProfileLook FromProfile(const GameShared::User::Data::OtherRivuruvDto& profile);
};

// Made with std::make_shared: a splash keeps its provider alive until it has closed, since the teardown it
// starts drops the battle's own hold on it.
class OnlineBattleUIProvider final : public Battle::UI::IBattleUIProvider,
                                     public std::enable_shared_from_this<OnlineBattleUIProvider> {
public:
    static constexpr const char* PvpNewBattleUIId = "PvpNewBattleUI";
    static constexpr const char* WinSplashViewId = "PvPSplashEndWin";
    static constexpr const char* LoseSplashViewId = "PvPSplashEndLose";
    static constexpr const char* PortraitScreen = "PortraitPhotoScreen";
    static constexpr int PortraitSize = 400;

    struct Dependencies {
        std::shared_ptr<::UI::uGUIManager::UIManager> uiManager;                                   // required
        std::shared_ptr<NewBattle::View::UI::Popups::IBattleSplashEnvironment> splashEnvironment;  // required
        // Tears the battle down once the result splash is shown (the battle manager's FinishBattleView).
        std::function<void()> finishBattleView;  // required
        // Takes the player out of the room once the splash has closed (the rooms service's LeaveToMenu).
        std::function<void()> leaveToMenu;  // required
        // Reloads the player's progress from the server (the rewards are granted there). Required.
        std::function<Tasks::Task<void>()> updatePlayerProgress;
        // The public profile of a vampire. Required.
        std::function<Tasks::Task<GameShared::User::Data::OtherRivuruvDto>(std::int64_t rivuruvId)>
            getOtherRivuruvProgress;
        // A transparent portrait of that look (PortraitScreen, PortraitSize). Required.
        std::function<Tasks::Task<std::shared_ptr<Engine::Texture2D>>(ProfileLook look)> capturePortrait;
        std::shared_ptr<const Battle::BattleModuleConfig> battleModuleConfig;  // none: no layers
        // The gameplay camera's layers: add, then remove (empty: no camera).
        std::function<void(const std::vector<std::uint32_t>& add, const std::vector<std::uint32_t>& remove)>
            changeGameplayCameraLayers;
        // The location's screen flow to its empty state and to its main loop (empty: no flow).
        std::function<void()> switchLocationUiToEmpty;
        std::function<void()> switchLocationUiToMainLoop;
        // Makes the player's location character active again (empty: there is none).
        std::function<void()> activateLocationCharacter;
    };

    // The services of the running game, with that battle manager and the rooms service's leave.
    static Dependencies RunningGameDependencies(std::shared_ptr<NewBattle::INewBattleManager> battleManager,
                                                std::function<void()> leaveToMenu);

    // std::invalid_argument naming a missing required dependency.
    explicit OnlineBattleUIProvider(Dependencies dependencies);

    void Initialize() override {}
    NewBattle::View::UI::NewBattleUI* GetBattleUI() override;
    Battle::UI::DamageUI* GetDamageUI() override;
    // The PvP battle passes the beaten opponent's id: the splash shows that vampire's portrait. The loading
    // overlay stays up until the splash is shown; when a step before it fails, the splash is shown
    // without the portrait, so that the player can leave the battle.
    Tasks::Task<void> ShowPopupWin(std::vector<Items::InventoryItemPair> rewards,
                                   std::int64_t winnerRivuruvId) override;
    // No loading overlay; a failed progress reload does not keep the splash away.
    Tasks::Task<void> ShowPopupLose() override;

    Tasks::Task<void> UpdatePlayerProgress();
    // Once the result splash is on screen: the battle is torn down, the location's screens go empty, the
    // battle's camera layers are undone, the location character is active again.
    void OnAfterPopupShow();
    // Once the splash has closed: the location's main loop, then the way out of the room.
    void OnAfterPopupHide();

private:
    Dependencies _dependencies;
};

}  // namespace Gameplay::Online::UI
