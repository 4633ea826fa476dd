// The preloading of remote bundles before the world and before each location.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/MainThreadActionExecutor.h"
#include "Engine/Debug.h"
#include "Engine/StorageInfo.h"
#include "Engine/UI/Text.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "UI/UIElements/Popups/ConfirmationPopups.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/UIElements/ProgressBar.h"
#include "UI/uGUIManager/UIManager.h"

namespace Core::Data::AssetsManager {

using Engine::Addressables::AddressableAssets;
using Engine::Addressables::AsyncOperationStatus;
using ::UI::UIElements::Popups::MessagePopupView;
using ::UI::UIElements::Popups::MessagePopupViewModel;
using ::UI::UIElements::Popups::NotEnoughtMemoryPopupView;
using ::UI::UIElements::Popups::NotEnoughtMemoryPopupViewModel;

namespace {
constexpr auto PreloadAssetsStarted = Services::Analytics::AnalyticEventId::PreloadAssetsStarted;
constexpr auto PreloadAssetsCompleted = Services::Analytics::AnalyticEventId::PreloadAssetsCompleted;
constexpr auto PreloadAssetsStep = Services::Analytics::AnaliticParameterId::PreloadAssetsStep;
// Sets how often a running operation is looked at, and so also roughly how late a cancellation is
// noticed and how coarsely the bar moves.
constexpr auto PollDelay = std::chrono::milliseconds(100);

// Does nothing when there is no analytics manager, so a preload can run without one.
void Fire(Services::Analytics::AnalyticEventId eventId, const std::string& analiticKey) {
    if (auto analytics = App::AnalyticManager())
        analytics->FireEvent(eventId, {{PreloadAssetsStep, analiticKey}});
}

// Returns without waiting for the player's answer; Retry goes on by its own delay whether or not
// the popup is still open.
void ShowConnectionFailed() {
    auto ui = App::RequireUIManager();
    ui->ViewShow<MessagePopupView, MessagePopupViewModel>(
        "LoginFailedPopup",
        std::make_shared<MessagePopupViewModel>("popup/load_config_failed", nullptr,
                                                "popup/login_failed_button", false, false));
}

// Shows the not-enough-storage popup on the next frame; closed is set when it closes.
void QueueNotEnoughtMemory(int spaceRequired, std::shared_ptr<bool> closed) {
    // The flag is held by shared_ptr because the popup can outlive the preload: after a
    // cancellation the waiting coroutine is gone, yet closing the popup still writes to the flag.
    auto* executor = App::RequireMainThreadActionExecutor();
    executor->Add("ShowNotEnoughtMemory", [spaceRequired, closed] {
        App::UIManager()->ViewShow<NotEnoughtMemoryPopupView, NotEnoughtMemoryPopupViewModel>(
            "NotEnoughtMemoryPopupView",
            std::make_shared<NotEnoughtMemoryPopupViewModel>(spaceRequired, [closed] { *closed = true; }));
    });
}

// False when the token was cancelled first.
Tasks::Task<bool> WaitClosed(std::shared_ptr<bool> closed, Tasks::CancellationToken token) {
    // Polls once per frame. A flag that is already set returns true without waiting a frame, and
    // cancellation arrives as an exception from NextFrame.
    try {
        while (!*closed) co_await Tasks::NextFrame(token);
    } catch (const Tasks::OperationCanceledException&) {
        co_return false;
    }
    co_return true;
}

// The trace is taken here, in the handler that calls this, so it shows where the error was caught
// and not where it was thrown.
std::string Describe(const std::exception& error) {
    return std::string(error.what()) + "\n" + Engine::StackTrace();
}

// Retries attempt without end, waiting 100 ms longer after each failure and showing the message each time.
// False when the token was cancelled.
Tasks::Task<bool> Retry(std::function<Tasks::Task<bool>()> attempt, std::string failureLine,
                        Tasks::CancellationToken token) {
    // Grows by 100 before each wait: the first failure waits 100 ms, the second 200 ms, the third
    // 300 ms, so three failures add 600 ms of waiting. The count starts afresh for each call,
    // meaning for each address.
    int waitDelay = 0;
    while (true) {
        const bool connectionResult = co_await attempt();
        // The token is checked before the result because a cancelled attempt also returns false;
        // the other order would log an error and show the popup for a preload that was simply
        // cancelled. It also means an attempt that succeeded just as the token was cancelled
        // counts as cancelled.
        if (token.IsCancellationRequested()) co_return false;
        if (connectionResult) co_return true;
        Engine::Debug::LogError(failureLine);
        waitDelay += 100;
        ShowConnectionFailed();
        try {
            co_await Tasks::Delay(std::chrono::milliseconds(waitDelay), token);
        } catch (const Tasks::OperationCanceledException&) {
            co_return false;
        }
    }
}
}  // namespace

void AssetsManager::FillAdressableLoadInfo(
    std::vector<AdressableLoadInfo>& addressablesInfo,
    const std::vector<GameShared::Static::Core::AddressableInfoConfig>& configs) {
    // Appends one entry per address, not per bundle: a bundle with two addresses gives two entries
    // sharing its BundleId. Entries already in the list stay, so callers can chain calls, and an
    // address listed twice is kept twice. Size stays 0 until TryGetDownloadSize fills it in.
    for (const auto& config : configs)
        for (const auto& address : config.Adresses)
            addressablesInfo.push_back({config.BundleId, "Assets/" + address, 0.0f});
}

Tasks::Task<void> AssetsManager::PreloadGeneralBundles(bool includeClans,
                                                       ::UI::UIElements::ProgressBar* loadingBar,
                                                       Engine::Text* loadingBarText, std::string analiticKey,
                                                       Tasks::CancellationToken token) {
    // The entries are copies, so nothing points into _config during the waits, and the raw widget
    // pointers are wrapped in Engine::Ref before the long-running part starts. The handler turns
    // an exception into a log line, so the caller's await ends normally and can't tell failure
    // from success.
    try {
        std::vector<AdressableLoadInfo> addressablesInfo;
        FillAdressableLoadInfo(addressablesInfo, _config.GeneralBundles);
        if (includeClans) FillAdressableLoadInfo(addressablesInfo, _config.ClanBundles);
        co_await PreloadAssetsInternal(
            std::move(addressablesInfo), Engine::Ref<::UI::UIElements::ProgressBar>(loadingBar),
            Engine::Ref<Engine::Text>(loadingBarText), std::move(analiticKey), token);
    } catch (const std::exception& error) {
        Engine::Debug::LogError("AssetsManager PreloadGeneralAssets catch error " + Describe(error));
    }
}

Tasks::Task<void> AssetsManager::PreloadLocationBundles(std::string sceneBundleId,
                                                        std::string locationBundleId,
                                                        ::UI::UIElements::ProgressBar* loadingBar,
                                                        Engine::Text* loadingBarText,
                                                        Tasks::CancellationToken token) {
    try {
        std::vector<AdressableLoadInfo> addressablesInfo;
        // An unknown scene is logged but doesn't stop the preload: the location's bundles are
        // still fetched, and the other way round. With both unknown the list is empty, and the
        // started and completed events still fire.
        auto scene = std::find_if(_config.Scenes.begin(), _config.Scenes.end(),
                                  [&](const auto& entry) { return entry.LocationId == sceneBundleId; });
        if (scene != _config.Scenes.end())
            FillAdressableLoadInfo(addressablesInfo, scene->Bundles);
        else
            Engine::Debug::LogError("PreloadLocationBundles not found for scene: " + sceneBundleId);
        auto location = std::find_if(_config.Locations.begin(), _config.Locations.end(),
                                     [&](const auto& entry) { return entry.LocationId == locationBundleId; });
        if (location != _config.Locations.end()) {
            FillAdressableLoadInfo(addressablesInfo, location->Bundles);
            // The clan and actor bundles are lists shared by the locations; the location's flags
            // only choose whether they join its own.
            if (location->LoadClansBundle) FillAdressableLoadInfo(addressablesInfo, _config.ClanBundles);
            if (location->LoadActorsBundle) FillAdressableLoadInfo(addressablesInfo, _config.ActorBundles);
        } else {
            Engine::Debug::LogError("PreloadLocationBundles not found for location: " + locationBundleId);
        }
        // The location id also serves as the analytics step, where the general preload is given
        // its key by the caller.
        co_await PreloadAssetsInternal(std::move(addressablesInfo),
                                       Engine::Ref<::UI::UIElements::ProgressBar>(loadingBar),
                                       Engine::Ref<Engine::Text>(loadingBarText), locationBundleId, token);
    } catch (const std::exception& error) {
        Engine::Debug::LogError("AssetsManager PreloadAssets catch error " + Describe(error));
    }
}

// Works in strict order: measure every address, compare the needed space with the free space, then
// download one address at a time. The totals must be complete before the first download, since
// both the space check and the progress fraction depend on them. A cancellation returns early from
// any stage, leaving a started event with no completed one.
Tasks::Task<void> AssetsManager::PreloadAssetsInternal(std::vector<AdressableLoadInfo> addressablesInfo,
                                                       Engine::Ref<::UI::UIElements::ProgressBar> loadingBar,
                                                       Engine::Ref<Engine::Text> loadingBarText,
                                                       std::string analiticKey,
                                                       Tasks::CancellationToken token) {
    Engine::Debug::Log("AssetsManager PreloadAssetsInternal " + std::to_string(addressablesInfo.size()));
    Fire(PreloadAssetsStarted, analiticKey);

    for (AdressableLoadInfo& addressableInfo : addressablesInfo) {
        // The lambda captures by reference, which holds because this coroutine stays suspended
        // while Retry runs. The attempt writes Size straight into the vector's element, so the
        // vector must not grow or shrink during this loop.
        const bool done = co_await Retry([&]() { return TryGetDownloadSize(addressableInfo, token); },
                                         "Failed to get download size: " + addressableInfo.BundleId, token);
        if (!done) co_return;
    }

    float downloadTotalSize = 0.0f;
    float largest = 0.0f;
    for (const auto& info : addressablesInfo) {
        downloadTotalSize += info.Size;
        largest = std::max(largest, info.Size);
    }
    float downloadedTotalSize = 0.0f;
    const std::int64_t freeSpace = Engine::StorageInfo::FreeMegabytes();
    // Room for all downloads plus twice the largest one, rounded up to whole megabytes. Sizes of
    // 10, 30 and 0 give 2 * 30 + 40 = 100. When nothing needs downloading the result is 0, so the
    // popup is skipped.
    const int spaceRequired =
        static_cast<int>(std::ceil(CompressionBundleMultiplier * largest + downloadTotalSize));
    if (freeSpace < spaceRequired) {
        Engine::Debug::Log("AssetsManager NotEnoughtMemory");
        auto closed = std::make_shared<bool>(false);
        QueueNotEnoughtMemory(spaceRequired, closed);
        if (!co_await WaitClosed(closed, token)) co_return;
    }

    for (const AdressableLoadInfo& addressableInfo : addressablesInfo) {
        // A measured size of 0 means nothing is left to fetch for this address; it added nothing
        // to the total either, so skipping it keeps the progress consistent.
        if (addressableInfo.Size <= 0.0f) continue;
        const bool done = co_await Retry(
            [&]() {
                return TryDownloadDependencies(addressableInfo, downloadedTotalSize, downloadTotalSize,
                                               loadingBar, loadingBarText, token);
            },
            "Failed to download dependencies: " + addressableInfo.BundleId, token);
        if (!done) co_return;
        // Added only once the download has succeeded, so a failed attempt leaves the base
        // unchanged and its retry reports progress from the same starting point.
        downloadedTotalSize += addressableInfo.Size;
        SetLoadingProgress(loadingBar.Get(), loadingBarText.Get(), addressableInfo.BundleId,
                           downloadedTotalSize, downloadTotalSize, true);
    }

    Fire(PreloadAssetsCompleted, analiticKey);
    Engine::Debug::Log("AssetsManager PreloadAssetsInternal Done");
}

Tasks::Task<bool> AssetsManager::TryGetDownloadSize(AdressableLoadInfo& addressableInfo,
                                                    Tasks::CancellationToken token) {
    // Exceptions become a false result, which makes Retry try again instead of ending the whole
    // preload.
    try {
        auto operation = AddressableAssets::GetDownloadSizeAsync(addressableInfo.Address);
        while (!operation.IsDone()) {
            // This delay doesn't take the token, so cancellation is seen by the check after it, as
            // a plain false and not as an exception.
            co_await Tasks::Delay(PollDelay);
            if (token.IsCancellationRequested()) co_return false;
        }
        const bool succeeded = operation.Status() == AsyncOperationStatus::Succeeded;
        // Bytes to megabytes: 5242880 becomes 5.0. The result and the status are both read before
        // Release, after which the handle must not be used.
        if (succeeded) addressableInfo.Size = static_cast<float>(operation.Result()) / 1024.0f / 1024.0f;
        const auto status = operation.Status();
        operation.Release();
        if (succeeded) co_return true;
        Engine::Debug::Log("AssetsManager TryGetDownloadSize " + addressableInfo.Address + " result " +
                           Engine::Addressables::StatusName(status));
        co_return false;
    } catch (const std::exception& error) {
        Engine::Debug::LogError("AssetsManager GetDownloadSizeAsync catch exception: " + Describe(error));
        co_return false;
    }
}

Tasks::Task<bool> AssetsManager::TryDownloadDependencies(
    const AdressableLoadInfo& addressableInfo, float downloadedTotalSize, float downloadTotalSize,
    Engine::Ref<::UI::UIElements::ProgressBar> loadingBar, Engine::Ref<Engine::Text> loadingBarText,
    Tasks::CancellationToken token) {
    try {
        auto operation = AddressableAssets::DownloadDependenciesAsync(addressableInfo.Address);
        while (!operation.IsDone()) {
            co_await Tasks::Delay(PollDelay);
            if (token.IsCancellationRequested()) co_return false;
            // The finished addresses plus the finished share of this one. With 10 MB done, a 30 MB
            // bundle at half and a total of 40, this passes 30 * 0.5 + 10 = 25. The widgets are
            // fetched from their Refs on every pass instead of keeping raw pointers across the
            // waits.
            SetLoadingProgress(loadingBar.Get(), loadingBarText.Get(), addressableInfo.BundleId,
                               addressableInfo.Size * operation.PercentComplete() + downloadedTotalSize,
                               downloadTotalSize, true);
        }
        const auto status = operation.Status();
        operation.Release();
        if (status == AsyncOperationStatus::Succeeded) co_return true;
        Engine::Debug::Log("AssetsManager TryDownloadDependencies " + addressableInfo.Address + " result " +
                           Engine::Addressables::StatusName(status));
        co_return false;
    } catch (const std::exception& error) {
        Engine::Debug::LogError("AssetsManager DownloadDependenciesAsync catch exception: " +
                                Describe(error));
        co_return false;
    }
}

void AssetsManager::SetLoadingProgress(::UI::UIElements::ProgressBar* loadingBar,
                                       Engine::Text* loadingBarText, const std::string& bundleId,
                                       float progress, float total, bool izSize) {
    (void)bundleId;
    // Either widget may be null and is then skipped on its own. A progress of 25 out of 40 gives
    // the label "25.0 / 40.0 mB" and sets the bar to 0.625.
    if (loadingBarText != nullptr) {
        char text[64] = {};
        // With izSize false the zeroed buffer stays an empty string, so the label is cleared while
        // the bar still moves.
        if (izSize) std::snprintf(text, sizeof text, "%.1f / %.1f %s", progress, total, "mB");
        loadingBarText->SetText(text);
    }
    // Nothing to download leaves the bar where it is rather than at a fraction of zero.
    if (loadingBar != nullptr && total > 0.0f) loadingBar->SetProgress(progress / total);
}

}  // namespace Core::Data::AssetsManager
