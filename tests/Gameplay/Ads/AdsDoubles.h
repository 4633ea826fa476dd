#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Gameplay/Ads/IAdMediation.h"
#include "Gameplay/Ads/IAdsScreens.h"
#include "Services/Analytics/AnalyticIds.h"
#include "Support/AnalyticManagerDoubleBase.h"

namespace AdsTests {

// A mediation service that loads, shows, rewards and fails on command.
class FakeAdMediation final : public Gameplay::Ads::IAdMediation {
public:
    void SetHandlers(Handlers value) override { handlers = std::move(value); }
    void Initialize() override {
        ++initializeCalls;
        // By default the handler runs inside Initialize, before it returns. Only this handler is
        // checked for being set; the other callbacks call theirs directly, so SetHandlers has to
        // come first.
        if (initializeAtOnce && handlers.initialized) handlers.initialized();
    }
    void SetUserId(const std::string& id) override { userId = id; }
    bool IsRewardedAdReady(const std::string& unit) override { return ready.contains(unit); }
    void LoadRewardedAd(const std::string& unit) override { loads.push_back(unit); }
    void ShowRewardedAd(const std::string& unit) override {
        shows.push_back(unit);
        // A loaded ad can be shown once. After that the unit isn't ready until Loaded is raised or
        // a test adds it again.
        ready.erase(unit);
    }

    // The service's callbacks, as the mediation service would raise them.
    void Loaded(const std::string& unit) {
        // Marked ready before the handler runs, so a handler that asks IsRewardedAdReady or shows
        // the ad at once finds it there.
        ready.insert(unit);
        handlers.loaded(unit);
    }
    void LoadFailed(const std::string& unit, const std::string& error = "no fill") {
        handlers.loadFailed(unit, error);
    }
    void DisplayFailed(const std::string& unit) { handlers.displayFailed(unit, "display broke", "info"); }
    void Hidden(const std::string& unit) { handlers.hidden(unit); }
    void Reward(const std::string& unit) { handlers.rewardReceived(unit, "coins", 1); }
    void RevenuePaid(const std::string& unit) { handlers.revenuePaid(unit); }

    Handlers handlers;
    bool initializeAtOnce = true;
    int initializeCalls = 0;
    std::string userId;
    std::set<std::string> ready;
    std::vector<std::string> loads;
    std::vector<std::string> shows;
};

class FakeAdsScreens final : public Gameplay::Ads::IAdsScreens {
public:
    Tasks::Task<bool> WaitUnderLoading(Tasks::Task<bool> wait) override {
        ++overlays;
        // Counts the overlays open right now, while overlays counts all that were ever opened. It
        // is lowered on the exception path too, so a failed wait can't leave an overlay counted as
        // up.
        ++overlaysUp;
        bool result = false;
        try {
            result = co_await std::move(wait);
        } catch (...) {
            --overlaysUp;
            throw;
        }
        --overlaysUp;
        co_return result;
    }
    void ShowAdLoadError() override { ++errorPopups; }

    int overlays = 0;
    int overlaysUp = 0;
    int errorPopups = 0;
};

// Records each event's name and its parameters as "id=value" texts.
class RecordingAnalytics final : public AnalyticsTest::AnalyticManagerDoubleBase {
public:
    void FireEvent(Services::Analytics::AnalyticEventId eventId,
                   const Services::Analytics::AnalyticParameters& parameters) override {
        std::string line = Services::Analytics::GetEventName(eventId);
        for (const auto& [id, value] : parameters) {
            line += std::string(" ") + Services::Analytics::GetParameterName(id) + "=";
            // Values that aren't strings leave nothing after the equals sign.
            if (const auto* text = std::get_if<std::string>(&value)) line += *text;
        }
        events.push_back(line);
    }
    std::vector<std::string> events;
};

}  // namespace AdsTests
