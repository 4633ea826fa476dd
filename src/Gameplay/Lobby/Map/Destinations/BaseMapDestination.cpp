/*
 * Implements what the destination kinds share: an enable check at construction, visit and
 * completion lookups by location key, and the paths from a tap on the map to a popup or a trip.
 * TryOpen reads the state, then runs OpenInternal or shows an information popup. By default
 * OpenInternal goes through the environment, which refreshes progress and comes back to
 * ShowDestination. The template bodies live here, so the instantiations at the end decide which
 * configuration records can be used.
 */
#include "Gameplay/Lobby/Map/Destinations/BaseMapDestination.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Engine/Format.h"

namespace Gameplay::Lobby::Map::Destinations {

template <class T>
BaseMapDestination<T>::BaseMapDestination(std::shared_ptr<const T> config,
                                          std::shared_ptr<IMapDestinationsEnvironment> environment)
    : _config(std::move(config)), _environment(std::move(environment)) {
    // The checks read the members because the parameters have already been moved from. Derived
    // constructors may use Env() in their own initializers since a null environment throws here
    // first.
    if (!_config) throw std::invalid_argument("A map destination needs its configuration");
    if (!_environment) throw std::invalid_argument("A map destination needs its environment");
    const auto enabled = _environment->EnabledMapDestinations();
    _isEnabledMapDestination = std::find(enabled.begin(), enabled.end(), _config->Id()) != enabled.end();
}

template <class T>
bool BaseMapDestination<T>::IsVisited() const {
    return _environment->IsVisitedLocation(LocationSceneKey());
}

template <class T>
bool BaseMapDestination<T>::IsComplete() const {
    return IsLocationCompleted(LocationSceneKey());
}

template <class T>
bool BaseMapDestination<T>::IsLocationCompleted(const std::string& locationId) const {
    return _environment->IsCompleteLocation(locationId);
}

template <class T>
void BaseMapDestination<T>::Initialize(std::shared_ptr<StoryAct> storyAct,
                                       std::shared_ptr<IMapDestination> previousDestination) {
    _storyAct = std::move(storyAct);
    _previousDestination = std::move(previousDestination);
}

template <class T>
Tasks::Task<void> BaseMapDestination<T>::TryOpen(Tasks::CancellationToken token) {
    // The map may drop its points while an open runs.
    const auto self = weak_from_this().lock();
    const auto state = State();
    if (state == DestinationState::HIDDEN) co_return;
    // This must come before the COMPLETE branch: a location with completeAvailable set is COMPLETE
    // and still opens, while without it the same state ends in the popup.
    if (IsOpenAvailable()) {
        co_await OpenInternal(token);
        co_return;
    }
    if (state == DestinationState::COMPLETE || state == DestinationState::LOCKED) {
        _environment->ShowInfoPopup(
            Name(), state == DestinationState::COMPLETE ? DescriptionComplete() : DescriptionLocked(),
            InfoPopupButton);
        co_return;
    }
    // Reached only when the state is neither hidden, complete nor locked and IsOpenAvailable still
    // said no.
    throw std::out_of_range(Engine::Format("Unknown target state {0} for destination {1}",
                                           std::string(DestinationStateName(state)), Id()));
}

template <class T>
Tasks::Task<void> BaseMapDestination<T>::OpenInternal(Tasks::CancellationToken token) {
    // shared_from_this throws std::bad_weak_ptr unless a shared_ptr owns the destination, so
    // destinations must not live on the stack.
    co_await _environment->OpenMapDestinationAsync(shared_from_this(), token);
}

template <class T>
Tasks::Task<void> BaseMapDestination<T>::ShowDestination() {
    _environment->AddVisitedLocation(LocationSceneKey());
    _environment->ShowDestinationPopup(shared_from_this());
    co_return;
}

template <class T>
Tasks::Task<void> BaseMapDestination<T>::Visit() {
    const auto self = weak_from_this().lock();
    // A refused trip leaves the player where they are; nothing to undo here.
    static_cast<void>(
        co_await _environment->TryMoveToLocationAsync(LocationSceneKey(), std::nullopt, LoadingKey));
}

// The callback is dropped without being called; kinds that sell full information override this.
template <class T>
void BaseMapDestination<T>::PurchaseFullInfo(std::function<void()>) {}

// One line per record type used as T. The group and tutorial dungeon kinds derive from
// LocationDestination and share its line; a new T without a line here fails at link time.
template class BaseMapDestination<LocationDestinationConfig>;
template class BaseMapDestination<EventLocationDestinationConfig>;
template class BaseMapDestination<TemporaryLocationDestinationConfig>;
template class BaseMapDestination<FakeDestinationConfig>;
template class BaseMapDestination<DungeonDestinationConfig>;

}  // namespace Gameplay::Lobby::Map::Destinations
