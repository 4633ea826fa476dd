#pragma once

// The app's customization environment: the game network's customization calls, the account's stored
// progress, the screen manager's loading overlay and windows, the bus, analytics and the session's
// equipment. Main thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/UIElement.h"
#include "Engine/Ref.h"
#include "Gameplay/Customization/ICustomizationEnvironment.h"

namespace Core::Patterns {
class ServiceLocator;
}
namespace Gameplay::Customization {
class CustomizationController;
}
namespace GameShared::Static::Core {
class ClanSpecificRewardStatic;
}
namespace Gameplay::Equipment {
class IEquipmentManager;
}
namespace Gameplay::Player {
class PlayerInfo;
}

namespace Gameplay::Customization::Window {
class ICreationWindowHost;
}
namespace Gameplay::Shop {
class PurchasingManager;
}
namespace Gameplay::Lobby::Skills {
class ISkillsManager;
}

namespace Gameplay::GameplayFlow {

class AppCustomizationEnvironment final : public Customization::ICustomizationEnvironment {
public:
    struct Neighbours {
        std::shared_ptr<Player::PlayerInfo> playerInfo;
        // Made after the controller: looked up at each call.
        std::function<std::shared_ptr<Equipment::IEquipmentManager>()> equipment;
        std::vector<std::shared_ptr<const GameShared::Static::Core::ClanSpecificRewardStatic>> clanRewards;
        // The sect-selected popup, complete once it hid; none completes at once.
        std::function<Tasks::Task<void>(const Customization::SectConfig*)> showSectSelectionComplete;
        // The clan-selected popup, complete once it closed; none completes at once.
        std::function<Tasks::Task<void>()> showClanSelectionComplete;
    };

    explicit AppCustomizationEnvironment(Neighbours neighbours);

    Tasks::Task<void> SetCustomizationAsync() override;
    Tasks::Task<void> SetAvatarAsync() override;
    Tasks::Task<void> SetNftCardAsync() override;
    bool HaveToUpdateNftCard() override;
    std::shared_ptr<const GameShared::User::Data::PlayerProgressDto> StoredProgress() override;
    Tasks::Task<void> RefreshInventoryFromServer() override;
    void SetTransferStatusNotTransferred() override;
    bool IsLocationCompleted(const std::string& locationId) override;
    std::shared_ptr<void> ShowLoading(const std::string& key, bool imageBackground) override;
    void HideLoading(const std::shared_ptr<void>& loading) override;
    void ForceHideLoading() override;
    void ShowError(const std::string& message) override;
    bool HasCreationWindow(const std::string& windowId) override;
    bool ShowCreationWindow(const std::string& windowId) override;
    bool IsCreationWindowVisible() override;
    void HideCreationWindow() override;
    Tasks::Task<void> ShowClanSelectionComplete() override;
    Tasks::Task<void> ShowSectSelectionComplete(const Customization::SectConfig* sect) override;
    Tasks::Task<void> PreloadClanBundles(Tasks::CancellationToken token) override;
    Tasks::CancellationToken AppToken() override;
    void FireCustomizationEvent(bool started, int step) override;
    void SetCustomizationMusic(bool play) override;
    void RemovePlayerAvatar() override;
    void SendCustomizationComplete() override;
    Tasks::Task<void> SynchronizeEquipment() override;
    std::vector<GameShared::Config::IdLevel> ClanRewardEquipment(const std::vector<std::string>& rewardIds,
                                                                 int clanId) override;
    Tasks::Task<void> PutOnEquipment(const std::vector<GameShared::Config::IdLevel>& pieces) override;

    // What a shown creation window is given.
    void SetCreationHost(std::shared_ptr<Customization::Window::ICreationWindowHost> host) {
        _creationHost = std::move(host);
    }

private:
    Neighbours _neighbours;
    Engine::Ref<::Core::UI::UIElement> _window;
    std::shared_ptr<Customization::Window::ICreationWindowHost> _creationHost;
};

// The session's controller: the customization module configuration, the server's enabled clans and sects
// of this moment, the player model registered before it, the app's environment.
// The creation windows it shows get a host over the controller, the player, the shop and the skills.
std::shared_ptr<Customization::CustomizationController> MakeCustomizationController(
    ::Core::Patterns::ServiceLocator& services,
    std::function<std::shared_ptr<Equipment::IEquipmentManager>()> equipment,
    std::function<std::shared_ptr<Shop::PurchasingManager>()> purchasing = nullptr,
    std::function<std::shared_ptr<Lobby::Skills::ISkillsManager>()> skills = nullptr);

}  // namespace Gameplay::GameplayFlow
