/*
 * Runs the start-up as one chain of coroutines: OnEnter awaits SetupAsync, which awaits the store,
 * audio, analytics and host steps in turn and requests the login transition at the end. A
 * cancelled token makes the chain return early, while other exceptions end up in SetupAsync's
 * catch. Both stores are opened through OpenWhenFreeAsync, which keeps trying while a store is
 * busy. Two listeners installed on the way turn later storage reports into popups, passing through
 * the main thread executor so that their static flags are touched on the frame loop.
 */
#include "Core/AppFlow/AppInitState.h"

#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Core/App.h"
#include "Core/AppFlow/AppFlow.h"
#include "Core/BuildFlavours/BuildFlavourMarkers.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/MainThreadActionExecutor.h"
#include "Engine/Application.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/PlayerPrefs.h"
#include "Engine/StorageFull.h"
#include "Engine/StoreInUse.h"
#include "Engine/Time.h"
#include "Meta/AccountManager/AccountModuleConfig.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/HostOverridePopupViewModel.h"
#include "Meta/AccountManager/Intro/IntroHandler.h"
#include "Meta/AccountManager/Saves/SqliteCredentialStore.h"
#include "Meta/NetworkManager/NetworkManager.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "Services/Localization/ILocalizationService.h"
#include "Tasks/Waits.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/Extensions/NetworkExtensions.h"

namespace Core::AppFlow {

namespace {

using Services::Analytics::AnaliticParameterId;
using Services::Analytics::AnalyticEventId;

// Throws instead of returning null, so callers use the result unchecked; within the start-up the
// exception ends in SetupAsync's catch.
std::shared_ptr<Meta::AccountManager::AccountModuleConfig> AccountConfig() {
    auto config = App::RequireGlobalConfig()->GetConfigOfType<Meta::AccountManager::AccountModuleConfig>();
    if (!config)
        throw std::logic_error("AppInitState: there is no AccountModuleConfig in the global configuration");
    return config;
}

void FireLoginStep(const char* step) {
    App::AnalyticManager()->FireEvent(AnalyticEventId::LoginStep,
                                      {{AnaliticParameterId::LoginStep, std::string(step)}});
}

// Tells the player that a store of the game is in use by another program; its button calls `retry`.
// False when the popup could not be shown.
bool ShowStoreInUsePopup(std::function<void()> retry) {
    using ::UI::UIElements::Popups::InfoPopupView;
    using ::UI::UIElements::Popups::InfoPopupViewModel;
    // A missing UI manager and a throwing ViewShow both become false, so a caller in the middle of
    // a wait carries on without the popup instead of failing.
    try {
        auto ui = App::UIManager();
        if (!ui) return false;
        ui->ViewShow<InfoPopupView, InfoPopupViewModel>(
            AppInitState::StartErrorPopupId,
            std::make_shared<InfoPopupViewModel>(
                AppInitState::StartErrorTitleKey, AppInitState::StartErrorTextKey, std::move(retry),
                AppInitState::StartErrorButtonKey, ::UI::UIElements::Popups::PopupHeaderIconType::Info, false,
                false, false, 1000, false));
        return true;
    } catch (const std::exception& exception) {
        Engine::Debug::LogError(
            Engine::Format("AppInitState start error popup catch exception {0}", exception.what()));
        return false;
    }
}

void HideStoreInUsePopup() {
    try {
        if (auto ui = App::UIManager())
            ui->ViewHide<::UI::UIElements::Popups::InfoPopupView>(AppInitState::StartErrorPopupId);
    } catch (const std::exception& exception) {
        Engine::Debug::LogError(
            Engine::Format("AppInitState start error popup catch exception {0}", exception.what()));
    }
}

// Shows the storage-full message for a write that found no space: one at a time, whatever the number of
// failed writes behind it. Runs on the frame loop, as reports may come while a store is busy.
void ShowStorageFullPopup() {
    using ::UI::UIElements::Popups::InfoPopupView;
    using ::UI::UIElements::Popups::InfoPopupViewModel;
    // True from just before the popup is shown until its button is pressed. Ten reports in that
    // time give one popup; a report after the press gives a new one.
    static bool shown = false;
    if (shown) return;
    auto ui = App::UIManager();
    // Returns with the flag still false, so a later report can show the message once there is a UI
    // manager.
    if (!ui) return;
    shown = true;
    try {
        ui->ViewShow<InfoPopupView, InfoPopupViewModel>(
            AppInitState::StorageFullPopupId,
            std::make_shared<InfoPopupViewModel>(
                AppInitState::StorageFullTitleKey, AppInitState::StorageFullTextKey, [] { shown = false; },
                AppInitState::StorageFullButtonKey, ::UI::UIElements::Popups::PopupHeaderIconType::Info,
                false, false, false, 1000, false));
    } catch (const std::exception& exception) {
        // Without this reset a failed ViewShow would leave the flag set with no button to clear
        // it, and the message would never appear again.
        shown = false;
        Engine::Debug::LogError(
            Engine::Format("AppInitState storage full popup catch exception {0}", exception.what()));
    }
}

void ListenForAFullStorage() {
    Engine::StorageFull::SetListener([](const std::string& what) {
        Engine::Debug::LogWarning("AppInitState the storage is full (" + what + "); the old data is kept");
        // The executor is looked up at each report, not captured at installation; when there is
        // none, the report is only logged.
        if (auto* executor = App::MainThreadActionExecutor())
            executor->Add("ShowStorageFull", [] { ShowStorageFullPopup(); });
    });
}

// A store write that another program blocks (the credential store's in the sign-in): the busy store's popup
// says why the sign-in waits, which tries again by itself; the first write through takes the popup down.
void ListenForABusyStore() {
    // Read and written just inside the queued actions, not in the listener itself, so a report
    // made elsewhere does not race with the popup's button. For the reports busy, busy, free, the
    // first action shows the popup, the second finds the flag set and the third hides it.
    static bool shown = false;
    Engine::StoreInUse::SetListener([](const std::string& what, bool busy) {
        auto* executor = App::MainThreadActionExecutor();
        if (!busy) {
            if (executor)
                executor->Add("HideStoreInUse", [] {
                    // The exchange clears the flag and hides the popup only if it was still up, so
                    // a free report after the player has pressed the button, or with no popup
                    // shown, does nothing.
                    if (std::exchange(shown, false)) HideStoreInUsePopup();
                });
            return;
        }
        Engine::Debug::LogWarning("AppInitState a store is in use (" + what + "); trying again by itself");
        if (executor)
            executor->Add("ShowStoreInUse", [] {
                // The flag takes the result of the call: if the popup could not be shown it stays
                // false, and the next busy report tries again.
                if (!shown) shown = ShowStoreInUsePopup([] { shown = false; });
            });
    });
}

}  // namespace

// The base class's enter work finishes before the set-up starts. SetupAsync handles its own
// exceptions, so a failed start-up still lets this task complete normally.
Tasks::Task<void> AppInitState::OnEnter(Tasks::CancellationToken token) {
    auto baseEnter = FlowState::OnEnter(token);
    co_await std::move(baseEnter);
    if (token.IsCancellationRequested()) co_return;
    auto setup = SetupAsync(token);
    co_await std::move(setup);
}

// The order of the steps matters, as later ones use what earlier ones made. Each wait is followed
// by a token check, so that a cancelled start creates no further managers and requests no
// transition.
Tasks::Task<void> AppInitState::SetupAsync(Tasks::CancellationToken token) {
    // Held so that a teardown of the flow while a step waits does not free this state under it.
    const auto self = shared_from_this();
    try {
        using Manager = App::Manager;
        // Everything after this reads and writes the preferences (the audio's stored volumes first): a
        // store another process holds, or whose writes it blocks, is waited for.
        auto preferences = OpenWhenFreeAsync(
            "preferences store",
            []() -> std::optional<std::string> {
                // Only the busy exception becomes a reason to wait. Any other one passes through
                // OpenWhenFreeAsync and ends the start-up, since trying again is meant for a store
                // that will come free.
                try {
                    Engine::PlayerPrefs::CheckWritable();
                    return std::nullopt;
                } catch (const Engine::PlayerPrefsBusyException& busy) {
                    return std::string(busy.what());
                }
            },
            token);
        co_await std::move(preferences);
        if (token.IsCancellationRequested()) co_return;

        auto* audio = App::RequireAudioManager();
        audio->Prepare();
        App::CreateManagers(Manager::MessageBus);
        Meta::AccountManager::IntroHandler::Instance()->Show();
        // Installed after the preferences wait, which shows its own popup, and before the
        // credential store is opened.
        ListenForAFullStorage();
        ListenForABusyStore();

        App::CreateManagers(Manager::AssetsManager);
        for (const std::string& id : AccountConfig()->assetsCreatedOnLoad)
            App::AssetsManager()->CreateObject(id, App::RootTransform());
        App::CreateManagers(Manager::SettingsManager);

        auto audioInit = audio->InitializeAsync();
        co_await std::move(audioInit);
        if (token.IsCancellationRequested()) co_return;

        App::CreateManagers(Manager::NotificationsController);

        co_await Tasks::NextFrame();
        if (token.IsCancellationRequested()) co_return;

        // The graphics, screen, preview, account and network managers.
        App::CreateManagers(Manager::NetworkManager);

        // Awaited before the first FireEvent below, so that events are sent to an initialized
        // manager.
        auto analyticsInit = App::AnalyticManager()->InitializeAsync(token);
        co_await std::move(analyticsInit);
        if (token.IsCancellationRequested()) co_return;

        App::AnalyticManager()->FireEvent(AnalyticEventId::AppLaunch, {});
        FireLoginStep("app launch");

        auto fastestHost = App::NetworkManager()->SelectFastestHost(true);
        co_await std::move(fastestHost);
        if (token.IsCancellationRequested()) co_return;
        // Login steps are fired once the step is over, so the last one received tells how far a
        // start got. "host override" is fired whether or not an override was applied.
        FireLoginStep("fastest host");

        auto hostOverride = TryOverrideHostAsync(token);
        co_await std::move(hostOverride);
        if (token.IsCancellationRequested()) co_return;
        FireLoginStep("host override");

        // The account preferences are initialized only once this store is in place, and the
        // preferred language is read only after that initialization.
        auto credentialStore = InstallCredentialStoreAsync(token);
        co_await std::move(credentialStore);
        if (token.IsCancellationRequested()) co_return;
        Meta::AccountManager::AccountPrefsManager::Initialize();
        App::LocalizationService()->SetLanguage(
            Meta::AccountManager::AccountPrefsManager::PreferredLanguage());
        // Must stay last: it hands over to login, which may rely on everything set up above. The
        // key matches the transition that AppFlow's constructor adds to this state.
        RequestTransition(AppFlow::ToLoginTransitionKey);
    } catch (const std::exception& e) {
        // A wait ended by the state's own token ends the start-up quietly; any other failure is reported.
        if (token.IsCancellationRequested() && dynamic_cast<const Tasks::OperationCanceledException*>(&e))
            co_return;
        // The exception stops here and no transition is requested, so the flow remains in this
        // state.
        Engine::Debug::LogError(std::string("AppInitState SetupAsync catch exception ") + e.what() + "\n" +
                                Engine::StackTrace());
    }
}

Tasks::Task<void> AppInitState::InstallCredentialStoreAsync(Tasks::CancellationToken token) {
    const auto self = shared_from_this();
    auto open = OpenWhenFreeAsync(
        "credential store",
        []() -> std::optional<std::string> {
            // CredentialStoreBusyError alone counts as busy; other failures go on to SetupAsync's
            // catch.
            try {
                Meta::AccountManager::Saves::UseSqliteCredentialStoreIn(
                    Engine::Application::PersistentDataPath());
                return std::nullopt;
            } catch (const Meta::AccountManager::Saves::CredentialStoreBusyError& busy) {
                return std::string(busy.what());
            }
        },
        token);
    co_await std::move(open);
}

// An empty result from open means success, a string is the busy reason, and an exception ends the
// wait and reaches the caller. The name and the function are taken by value because the coroutine
// uses them after suspending, when a caller's temporaries may be gone.
Tasks::Task<void> AppInitState::OpenWhenFreeAsync(std::string what,
                                                  std::function<std::optional<std::string>()> open,
                                                  Tasks::CancellationToken token) {
    const auto self = shared_from_this();
    auto pause = FirstCredentialStoreRetryPause;
    // Makes all tries but the last, each followed by a pause. With 4 tries and a first pause of
    // 500 ms, open runs at about 0, 500 and 1500 ms, and the try below the loop at about 3500 ms.
    for (int attempt = 1; attempt < MaxCredentialStoreAttempts; ++attempt) {
        const auto busy = open();
        if (!busy) co_return;
        Engine::Debug::LogWarning(
            Engine::Format("AppInitState the {0} is in use ({1}), try {2}/{3}; trying again in {4} ms", what,
                           *busy, attempt, MaxCredentialStoreAttempts, pause.count()));
        auto wait = Tasks::Delay(pause, token);
        co_await std::move(wait);
        if (token.IsCancellationRequested()) co_return;
        pause *= 2;
    }
    auto busy = open();
    if (!busy) co_return;
    Engine::Debug::LogWarning(Engine::Format(
        "AppInitState the {0} is still in use ({1}) after {2} tries; trying again every {3} ms until it is "
        "free",
        what, *busy, MaxCredentialStoreAttempts, StoreInUseRetryPause.count()));
    // The popup says why the start waits; its button tries at once, and the wait tries by itself as well,
    // so that the start goes on as soon as the other program lets go.
    auto pressed = std::make_shared<bool>(false);
    // The flag is shared with the popup's callback, which may outlive this coroutine when the wait
    // is cancelled. If the popup could not be shown, the loop goes on with timed tries alone.
    const bool popup = ShowStoreInUsePopup([pressed] { *pressed = true; });
    // Has no limit on tries: it ends when open succeeds or throws, or on cancellation. The flag is
    // cleared before each wait, otherwise one press would end all later waits at once and open
    // would be called without a pause.
    for (;;) {
        *pressed = false;
        // On the frame loop's unscaled clock, as the other pauses of the start.
        const double due =
            Engine::Time::UnscaledTime() + std::chrono::duration<double>(StoreInUseRetryPause).count();
        auto wait = Tasks::WaitUntil(
            [pressed, due] { return *pressed || Engine::Time::UnscaledTime() >= due; }, token);
        co_await std::move(wait);
        if (token.IsCancellationRequested()) co_return;
        if (!open()) break;
        // A press closed the popup: it is shown again while the store stays busy.
        if (popup && *pressed) ShowStoreInUsePopup([pressed] { *pressed = true; });
    }
    // A press has already closed the popup, so it is hidden here only when a timed try succeeded.
    if (popup && !*pressed) HideStoreInUsePopup();
}

// False covers a production build, failed queries, no override on offer and cancellation alike.
// The caller ignores the value and looks at its token instead.
Tasks::Task<bool> AppInitState::TryOverrideHostAsync(Tasks::CancellationToken token) {
    const auto self = shared_from_this();
    if (BuildFlavours::IsProductionFlavour()) {
        Engine::Debug::Log("[OVERRIDING HOST] No need to override host. Ignore");
        co_return false;
    }

    auto network = App::NetworkManager();
    std::optional<Meta::AccountManager::HostOverrideResult> result;
    auto pause = std::chrono::duration_cast<std::chrono::milliseconds>(FirstHostOverrideRetryPause);
    // With 4 queries the pauses are 500, 1000 and 2000 ms, so a host that never answers properly
    // costs 3.5 seconds on top of the queries themselves.
    for (int query = 1; query <= MaxHostOverrideQueries; ++query) {
        auto pending = network->GetHostOverrideAsync();
        auto answer = co_await std::move(pending);
        if (token.IsCancellationRequested()) co_return false;
        // A successful answer ends the loop even if it holds no override; that case is told apart
        // further down from having no answer at all.
        if (answer.IsSuccessful) {
            result = std::move(answer);
            break;
        }
        // No pause follows the last query, as nothing is left to wait for.
        if (query == MaxHostOverrideQueries) break;
        Engine::Debug::LogWarning(
            Engine::Format("[OVERRIDING HOST] Host override query {0}/{1} failed, asking again in {2} ms",
                           query, MaxHostOverrideQueries, pause.count()));
        // Cancellation during the pause is turned into a plain false; the token check in
        // SetupAsync then ends the start-up.
        try {
            auto wait = Tasks::Delay(pause, token);
            co_await std::move(wait);
        } catch (const Tasks::OperationCanceledException&) {
            co_return false;
        }
        pause *= 2;
    }
    if (!result) {
        Engine::Debug::LogWarning(
            Engine::Format("[OVERRIDING HOST] Host override query failed {0} times. Keep the default host",
                           MaxHostOverrideQueries));
        co_return false;
    }
    if (!result->HostOverride) {
        Engine::Debug::Log("[OVERRIDING HOST] There is no hosts to override. Ignore");
        co_return false;
    }

    const auto hostOverride = *result->HostOverride;
    // The configured address is brought into host URL form first, so that the comparison below is
    // between like strings.
    const std::string configuredHost = ::Utils::Extensions::ToHostUrl(
        ::Utils::Extensions::ToCleanAddress(AccountConfig()->currentConfig.Ip));
    // Only the popup depends on this comparison. An override equal to the configured host is still
    // applied below, just without asking the player to close a message.
    if (hostOverride.Host != configuredHost) {
        Engine::Debug::Log("It's not a production environment. Author: " + hostOverride.Author);
        // Shared with the view model's callback, so the flag stays valid if this coroutine ends by
        // cancellation while the popup is open.
        auto closed = std::make_shared<bool>(false);
        auto viewModel = std::make_shared<Meta::AccountManager::HostOverridePopupViewModel>(
            hostOverride, [closed] { *closed = true; });
        App::UIManager()
            ->ViewShow<Meta::AccountManager::HostOverridePopupView,
                       Meta::AccountManager::HostOverridePopupViewModel>(
                Meta::AccountManager::HostOverridePopupViewModel::ViewId, viewModel);
        try {
            // There is no time limit: the start-up rests here until the popup is closed or the
            // token is cancelled.
            auto wait = Tasks::WaitUntil([closed] { return *closed; }, token);
            co_await std::move(wait);
        } catch (const Tasks::OperationCanceledException&) {
            co_return false;
        }
        if (token.IsCancellationRequested()) co_return false;
    }

    // SetupAsync chose a host before the override was known, so the choice is made again once the
    // override is set.
    network->ClearSharedConfigCash();
    network->OverrideHost(hostOverride.Host);
    auto fastestHost = network->SelectFastestHost(true);
    co_await std::move(fastestHost);
    co_return true;
}

}  // namespace Core::AppFlow
