#pragma once

#include <string>

#include "Core/IDisposable.h"
#include "Services/Analytics/AnalyticEvent.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Services::Analytics::Services {

// A sink of the analytics manager: takes finished events and delivers them. Main thread.
class IAnalyticService : public Core::IDisposable {
public:
    virtual Tasks::Task<void> InitializeAsync(Tasks::CancellationToken token) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SendMessage(const AnalyticEvent& analyticEvent) = 0;
    // Asks for the device's push token and forwards it to the game server.
    virtual void RequestToken() = 0;
};

}  // namespace Services::Analytics::Services
