#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/Location/Dialog/DialogContext.h"
#include "Network/GameShared/Location/Data/ClientVariable.h"
#include "Network/GameShared/Location/Data/LocationProgressDto.h"
#include "Network/GameShared/Wire/WireTypes.h"
#include "Tasks/Task.h"

namespace Gameplay::Location::Dialog {

class DialogModuleConfig;

// What the dialog manager asks of the world around it: the stored progress record's global variables, the
// location manager's progress refreshes, the server's dialog command, the player's blood and its
// auto-confirm setting, the no-currency dialog, the blood confirmation and the shop, travel, and what
// dialog conditions read. Main thread.
class IDialogManagerEnvironment {
public:
    using ClientVariable = GameShared::Location::Data::ClientVariable;
    using LocationProgressDto = GameShared::Location::Data::LocationProgressDto;
    using RefreshHandler = std::function<void(const std::string&, const std::optional<LocationProgressDto>&)>;

    virtual ~IDialogManagerEnvironment() = default;

    // The global variables of the progress record stored at login; empty without one.
    virtual std::vector<ClientVariable> StoredGlobalVariables() const = 0;

    // Follows the location manager's progress refreshes until UnsubscribeLocationProgress.
    virtual void SubscribeLocationProgress(RefreshHandler handler) = 0;
    virtual void UnsubscribeLocationProgress() = 0;
    // Empty in the lobby.
    virtual std::string CurrentLocationId() const = 0;
    virtual std::optional<LocationProgressDto> CurrentLocationProgress() const = 0;

    // SetLocationDialogCommand; a refusal fails the task.
    virtual Tasks::Task<void> SetLocationDialogAsync(std::string locationId, std::string dialog,
                                                     std::optional<std::uint32_t> spendBlood,
                                                     Wire::List<ClientVariable> variables,
                                                     Wire::List<ClientVariable> globalVariables) = 0;

    virtual bool InventoryContainsItems(const std::vector<Items::InventoryItemPair>& items) const = 0;
    // The local model only.
    virtual void InventoryRemoveItems(const std::vector<Items::InventoryItemPair>& items) = 0;
    virtual bool AutoConfirmUseBloodInDialogs() const = 0;
    virtual void SetAutoConfirmUseBloodInDialogs(bool value) = 0;

    // "GenericDialog" with the no-currency texts and the blood icon; onYes on its yes button.
    virtual void ShowNoCurrencyDialog(std::function<void()> onYes) = 0;
    // "ActionActivationConfirmPopupView"; onClose when closed, onConfirm(remember) when confirmed. Exactly
    // one of them is called (onClose at once when the popup cannot be shown).
    virtual void ShowConfirmPopup(const std::string& title, const std::string& body,
                                  const std::string& remember, const std::string& confirm,
                                  const std::vector<Items::InventoryItemPair>& price,
                                  std::function<void()> onClose, std::function<void(bool)> onConfirm) = 0;
    // The blood shop's entry, with the button and window ids.
    virtual void ShowStore(const std::string& buttonId, const std::string& windowId) = 0;
    // The gameplay flow's trip with the loading text "loading_location"; false when refused.
    virtual Tasks::Task<bool> TryMoveToLocationAsync(std::string locationId) = 0;

    // What the conditions and actions of a dialog read (the manager sets itself as the variables).
    virtual DialogContextServices ContextServices() const = 0;
    // nullptr without the dialog module.
    virtual std::shared_ptr<const DialogModuleConfig> ModuleConfig() const = 0;
};

}  // namespace Gameplay::Location::Dialog
