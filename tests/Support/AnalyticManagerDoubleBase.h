#pragma once

// Base of the analytics manager doubles: every slot but FireEvent does nothing (or keeps what it is given),
// so each double only says how it records events.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Services/Analytics/IAbTestsManager.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "Services/Analytics/Services/IAnalyticService.h"

namespace AnalyticsTest {

class AnalyticManagerDoubleBase : public Services::Analytics::IAnalyticManager {
public:
    std::shared_ptr<Services::Analytics::IAbTestsManager> AbTestsManager() const override { return nullptr; }
    std::optional<std::string> AnaliticId() const override { return analiticId; }
    void SetAnaliticId(std::optional<std::string> id) override { analiticId = std::move(id); }
    void Bind(std::vector<std::shared_ptr<Services::Analytics::Services::IAnalyticService>>) override {}
    Tasks::Task<void> InitializeAsync(Tasks::CancellationToken) override { co_return; }
    void SetUserId(const std::string& userId) override { analiticId = userId; }
    void InitializeAbTestData(const std::vector<Services::Analytics::AbTestData>& data) override {
        abTestData = data;
    }
    void FireEvent(Services::Analytics::AnalyticEventId,
                   const Services::Analytics::AnalyticParameters& = {}) override {}
    void RequestToken() override { ++tokenRequests; }
    void Dispose() override {}

    std::optional<std::string> analiticId;
    std::vector<Services::Analytics::AbTestData> abTestData;
    int tokenRequests = 0;
};

}  // namespace AnalyticsTest
