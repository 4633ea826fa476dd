#pragma once

#include <deque>
#include <memory>
#include <string>

#include "Engine/Event.h"
#include "Services/Analytics/Services/FirebaseService/IFirebaseBackend.h"
#include "Services/Analytics/Services/IAnalyticService.h"

namespace Services::Analytics::Services::FirebaseService {

// The sink over the outside analytics service: sets the service up at start-up (dependency check, crash
// reporting, anonymous sign-in), keeps the events that arrive before it is ready, and forwards the
// device's push token to the game server. Failures are only logged. Main thread.
class FirebaseAnalyticService final : public IAnalyticService,
                                      public std::enable_shared_from_this<FirebaseAnalyticService> {
public:
    // Over the installed service (InstalledFirebaseBackend() at construction).
    FirebaseAnalyticService();
    explicit FirebaseAnalyticService(std::shared_ptr<IFirebaseBackend> backend);

    // Completes once the dependency check has been answered and handled; the anonymous sign-in it then
    // starts may still run. Never fails: a failure is logged.
    Tasks::Task<void> InitializeAsync(Tasks::CancellationToken token) override;
    void SetUserId(const std::string& userId) override;
    // Delivered at once when ready, otherwise queued.
    void SendMessage(const AnalyticEvent& analyticEvent) override;
    void RequestToken() override;
    // Drops the queued events; the notification handlers stay.
    void Dispose() override;

    bool IsInitialized() const { return _isInitialized; }
    std::size_t QueuedCount() const { return _awaitEvents.size(); }

    static FirebaseParameter CreateFirebaseParameter(const AnalyticParameter& parameter);

private:
    IFirebaseBackend& Backend();
    void OnDependencies(DependencyStatus status);
    Tasks::Task<void> AuthenticateAsync();
    Tasks::Task<void> RequestTokenAsync();
    void Deliver(const AnalyticEvent& analyticEvent);
    static void ForwardToken(std::string token);

    std::shared_ptr<IFirebaseBackend> _backend;
    bool _isInitialized = false;
    std::deque<AnalyticEvent> _awaitEvents;
    Engine::Subscription _tokenSubscription;
    Engine::Subscription _messageSubscription;
};

}  // namespace Services::Analytics::Services::FirebaseService
