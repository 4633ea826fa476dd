#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Ads/AdConfig.h"
#include "Gameplay/Ads/IAdMediation.h"
#include "Gameplay/Ads/IAdsScreens.h"
#include "Gameplay/Ads/IAdsService.h"
#include "Services/Analytics/AnalyticIds.h"
#include "Tasks/Cancellation.h"
#include "Tasks/TaskCompletionSource.h"

namespace Services::Analytics {
class IAnalyticManager;
}

namespace Gameplay::Ads {

// Rewarded ads on demand: a request shows the unit's ready ad or loads one, waits under the loading
// overlay, retries failed loads after 2, 4 ... 64 s, gives up on a load after 10 s with the information
// popup, and reports every step to analytics with the placement id. One request waits at a time; requests
// made meanwhile share it. Each load wait has its own timer: a time-out ends only the request it belongs
// to, and an ad that is showing is never timed out. An ad closed before its reward ends its request with
// nothing and no popup. Main thread.
class AdsService final : public IAdsService, public std::enable_shared_from_this<AdsService> {
public:
    static constexpr double TimeoutSeconds = 10.0;

    struct Dependencies {
        std::shared_ptr<IAdMediation> mediation;
        std::vector<AdConfig> adConfigs;  // the shop module configuration's placements
        std::shared_ptr<IAdsScreens> screens;
        // May be empty: nothing is reported.
        std::shared_ptr<::Services::Analytics::IAnalyticManager> analytics;
        // The player's character id as the server knows it (AccountPrefsManager::RivuruvId).
        std::function<std::int64_t()> rivuruvId;
    };

    explicit AdsService(Dependencies dependencies);

    Tasks::Task<void> Initialize() override;
    // A placement without a configuration is logged as an error and gives nothing at once.
    Tasks::Task<std::optional<GameShared::User::Data::AdWatchedData>> TryShowAd(AdType adType) override;
    // Ends the retries and reloads; the handlers do nothing afterwards. No request is completed.
    void Dispose() override;

    const AdConfig* GetAdConfig(AdType adType) const;
    const AdConfig* GetAdConfig(const std::string& adUnitId) const;
    std::int32_t RetryAttempt() const { return _retryAttempt; }
    bool HasPendingRequest() const { return _pending != nullptr; }

private:
    struct Request {
        Tasks::TaskCompletionSource<bool> completion;
        std::optional<GameShared::User::Data::AdWatchedData> data;
        bool skipped = false;
        bool completed = false;
        // The timer of the load the request waits for; none while its ad shows.
        std::shared_ptr<Tasks::CancellationTokenSource> loadWait;
    };

    void LoadAd(const std::string& adUnitId);
    void ShowLoadedAd(const std::string& adUnitId);
    // The request waits for a load from now on: its own 10 s timer starts.
    void StartLoadWait(const std::shared_ptr<Request>& request);
    void StopLoadWait(Request& request);
    void Complete(const std::shared_ptr<Request>& request,
                  std::optional<GameShared::User::Data::AdWatchedData> data, bool skipped);
    bool RetriesStopped() const;
    std::shared_ptr<Request> LivePending() const;
    void Report(::Services::Analytics::AnalyticEventId eventId, const std::string& adUnitId,
                std::optional<std::string> error = std::nullopt);

    Tasks::Task<void> CancelLoadAdAfterTimeout(std::weak_ptr<Request> request, Tasks::CancellationToken timer,
                                               std::shared_ptr<Tasks::CancellationTokenSource> source);
    Tasks::Task<void> LoadRewardedAdAfterDelay(std::string adUnitId);

    void OnLoaded(const std::string& adUnitId);
    void OnLoadFailed(const std::string& adUnitId, const std::string& error);
    void OnHidden(const std::string& adUnitId);
    void OnDisplayFailed(const std::string& adUnitId, const std::string& error);
    void OnRewardReceived(const std::string& adUnitId);

    Dependencies _dependencies;
    std::shared_ptr<Request> _pending;
    // Made for each request that had to load its ad: a time-out or Dispose cancels it, which stops the
    // retries of failed loads and the reload after a failed display.
    std::shared_ptr<Tasks::CancellationTokenSource> _cancellationTokenSource;
    std::string _userId;
    std::int32_t _retryAttempt = 0;
    bool _disposed = false;
};

}  // namespace Gameplay::Ads
