/*
 * Keeps the dialog variables and used answers in memory, opens the dialog popup and applies the
 * answers a player picks. An answer passes a state check, then its actions and prices are
 * collected, a blood price is checked and confirmed, and the outcome is sent through the
 * environment. The local tables follow only once that call has succeeded. Progress refreshes from
 * the environment replace a location's table as a whole. Exceptions while applying an answer or
 * sending global variables are caught and logged here.
 */
#include "Gameplay/Location/Dialog/DialogManager.h"

#include <stdexcept>
#include <utility>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Location/Dialog/Actions/DialogAction.h"
#include "Gameplay/Location/Dialog/Conditions/DialogCondition.h"
#include "Gameplay/Location/Dialog/Data/DialogModuleConfig.h"
#include "Gameplay/Location/Dialog/IDialogPopupScreens.h"
#include "Gameplay/Location/Dialog/NodeEditor/DialogGraph.h"
#include "Gameplay/Location/Dialog/Price/DialogPrice.h"
#include "Tasks/TaskCompletionSource.h"

namespace Gameplay::Location::Dialog {

using GameShared::Location::Data::ClientVariable;

namespace {

const char* BoolName(bool value) {
    return value ? "True" : "False";
}

// Rethrowing is how the message inside an exception_ptr is reached. The pointer must not be null,
// since std::rethrow_exception is undefined for null; both callers test it first.
std::string ErrorText(std::exception_ptr error) {
    try {
        std::rethrow_exception(std::move(error));
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

Wire::List<ClientVariable> EmptyList() {
    Wire::List<ClientVariable> list;
    list.SetEmpty();
    return list;
}

}  // namespace

// Both pointers are checked once here because the other methods dereference them without a test.
DialogManager::DialogManager(Dependencies dependencies) : _dependencies(std::move(dependencies)) {
    if (!_dependencies.environment) throw std::invalid_argument("DialogManager without an environment");
    if (!_dependencies.popupScreens) throw std::invalid_argument("DialogManager without the dialog popup");
}

// Covers an owner that never called Dispose; after Dispose the flag is false and nothing is
// unsubscribed twice.
DialogManager::~DialogManager() {
    if (_subscribed) _dependencies.environment->UnsubscribeLocationProgress();
}

// A second call keeps the one subscription but loads the tables again. It must not run from the
// constructor: weak_from_this is empty until a shared_ptr owns the object, and the callback would
// then ignore every refresh.
void DialogManager::Initialize() {
    auto& environment = *_dependencies.environment;
    if (!_subscribed) {
        // The weak pointer keeps the stored callback from extending the manager's life. The raw
        // this is used only while the locked self holds the object.
        environment.SubscribeLocationProgress(
            [weak = weak_from_this(), this](
                const std::string& locationId,
                const std::optional<IDialogManagerEnvironment::LocationProgressDto>& record) {
                if (const auto self = weak.lock()) OnRefreshLocationProgress(locationId, record);
            });
        _subscribed = true;
    }
    InitializeGlobalVariables();
    // The refresh callback only reports later changes, so the present location is loaded by hand
    // through the same method.
    if (const auto current = environment.CurrentLocationId(); !current.empty())
        OnRefreshLocationProgress(current, environment.CurrentLocationProgress());
}

void DialogManager::Dispose() {
    if (!_subscribed) return;
    _dependencies.environment->UnsubscribeLocationProgress();
    // Clearing the flag lets a later Initialize subscribe again.
    _subscribed = false;
}

void DialogManager::InitializeGlobalVariables() {
    // Cleared first, so values that are set locally but absent from the stored record do not
    // survive a reload.
    _globalVariables.clear();
    for (const auto& variable : _dependencies.environment->StoredGlobalVariables())
        _globalVariables[variable.Id.Str()] = variable.Int;
}

void DialogManager::OnRefreshLocationProgress(
    const std::string& locationId,
    const std::optional<GameShared::Location::Data::LocationProgressDto>& record) {
    if (locationId.empty()) return;
    auto& data = GetOrCreateDialogData(locationId);
    // Clearing comes before the record test, which is how a missing record leaves the location
    // with empty tables.
    data.Clear();
    if (!record) return;
    for (const auto& variable : record->Variables) data.LocationVariables[variable.Id.Str()] = variable.Int;
    for (const auto& path : record->Dialogs) data.UsedAnswers.insert(path.Str());
}

// Creates an empty entry for an unknown location. The const queries use find instead, so asking
// about a location never adds one.
DialogManager::LocationDialogsData& DialogManager::GetOrCreateDialogData(const std::string& locationId) {
    return _locationDialogsData[locationId];
}

// ---- the popup ----

void DialogManager::ShowDialog(std::string groupId, std::string dialogId, std::string backendLocationId,
                               std::optional<Tasks::TaskCompletionSource<bool>> dialogComplete,
                               std::function<void()> callback) {
    // The shared pointer is kept and later moved into the request, so the configuration checked
    // here is the one the popup receives.
    auto config = _dependencies.environment->ModuleConfig();
    if (!config || !config->FindGraph(groupId, dialogId)) {
        // A dialog the data does not hold ends at once, so the caller goes on rather than waits.
        Engine::Debug::LogWarning("DialogManager ShowDialog unknown dialog " + groupId + "." + dialogId);
        if (dialogComplete) dialogComplete->TrySetResult(false);
        if (callback) callback();
        return;
    }
    DialogPopupRequest request;
    // The ids are copied into the context before the same strings are moved into the request
    // below. Moving first would leave the context with unspecified ids.
    request.context.GroupId = groupId;
    request.context.DialogId = dialogId;
    request.context.LocationId = backendLocationId;
    request.context.Services = _dependencies.environment->ContextServices();
    // Set after the assignment of the whole Services struct, which would otherwise overwrite it.
    request.context.Services.dialogManager = shared_from_this();
    request.groupId = std::move(groupId);
    request.dialogId = std::move(dialogId);
    request.backendLocationId = std::move(backendLocationId);
    request.dialogComplete = std::move(dialogComplete);
    request.callback = std::move(callback);
    request.dialogManager = shared_from_this();
    request.config = std::move(config);
    _dependencies.popupScreens->ShowDialogPopup(std::move(request));
}

// ---- answers ----

bool DialogManager::IsUsedAnswer(const std::string& path, const DialogContext& dialogContext) const {
    const auto found = _locationDialogsData.find(dialogContext.LocationId);
    return found != _locationDialogsData.end() && found->second.UsedAnswers.contains(path);
}

DialogAnswerState DialogManager::GetAnswerState(const DialogPlayerOptionNode* answer,
                                                const DialogContext& dialogContext) const {
    if (!answer) return DialogAnswerState::Invisible;
    // Visibility is decided before unlocking: an answer that fails its visibility conditions is
    // Invisible even when its unlock conditions hold. One that is visible but fails an unlock
    // condition is Unavailable.
    if (!answer->VisibilityConditions.empty() &&
        !DialogCondition::AllTrue(answer->VisibilityConditions, dialogContext))
        return DialogAnswerState::Invisible;
    return DialogCondition::AllTrue(answer->UnlockConditions, dialogContext) ? DialogAnswerState::Active
                                                                             : DialogAnswerState::Unavailable;
}

void DialogManager::TryApplyAnswer(const DialogPlayerOptionNode* answer, const DialogContext& dialogContext,
                                   AfterComplete afterComplete) {
    // The state is worked out again at this moment, since variables may have changed after the
    // answer was drawn. Everything but Active ends in afterComplete(false) before this method
    // returns.
    const auto state = GetAnswerState(answer, dialogContext);
    Engine::Debug::Log(Engine::Format("DialogManager TryApplyAnswer: {0} state: {1}",
                                      answer ? answer->TextData.TextId : std::string(),
                                      DialogAnswerStateName(state)));
    if (!answer || state != DialogAnswerState::Active) {
        if (afterComplete) afterComplete(false);
        return;
    }
    // The task is not awaited; its outcome reaches the caller only through afterComplete.
    ApplyAnswerInternalAsync(answer->Path(), answer->Actions, answer->Prices, dialogContext,
                             std::move(afterComplete))
        .Forget();
}

void DialogManager::TryApplyAnswer(const DialogNode* speech, const DialogContext& dialogContext,
                                   AfterComplete afterComplete) {
    if (!speech) {
        if (afterComplete) afterComplete(false);
        return;
    }
    // A speech line has no state check here and passes an empty price list.
    ApplyAnswerInternalAsync(speech->Path(), speech->Actions, {}, dialogContext, std::move(afterComplete))
        .Forget();
}

// The parameters are taken by value because the coroutine outlives the caller's statement:
// references to the node or context could dangle after the first suspension.
Tasks::Task<void> DialogManager::ApplyAnswerInternalAsync(std::string path, ActionList actions,
                                                          PriceList prices, DialogContext dialogContext,
                                                          AfterComplete afterComplete) {
    // Holds the manager until the coroutine ends, even if all other owners let go while it waits
    // for the player or the server.
    const auto self = shared_from_this();
    bool result = false;
    // The exception is kept and handled after the try block, so success, refusal and failure all
    // reach the single afterComplete call at the end.
    std::exception_ptr failure;
    try {
        Engine::Debug::Log("ApplyAnswerInternalAsync: path " + path);
        DialogManagerActionsData actionsData;
        DialogOptionPriceContainer priceContainer;
        // Variables and travel are only recorded here; sounds and logs act at once.
        for (const auto& action : actions)
            if (action) (void)action->Execute(dialogContext, actionsData);
        for (const auto& price : prices)
            if (price) price->AddPrice(dialogContext, priceContainer);

        // An answer already used at this location costs nothing again, so the price stays 0 and
        // both the check and the confirmation are skipped.
        std::int64_t bloodPrice = 0;
        if (!IsUsedAnswer(path, dialogContext))
            bloodPrice =
                Items::InventoryItemPairArrayExtensions::TotalCount(priceContainer.PriceItems(), BloodItemId);
        const Items::InventoryItemPair bloodItem(BloodItemId, static_cast<std::int32_t>(bloodPrice));

        bool go = true;
        if (bloodPrice >= 1) {
            // The order matters: with a price of 30 and too little in the inventory, the check
            // fails, the confirmation is never shown, nothing is sent and the result is false.
            go = CheckActivateCost(path, bloodItem) && co_await ConfirmActivation(bloodItem.Count());
        }
        if (go) {
            Wire::List<ClientVariable> variables = EmptyList();
            Wire::List<ClientVariable> globalVariables = EmptyList();
            // One list of changes is split in two, because global and location variables are
            // separate arguments of the call below.
            for (const auto& change : actionsData.VariablesData()) {
                ClientVariable variable;
                variable.Id = change.VariableId;
                variable.Int = change.Value;
                (change.IsGlobal ? globalVariables : variables).push_back(std::move(variable));
            }
            // Stays empty when there is nothing to pay, rather than holding 0.
            std::optional<std::uint32_t> spendBlood;
            if (bloodPrice >= 1) spendBlood = static_cast<std::uint32_t>(bloodPrice);

            // Everything after this await depends on it returning normally. If it throws, the
            // inventory, the used answers and the variables stay as they were.
            co_await _dependencies.environment->SetLocationDialogAsync(
                dialogContext.LocationId, path, spendBlood, std::move(variables), std::move(globalVariables));

            if (bloodPrice >= 1) _dependencies.environment->InventoryRemoveItems({bloodItem});
            GetOrCreateDialogData(dialogContext.LocationId).UsedAnswers.insert(path);
            // Reads the recorded changes again because the two wire lists were moved into the call
            // above.
            for (const auto& change : actionsData.VariablesData()) {
                Engine::Debug::Log(Engine::Format("DialogManager locationVariables {0}.{1} = {2}",
                                                  dialogContext.LocationId, change.VariableId, change.Value));
                // An accepted answer's changes raise no OnGlobalVariableChanged: only the explicit sets do.
                if (change.IsGlobal) {
                    _globalVariables[change.VariableId] = change.Value;
                } else {
                    GetOrCreateDialogData(dialogContext.LocationId).LocationVariables[change.VariableId] =
                        change.Value;
                }
            }
            if (const auto& target = actionsData.LocationToLoad(); target && !target->empty()) {
                // The popup is closed before the move starts. The value returned by the move is
                // dropped, so a move that merely returns a refusal still counts as an applied
                // answer.
                _dependencies.popupScreens->HideDialogPopup();
                (void)co_await _dependencies.environment->TryMoveToLocationAsync(*target);
            }
            result = true;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        result = false;
        Engine::Debug::LogError("ApplyAnswerInternalAsync catch exception " + ErrorText(failure) + "\n");
    }
    Engine::Debug::Log(Engine::Format("ApplyAnswerInternalAsync: {0} result: {1}", path, BoolName(result)));
    // Runs outside the try block, so an exception thrown by the callback is not logged as a failed
    // answer.
    if (afterComplete) afterComplete(result);
}

bool DialogManager::CheckActivateCost(const std::string& path, const Items::InventoryItemPair& bloodItem) {
    auto& environment = *_dependencies.environment;
    if (environment.InventoryContainsItems({bloodItem})) return true;
    // The callback may run long after this method has returned, so it holds the manager weakly and
    // copies the path. Visiting the store does not resume the answer; the player has to pick it
    // again.
    environment.ShowNoCurrencyDialog([weak = weak_from_this(), path] {
        if (const auto self = weak.lock()) self->ShowStore(path);
    });
    return false;
}

// Suspends until one of the two popup callbacks sets the result, unless the player's saved choice
// already confirms it.
Tasks::Task<bool> DialogManager::ConfirmActivation(std::int32_t bloodPrice) {
    auto& environment = *_dependencies.environment;
    if (environment.AutoConfirmUseBloodInDialogs()) co_return true;
    // The callbacks hold copies of this source while the original's task is awaited, so the copies
    // must share one result.
    Tasks::TaskCompletionSource<bool> answer;
    const std::weak_ptr<IDialogManagerEnvironment> weakEnvironment = _dependencies.environment;
    environment.ShowConfirmPopup(
        "game/dialog_use_blood_title", "game/dialog_use_blood_subtitle", "game/dialog_use_blood_remember",
        "game/dialog_use_blood_confirm", {Items::InventoryItemPair(BloodItemId, bloodPrice)},
        [answer]() mutable { answer.TrySetResult(false); },
        [answer, weakEnvironment](bool remember) mutable {
            // The choice is saved only on confirmation; the cancel callback carries no such flag.
            if (remember)
                if (const auto shared = weakEnvironment.lock()) shared->SetAutoConfirmUseBloodInDialogs(true);
            answer.TrySetResult(true);
        });
    co_return co_await answer.Task();
}

void DialogManager::ShowStore(const std::string& path) {
    _dependencies.environment->ShowStore(path, "Dialog");
}

// ---- variables ----

bool DialogManager::CompareGlobalVariable(const std::string& variableId, int comparedValue) const {
    // A variable that was never set compares as 0: comparing it with 0 is true and with 1 is
    // false.
    return TryGetGlobalVariable(variableId).value_or(0) == comparedValue;
}

bool DialogManager::CompareVariable(const std::string& locationId, bool isGlobal,
                                    const std::string& variableId, int comparedValue) const {
    return TryGetVariable(locationId, isGlobal, variableId).value_or(0) == comparedValue;
}

std::optional<int> DialogManager::TryGetVariable(const std::string& locationId, bool isGlobal,
                                                 const std::string& variableId) const {
    // The location id plays no part for a global variable.
    if (isGlobal) return TryGetGlobalVariable(variableId);
    const auto location = _locationDialogsData.find(locationId);
    if (location == _locationDialogsData.end()) return std::nullopt;
    const auto found = location->second.LocationVariables.find(variableId);
    if (found == location->second.LocationVariables.end()) return std::nullopt;
    return found->second;
}

std::optional<int> DialogManager::TryGetGlobalVariable(const std::string& variableId) const {
    const auto found = _globalVariables.find(variableId);
    if (found == _globalVariables.end()) return std::nullopt;
    return found->second;
}

void DialogManager::SetGlobalVariable(std::string locationId, std::string dialogId, Variables variables) {
    SetGlobalVariableAsync(std::move(locationId), std::move(dialogId), std::move(variables)).Forget();
}

// The local values change only after the environment call succeeds. A failure is logged and not
// rethrown, so a caller that awaits the task cannot tell it from success.
Tasks::Task<void> DialogManager::SetGlobalVariableAsync(std::string locationId, std::string dialogId,
                                                        Variables variables) {
    const auto self = shared_from_this();
    std::exception_ptr failure;
    try {
        Wire::List<ClientVariable> globals = EmptyList();
        // The entries are copied, not moved, because the loop after the await needs them again.
        for (const auto& [id, value] : variables) {
            ClientVariable variable;
            variable.Id = id;
            variable.Int = value;
            globals.push_back(std::move(variable));
        }
        co_await _dependencies.environment->SetLocationDialogAsync(
            std::move(locationId), std::move(dialogId), std::nullopt, EmptyList(), std::move(globals));
        for (const auto& [id, value] : variables) {
            // Stored before the event, so a listener that queries this variable reads the new
            // value. With two variables, the listener for the first still sees the old value of
            // the second.
            _globalVariables[id] = value;
            OnGlobalVariableChanged.Invoke(id, value);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        Engine::Debug::LogError("ApplyGlobalVariableAsync catch exception " + ErrorText(failure) + "\n");
}

// Changes memory and raises the event without calling the environment, so the next Initialize
// replaces the value with whatever the stored record holds.
void DialogManager::SetGlobalVariableLocally(const std::string& variableId, int value) {
    _globalVariables[variableId] = value;
    OnGlobalVariableChanged.Invoke(variableId, value);
}

}  // namespace Gameplay::Location::Dialog
