#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"
#include "Services/Analytics/AbTestData.h"
#include "Services/Analytics/AnalyticEvent.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Services::Analytics {

class IAbTestsManager;
namespace Services {
class IAnalyticService;
}

// The one door through which features report analytics events; first of the six app services (App
// registers it under this interface, features reach it as App::AnalyticManager()). Implemented by the
// analytics subsystem (AnalyticManager). Main thread.
class IAnalyticManager : public Core::Patterns::Factory::IFactoryProduct, public Core::IDisposable {
public:
    virtual std::shared_ptr<IAbTestsManager> AbTestsManager() const = 0;
    // The user id last given to SetUserId; absent until then.
    virtual std::optional<std::string> AnaliticId() const = 0;
    virtual void SetAnaliticId(std::optional<std::string> id) = 0;

    // Replaces the sinks; the old ones are neither disposed nor told.
    virtual void Bind(std::vector<std::shared_ptr<Services::IAnalyticService>> services) = 0;
    // Initialises the sinks one after another; completes early, without error, once token is cancelled
    // after a sink. Fails with the first sink's failure (later sinks are left alone).
    virtual Tasks::Task<void> InitializeAsync(Tasks::CancellationToken token) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    // The A/B text of the later events: "{id}: {group}" per test, joined by ",".
    virtual void InitializeAbTestData(const std::vector<AbTestData>& abTestData) = 0;
    // Builds the event (base parameters, the caller's pairs in order, "ab_test") and hands it to every
    // sink in order. A sink's failure reaches the caller and stops the hand-over.
    virtual void FireEvent(AnalyticEventId eventId, const AnalyticParameters& parameters = {}) = 0;
    virtual void RequestToken() = 0;
};

}  // namespace Services::Analytics
