#pragma once

#include "Services/Analytics/Services/IAnalyticService.h"

namespace Services::Analytics::Services {

// A sink that only writes each call to the log.
class DebugAnalyticService final : public IAnalyticService {
public:
    Tasks::Task<void> InitializeAsync(Tasks::CancellationToken token) override;
    // "[DebugAnalyticService SetUserId] {id}"
    void SetUserId(const std::string& userId) override;
    // "[DebugAnalyticService SendMessage] {wire name} {name}: {value} {name}: {value} ..."
    void SendMessage(const AnalyticEvent& analyticEvent) override;
    void RequestToken() override {}
    void Dispose() override {}
};

}  // namespace Services::Analytics::Services
