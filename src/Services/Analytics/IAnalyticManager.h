#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"

namespace Services::Analytics {

// The one door through which features report analytics events; first of the six app services (App
// registers it under this interface). Implemented by the analytics subsystem (AnalyticManager).
class IAnalyticManager : public Core::Patterns::Factory::IFactoryProduct, public Core::IDisposable {
public:
    // (parameter wire name, value) pairs, in order.
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // Hands the event (its wire name) to every sink after the manager's base parameters. A manager
    // without sinks drops it.
    virtual void FireEvent(const std::string& eventId, const Parameters& parameters) {}
};

}  // namespace Services::Analytics
