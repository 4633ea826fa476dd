/*
 * Walks a conversation's nodes and keeps the place in them: the current node, the line within it
 * and whether an apply is pending. Opening enters the first node; after that a tap skips the
 * reveal, closes the dialog or moves on, tried in that order. Answers and speeches that change
 * variables go through the dialog manager, and the callback from AfterApply enters the next node
 * or stays put when the apply fails. A step that has a node ends in a refresh of the view. The
 * awaited result comes from a normal close, a finishing apply or the hiding of the popup,
 * whichever is first.
 */
#include "Gameplay/Location/Dialog/UI/LocationDialogPopupViewModel.h"

#include <cctype>
#include <charconv>
#include <stdexcept>
#include <utility>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Time.h"
#include "Gameplay/Location/Dialog/Actions/DialogAction.h"
#include "Gameplay/Location/Dialog/Conditions/DialogCondition.h"
#include "Gameplay/Location/Dialog/Data/DialogModuleConfig.h"
#include "Gameplay/Location/Dialog/IDialogManager.h"
#include "Gameplay/Location/Dialog/NodeEditor/DialogGraph.h"
#include "Gameplay/Location/Dialog/Runtime/DialogRuntime.h"
#include "Gameplay/Location/Dialog/UI/LocationDialogPopupView.h"
#include "Services/Localization/ILocalizationService.h"

namespace Gameplay::Location::Dialog {

namespace {

// The translation of a speech's text id is its number of lines; anything but an integer counts as 0.
int LineCount(const std::optional<std::string>& translation) {
    if (!translation) return 0;
    std::string_view text(*translation);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // The whole text has to be a number: " 3 " gives 3, while "3 lines", an empty text or a value
    // too big for int gives 0.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return 0;
    return count;
}

}  // namespace

LocationDialogPopupViewModel::LocationDialogPopupViewModel(
    DialogPopupRequest request, DialogsViewOptionsClientConfig viewConfig,
    std::shared_ptr<Services::Localization::ILocalizationService> localization)
    : BasePopupViewModel(std::move(request.callback), nullptr, -1),
      _viewConfig(viewConfig),
      _moduleConfig(std::move(request.config)),
      _dialogManager(std::move(request.dialogManager)),
      _localization(std::move(localization)),
      _dialogComplete(std::move(request.dialogComplete)) {
    if (!_moduleConfig) throw std::invalid_argument("LocationDialogPopupViewModel needs the dialog module");
    if (!_dialogManager) throw std::invalid_argument("LocationDialogPopupViewModel needs the dialog manager");
    _analyticId = request.groupId + "_" + request.dialogId;
    _dialogContext = std::move(request.context);
    // The ids are written after the context is taken over, so those of the request win, and before
    // the runtime is built from it.
    _dialogContext.GroupId = request.groupId;
    _dialogContext.DialogId = request.dialogId;
    _dialogContext.LocationId = request.backendLocationId;
    auto graph = _moduleConfig->FindGraph(request.groupId, request.dialogId);
    if (!graph)
        throw std::invalid_argument("LocationDialogPopupViewModel unknown dialog " + request.groupId + "." +
                                    request.dialogId);
    _runtime = std::make_unique<DialogRuntime>(std::move(graph), _dialogContext);
    ShowDialogStep(_runtime->CurrentNode());
}

LocationDialogPopupViewModel::~LocationDialogPopupViewModel() = default;

const DialogActorData* LocationDialogPopupViewModel::CurrentActor() const {
    if (_currentNode == nullptr) return nullptr;
    return _moduleConfig->DialogActorDataById(_currentNode->Node->TextData.DialogActor);
}

std::string LocationDialogPopupViewModel::CurrentText() const {
    if (_currentNode == nullptr) return {};
    // Lines are counted from 0 here but from 1 in the translation keys: the id "intro" on its
    // first line gives "intro_1".
    return Engine::Format("{0}_{1}", _currentNode->Node->TextData.TextId, _currentTextIndex + 1);
}

bool LocationDialogPopupViewModel::HasAnswerOptions() const {
    return _currentNode != nullptr && !_currentNode->NextOptions.empty();
}

bool LocationDialogPopupViewModel::IsNextAvailable() const {
    if (_currentNode == nullptr) return false;
    // A further speech, a further line, or a speech with answers that must itself be applied first
    // counts as a way on. With three lines, indexes 0 and 1 have a next line and 2 has none; a
    // count of 0 acts like a single line.
    if (GetNextNode(_currentNode->NextNodes) != nullptr) return true;
    if (_currentTextIndex + 1 < _currentTextsCount) return true;
    return HasAnswerOptions() && _currentNode->Node->NeedToApplyAnswer();
}

bool LocationDialogPopupViewModel::IsAnswersAvailable() const {
    if (!HasAnswerOptions() || IsNextAvailable()) return false;
    // A speech whose answers are all hidden would leave the player without a way on: it may be closed.
    for (const auto* option : _currentNode->NextOptions)
        if (option != nullptr &&
            _dialogManager->GetAnswerState(option->Node, _dialogContext) != DialogAnswerState::Invisible)
            return true;
    return false;
}

bool LocationDialogPopupViewModel::IsCloseAvailable() const {
    return _currentNode == nullptr || (!IsAnswersAvailable() && !IsNextAvailable());
}

void LocationDialogPopupViewModel::OnBind() {
    if (auto* view = BaseViewModel<>::View()) _dialogContext.PopupTransform = view->GetTransform();
}

void LocationDialogPopupViewModel::ProcessClickClose() {
    // A tap during the reveal is used up here: too early it is ignored, later it shows the full
    // line, and only another tap moves on.
    if (_isTextAnimating) {
        if (!CanSkipAnimation()) return;
        if (auto* view = View()) {
            view->SkipAnimation();
        } else {
            EndTextAnimation();
        }
        return;
    }
    if (IsCloseAvailable()) {
        // A last speech that changes variables is applied before the popup may close. When that
        // succeeds and no next speech is open, the callback enters a null node, which leads back
        // here with no current node, and the dialog then completes.
        if (_currentNode != nullptr && _currentNode->Node->NeedToApplyAnswer()) {
            ProcessSelectAnswer(_currentNode);
            return;
        }
        // The result is set before the base close, because OnHide sets false and only the first
        // result counts.
        CompleteDialog(true);
        BasePopupViewModel::ProcessClickClose();
        return;
    }
    if (IsNextAvailable()) MoveNext();
}

void LocationDialogPopupViewModel::OnHide() {
    BasePopupViewModel::OnHide();
    // A caller that awaits the dialog must not wait for ever once the popup is gone. An apply in flight
    // (an answer that travels hides the popup first) still completes it with its own outcome.
    _isHidden = true;
    if (!_isAwaitResult) CompleteDialog(false);
}

void LocationDialogPopupViewModel::ProcessSelectAnswer(const DialogPlayerOptionNodeCachedData* answer) {
    Engine::Debug::Log(Engine::Format(
        "LocationDialogPopupViewModel ProcessSelectAnswer: {0} on: {1} await: {2}",
        answer != nullptr ? answer->Node->Name() : std::string(),
        _currentNode != nullptr ? _currentNode->Node->TextData.TextId : std::string(), _isAwaitResult));
    if (_isAwaitResult || answer == nullptr || answer->Node == nullptr || _currentNode == nullptr) return;
    // Raised before the call, since the manager may answer at once; raised afterwards, it would
    // stay up and block later choices.
    _isAwaitResult = true;
    _dialogManager->TryApplyAnswer(answer->Node, _dialogContext,
                                   AfterApply(&answer->NextNodes, answer->IsFinish, false));
}

void LocationDialogPopupViewModel::ProcessSelectAnswer(const DialogNodeCachedData* node) {
    Engine::Debug::Log(Engine::Format(
        "LocationDialogPopupViewModel ProcessSelectAnswer: {0} on: {1} await: {2}",
        node != nullptr && node->Node != nullptr ? node->Node->Name() : std::string(),
        _currentNode != nullptr ? _currentNode->Node->TextData.TextId : std::string(), _isAwaitResult));
    if (_isAwaitResult || node == nullptr || node->Node == nullptr || _currentNode == nullptr) return;
    _isAwaitResult = true;
    // A finish-bound speech that changes variables ends the dialog once applied; showing its successors
    // would bring it back on screen again and again.
    _dialogManager->TryApplyAnswer(node->Node, _dialogContext,
                                   AfterApply(&node->NextNodes, node->IsFinish, node->IsFinish));
}

std::function<void(bool)> LocationDialogPopupViewModel::AfterApply(
    const std::vector<DialogNodeCachedData*>* nextNodes, bool isFinish, bool finishAtOnce) {
    std::weak_ptr<bool> alive = _alive;
    return [this, alive, nextNodes, isFinish, finishAtOnce](bool result) {
        // The manager may answer after this object is gone; the weak handle tells so before a
        // member is touched.
        if (alive.expired()) return;
        // Lowered before the next speech is entered, because that can close the popup, and OnHide
        // leaves the result open while the flag is up.
        _isAwaitResult = false;
        if (result) {
            SetSpeech(finishAtOnce ? nullptr : GetNextNode(*nextNodes));
            if (isFinish) CompleteDialog(true);
        }
        // A refused apply enters no speech, so the player can choose again. With the popup already
        // hidden nobody can, and the dialog ends with false unless true was set before.
        if (_isHidden) CompleteDialog(false);
    };
}

void LocationDialogPopupViewModel::MoveNext() {
    const bool isNextAvailable = IsNextAvailable();
    Engine::Debug::Log(Engine::Format("LocationDialogPopupViewModel MoveNext {0}", isNextAvailable));
    if (!isNextAvailable) return;
    ++_currentTextIndex;
    // With three lines the index goes 0, 1, 2, and the third move makes it 3, which leaves the
    // speech.
    if (_currentTextIndex < _currentTextsCount) {
        _dialogContext.CurrentSpeechIndex = _currentTextIndex;
        InvokeSpeechActions();
        ForceCompleteAndHideCta();
        RedrawView();
        return;
    }
    const auto* current = _currentNode;
    if (current->Node->NeedToApplyAnswer()) {
        // The speech on screen changes variables: passing its last line applies it.
        ForceCompleteAndHideCta();
        ProcessSelectAnswer(current);
        return;
    }
    const auto* successor = GetNextNode(current->NextNodes);
    _currentNode = successor;
    ForceCompleteAndHideCta();
    // A successor that changes variables is not shown but applied at once, and the callback goes
    // on from it. One that also ends the dialog is shown first and applied when the player taps
    // past it.
    if (successor == nullptr || !successor->Node->NeedToApplyAnswer() || successor->IsFinish) {
        SetSpeech(successor);
    } else {
        ProcessSelectAnswer(successor);
    }
}

void LocationDialogPopupViewModel::ShowDialogStep(const DialogNodeCachedData* node) {
    Engine::Debug::Log("LocationDialogPopupViewModel SetSpeech: " +
                       (node != nullptr ? node->Node->Name() : std::string()));
    EnterNode(node, false);
}

void LocationDialogPopupViewModel::SetSpeech(const DialogNodeCachedData* node) {
    Engine::Debug::Log("LocationDialogPopupViewModel SetSpeech: " +
                       (node != nullptr ? node->Node->TextData.TextId : std::string()));
    EnterNode(node, true);
}

void LocationDialogPopupViewModel::EnterNode(const DialogNodeCachedData* node, bool runActions) {
    _currentNode = node;
    _currentTextsCount = 0;
    _currentTextIndex = 0;
    if (runActions) InvokeSpeechActions();
    if (node != nullptr) {
        _currentTextsCount =
            _localization ? LineCount(_localization->GetTranslation(node->Node->TextData.TextId)) : 0;
        RedrawView();
        return;
    }
    // A reveal may still be marked as running; left so, ProcessClickClose would take this call for
    // a skip and the popup would stay open.
    _isTextAnimating = false;
    ProcessClickClose();
}

void LocationDialogPopupViewModel::InvokeSpeechActions() {
    // Runs for each line, not once for the speech: entered through SetSpeech, a speech of three
    // lines runs its actions three times.
    if (_currentNode == nullptr || _currentNode->Node->NeedToApplyAnswer()) return;
    // Only effects that act at once (sounds, logs) matter here; recorded ones are dropped.
    DialogManagerActionsData actionsData;
    for (const auto& action : _currentNode->Node->Actions)
        if (action) action->Execute(_dialogContext, actionsData).Forget();
}

void LocationDialogPopupViewModel::StartTextAnimation() {
    _isTextAnimating = true;
    _textAnimationStartTime = static_cast<float>(Engine::Time::GameTime());
}

bool LocationDialogPopupViewModel::CanSkipAnimation() const {
    // With a block time of 0.5 and a reveal begun at 10.0, a tap at 10.3 is ignored and one at
    // 10.5 skips.
    return _isTextAnimating && static_cast<float>(Engine::Time::GameTime()) - _textAnimationStartTime >=
                                   _viewConfig.BlockSkipAnimationTime;
}

const DialogNodeCachedData* LocationDialogPopupViewModel::GetNextNode(
    const std::vector<DialogNodeCachedData*>& nextNodes) const {
    // The list order is the priority: the first node whose conditions all hold wins, even if later
    // ones would pass too.
    for (const auto* next : nextNodes)
        if (next != nullptr && DialogCondition::AllTrue(next->Node->Conditions, _dialogContext)) return next;
    return nullptr;
}

std::string LocationDialogPopupViewModel::GetCurrentNodeDebugInfo() const {
    if (_currentNode == nullptr) return {};
    return _currentNode->Node->Path() + "\n" + _currentNode->Node->GetDebugInfo(_dialogContext);
}

void LocationDialogPopupViewModel::CompleteDialog(bool result) {
    if (_dialogComplete) _dialogComplete->TrySetResult(result);
}

void LocationDialogPopupViewModel::RedrawView() {
    Refresh();
}

void LocationDialogPopupViewModel::ForceCompleteAndHideCta() {
    if (auto* view = View()) view->ForceCompleteAndHideCta();
}

}  // namespace Gameplay::Location::Dialog
