/*
 * Finds the host that answers first by downloading the shared configuration from every known host
 * at once, and records how long each download took. SelectFastestHost starts one detached probe
 * per host and sleeps until the first success, or until the last probe has failed, then hands the
 * chosen host to NetworkManager. The probes share one HostRace and go on after the choice is made;
 * the last one to end releases SendPingsAnalitics, which reads the recorded times.
 */
#include <string>

#include "Core/App.h"
#include "Engine/Debug.h"
#include "Meta/AccountManager/INetworkDataProvider.h"
#include "Meta/NetworkManager/NetworkManager.h"
#include "Meta/NetworkManager/WebRequestHandler.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "Tasks/Waits.h"
#include "Utils/Extensions/NetworkExtensions.h"

namespace Meta::NetworkManager {

using Engine::Debug;

namespace {

// The shared state of one race and its probes; main thread only.
struct HostRace {
    // Index into the race's host list; -1 until a probe succeeds, and still -1 at the end when
    // every probe failed.
    int fastestHost = -1;
    int allDoneHost = 0;
    int ipsCount = 0;
    Tasks::TaskCompletionSource<> fastestTcs;
    Tasks::TaskCompletionSource<> allDoneTcs;
};

// Clears the running flag however the race ends.
struct SelectingFlag {
    bool& flag;
    ~SelectingFlag() { flag = false; }
};

}  // namespace

std::optional<std::int64_t> WebRequestHandler::HostPingResult(const std::string& host) const {
    std::lock_guard lock(_hostPingMutex);
    auto found = _hostPingResults.find(host);
    if (found == _hostPingResults.end()) return std::nullopt;
    return found->second;
}

Tasks::Task<void> WebRequestHandler::SelectFastestHost(bool sendAnalitics) {
    auto self = shared_from_this();
    Debug::Log("WebRequestHandler SelectFastestHost");
    if (networkDataProvider->Ips().size() <= 1) co_return;
    // Tested again after each wait, because another waiter may have taken the flag first. Nothing
    // suspends between leaving the loop and setting the flag, so one caller at a time gets
    // through.
    while (_selectingFastestHost) {
        co_await Tasks::Delay(WebRequestDelay, Tasks::DelayType::UnscaledDeltaTime, _lifetimeToken);
    }
    _selectingFastestHost = true;
    SelectingFlag clearOnExit{_selectingFastestHost};
    // A copy, so the indices held by the probes keep their meaning if the provider's list changes
    // during the race.
    const std::vector<std::string> ips = networkDataProvider->Ips();
    auto race = std::make_shared<HostRace>();
    race->ipsCount = static_cast<int>(ips.size());

    // Captures nothing on purpose: parameters are copied into the coroutine frame, while captures
    // would die with this lambda when SelectFastestHost returns, with slower probes still running.
    auto probe = [](std::shared_ptr<WebRequestHandler> handler, std::shared_ptr<HostRace> race, int index,
                    std::string host) -> Tasks::Task<void> {
        std::shared_ptr<const GameShared::Config::SharedConfigRootResult> download;
        std::exception_ptr failure;
        try {
            auto pending = handler->GetSharedConfigRoot(Utils::Extensions::ToHostUrl(host), 2, 10, false);
            download = co_await std::move(pending);
        } catch (...) {
            failure = std::current_exception();
        }
        const bool succeeded = download && download->IsSuccessful();
        {
            std::lock_guard lock(handler->_hostPingMutex);
            handler->_hostPingResults[host] =
                download ? download->DownloadTimeMilliseconds()
                         : GameShared::Config::SharedConfigRootResult::FailedDownloadTime;
        }
        // With three hosts, if index 2 succeeds first, fastestHost becomes 2 and a later success
        // of index 0 changes nothing.
        if (race->fastestHost < 0 && succeeded) {
            race->fastestHost = index;
            race->fastestTcs.TrySetResult();
        }
        // Failed probes count too, so three failures reach 3 == 3 and wake the waiting race with
        // fastestHost still -1.
        if (++race->allDoneHost == race->ipsCount) {
            race->fastestTcs.TrySetResult();
            race->allDoneTcs.TrySetResult();
        }
        // Rethrown only after the counting above; otherwise a failing probe would leave the race
        // waiting for ever.
        if (failure) std::rethrow_exception(failure);
    };
    for (int i = 0; i < race->ipsCount; ++i) probe(self, race, i, ips[static_cast<std::size_t>(i)]).Forget();

    co_await race->fastestTcs.Task();
    int chosen = race->fastestHost;
    if (chosen < 0) {
        Debug::LogError("WebRequestHandler SelectFastestHost failed, select first");
        chosen = 0;
    }
    const std::string& address = ips[static_cast<std::size_t>(chosen)];
    Debug::Log("WebRequestHandler SelectFastestHost: " + address);
    networkManager.OverrideHost(address);
    if (sendAnalitics) SendPingsAnalitics(race->allDoneTcs, ips).Forget();
}

Tasks::Task<void> WebRequestHandler::SendPingsAnalitics(Tasks::TaskCompletionSource<> allDoneTcs,
                                                        std::vector<std::string> ips) {
    auto self = shared_from_this();
    co_await allDoneTcs.Task();
    Debug::Log("WebRequestHandler SendPingsAnalitics");
    std::string pings;
    // Builds one string in list order, for example "a: 120,b: 95".
    for (const auto& host : ips) {
        if (!pings.empty()) pings += ",";
        pings += host + ": " +
                 std::to_string(HostPingResult(host).value_or(
                     GameShared::Config::SharedConfigRootResult::FailedDownloadTime));
    }
    auto analytics = _analytics ? _analytics : Core::App::AnalyticManager();
    if (!analytics) co_return;
    using Services::Analytics::AnaliticParameterId;
    analytics->FireEvent(Services::Analytics::AnalyticEventId::ServerInfo,
                         {{AnaliticParameterId::SelectedHost,
                           Utils::Extensions::ToCleanAddress(networkDataProvider->HostUrl())},
                          {AnaliticParameterId::HostPing, pings}});
}

}  // namespace Meta::NetworkManager
