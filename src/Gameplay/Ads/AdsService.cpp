/*
 * Runs a rewarded ad from request to result on top of the mediation's callbacks. TryShowAd opens
 * or joins the pending request, shows or loads the ad and waits; the handlers set up by Initialize
 * carry it from load to show to reward, and Complete settles the request and wakes the waiters.
 * They share the pending request, the retry counter and the token source that stops retries.
 * Initialize must come first, since its handlers bring the ad events in. The service must be owned
 * by a shared_ptr, because handlers and timers reach it through weak pointers.
 */
#include "Gameplay/Ads/AdsService.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "Tasks/Waits.h"

namespace Gameplay::Ads {

using GameShared::User::Data::AdWatchedData;
using ::Services::Analytics::AnaliticParameterId;
using ::Services::Analytics::AnalyticEventId;

AdsService::AdsService(Dependencies dependencies) : _dependencies(std::move(dependencies)) {}

const AdConfig* AdsService::GetAdConfig(AdType adType) const {
    for (const auto& config : _dependencies.adConfigs)
        if (config.Type() == adType) return &config;
    return nullptr;
}

// The first match wins, so placements that share a unit all resolve to the first one listed.
const AdConfig* AdsService::GetAdConfig(const std::string& adUnitId) const {
    for (const auto& config : _dependencies.adConfigs)
        if (config.AdUnitId() == adUnitId) return &config;
    return nullptr;
}

Tasks::Task<void> AdsService::Initialize() {
    Tasks::TaskCompletionSource<bool> initialized;
    // The service owns the mediation, so a strong pointer inside the handlers could keep the two
    // alive through each other.
    const std::weak_ptr<AdsService> weak = weak_from_this();
    // A handler of a disposed (or freed) service does nothing.
    const auto live = [weak]() -> std::shared_ptr<AdsService> {
        auto service = weak.lock();
        return service && !service->_disposed ? service : nullptr;
    };
    IAdMediation::Handlers handlers;
    // Not guarded by live: the wait below ends even if the service was disposed meanwhile.
    handlers.initialized = [initialized]() mutable { initialized.TrySetResult(true); };
    handlers.loaded = [live](const std::string& unit) {
        if (auto service = live()) service->OnLoaded(unit);
    };
    handlers.loadFailed = [live](const std::string& unit, const std::string& error) {
        if (auto service = live()) service->OnLoadFailed(unit, error);
    };
    handlers.displayed = [](const std::string&) {};
    handlers.clicked = [](const std::string&) {};
    handlers.revenuePaid = [live](const std::string& unit) {
        if (auto service = live()) service->Report(AnalyticEventId::RewardedAdRevenuePaid, unit);
    };
    handlers.hidden = [live](const std::string& unit) {
        if (auto service = live()) service->OnHidden(unit);
    };
    handlers.displayFailed = [live](const std::string& unit, const std::string& error, const std::string&) {
        if (auto service = live()) service->OnDisplayFailed(unit, error);
    };
    handlers.rewardReceived = [live](const std::string& unit, const std::string&, int) {
        if (auto service = live()) service->OnRewardReceived(unit);
    };
    auto& mediation = *_dependencies.mediation;
    // The handlers go in before Initialize, so that an early callback finds them.
    mediation.SetHandlers(std::move(handlers));
    mediation.Initialize();
    // Without a provider the id is "0"; the reward data later carries this stored id.
    _userId = std::to_string(_dependencies.rivuruvId ? _dependencies.rivuruvId() : 0);
    mediation.SetUserId(_userId);
    co_await initialized.Task();
}

Tasks::Task<std::optional<AdWatchedData>> AdsService::TryShowAd(AdType adType) {
    const auto* config = GetAdConfig(adType);
    if (!config) {
        Engine::Debug::LogError(
            Engine::Format("AdsService TryShowAd: no ad configuration for {0}", static_cast<int>(adType)));
        co_return std::nullopt;
    }
    const std::string adUnitId = config->AdUnitId();
    Report(AnalyticEventId::RewardedAdClicked, adUnitId);
    if (!_pending) _pending = std::make_shared<Request>();
    const auto request = _pending;
    // The service's own reference: the request may end while this call waits.
    const auto self = shared_from_this();
    if (_dependencies.mediation->IsRewardedAdReady(adUnitId)) {
        ShowLoadedAd(adUnitId);
    } else {
        // A fresh source lets retries run again after an earlier time-out cancelled the old one.
        // It must exist before StartLoadWait hands it to the timer, and the timer must start
        // before LoadAd, so that a load answered at once can stop it.
        _cancellationTokenSource = std::make_shared<Tasks::CancellationTokenSource>();
        StartLoadWait(request);
        LoadAd(adUnitId);
    }
    (void)co_await _dependencies.screens->WaitUnderLoading(request->completion.Task());
    // With several callers on one request, the first to resume clears it; the comparison keeps a
    // later one from dropping a newer request.
    if (_pending == request) _pending.reset();
    if (request->data) co_return request->data;
    if (!request->skipped && !_disposed) _dependencies.screens->ShowAdLoadError();
    co_return std::nullopt;
}

void AdsService::Dispose() {
    if (_disposed) return;
    _disposed = true;
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
    _cancellationTokenSource.reset();
    if (_pending) StopLoadWait(*_pending);
}

void AdsService::LoadAd(const std::string& adUnitId) {
    Report(AnalyticEventId::RewardedAdTryLoad, adUnitId);
    _dependencies.mediation->LoadRewardedAd(adUnitId);
}

void AdsService::ShowLoadedAd(const std::string& adUnitId) {
    Report(AnalyticEventId::RewardedAdWatchStarted, adUnitId);
    _dependencies.mediation->ShowRewardedAd(adUnitId);
}

void AdsService::StartLoadWait(const std::shared_ptr<Request>& request) {
    // One timer per request: a second call at 4 s replaces the first call's timer, so the time-out
    // moves from 10 s to 14 s.
    StopLoadWait(*request);
    request->loadWait = std::make_shared<Tasks::CancellationTokenSource>();
    CancelLoadAdAfterTimeout(request, request->loadWait->Token(), _cancellationTokenSource).Forget();
}

void AdsService::StopLoadWait(Request& request) {
    if (!request.loadWait) return;
    request.loadWait->Cancel();
    request.loadWait.reset();
}

void AdsService::Complete(const std::shared_ptr<Request>& request, std::optional<AdWatchedData> data,
                          bool skipped) {
    if (request->completed) return;
    request->completed = true;
    request->data = std::move(data);
    request->skipped = skipped;
    StopLoadWait(*request);
    // Comes last, because it may resume the waiter at once, which reads data and skipped.
    request->completion.TrySetResult(true);
}

// A request that finds its ad ready makes no new source, so a cancel from an earlier time-out
// still counts here. With no source yet, retries are allowed.
bool AdsService::RetriesStopped() const {
    return _disposed || (_cancellationTokenSource && _cancellationTokenSource->IsCancellationRequested());
}

std::shared_ptr<AdsService::Request> AdsService::LivePending() const {
    // A completed request stays in _pending until its waiter resumes; the handlers must treat it
    // as gone.
    return _pending && !_pending->completed ? _pending : nullptr;
}

void AdsService::Report(AnalyticEventId eventId, const std::string& adUnitId,
                        std::optional<std::string> error) {
    auto& analytics = _dependencies.analytics;
    if (!analytics) return;
    ::Services::Analytics::AnalyticParameters parameters;
    if (error) parameters.emplace_back(AnaliticParameterId::RewardedAdError, *error);
    const auto* config = GetAdConfig(adUnitId);
    // A unit without a configuration is still reported, with an empty placement id.
    parameters.emplace_back(AnaliticParameterId::RewardedAdPlacementId,
                            config ? config->Id() : std::string());
    analytics->FireEvent(eventId, parameters);
}

Tasks::Task<void> AdsService::CancelLoadAdAfterTimeout(
    std::weak_ptr<Request> request, Tasks::CancellationToken timer,
    std::shared_ptr<Tasks::CancellationTokenSource> source) {
    // Held weakly, so that a running timer keeps neither the service nor the request alive.
    const std::weak_ptr<AdsService> weak = weak_from_this();
    try {
        co_await Tasks::Delay(std::chrono::duration<double>(TimeoutSeconds), Tasks::DelayType::DeltaTime,
                              timer);
    } catch (const Tasks::OperationCanceledException&) {
        co_return;  // the ad loaded (and shows), the request ended, or the service went
    }
    const auto self = weak.lock();
    const auto live = request.lock();
    if (!self || self->_disposed || !live || live->completed) co_return;
    self->Complete(live, std::nullopt, false);
    // Stops the retries through the source given when the timer started, not the member, so a
    // newer request's source stays untouched.
    if (source) source->Cancel();
}

Tasks::Task<void> AdsService::LoadRewardedAdAfterDelay(std::string adUnitId) {
    const std::weak_ptr<AdsService> weak = weak_from_this();
    const std::int32_t attempt = _retryAttempt;
    _retryAttempt = attempt + 1;
    // The exponent is capped at 6: attempt 0 waits 1 << 1 = 2 s, attempt 2 waits 8 s, attempt 5
    // and later wait 64 s.
    const auto seconds = std::chrono::seconds(1LL << std::min(6, attempt + 1));
    co_await Tasks::Delay(seconds, Tasks::DelayType::DeltaTime);
    // The service may be gone after the delay, so no member is touched before this lock succeeds.
    const auto self = weak.lock();
    if (!self || self->_disposed) co_return;
    self->LoadAd(adUnitId);
}

void AdsService::OnLoaded(const std::string& adUnitId) {
    const auto request = LivePending();
    if (!request) return;  // the next request finds the ad ready
    Report(AnalyticEventId::RewardedAdLoaded, adUnitId);
    // The ad shows now: no time-out ends it.
    StopLoadWait(*request);
    ShowLoadedAd(adUnitId);
    _retryAttempt = 0;
}

void AdsService::OnLoadFailed(const std::string& adUnitId, const std::string& error) {
    Report(AnalyticEventId::RewardedAdLoadError, adUnitId, error);
    if (RetriesStopped()) return;
    LoadRewardedAdAfterDelay(adUnitId).Forget();
}

void AdsService::OnDisplayFailed(const std::string& adUnitId, const std::string& error) {
    Report(AnalyticEventId::RewardedAdDisplayError, adUnitId, error);
    const auto request = LivePending();
    if (RetriesStopped()) {
        // Nothing reloads, so nothing could end the request but this.
        if (request) Complete(request, std::nullopt, false);
        return;
    }
    // The request waits for the reloaded ad, under a load timer of its own.
    if (request) StartLoadWait(request);
    // Reloads at once, without the growing delay that OnLoadFailed uses.
    LoadAd(adUnitId);
}

void AdsService::OnHidden(const std::string& adUnitId) {
    // Closed before its reward: the player skipped it.
    if (const auto request = LivePending()) Complete(request, std::nullopt, true);
    // Fetches the next ad ahead, rewarded or not; unless a new request has come by then, OnLoaded
    // leaves it ready.
    LoadAd(adUnitId);
}

void AdsService::OnRewardReceived(const std::string& adUnitId) {
    const auto request = LivePending();
    if (!request) return;
    // Once completed, the request is no longer live, so a later OnHidden does not mark it as
    // skipped.
    Complete(request, AdWatchedData{_userId, adUnitId}, false);
    Report(AnalyticEventId::RewardedAdWatched, adUnitId);
}

}  // namespace Gameplay::Ads
