/*
 * Spreads the visibility tests over frames by letting a limited number of observers look in each
 * Refresh, in a round that continues where the last frame stopped. Register and Unregister edit
 * only the lists and set a flag; Refresh then copies the changed lists into the arrays it walks.
 * Handlers that register or unregister during Observe therefore do not alter the arrays under the
 * loop.
 */
#include "Core/Gameplay/ObservationSystem/ObservationManager.h"

#include <algorithm>

#include "Core/Gameplay/ObservationSystem/IViewPoint.h"

namespace Core::Gameplay::ObservationSystem {

namespace {

template <class T>
bool Remove(std::vector<T*>& list, T* item) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end()) return false;
    // Erasing keeps the order of the others, so the round in Refresh still follows the order of
    // registration.
    list.erase(found);
    return true;
}

template <class T>
bool Contains(const std::vector<T*>& list, T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

void ObservationManager::Register(IObserver& observer) {
    if (Contains(_observersList, &observer)) return;
    _observersList.push_back(&observer);
    _observersArrayRefresh = true;
    // Kept per observer, so that its forwarding to the manager's events is dropped when it is
    // unregistered.
    _subscriptions[&observer] = {
        observer.OnIn.Subscribe([this](const ObserveEventArgs& args) { OnIn.Invoke(args); }),
        observer.OnOut.Subscribe([this](const ObserveEventArgs& args) { OnOut.Invoke(args); }),
    };
}

void ObservationManager::Unregister(IObserver& observer) {
    if (!Remove(_observersList, &observer)) return;
    _observersArrayRefresh = true;
    _subscriptions.erase(&observer);
}

void ObservationManager::Register(IObservable& observable) {
    if (Contains(_observablesList, &observable)) return;
    _observablesList.push_back(&observable);
    _observablesArrayRefresh = true;
}

void ObservationManager::Unregister(IObservable& observable) {
    if (!Remove(_observablesList, &observable)) return;
    _observablesArrayRefresh = true;
}

void ObservationManager::Refresh(float deltaTime) {
    if (_observersArrayRefresh) {
        _observersArray = _observersList;
        _observersArrayRefresh = false;
    }
    if (_observablesArrayRefresh) {
        _observablesArray = _observablesList;
        // Sized with the array, because both are read with the same index.
        _observablesPositionsArray.assign(_observablesArray.size(), std::nullopt);
        _observablesArrayRefresh = false;
    }

    const int count = static_cast<int>(_observersArray.size());
    // A fraction left over still buys a whole turn: 10 observers at 0.02 s give 10 x 11 x 0.02 =
    // 2.2, so 3 look. The cap at count stops a long frame from giving an observer two turns. With
    // no observers the budget is 0 and the loop below never indexes the empty array.
    float budget = std::min(static_cast<float>(count), static_cast<float>(count) * RefreshRate * deltaTime);

    // Once a frame, not once per observer.
    for (std::size_t j = 0; j < _observablesArray.size(); ++j) {
        const IViewPoint* viewPoint = _observablesArray[j]->ViewPoint();
        _observablesPositionsArray[j] =
            viewPoint ? std::optional<Engine::Vector3>(viewPoint->Position()) : std::nullopt;
    }

    while (budget > 0.0f) {
        // The wrap also catches an index left too high by a list that has shrunk.
        if (++_observersRefreshIndex >= count) _observersRefreshIndex = 0;
        IObserver* observer = _observersArray[static_cast<std::size_t>(_observersRefreshIndex)];
        for (std::size_t j = 0; j < _observablesArray.size(); ++j) {
            if (_observablesPositionsArray[j])
                observer->Observe(*_observablesArray[j], *_observablesPositionsArray[j]);
        }
        budget -= 1.0f;
    }
}

void ObservationManager::Clear() {
    // Each disposal unregisters itself, so walk copies.
    for (IObserver* observer : std::vector<IObserver*>(_observersList)) observer->Dispose();
    for (IObservable* observable : std::vector<IObservable*>(_observablesList)) observable->Dispose();
    // Dispose unregisters only from the manager given in Initialize, so anything registered
    // another way is removed here.
    _observersList.clear();
    _observablesList.clear();
    _subscriptions.clear();
    _observersArray.clear();
    _observablesArray.clear();
    _observablesPositionsArray.clear();
    _observersArrayRefresh = false;
    _observablesArrayRefresh = false;
}

}  // namespace Core::Gameplay::ObservationSystem
