#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Services/Analytics/IAbTestsManager.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "Services/Analytics/Services/IAnalyticService.h"

namespace Services::Analytics {

// Puts the ten base parameters in front of every event and the player's A/B groups behind it, and hands
// the event to each bound sink. Main thread.
class AnalyticManager final : public IAnalyticManager {
public:
    // The base parameters in sending order.
    static const std::vector<BaseAnaliticParameterId>& BaseParameters();

    AnalyticManager();

    std::shared_ptr<IAbTestsManager> AbTestsManager() const override { return _abTestsManager; }
    std::optional<std::string> AnaliticId() const override { return _analiticId; }
    void SetAnaliticId(std::optional<std::string> id) override { _analiticId = std::move(id); }

    void Bind(std::vector<std::shared_ptr<Services::IAnalyticService>> services) override;
    Tasks::Task<void> InitializeAsync(Tasks::CancellationToken token) override;
    void SetUserId(const std::string& userId) override;
    void InitializeAbTestData(const std::vector<AbTestData>& abTestData) override;
    void FireEvent(AnalyticEventId eventId, const AnalyticParameters& parameters = {}) override;
    void RequestToken() override;
    // Disposes every sink in order and drops them; later events reach no sink.
    void Dispose() override;

private:
    std::shared_ptr<IAbTestsManager> _abTestsManager;
    std::optional<std::string> _analiticId;
    std::vector<std::shared_ptr<Services::IAnalyticService>> _services;
    std::optional<std::string> _abTestsData;
};

// Keeps the enabled, known tests of the player (App::GlobalConfig()'s static game data decides) and
// hands them to App::AnalyticManager() and App::GlobalConfig().
class AbTestsManager final : public IAbTestsManager {
public:
    const std::vector<AbTestData>& AbTestsData() const override { return _abTestsData; }
    void Initialize(const std::vector<AbTestData>& abTestsData) override;

private:
    std::vector<AbTestData> _abTestsData;
};

}  // namespace Services::Analytics
