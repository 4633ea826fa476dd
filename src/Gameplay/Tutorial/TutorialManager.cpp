/*
 * Runs tutorials one at a time from a queue and remembers through the dialog manager's global
 * variables which ones were played. A request by kind is turned into an id and an action, a
 * request with a function is wrapped into an action, and both end in the same
 * TryShowTutorialAction overload, which filters out repeats and queues the rest. The first request
 * on an idle manager runs the queue itself and awaits it; those arriving meanwhile only add
 * entries for that loop to take. The mark is written after an action has ended without an error,
 * so a failed tutorial can be requested again.
 */
#include "Gameplay/Tutorial/TutorialManager.h"

#include <cstdint>
#include <exception>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/TypeName.h"
#include "Gameplay/Location/Dialog/IDialogManager.h"
#include "Gameplay/Tutorial/Actions/TutorialActions.h"
#include "Gameplay/Tutorial/TutorialConstants.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Tutorial {

namespace {

// The served kinds and the ids they are marked under.
const char* ServedId(TutorialType type) {
    switch (type) {
        case TutorialType::EventLocations_Unlock:
            return TutorialConstants::EventLocationsTutorial;
        case TutorialType::Unions_Info:
            return TutorialConstants::UnionsTutorial;
        case TutorialType::Thanks_For_Playing:
            return TutorialConstants::ThanksForPlayingTutorial;
        case TutorialType::Transfer_Done:
            return TutorialConstants::TransferDoneTutorial;
        case TutorialType::Battle_Deck_Button:
            return TutorialConstants::BattleDeckTutorial;
        case TutorialType::Rivuruv_Sense:
            return TutorialConstants::RivuruvSenseTutorial;
        case TutorialType::Quests_Popup:
            return TutorialConstants::QuestsTutorial;
        // Null means the kind is not served, and TryShow throws for it. A new kind needs a case
        // here and in TryShow's switch; with one here alone, the default branch there would start
        // the quests tour under the new id.
        default:
            return nullptr;
    }
}

// Plays a caller's function as a tutorial (the form the older callers use).
class FunctionTutorialAction final : public ITutorialAction {
public:
    explicit FunctionTutorialAction(std::function<Tasks::Task<void>()> play) : _play(std::move(play)) {}
    Tasks::Task<void> PlayTutorial(Tasks::CancellationToken /*token*/) override {
        // An empty function counts as a tutorial that ends at once. If _play is a coroutine
        // lambda, its body reads its captures from the stored function object, so this action must
        // live until the awaited task ends.
        if (_play) co_await _play();
    }

private:
    std::function<Tasks::Task<void>()> _play;
};

}  // namespace

std::string TutorialTypeName(TutorialType type) {
    // Names are found by position, so the list has to keep the order of the enum's values. For
    // example, value 9 gives "ArenaUnlock", while 15 or -1 lies outside the 15 names and is
    // returned as a number.
    static const char* const names[] = {"EventLocations_Unlock",
                                        "Unions_Info",
                                        "Thanks_For_Playing",
                                        "Transfer_Done",
                                        "Battle_Deck_Button",
                                        "Rivuruv_Sense",
                                        "MapPopup",
                                        "FirstLocationAvailable",
                                        "FirstLocationCompleted",
                                        "ArenaUnlock",
                                        "CovenUnlock",
                                        "DungeonsUnlock",
                                        "LairUnlock",
                                        "EventLocationsUnlock",
                                        "Quests_Popup"};
    const auto value = static_cast<std::int32_t>(type);
    if (value >= 0 && value < static_cast<std::int32_t>(std::size(names))) return names[value];
    return std::to_string(value);
}

// The executor is a plain pointer that is copied, not owned, so it has to outlive the manager and
// the actions it is handed to. A missing dialog manager only causes a warning: tutorials still
// play, but none counts as already played.
TutorialManager::TutorialManager(Dependencies dependencies)
    : _uiManager(std::move(dependencies.uiManager)),
      _dialogManager(std::move(dependencies.dialogManager)),
      _mainThreadActionExecutor(dependencies.mainThreadActionExecutor),
      _isEventLocationsUnlocked(std::move(dependencies.isEventLocationsUnlocked)),
      _thanksTelegramUrl(std::move(dependencies.thanksTelegramUrl)),
      _openStoreUrl(std::move(dependencies.openStoreUrl)),
      _showBattleDeckButtonTooltip(std::move(dependencies.showBattleDeckButtonTooltip)),
      _showQuestsTour(std::move(dependencies.showQuestsTour)) {
    if (!_dialogManager)
        Engine::Debug::LogWarning("TutorialManager: no dialog manager, the marks are not kept");
}

TutorialManager::~TutorialManager() = default;

Tasks::Task<bool> TutorialManager::TryShow(TutorialType tutorialType, std::function<void()> callback,
                                           bool force) {
    if (!_isActive) co_return false;
    // The id is looked up before any action is built, so an unserved kind throws even with force.
    // An inactive manager has answered false by then.
    const char* id = ServedId(tutorialType);
    if (id == nullptr)
        throw std::out_of_range(
            Engine::Format("TryShow unknown tutorialType: {0}", TutorialTypeName(tutorialType)));
    std::shared_ptr<ITutorialAction> action;
    switch (tutorialType) {
        case TutorialType::EventLocations_Unlock:
            // A missing check counts as locked. Nothing is queued or marked in that case and the
            // callback does not run, so the same request can succeed later, once the locations are
            // open.
            if (!_isEventLocationsUnlocked || !_isEventLocationsUnlocked()) co_return false;
            action = ShowEventLocationsUnlock(std::move(callback));
            break;
        case TutorialType::Unions_Info:
            action = ShowUnionsInfo();
            break;
        case TutorialType::Thanks_For_Playing:
            action = ShowThanksForPlaying();
            break;
        case TutorialType::Transfer_Done:
            action = ShowTransferDone();
            break;
        case TutorialType::Battle_Deck_Button:
            action = ShowBattleDeckButton();
            break;
        case TutorialType::Rivuruv_Sense:
            action = ShowRivuruvSenseTutorial();
            break;
        // Only Quests_Popup gets here, because ServedId has already turned away the kinds without
        // a case.
        default:
            action = ShowQuestsTutorial();
            break;
    }
    // The id becomes a temporary std::string that the callee takes by reference. It lives until
    // this co_await is over; handing the task back without awaiting it here would leave the
    // reference dangling.
    co_return co_await TryShowTutorialAction(id, std::move(action), force);
}

Tasks::Task<bool> TutorialManager::TryShowTutorialAction(const std::string& tutorialId,
                                                         std::function<Tasks::Task<void>()> action,
                                                         bool force) {
    co_return co_await TryShowTutorialAction(
        tutorialId, std::make_shared<FunctionTutorialAction>(std::move(action)), force);
}

Tasks::Task<bool> TutorialManager::TryShowTutorialAction(const std::string& tutorialId,
                                                         std::shared_ptr<ITutorialAction> tutorialAction,
                                                         bool force) {
    if (!_isActive) co_return false;
    // Force lifts only this test. An id that is playing or waiting is still turned down below, so
    // the same tutorial is not lined up twice.
    if (!force && GetGlobalVariable(tutorialId)) co_return false;
    if (tutorialId == _currentPlayingTutorialKey && IsPlayingAnyTutorial()) co_return false;
    for (const auto& entry : _tutorialQueue)
        if (entry.id == tutorialId) co_return false;
    if (!tutorialAction) throw std::invalid_argument("TutorialManager: no tutorial action for " + tutorialId);
    Engine::Debug::Log("TutorialManager ShowTutorial tutorialId " + tutorialId);
    _tutorialQueue.push_back({std::move(tutorialAction), tutorialId});
    // When another tutorial is playing, the entry is left to the loop already running and true
    // comes back at once, before this tutorial has been shown. Otherwise the task lasts until the
    // queue run ends, and an action's failure is thrown from here.
    if (!IsPlayingAnyTutorial()) co_await PlayTutorialQueue(force);
    co_return true;
}

Tasks::Task<void> TutorialManager::PlayTutorialQueue(bool force) {
    // Whatever ends the run (the queue ran dry, the manager was disposed, an action failed), the manager
    // is idle afterwards: a failed run must not leave every later request only queuing.
    struct ClearOnExit {
        TutorialManager& self;
        ~ClearOnExit() { self.ClearPlaying(); }
    } clear{*this};
    while (!Disposed() && !_tutorialQueue.empty()) {
        // The entry is moved out before anything is awaited, since requests made during the play
        // add to the queue. The local copy also keeps the action alive until its task has ended.
        Entry entry = std::move(_tutorialQueue.front());
        _tutorialQueue.pop_front();
        // Read again here, because the id may have been marked while the entry waited. With marked
        // false the tutorial plays and is then marked; with marked and force both true it plays
        // again and nothing is written.
        const bool marked = GetGlobalVariable(entry.id);
        if (marked && !force) continue;
        co_await PlayTutorial(entry.action, entry.id);
        // Not reached when the action throws, so a failed tutorial stays unmarked. The literal 1
        // selects the int overload, not the bool one.
        if (!Disposed() && !marked) SetGlobalVariable(entry.id, 1);
    }
}

// Both arguments are taken by value, so this coroutine has its own copies across the await and
// does not depend on the members set below.
Tasks::Task<void> TutorialManager::PlayTutorial(std::shared_ptr<ITutorialAction> action, std::string key) {
    _currentPlayingTutorialAction = action;
    _currentPlayingTutorialKey = std::move(key);
    // typeid on the dereferenced pointer gives the concrete action class; callers' functions are
    // all logged as FunctionTutorialAction.
    const std::string& typeName = Engine::TypeName(typeid(*action));
    Engine::Debug::Log(Engine::Format("Tutorial action {0} started", typeName));
    std::exception_ptr failure;
    try {
        co_await action->PlayTutorial(_cancellationTokenSource.Token());
    } catch (...) {
        failure = std::current_exception();
    }
    // A cancellation by Dispose is the end the token asks for, not a failure.
    if (failure && !(Disposed() && Tasks::IsCancellation(failure))) {
        Engine::Debug::LogException(failure);
        std::rethrow_exception(failure);
    }
    if (Disposed())
        Engine::Debug::Log(Engine::Format("Tutorial action {0} was cancellation requested", typeName));
    else
        Engine::Debug::Log(Engine::Format("Tutorial action {0} successfully finished", typeName));
}

void TutorialManager::ClearPlaying() {
    _currentPlayingTutorialAction.reset();
    _currentPlayingTutorialKey.clear();
}

bool TutorialManager::GetGlobalVariable(const std::string& variable) const {
    // Without a dialog manager the answer is false, so each id counts as not yet played.
    return _dialogManager && _dialogManager->CompareGlobalVariable(variable, 1);
}

void TutorialManager::SetGlobalVariable(const std::string& variable, bool value) {
    SetGlobalVariables({variable}, value ? 1 : 0);
}

void TutorialManager::SetGlobalVariable(const std::string& variable, int value) {
    SetGlobalVariables({variable}, value);
}

void TutorialManager::SetGlobalVariables(const std::vector<std::string>& variables, int value) {
    std::vector<std::pair<std::string, int>> pairs;
    pairs.reserve(variables.size());
    for (const auto& variable : variables) pairs.emplace_back(variable, value);
    if (!_dialogManager) {
        Engine::Debug::LogWarning("TutorialManager: no dialog manager, the marks are not kept");
        return;
    }
    // The pairs go over in a single call, so several variables set together are handed on as one
    // batch.
    _dialogManager->SetGlobalVariable(MarksLocationId, MarksDialogId, std::move(pairs));
}

void TutorialManager::HideTutorialOverridePopups() {
    if (_uiManager) _uiManager->HideCategories(::UI::uGUIManager::UICategory::CloseOnTutorial);
}

void TutorialManager::Dispose() {
    // Only asks the running action to stop. The popup actions notice it at their next frame, while
    // actions that ignore the token run to their own end; after that the queue loop checks
    // Disposed() before it marks or takes another entry.
    _cancellationTokenSource.Cancel();
}

std::shared_ptr<ITutorialAction> TutorialManager::ShowEventLocationsUnlock(std::function<void()> callback) {
    return std::make_shared<ShowEventLocationsUnlockTutorialAction>(_uiManager, _mainThreadActionExecutor,
                                                                    std::move(callback));
}

std::shared_ptr<ITutorialAction> TutorialManager::ShowUnionsInfo() {
    return std::make_shared<ShowUnionsInfoTutorialAction>(_uiManager, _mainThreadActionExecutor);
}

std::shared_ptr<ITutorialAction> TutorialManager::ShowThanksForPlaying() {
    // The two functions are copied, not moved, so the tutorial can be built again for a forced
    // replay.
    return std::make_shared<ShowThanksForPlayingTutorialAction>(_uiManager, _mainThreadActionExecutor,
                                                                _thanksTelegramUrl, _openStoreUrl);
}

std::shared_ptr<ITutorialAction> TutorialManager::ShowTransferDone() {
    // 3000 milliseconds, so this kind holds back the tutorials queued behind it for three seconds
    // and is then marked like the others.
    return std::make_shared<TimeDelayTutorialAction>(3000);
}

std::shared_ptr<ITutorialAction> TutorialManager::ShowBattleDeckButton() {
    return std::make_shared<ShowBattleDeckButtonTutorialAction>(_showBattleDeckButtonTooltip);
}

std::shared_ptr<ITutorialAction> TutorialManager::ShowRivuruvSenseTutorial() {
    return std::make_shared<ShowRivuruvSenseTutorialAction>(_uiManager);
}

std::shared_ptr<ITutorialAction> TutorialManager::ShowQuestsTutorial() {
    return std::make_shared<ShowQuestsTutorialAction>(_showQuestsTour);
}

}  // namespace Gameplay::Tutorial
