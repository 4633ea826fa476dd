/*
 * Test support for driving a conversation without a real manager or shipped dialog data. A test
 * adds speeches and answers to the graph, joins their ports, sets answer states, and only then
 * calls Open, because the first speech is already current when the view model is returned. Picks
 * and variable-changing speeches arrive in the manager double's list, and the test releases them
 * one at a time with Answer. The result is read back from state shared with the request: the
 * completion source and the close counter.
 */
#pragma once

// A small dialog for the conversation popup: one group "tut" with the dialog "intro" (graph "Intro"), built
// node by node, a dialog manager double that holds every apply until the test answers it, and a
// localization that knows the line counts of the speeches.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Core/Doubles/AppServiceDoubles.h"
#include "Gameplay/Location/Dialog/Actions/DialogAction.h"
#include "Gameplay/Location/Dialog/Conditions/DialogCondition.h"
#include "Gameplay/Location/Dialog/Data/DialogModuleConfig.h"
#include "Gameplay/Location/Dialog/IDialogManager.h"
#include "Gameplay/Location/Dialog/IDialogPopupScreens.h"
#include "Gameplay/Location/Dialog/NodeEditor/DialogGraph.h"
#include "Gameplay/Location/Dialog/UI/LocationDialogPopupViewModel.h"
#include "Tasks/Task.h"
#include "Tasks/TaskCompletionSource.h"

namespace DialogPopupTests {

using namespace Gameplay::Location::Dialog;

// Answer states by node name (Active otherwise) and used answer paths; applies wait for Answer.
class DialogManagerDouble final : public IDialogManager {
public:
    // An entry stays in the list after it is answered, with its callback emptied. An empty
    // callback therefore means answered, and the list keeps the full history in order.
    struct Apply {
        std::string node;
        AfterComplete afterComplete;
    };

    // Keyed by the node's plain name, not its text id: the answer "Yes" is looked up as "Yes", not
    // "answer/Yes". Two answers with the same name would share a state.
    std::map<std::string, DialogAnswerState> states;
    // Holds node paths rather than names, so tests insert the value of Path().
    std::set<std::string> usedPaths;
    std::vector<Apply> applies;

    // Gives the oldest waiting apply its outcome.
    void Answer(bool result) {
        // Entries answered earlier are skipped. After one refused pick and a second pick the list
        // is [answered, waiting], and the next call reaches the second entry.
        for (auto& apply : applies)
            if (apply.afterComplete) {
                // The callback is moved out and its slot emptied before it runs, because it may
                // lead to another apply. That push_back can reallocate the vector and leave the
                // reference dangling, so nothing touches the entry after the call and the loop is
                // left at once.
                auto done = std::move(apply.afterComplete);
                apply.afterComplete = nullptr;
                done(result);
                return;
            }
        // Reports a non-fatal failure, so a test that answers too often fails here but still runs
        // to its end.
        ADD_FAILURE() << "no apply is waiting";
    }
    // Includes the answered entries, so a retried node appears twice, as in {"vars", "vars"}.
    std::vector<std::string> AppliedNodes() const {
        std::vector<std::string> names;
        for (const auto& apply : applies) names.push_back(apply.node);
        return names;
    }

    // Not marked override: the interface gains its disposal with the dialog manager.
    void Dispose() {}
    // Drops its arguments: the completion source is not completed and the callback does not run.
    void ShowDialog(std::string, std::string, std::string, std::optional<Tasks::TaskCompletionSource<bool>>,
                    std::function<void()>) override {}
    bool IsUsedAnswer(const std::string& path, const DialogContext&) const override {
        return usedPaths.count(path) > 0;
    }
    DialogAnswerState GetAnswerState(const DialogPlayerOptionNode* answer,
                                     const DialogContext&) const override {
        // A missing answer counts as invisible, so the lookup below can read the name without a
        // further check.
        if (answer == nullptr) return DialogAnswerState::Invisible;
        const auto it = states.find(answer->Name());
        return it == states.end() ? DialogAnswerState::Active : it->second;
    }
    void TryApplyAnswer(const DialogPlayerOptionNode* answer, const DialogContext&,
                        AfterComplete afterComplete) override {
        // The node must not be null here, unlike in GetAnswerState. The context is ignored, and
        // nothing is decided until Answer is called.
        applies.push_back({answer->Name(), std::move(afterComplete)});
    }
    void TryApplyAnswer(const DialogNode* speech, const DialogContext&,
                        AfterComplete afterComplete) override {
        // Speeches go into the same list as answers, so the order between the two kinds is kept
        // and one Answer call serves both.
        applies.push_back({speech->Name(), std::move(afterComplete)});
    }
    bool CompareGlobalVariable(const std::string&, int) const override { return false; }
    bool CompareVariable(const std::string&, bool, const std::string&, int) const override { return false; }
    std::optional<int> TryGetVariable(const std::string&, bool, const std::string&) const override {
        return std::nullopt;
    }
    std::optional<int> TryGetGlobalVariable(const std::string&) const override { return std::nullopt; }
    void SetGlobalVariable(std::string, std::string, Variables) override {}
    Tasks::Task<void> SetGlobalVariableAsync(std::string, std::string, Variables) override { co_return; }
    void SetGlobalVariableLocally(const std::string&, int) override {}
};

// Counts how often it ran.
class CountingAction final : public DialogAction {
public:
    // The counter is shared with the test, which can go on reading it while the graph holds the
    // action.
    explicit CountingAction(std::shared_ptr<int> runs) : _runs(std::move(runs)) {}
    std::string GetDescription() const override { return "count"; }
    std::string GetDebugInfo(const DialogContext&) const override { return "count"; }
    Tasks::Task<void> Execute(const DialogContext&, DialogManagerActionsData&) override {
        ++*_runs;
        co_return;
    }
    void Validate(Utils::Extensions::ValidationReport&) const override {}

private:
    std::shared_ptr<int> _runs;
};

// True while its flag is.
class FlagCondition final : public DialogCondition {
public:
    explicit FlagCondition(std::shared_ptr<bool> flag) : _flag(std::move(flag)) {}
    std::string GetDescription() const override { return "flag"; }
    std::string GetDebugInfo(const DialogContext&) const override { return "flag"; }
    // Reads the flag on each call, so a test may change it after the condition was added to a
    // node.
    bool IsTrue(const DialogContext&) const override { return *_flag; }
    void Validate(Utils::Extensions::ValidationReport&) const override {}

private:
    std::shared_ptr<bool> _flag;
};

// Owns one complete dialog and the objects its request needs. Tests that loop over cases build a
// new one per case, so the graph, the applies, the completion and the close count start afresh.
class SmallDialog {
public:
    // The members are initialized before this body runs, so the graph already holds its start and
    // finish nodes when it is put into the dialog data.
    SmallDialog() {
        // The ids "tut" and "intro" must match those in Request, or the dialog is not found when
        // the view model is built.
        group->Group().SetId("tut");
        DialogData data;
        data.SetId("intro");
        data.SetGraph(graph);
        group->Group().MutableDialogs().push_back(std::move(data));
        group->Group().Initialize();
        graph->SetDialogGroup(group);
        config->_dialogGroups = {group};
    }

    // A speech whose text id is its name and whose line count translates as lines (none: no translation).
    DialogNode& Speech(const std::string& name, std::optional<std::string> lines = "1",
                       const std::string& actor = "") {
        auto& node = graph->AddNode<DialogNode>(name);
        node.TextData.TextId = name;
        node.TextData.DialogActor = actor;
        // Without lines no term is stored, which is how a test gets a text id that has no
        // translation. The default "1" gives a speech of a single line, shown under the key
        // name_1.
        if (lines) localization->terms[name] = *lines;
        return node;
    }
    DialogPlayerOptionNode& Answer(DialogNode& speech, const std::string& name, float y) {
        auto& answer = graph->AddNode<DialogPlayerOptionNode>(name);
        answer.TextData.TextId = "answer/" + name;
        answer.position = {0.0f, y};
        // Marks the speech as one that leads to answers. Further calls for the same speech set the
        // flag again and add one more link.
        speech.IsOutputPlayerOptions = true;
        speech.PlayerOptions().Connect(answer.InputData());
        return answer;
    }
    // May be called for several speeches. The order of the calls matters, since the first linked
    // speech whose conditions hold opens the dialog.
    void First(DialogNode& speech) { start.OutputData().Connect(speech.InputData()); }
    // Takes a port rather than a node, so it joins both speeches and answers to a following
    // speech.
    static void Link(NodePort& from, DialogNode& to) { from.Connect(to.InputData()); }
    // Adds a link beside those the port already has, so one port can lead to the finish and to a
    // speech.
    void Finish(NodePort& from) { from.Connect(finish.InputData()); }
    // Makes the speech change a variable: it is then applied through the manager.
    static void ChangesVariable(DialogNode& speech) {
        auto action = std::make_shared<ChangeVariableDialogAction>();
        // The manager double records the speech's name and does not carry out the change, so the
        // contents matter only in making this a variable-changing action.
        action->changeVariablesData.push_back({false, "met", 1});
        speech.Actions.push_back(action);
    }
    // Speeches refer to an actor by this id. The actor may be added after the speech, as long as
    // it is there before Open.
    void AddActor(const std::string& id, const std::string& name, const std::string& avatar) {
        DialogActorData actor;
        actor._id = id;
        actor._name = name;
        actor._avatarId = avatar;
        config->_dialogActorsData.push_back(actor);
    }

    DialogPopupRequest Request() {
        DialogPopupRequest request;
        request.groupId = "tut";
        request.dialogId = "intro";
        request.backendLocationId = "location1";
        request.dialogComplete = completion;
        // Captures a copy of the shared pointer instead of this, so the callback does not depend
        // on the lifetime of the SmallDialog.
        request.callback = [closes = closes] { ++*closes; };
        request.dialogManager = manager;
        request.config = config;
        request.context.Services.dialogManager = manager;
        return request;
    }
    std::shared_ptr<LocationDialogPopupViewModel> Open(DialogsViewOptionsClientConfig options = Options()) {
        return std::make_shared<LocationDialogPopupViewModel>(Request(), options, localization);
    }
    static DialogsViewOptionsClientConfig Options() {
        // The timing sums in the tests rest on these values: 45 characters a second, 0.15 seconds
        // of pause after a sentence end, and half seconds for the early taps, the answers' delay
        // and their fade.
        return DialogsViewOptionsClientConfig{0.5f, 45.0f, 0.15f, 0.5f, 0.5f};
    }

    // Absent while the caller still waits.
    std::optional<bool> Completion() {
        // Checked first so that a wait still open is reported as nullopt, which tells it apart
        // from a wait that ended with false.
        if (!completion.IsCompleted()) return std::nullopt;
        auto task = completion.Task();
        return task.Result();
    }

    // Must stay declared before start and finish, whose initializers add nodes to it.
    std::shared_ptr<DialogGraph> graph = std::make_shared<DialogGraph>("Intro");
    std::shared_ptr<DialogGroupSO> group = std::make_shared<DialogGroupSO>();
    std::shared_ptr<DialogModuleConfig> config = std::make_shared<DialogModuleConfig>();
    std::shared_ptr<DialogManagerDouble> manager = std::make_shared<DialogManagerDouble>();
    std::shared_ptr<CoreTests::LocalizationDouble> localization =
        std::make_shared<CoreTests::LocalizationDouble>(CoreTests::MakeEventLog(), "localization");
    // The request gets a copy of this source while Completion reads the member, so the tests
    // depend on both copies sharing one state.
    Tasks::TaskCompletionSource<bool> completion;
    std::shared_ptr<int> closes = std::make_shared<int>(0);
    // A reference to a node in the graph, not a node of its own.
    StartDialogNode& start = graph->AddNode<StartDialogNode>("Start");
    FinishDialogNode& finish = graph->AddNode<FinishDialogNode>("Finish");
};

}  // namespace DialogPopupTests
