#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/IDisposable.h"
#include "Engine/Event.h"
#include "Tasks/Task.h"
#include "Tasks/TaskCompletionSource.h"

namespace Gameplay::Location::Dialog {

class DialogNode;
class DialogPlayerOptionNode;
struct DialogContext;

// How an answer is offered.
enum class DialogAnswerState {
    Active = 0,       // shown and selectable
    Unavailable = 1,  // shown, locked
    Invisible = 2,    // not shown
};

// "Active", "Unavailable", "Invisible"; the empty text for another number.
inline const char* DialogAnswerStateName(DialogAnswerState state) {
    switch (state) {
        case DialogAnswerState::Active:
            return "Active";
        case DialogAnswerState::Unavailable:
            return "Unavailable";
        case DialogAnswerState::Invisible:
            return "Invisible";
    }
    return "";
}

// The dialogs: opening the popup, the dialog variables (account-wide "global" ones and those of each
// location), the answers already given per location, and applying answers through the server
// (SetLocationDialogCommand) before anything changes locally. Implemented by DialogManager, a gameplay
// service registered under its own type and under this interface (GameplayServices::DialogManager()).
// Main thread.
class IDialogManager : public ::Core::IDisposable {
public:
    using AfterComplete = std::function<void(bool)>;
    using Variables = std::vector<std::pair<std::string, int>>;

    virtual ~IDialogManager() = default;
    // Disposed with the gameplay services; nothing to release by default.
    void Dispose() override {}

    // A global variable changed (SetGlobalVariable after the server accepted, SetGlobalVariableLocally,
    // or an accepted answer that set it).
    Engine::Event<const std::string&, int> OnGlobalVariableChanged;

    // Shows "LocationDialoguePopup" for that dialog of the group; backendLocationId keeps its location
    // variables and used answers. dialogComplete (copies share their state) is set when the dialog
    // finishes; callback is called when the popup closes.
    virtual void ShowDialog(std::string groupId, std::string dialogId, std::string backendLocationId,
                            std::optional<Tasks::TaskCompletionSource<bool>> dialogComplete,
                            std::function<void()> callback) = 0;

    // The path is among the used answers of the context's location.
    virtual bool IsUsedAnswer(const std::string& path, const DialogContext& dialogContext) const = 0;
    // nullptr is Invisible.
    virtual DialogAnswerState GetAnswerState(const DialogPlayerOptionNode* answer,
                                             const DialogContext& dialogContext) const = 0;
    // Applies an Active answer: runs its actions into a record, prices it, checks and confirms the blood,
    // sends the command and, once the server accepted, takes the blood, records the answer, stores the
    // variables and travels. afterComplete (may be empty) gets the outcome; a refused answer gets false at
    // once. The context is copied.
    virtual void TryApplyAnswer(const DialogPlayerOptionNode* answer, const DialogContext& dialogContext,
                                AfterComplete afterComplete) = 0;
    // Applies a speech whose actions change variables (DialogNode::NeedToApplyAnswer); never costs blood.
    virtual void TryApplyAnswer(const DialogNode* speech, const DialogContext& dialogContext,
                                AfterComplete afterComplete) = 0;

    // A variable never set counts as 0.
    virtual bool CompareGlobalVariable(const std::string& variableId, int comparedValue) const = 0;
    virtual bool CompareVariable(const std::string& locationId, bool isGlobal, const std::string& variableId,
                                 int comparedValue) const = 0;
    // None when never set.
    virtual std::optional<int> TryGetVariable(const std::string& locationId, bool isGlobal,
                                              const std::string& variableId) const = 0;
    virtual std::optional<int> TryGetGlobalVariable(const std::string& variableId) const = 0;

    // Starts SetGlobalVariableAsync without waiting.
    virtual void SetGlobalVariable(std::string locationId, std::string dialogId, Variables variables) = 0;
    // Sends the variables as global ones of the command; once accepted stores each and raises
    // OnGlobalVariableChanged. A failure is logged, changes nothing and does not fail the task.
    virtual Tasks::Task<void> SetGlobalVariableAsync(std::string locationId, std::string dialogId,
                                                     Variables variables) = 0;
    // In memory only; raises OnGlobalVariableChanged.
    virtual void SetGlobalVariableLocally(const std::string& variableId, int value) = 0;
};

}  // namespace Gameplay::Location::Dialog
