/*
 * Gives the tutorial tests a dialog manager that lives in memory, a short way to fill the
 * manager's dependencies, and an action that ends on command. A mark written by the tutorial
 * manager arrives in SetGlobalVariable, is recorded, and then passes through
 * SetGlobalVariableLocally into the map that the comparing and reading methods use. ScriptedAction
 * suspends on its completion source until Finish, Fail or Cancel is called, so a test decides when
 * the queue may move on.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Gameplay/Interfaces/ITutorialAction.h"
#include "Gameplay/Location/Dialog/IDialogManager.h"
#include "Gameplay/Tutorial/TutorialManager.h"
#include "Tasks/TaskCompletionSource.h"
#include "Tasks/Waits.h"

namespace TutorialTests {

// Keeps the global variables in memory. SetGlobalVariable records each call and, unless the server is set
// to refuse, stores the values at once (the server's acceptance).
class DialogManagerDouble final : public Gameplay::Location::Dialog::IDialogManager {
public:
    struct Call {
        std::string locationId;
        std::string dialogId;
        Variables variables;
    };

    // Tests also write here directly to imitate a mark set by someone else; that leaves no entry
    // in calls and raises no event.
    std::map<std::string, int> globals;
    std::vector<Call> calls;
    bool refuse = false;
    std::vector<std::pair<std::string, std::string>> dialogs;  // (group, dialog) shown
    // Replaced by each ShowDialog. The double never completes it, so code waiting for a dialog
    // goes on only when the test does so.
    std::optional<Tasks::TaskCompletionSource<bool>> lastDialogComplete;

    void ShowDialog(std::string groupId, std::string dialogId, std::string /*backendLocationId*/,
                    std::optional<Tasks::TaskCompletionSource<bool>> dialogComplete,
                    std::function<void()> /*callback*/) override {
        dialogs.emplace_back(std::move(groupId), std::move(dialogId));
        lastDialogComplete = std::move(dialogComplete);
    }
    bool IsUsedAnswer(const std::string&, const Gameplay::Location::Dialog::DialogContext&) const override {
        return false;
    }
    Gameplay::Location::Dialog::DialogAnswerState GetAnswerState(
        const Gameplay::Location::Dialog::DialogPlayerOptionNode*,
        const Gameplay::Location::Dialog::DialogContext&) const override {
        return Gameplay::Location::Dialog::DialogAnswerState::Invisible;
    }
    void TryApplyAnswer(const Gameplay::Location::Dialog::DialogPlayerOptionNode*,
                        const Gameplay::Location::Dialog::DialogContext&, AfterComplete) override {}
    void TryApplyAnswer(const Gameplay::Location::Dialog::DialogNode*,
                        const Gameplay::Location::Dialog::DialogContext&, AfterComplete) override {}
    bool CompareGlobalVariable(const std::string& variableId, int comparedValue) const override {
        const auto found = globals.find(variableId);
        // A variable that was never set counts as 0, so comparing it with 0 is true.
        return (found == globals.end() ? 0 : found->second) == comparedValue;
    }
    bool CompareVariable(const std::string&, bool isGlobal, const std::string& variableId,
                         int comparedValue) const override {
        // Variables that are not global are not kept, so comparing one is false even with 0.
        return isGlobal && CompareGlobalVariable(variableId, comparedValue);
    }
    std::optional<int> TryGetVariable(const std::string&, bool isGlobal,
                                      const std::string& variableId) const override {
        return isGlobal ? TryGetGlobalVariable(variableId) : std::nullopt;
    }
    std::optional<int> TryGetGlobalVariable(const std::string& variableId) const override {
        const auto found = globals.find(variableId);
        // Here, unlike in CompareGlobalVariable, a missing variable can be told from one that
        // holds 0.
        return found == globals.end() ? std::nullopt : std::optional<int>(found->second);
    }
    void SetGlobalVariable(std::string locationId, std::string dialogId, Variables variables) override {
        // Recorded before the refusal is looked at, so a test can see a refused write as an
        // attempt.
        calls.push_back({locationId, dialogId, variables});
        if (refuse) return;
        for (const auto& [id, value] : variables) SetGlobalVariableLocally(id, value);
    }
    Tasks::Task<void> SetGlobalVariableAsync(std::string locationId, std::string dialogId,
                                             Variables variables) override {
        // Nothing is awaited, so the write is done by the time the returned task completes.
        SetGlobalVariable(std::move(locationId), std::move(dialogId), std::move(variables));
        co_return;
    }
    void SetGlobalVariableLocally(const std::string& variableId, int value) override {
        // Stored before the event is raised, so a listener that reads the variable back gets the
        // new value.
        globals[variableId] = value;
        OnGlobalVariableChanged.Invoke(variableId, value);
    }
};

// The manager's dependencies with the given dialog manager and screens, and the rest left out.
inline Gameplay::Tutorial::TutorialManager::Dependencies ManagerDependencies(
    std::shared_ptr<Gameplay::Location::Dialog::IDialogManager> dialogs,
    std::shared_ptr<::UI::uGUIManager::UIManager> uiManager = nullptr) {
    // Fields not set here keep their defaults; a test that needs another one fills it in on the
    // returned object.
    Gameplay::Tutorial::TutorialManager::Dependencies dependencies;
    dependencies.dialogManager = std::move(dialogs);
    dependencies.uiManager = std::move(uiManager);
    return dependencies;
}

// A tutorial that plays until the test finishes or fails it; it records its start in a shared journal and
// notes whether its token was cancelled.
class ScriptedAction final : public Gameplay::Tutorial::ITutorialAction {
public:
    ScriptedAction(std::string name, std::shared_ptr<std::vector<std::string>> journal)
        : _name(std::move(name)), _journal(std::move(journal)) {}

    Tasks::Task<void> PlayTutorial(Tasks::CancellationToken token) override {
        // Written before the first suspension, so the journal shows that an action started even if
        // it never ends.
        _journal->push_back(_name);
        // The token only sets the flag. The action keeps waiting until the test ends it, so a test
        // can look at the moment between the request and the end.
        _registration = token.Register([this] { cancelled = true; });
        co_await _done.Task();
    }

    void Finish() { _done.TrySetResult(); }
    void Fail(const std::string& message) {
        _done.TrySetException(std::make_exception_ptr(std::runtime_error(message)));
    }
    // Ends the task as cancelled; it does not touch the cancelled flag, which only the token sets.
    void Cancel() { _done.TrySetCanceled(); }

    bool cancelled = false;

private:
    std::string _name;
    std::shared_ptr<std::vector<std::string>> _journal;
    Tasks::TaskCompletionSource<void> _done;
    Tasks::CancellationRegistration _registration;
};

}  // namespace TutorialTests
