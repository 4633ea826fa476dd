/*
 * Runs configured actions in answer to an event hash, looked up in one of four lists chosen by
 * category. The public calls, the start event and animator state changes supply hashes; the first
 * ExecuteActionInternal announces and looks up the hash, and the second runs the action found.
 * Runs in progress are kept in _activeActions, each with its own cancellation source, so that a
 * single entry can cancel its earlier runs and destruction can cancel whatever is left. Animator
 * triggers are subscribed to while the component is enabled.
 */
#include "Core/Gameplay/EventActionSystem/EventActionsHandler.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "Core/Gameplay/EventActionSystem/EventNames.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"

namespace Core::Gameplay::EventActionSystem {

namespace {

// The first record with a matching id wins, so a later duplicate is never reached. Null records
// are skipped, and single and action keep the caller's values when nothing matches.
template <class Record>
bool FindEntry(const std::vector<std::shared_ptr<Record>>& list, int hash, bool& single,
               std::shared_ptr<Actions::IAction>& action) {
    for (const auto& record : list) {
        if (!record || record->id() != hash) continue;
        single = record->single();
        action = record->action();
        return true;
    }
    return false;
}

}  // namespace

Tasks::Task<bool> EventActionsHandler::FireEventById(int eventHash) {
    return ExecuteActionInternal(eventHash, EventCategory::Base, true);
}

Tasks::Task<bool> EventActionsHandler::VFXById(int eventHash) {
    return ExecuteActionInternal(eventHash, EventCategory::VFX, true);
}

Tasks::Task<bool> EventActionsHandler::SFXById(int eventHash) {
    return ExecuteActionInternal(eventHash, EventCategory::SFX, true);
}

Tasks::Task<bool> EventActionsHandler::PlayAnimationById(int eventHash) {
    return ExecuteActionInternal(eventHash, EventCategory::Animation, true);
}

// The result tells whether an entry was found, not whether it did any work: a skipped action still
// gives true. An exception from the action passes through to whoever awaits the task.
Tasks::Task<bool> EventActionsHandler::ExecuteActionInternal(int hash, EventCategory category,
                                                             bool logNotFound) {
    // Raised before the lookup, so listeners also hear hashes that have no entry.
    OnFireEvent.Invoke(category, hash);
    bool single = false;
    std::shared_ptr<Actions::IAction> action;
    bool found = false;
    switch (category) {
        case EventCategory::Base:
            found = FindEntry(_actions, hash, single, action);
            break;
        case EventCategory::VFX:
            found = FindEntry(_vfxs, hash, single, action);
            break;
        case EventCategory::SFX:
            found = FindEntry(_sfxs, hash, single, action);
            break;
        case EventCategory::Animation:
            found = FindEntry(_animations, hash, single, action);
            break;
        default:
            throw std::out_of_range(
                Engine::Format("EventCategory {0} is not supported.", static_cast<int>(category)));
    }
    if (!found) {
        if (logNotFound)
            Engine::Debug::LogError(
                Engine::Format("[{0} ExecuteActionInternal] {1} not found", GetGameObject()->Name(), hash));
        co_return false;
    }
    co_await ExecuteActionInternal(hash, category, single, std::move(action));
    co_return true;
}

Tasks::Task<void> EventActionsHandler::ExecuteActionInternal(int hash, EventCategory category, bool single,
                                                             std::shared_ptr<Actions::IAction> action) {
    // Tested before the single rule, so a skipped action leaves an earlier run of the same event
    // going.
    if (action->Skip()) co_return;
    // Must come before the new run joins the list, or the run would cancel itself.
    if (single) RequestToCancelAction(hash, category);

    auto active = std::make_shared<ActiveAction>();
    active->id = hash;
    active->category = category;
    // No source linked to the handler's lifetime per entry: the handler cancels what still runs when it is
    // destroyed (OnDestroy), so a hit's few entries cost no token registrations.
    if (DestroyCancellationToken().IsCancellationRequested()) active->tokenSource.Cancel();
    _activeActions.push_back(active);
    if (_logEvents)
        Engine::Debug::Log(Engine::Format("[{0} FireEvent] {1} Execute", GetGameObject()->Name(), hash));

    // The handler may be destroyed while the entry runs: only touch it again when it is still there.
    Engine::Ref<EventActionsHandler> self(this);
    // Holds the exception so that the entry leaves the list after a failure as well as after a
    // normal end; it is rethrown afterwards.
    std::exception_ptr failure;
    try {
        co_await action->Execute(GetGameObject(), active->tokenSource.Token());
    } catch (...) {
        failure = std::current_exception();
    }
    // Matches by pointer, so other runs of the same hash stay. Does nothing if
    // RequestToCancelAction has already removed the entry.
    if (EventActionsHandler* alive = self.Get()) std::erase(alive->_activeActions, active);
    if (failure) std::rethrow_exception(failure);
}

// Walks backwards so that an erase does not shift the entries still to be visited. The index is
// checked again on each pass because Cancel may end runs at once and shorten the list: if it drops
// from 3 entries to 1 while i is 2, i = 1 is skipped and i = 0 is still handled.
void EventActionsHandler::RequestToCancelAction(int hash, EventCategory category) {
    for (auto i = static_cast<std::ptrdiff_t>(_activeActions.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<std::ptrdiff_t>(_activeActions.size())) continue;
        // A copy of the pointer, as the entry is used after its list slot is erased.
        const std::shared_ptr<ActiveAction> entry = _activeActions[static_cast<std::size_t>(i)];
        if (!entry) {
            _activeActions.erase(_activeActions.begin() + i);
            continue;
        }
        if (entry->id != hash || entry->category != category) continue;
        _activeActions.erase(_activeActions.begin() + i);
        entry->tokenSource.Cancel();
    }
}

void EventActionsHandler::Validate() {
    // Searches the children only when no animator is set, so an assigned one is kept.
    if (!_animator) _animator = GetGameObject()->GetComponentInChildren<Engine::Animator>();
    Engine::GameObject* owner = GetGameObject();
    for (const auto& record : _actions)
        if (record) record->Validate(owner);
    for (const auto& record : _vfxs)
        if (record) record->Validate(owner);
    for (const auto& record : _sfxs)
        if (record) record->Validate(owner);
    for (const auto& record : _animations)
        if (record) record->Validate(owner);
}

void EventActionsHandler::Start() {
    // Passes false because having no start entry is normal and should not be logged as an error.
    ExecuteActionInternal(EventNames::StartHash, EventCategory::Base, false).Forget();
}

void EventActionsHandler::OnEnable() {
    Engine::Animator* animator = _animator.Get();
    if (!animator) return;
    _eventTriggers = animator->GetBehaviours<Utils::Animations::StateEventsTrigger>();
    for (auto* trigger : _eventTriggers) {
        _triggerSubscriptions.push_back(
            trigger->OnStateEnterHandler.Subscribe([this](int hash) { OnAnimationStateEnter(hash); }));
        _triggerSubscriptions.push_back(
            trigger->OnStateExitHandler.Subscribe([this](int hash) { OnAnimationStateExit(hash); }));
    }
}

void EventActionsHandler::OnDisable() {
    // Emptying the list lets the next OnEnable begin afresh instead of adding a second set.
    // Actions already running are not cancelled here.
    _triggerSubscriptions.clear();
}

void EventActionsHandler::OnDestroy() {
    // Over a copy: a cancelled entry may end at once and take itself off the list.
    const auto running = _activeActions;
    for (const auto& entry : running)
        if (entry) entry->tokenSource.Cancel();
}

}  // namespace Core::Gameplay::EventActionSystem
