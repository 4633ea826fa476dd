/*
 * Runs a state machine that its own states drive through events: a request by key exits the
 * current state and enters the target. A forward move pushes the state being left on
 * _transitionHistory, unless that state opted out; going back pops the stack, searches a path over
 * the transitions and walks it step by step. Both routes meet in DoTransition, which alone pairs
 * OnExit with OnEnter. The coroutines share _currentState and the history without a lock, so what
 * must survive a suspension is held in locals.
 */
#include "Core/Flow/BaseFlow.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include "Core/Flow/BaseFlowDefinition.h"
#include "Core/Flow/FlowStateRegistry.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/TypeName.h"

namespace Core::Flow {

namespace {

std::string StateName(const std::shared_ptr<FlowState>& state) {
    return state ? state->FullName() : std::string();
}

}  // namespace

BaseFlow::BaseFlow(Tasks::CancellationToken token) : _token(std::move(token)) {}

BaseFlow::BaseFlow(const BaseFlowDefinition& definition, Tasks::CancellationToken token)
    : _token(std::move(token)) {
    BuildFlow(definition);
}

// Destroying _links ends the subscriptions whose handlers capture this, so a state that outlives
// the flow no longer calls into it.
BaseFlow::~BaseFlow() = default;

const std::string& BaseFlow::FullName() const {
    return Engine::FullTypeName(typeid(*this));
}

void BaseFlow::AddState(const std::shared_ptr<FlowState>& state) {
    StateLink link{state, {}, {}};
    link.transition =
        state->OnTransitionRequested.Subscribe([this](const std::string& key) { ExecuteTransition(key); });
    link.stop = state->OnStopRequested.Subscribe([this] { Stop(); });
    _links.push_back(std::move(link));
    _allStates.push_back(state);
}

void BaseFlow::ClearStates() {
    _links.clear();  // unsubscribes from every state
    _allStates.clear();
}

void BaseFlow::BuildFlow(const BaseFlowDefinition& definition) {
    ClearStates();
    std::unordered_map<std::string, std::shared_ptr<FlowState>> byName;
    auto lookup = [&byName](const std::string& name) -> const std::shared_ptr<FlowState>& {
        auto it = byName.find(name);
        if (it == byName.end()) {
            throw std::out_of_range(
                Engine::Format("The given key '{0}' was not present in the dictionary.", name));
        }
        return it->second;
    };

    for (const auto& stateDefinition : definition.AllStateDefinitions) {
        const std::string qualifiedName = stateDefinition.Namespace + "." + stateDefinition.TypeName;
        auto state = FlowStateRegistry::Create(qualifiedName);
        if (!state) throw std::logic_error("Operation is not valid: no flow state type " + qualifiedName);
        state->SetSkipStateInHistory(stateDefinition.SkipStateInHistory);
        AddState(state);
        // Keys are class names without the namespace, so two states with the same class name in
        // different namespaces collide here, even though the registry tells them apart.
        if (!byName.emplace(stateDefinition.TypeName, state).second) {
            throw std::invalid_argument(Engine::Format(
                "An item with the same key has already been added. Key: {0}", stateDefinition.TypeName));
        }
    }
    // Targets need a second pass because a transition may name a state listed later: with A before
    // B, a transition from A to B could not be resolved while A is being created.
    for (const auto& stateDefinition : definition.AllStateDefinitions) {
        const auto& state = byName.at(stateDefinition.TypeName);
        for (const auto& transition : stateDefinition.TransitionDefinitions) {
            state->AddTransition(transition.TransitionKey, lookup(transition.TargetStateTypeName));
        }
    }
    _entryState = lookup(definition.EntryStateTypeName);
}

void BaseFlow::Run() {
    Engine::Debug::Log(Engine::Format("BaseFlow {0} Run", FullName()));
    if (!_entryState)
        throw std::logic_error(Engine::Format("BaseFlow {0} Run without an entry state", FullName()));
    // Set before OnEnter is called, so a transition requested from inside it is looked up among
    // the entry state's transitions.
    _currentState = _entryState;
    EnterEntryState(_currentState).Forget();
}

// Keeps the state (and the flow, when it is shared) alive while the entry is suspended.
Tasks::Task<void> BaseFlow::EnterEntryState(std::shared_ptr<FlowState> state) {
    // lock() gives null when no shared_ptr owns the flow, where shared_from_this() would throw;
    // the owner must then outlast the coroutine itself.
    const auto keepAlive = weak_from_this().lock();
    std::exception_ptr enterError;
    try {
        co_await state->OnEnter(_token);
    } catch (...) {
        enterError = std::current_exception();
    }
    if (enterError) {
        Engine::Debug::LogError(Engine::Format("Run {0} OnEnter catch exception {1}\n{2}", StateName(state),
                                               Engine::ExceptionMessage(enterError), Engine::StackTrace()));
        OnStateEnterFailed.Invoke(StateName(state));
    }
}

void BaseFlow::ExecuteTransition(const std::string& transitionKey) {
    ExecuteTransitionAsync(transitionKey).Forget();
}

// The key is taken by value because the coroutine may resume after the caller's string is gone.
Tasks::Task<void> BaseFlow::ExecuteTransitionAsync(std::string transitionKey) {
    const auto keepAlive = weak_from_this().lock();
    // Tested before the state's own transitions, so a transition stored under this key is never
    // picked by it.
    if (transitionKey == ReturnToPreviousStateKey) {
        co_await ReturnToPreviousState();
        co_return;
    }
    const auto current = _currentState;
    std::shared_ptr<FlowState> target;
    if (current) {
        const auto& transitions = current->Transitions();
        auto it = std::find_if(transitions.begin(), transitions.end(),
                               [&](const FlowStateTransition& t) { return t.key == transitionKey; });
        // A target that no longer exists locks to null and ends in the same error as an unknown
        // key.
        if (it != transitions.end()) target = it->target.lock();
    }
    if (!target) {
        throw std::runtime_error(
            Engine::Format("State {0} has no transition with key {1}", StateName(current), transitionKey));
    }
    // Recorded only once a target is known, so a rejected key leaves the history as it was.
    AddTransitionToHistory(current, target);
    co_await DoTransition(std::move(target));
}

// Pushing first and clearing second means a move to the entry state also drops the state just
// left. With entry A, going A, B, C gives the history [A, B]; C to A pushes C and then empties it.
// If B is marked to be skipped, the history at C is just [A].
void BaseFlow::AddTransitionToHistory(const std::shared_ptr<FlowState>& fromState,
                                      const std::shared_ptr<FlowState>& toState) {
    if (!fromState->SkipStateInHistory()) _transitionHistory.push_back(fromState);
    if (toState == _entryState) _transitionHistory.clear();
}

Tasks::Task<void> BaseFlow::DoTransition(std::shared_ptr<FlowState> toState) {
    const auto keepAlive = weak_from_this().lock();
    const auto fromState = _currentState;
    // Switched before the first suspension: a key requested while OnExit is pending is already
    // looked up among toState's transitions. fromState keeps the old state alive until it has
    // exited.
    _currentState = toState;
    const auto token = _token;

    std::exception_ptr exitError;
    if (fromState) {
        try {
            co_await fromState->OnExit(token);
        } catch (...) {
            exitError = std::current_exception();
        }
    }
    // A failed exit is logged and does not keep the target from being entered.
    if (exitError) {
        Engine::Debug::LogError(Engine::Format("DoTransition {0} OnExit catch exception {1}\n{2}",
                                               StateName(fromState), Engine::ExceptionMessage(exitError),
                                               Engine::StackTrace()));
    } else if (token.IsCancellationRequested()) {
        // Cancellation ends the move between exit and entry, with toState already current.
        co_return;
    }

    std::exception_ptr enterError;
    try {
        co_await toState->OnEnter(token);
    } catch (...) {
        enterError = std::current_exception();
    }
    if (enterError) {
        Engine::Debug::LogError(Engine::Format("DoTransition {0} OnEnter catch exception {1}\n{2}",
                                               StateName(toState), Engine::ExceptionMessage(enterError),
                                               Engine::StackTrace()));
        OnStateEnterFailed.Invoke(StateName(toState));
    }
}

Tasks::Task<void> BaseFlow::ReturnToPreviousState() {
    const auto keepAlive = weak_from_this().lock();
    if (_transitionHistory.empty()) {
        co_await StopAsync();
        co_return;
    }
    auto previous = std::move(_transitionHistory.back());
    _transitionHistory.pop_back();
    co_await MoveToState(std::move(previous));
}

Tasks::Task<void> BaseFlow::MoveToState(std::shared_ptr<FlowState> targetState) {
    const auto keepAlive = weak_from_this().lock();
    if (targetState == _currentState) co_return;
    // With only the transitions C to A and A to B, going from C to B gives the path [C, A, B], so
    // A is entered and exited on the way.
    auto path = SearchPath(_currentState, targetState);
    co_await TraversePath(std::move(path));
}

std::vector<std::shared_ptr<FlowState>> BaseFlow::SearchPath(const std::shared_ptr<FlowState>& start,
                                                             const std::shared_ptr<FlowState>& end) const {
    if (!start || !end) return {};
    // Order of each state in _allStates breaks ties between states reached in the same expansion.
    std::unordered_map<const FlowState*, std::size_t> order;
    for (std::size_t i = 0; i < _allStates.size(); ++i) order.emplace(_allStates[i].get(), i);
    if (!order.contains(end.get())) return {};

    std::unordered_map<const FlowState*, std::shared_ptr<FlowState>> predecessor;
    std::unordered_map<const FlowState*, bool> reached;
    std::vector<std::shared_ptr<FlowState>> queue{start};
    reached[start.get()] = true;
    bool found = false;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const auto current = queue[head];
        if (current == end) {
            found = true;
            break;
        }
        std::vector<std::shared_ptr<FlowState>> discovered;
        for (const auto& transition : current->Transitions()) {
            auto target = transition.target.lock();
            // Skips expired targets, states foreign to this flow and states already reached; the
            // first discoverer stays the predecessor, which keeps the path shortest.
            if (!target || !order.contains(target.get()) || reached[target.get()]) continue;
            reached[target.get()] = true;
            predecessor[target.get()] = current;
            discovered.push_back(std::move(target));
        }
        // Creation order, not transition order, decides between equally short paths. With states
        // A, B, C, D, where A leads to C and then B and both lead to D, B is sorted ahead of C and
        // expanded first, so the path is A, B, D.
        std::stable_sort(discovered.begin(), discovered.end(),
                         [&](const auto& a, const auto& b) { return order.at(a.get()) < order.at(b.get()); });
        queue.insert(queue.end(), discovered.begin(), discovered.end());
    }
    if (!found) return {};

    std::vector<std::shared_ptr<FlowState>> path{end};
    while (path.back() != start) path.push_back(predecessor.at(path.back().get()));
    std::reverse(path.begin(), path.end());
    return path;
}

Tasks::Task<void> BaseFlow::TraversePath(std::vector<std::shared_ptr<FlowState>> path) {
    const auto keepAlive = weak_from_this().lock();
    // The path begins with the start state, which needs no step to itself: [C, A, B] becomes [A,
    // B].
    auto current = std::find(path.begin(), path.end(), _currentState);
    if (current != path.end()) path.erase(current);
    for (auto& state : path) {
        co_await ExecuteTransitionToState(state);
        if (_token.IsCancellationRequested()) co_return;
    }
}

Tasks::Task<void> BaseFlow::ExecuteTransitionToState(std::shared_ptr<FlowState> targetState) {
    const auto keepAlive = weak_from_this().lock();
    const auto current = _currentState;
    const FlowStateTransition* step = nullptr;
    if (current) {
        for (const auto& transition : current->Transitions()) {
            if (transition.target.lock() == targetState) {
                step = &transition;
                break;
            }
        }
    }
    if (step == nullptr || step->key.empty()) {
        throw std::runtime_error(
            Engine::Format("{0} has no transition to {1}", StateName(current), StateName(targetState)));
    }
    // Goes straight to DoTransition because ExecuteTransitionAsync would refill the history that
    // going back has just popped.
    co_await DoTransition(std::move(targetState));
}

void BaseFlow::Stop() {
    StopAsync().Forget();
}

Tasks::Task<void> BaseFlow::StopAsync() {
    const auto keepAlive = weak_from_this().lock();
    OnStopped.Invoke();
    // Read after OnStopped, so a subscriber that calls Dispose leaves no state to exit. Unlike in
    // DoTransition, an exception from OnExit passes to the awaiting caller.
    if (const auto current = _currentState) co_await current->OnExit(_token);
}

void BaseFlow::Dispose() {
    ClearStates();
    _transitionHistory.clear();
    _currentState.reset();
    _entryState.reset();
}

}  // namespace Core::Flow
