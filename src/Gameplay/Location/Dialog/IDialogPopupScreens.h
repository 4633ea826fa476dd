#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Gameplay/Location/Dialog/DialogContext.h"
#include "Tasks/TaskCompletionSource.h"

namespace Gameplay::Location::Dialog {

class DialogModuleConfig;
class IDialogManager;

// Everything the conversation popup needs to open one dialog. The dialog manager makes it in ShowDialog.
struct DialogPopupRequest {
    std::string groupId;
    std::string dialogId;
    std::string backendLocationId;
    // Set when the dialog finishes; may be absent.
    std::optional<Tasks::TaskCompletionSource<bool>> dialogComplete;
    // Called when the popup closes; may be empty.
    std::function<void()> callback;
    // Answer states, applying answers and speeches, used answers.
    std::shared_ptr<IDialogManager> dialogManager;
    // The groups, graphs and actors; the popup finds the graph with FindGraph(groupId, dialogId).
    std::shared_ptr<const DialogModuleConfig> config;
    // Ids, LocationId (= backendLocationId) and services filled; the popup sets PopupTransform and
    // CurrentSpeechIndex.
    DialogContext context;
};

// The conversation popup as the dialog manager drives it: implemented by the dialog popup, which shows
// "LocationDialoguePopup" with a new LocationDialogPopupViewModel made of the request.
class IDialogPopupScreens {
public:
    virtual ~IDialogPopupScreens() = default;
    virtual void ShowDialogPopup(DialogPopupRequest request) = 0;
    // Hides "LocationDialoguePopup" (before an answer travels elsewhere).
    virtual void HideDialogPopup() = 0;
};

}  // namespace Gameplay::Location::Dialog
