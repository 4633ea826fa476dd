/*
 * Declares the live implementation of the environment interface that the skip popup's header
 * provides. The object gets its services in one bundle, keeps shared ownership of them, and adds a
 * single piece of state, the blackout model. Methods returning a task are finished only when that
 * task is, so steps that build on each other have to be awaited in turn.
 */
#pragma once

// The progress skip on the session's services: the location service's cheat finish, the player model and
// look, the dungeon service, the tutorials and the game server's commands. Compiled only with the developer
// commands. Main thread.

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Gameplay/Develop/DevSkipProgressPopup.h"

namespace Meta::NetworkManager {
// Forward declarations are enough for the types below because they appear only behind pointers,
// references and function signatures, which keeps the heavy service headers out of the files that
// include this one.
class GameNetworkManager;
}
namespace UI::uGUIManager {
class UIManager;
}
namespace Gameplay::Location {
class LocationManager;
}
namespace Gameplay::Player {
class PlayerInfo;
}
namespace Gameplay::Equipment {
class IEquipmentManager;
}
namespace Gameplay::Tutorial {
class ITutorialManager;
}
namespace Gameplay::Customization {
class CustomizationController;
class CustomizationInfo;
}  // namespace Gameplay::Customization
namespace Gameplay::Dungeons {
class DungeonService;
}
namespace Gameplay::Lobby::Navigation {
class NavigationPanel;
}
namespace Gameplay::GameplayFlow::UI {
class BlackoutPopupViewModel;
}

namespace Gameplay::Develop {

class AppDevSkipProgressEnvironment final : public IDevSkipProgressEnvironment {
public:
    // The eight shared pointers must be set; the function at the end may stay empty.
    struct Services {
        std::shared_ptr<Location::LocationManager> locationManager;
        std::shared_ptr<Meta::NetworkManager::GameNetworkManager> network;
        std::shared_ptr<Player::PlayerInfo> playerInfo;
        std::shared_ptr<Equipment::IEquipmentManager> equipment;
        std::shared_ptr<Tutorial::ITutorialManager> tutorials;
        std::shared_ptr<Customization::CustomizationController> customization;
        std::shared_ptr<Dungeons::DungeonService> dungeons;
        std::shared_ptr<::UI::uGUIManager::UIManager> uiManager;
        // A function and not a pointer, so the panel is looked up at the moment of use; it may
        // return null. The panel isn't owned here.
        std::function<Lobby::Navigation::NavigationPanel*()> navigationPanel;
    };

    // std::invalid_argument when one of the services is missing.
    explicit AppDevSkipProgressEnvironment(Services services);

    // Pairs with HideBlackout, which closes the popup shown last.
    void ShowBlackout() override;
    void HideBlackout() override;
    void SetSystemsActive(bool active) override;
    int PlayerLevel() const override;
    bool LevelUp() override;
    // Lets a caller leave out locations already done, as FinishLocation makes no such check
    // itself.
    bool IsCompleteLocation(const std::string& locationId) const override;
    Tasks::Task<void> FinishLocation(std::string locationId) override;
    Tasks::Task<std::pair<bool, std::string>> VerifyCharacterName(std::string name) override;
    Tasks::Task<bool> SetCharacterName(std::string name) override;
    void ValidateClan() override;
    void SetRandomEntity() override;
    void SetRandomCustomization(const std::string& categoryId) override;
    void ValidateSect() override;
    Tasks::Task<void> SendClanAndGender() override;
    Tasks::Task<void> SendCustomization() override;
    Tasks::Task<void> SendSect() override;
    void SetCharacterCreated() override;
    // Stations already completed are skipped, so a run that was cut short can be repeated.
    Tasks::Task<void> CompleteDungeon(bool full) override;
    // std::out_of_range for a stage without a configured step, std::logic_error when the player
    // has no look of the expected type.
    Tasks::Task<void> ApplyCustomizations(Customization::CustomizationStage stage) override;
    void SetGlobalVariable(const std::string& name, bool value) override;
    void SetGlobalVariable(const std::string& name, int value) override;
    Tasks::Task<void> SynchronizeEquipment() override;
    Tasks::Task<void> SendAvatar() override;
    bool HaveToUpdateNftCard() const override;
    Tasks::Task<void> SendNftCard() override;
    void HideRateUsPopup() override;
    void ShowProfileTab() override;
    void ShowMapTab() override;

private:
    // The look belongs to the player model, which is why a const method can return it for
    // changing. It never returns without a look: a mismatch throws.
    Customization::CustomizationInfo& Look() const;

    Services _services;
    // Null while no blackout was shown or after it was hidden.
    std::shared_ptr<GameplayFlow::UI::BlackoutPopupViewModel> _blackout;
};

}  // namespace Gameplay::Develop

#endif
