#pragma once

#include <memory>
#include <optional>

#include "Engine/Event.h"
#include "Gameplay/Location/Dialog/IDialogManagerEnvironment.h"

namespace Core::Data::GlobalConfig {
class GlobalConfig;
}
namespace Core::MessageSystem {
class IMessageBus;
}
namespace Gameplay::Inventory {
class IShopGoodsEnvironment;
}
namespace Gameplay::Location {
class LocationManager;
}
namespace Gameplay::Player {
class PlayerInfo;
}
namespace Gameplay::Progression::Quest {
class IQuestService;
}
namespace Meta::NetworkManager {
class GameNetworkManager;
}

namespace Gameplay::Location::Dialog {

// The dialog manager's world in the running app: the account's stored progress record, the location
// manager, the game network, the player model, the shop's no-currency dialog and blood shop, the
// confirmation popup, the gameplay flow's travel, the quests, the message bus and the dialog module.
class AppDialogManagerEnvironment final : public IDialogManagerEnvironment {
public:
    struct Parts {
        std::shared_ptr<LocationManager> locationManager;                      // required
        std::shared_ptr<Player::PlayerInfo> playerInfo;                        // required
        std::shared_ptr<Meta::NetworkManager::GameNetworkManager> network;     // none: every answer fails
        std::shared_ptr<Inventory::IShopGoodsEnvironment> shop;                // none: no dialog, no shop
        std::shared_ptr<Progression::Quest::IQuestService> quests;             // none: quest conditions false
        std::shared_ptr<Core::MessageSystem::IMessageBus> messageBus;          // none: no dialog sounds
        std::shared_ptr<Core::Data::GlobalConfig::GlobalConfig> globalConfig;  // none: no dialogs
    };

    // std::invalid_argument without a required part.
    explicit AppDialogManagerEnvironment(Parts parts);
    ~AppDialogManagerEnvironment() override;

    std::vector<ClientVariable> StoredGlobalVariables() const override;
    void SubscribeLocationProgress(RefreshHandler handler) override;
    void UnsubscribeLocationProgress() override;
    std::string CurrentLocationId() const override;
    std::optional<LocationProgressDto> CurrentLocationProgress() const override;
    Tasks::Task<void> SetLocationDialogAsync(std::string locationId, std::string dialog,
                                             std::optional<std::uint32_t> spendBlood,
                                             Wire::List<ClientVariable> variables,
                                             Wire::List<ClientVariable> globalVariables) override;
    bool InventoryContainsItems(const std::vector<Items::InventoryItemPair>& items) const override;
    void InventoryRemoveItems(const std::vector<Items::InventoryItemPair>& items) override;
    bool AutoConfirmUseBloodInDialogs() const override;
    void SetAutoConfirmUseBloodInDialogs(bool value) override;
    void ShowNoCurrencyDialog(std::function<void()> onYes) override;
    void ShowConfirmPopup(const std::string& title, const std::string& body, const std::string& remember,
                          const std::string& confirm, const std::vector<Items::InventoryItemPair>& price,
                          std::function<void()> onClose, std::function<void(bool)> onConfirm) override;
    void ShowStore(const std::string& buttonId, const std::string& windowId) override;
    Tasks::Task<bool> TryMoveToLocationAsync(std::string locationId) override;
    DialogContextServices ContextServices() const override;
    std::shared_ptr<const DialogModuleConfig> ModuleConfig() const override;

private:
    Parts _parts;
    Engine::Subscription _refresh;
};

}  // namespace Gameplay::Location::Dialog
