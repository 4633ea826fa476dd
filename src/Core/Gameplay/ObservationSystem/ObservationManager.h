#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "Core/Gameplay/ObservationSystem/IObservationManager.h"
#include "Core/Gameplay/ObservationSystem/IObserver.h"
#include "Engine/Event.h"
#include "Engine/Math.h"

namespace Core::Gameplay::ObservationSystem {

// Holds the observers and observables by reference (they belong to their actors' objects). Each Refresh
// reads every observable's position once and lets min(N, N x RefreshRate x deltaTime) consecutive
// observers test them all, continuing next frame after the last one refreshed, so that each observer
// looks about RefreshRate times a second. It re-raises its observers' OnIn and OnOut.
class ObservationManager : public IObservationManager {
public:
    static constexpr float RefreshRate = 11.0f;

    ObservationManager() = default;
    ObservationManager(const ObservationManager&) = delete;
    ObservationManager& operator=(const ObservationManager&) = delete;
    // Disposes what is still registered, so that no component keeps a pointer to a gone manager.
    ~ObservationManager() override { Clear(); }

    Engine::Event<const ObserveEventArgs&> OnIn;
    Engine::Event<const ObserveEventArgs&> OnOut;

    void Register(IObserver& observer) override;
    void Unregister(IObserver& observer) override;
    void Register(IObservable& observable) override;
    void Unregister(IObservable& observable) override;
    void Refresh(float deltaTime) override;
    void Clear() override;
    void Dispose() override { Clear(); }

private:
    struct ObserverSubscriptions {
        Engine::Subscription in;
        Engine::Subscription out;
    };

    std::vector<IObserver*> _observersList;
    bool _observersArrayRefresh = false;
    std::vector<IObserver*> _observersArray;
    int _observersRefreshIndex = 0;
    std::vector<IObservable*> _observablesList;
    bool _observablesArrayRefresh = false;
    std::vector<IObservable*> _observablesArray;
    std::vector<std::optional<Engine::Vector3>> _observablesPositionsArray;
    std::unordered_map<IObserver*, ObserverSubscriptions> _subscriptions;
};

}  // namespace Core::Gameplay::ObservationSystem
