/*
 * Lets tests drive the real account manager without screens, sockets or a server, then check what
 * it asked for and in which order. The environment's overrides and the callbacks it installs on
 * its screens object write to the same journal, so calls arriving by either route keep one common
 * order. TestAccountManager hands both objects to its base class and adds the connection error
 * popup to that journal. Scripted answers, flags and failing steps are read when a call arrives,
 * so a test sets them before it starts the operation. Unless real pauses are switched on, the
 * tasks here finish without suspending, and a test can read a result straight after the call.
 */
#pragma once
// An account manager environment that records every call in one journal, answers the version queries
// and the transfer from scripts, and fails the steps a test names.

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Net/WebRequest.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/IAccountManagerEnvironment.h"
#include "Network/Ethereum/EthereumAccount.h"
#include "Support/RecordingScreenOperations.h"
#include "Tasks/Waits.h"

namespace AccountTests {

struct FiredEvent {
    Services::Analytics::AnalyticEventId id;
    Services::Analytics::AnalyticParameters parameters;
};

// A version answer: success with the text, or a failed request with its transport state and status.
inline Meta::NetworkManager::WebRequestResult VersionAnswer(std::string text) {
    Meta::NetworkManager::WebRequestResult result;
    result.request = std::make_shared<Engine::Net::WebRequest>("GET", "https://main.test/minversion");
    // The request gets its copy of the text here, before the move below leaves the parameter in an
    // unspecified state.
    result.request->Complete(Engine::Net::WebRequestState::Success, 200, "", text, {});
    result.responseCode = 200;
    result.success = true;
    result.text = std::move(text);
    return result;
}
// Only the error, the status and the request are filled in; success and text keep the defaults of
// the result type.
inline Meta::NetworkManager::WebRequestResult FailedRequest(Engine::Net::WebRequestState state, int status) {
    Meta::NetworkManager::WebRequestResult result;
    result.request = std::make_shared<Engine::Net::WebRequest>("GET", "https://main.test/minversion");
    result.request->Complete(state, status, "failed", "", {});
    result.responseCode = status;
    result.error = "failed";
    return result;
}

class RecordingEnvironment final : public Meta::AccountManager::IAccountManagerEnvironment {
public:
    // The screen operations the manager is given beside this environment; they note into the same journal.
    RecordingEnvironment() : screens(std::make_shared<TestSupport::RecordingScreenOperations>()) {
        // These callbacks hold a bare pointer to this object while screens is shared, so the
        // environment has to outlive any use of them. The popup and event handlers bypass Step and
        // cannot be made to fail; events go to their own list and leave no journal line.
        screens->onInfoPopup = [this](const auto& popup) { journal.push_back("InfoPopup " + popup.title); };
        screens->onShowLoading = [this](const auto&) { Step("ShowLoading"); };
        screens->onHideLoading = [this](const auto&, bool) { Step("HideLoading"); };
        screens->onEvent = [this](auto id, const auto& parameters) { events.push_back({id, parameters}); };
    }

    std::shared_ptr<TestSupport::RecordingScreenOperations> screens;
    std::vector<std::string> journal;
    std::vector<FiredEvent> events;
    // An entry has to equal the name given to Step, such as "Logout". Naming a line that is pushed
    // to the journal directly, such as "LoginFailedPopup", has no effect.
    std::set<std::string> failingSteps;
    std::deque<Meta::NetworkManager::WebRequestResult> versionAnswers;
    std::string appVersion = "1.2.0";
    std::vector<std::chrono::milliseconds> pauses;
    std::function<void()> onWait;      // runs in each pause (a test cancels there)
    std::function<void()> retryLogin;  // the login error popup's button
    bool realPauses = false;           // pauses take their game time instead of ending at once
    std::function<std::shared_ptr<Core::Flow::BaseFlow>()> loginFlow;  // none: no login flow
    bool transferAccepted = true;
    bool pinAccepted = true;
    std::vector<std::string> transfers;  // "service address"
    std::vector<std::string> pins;

    void SendLoginCompletedMessage() override { journal.push_back("LoginCompletedMessage"); }
    std::string OperatingSystem() const override { return "TestOS 1"; }
    std::shared_ptr<Core::Flow::BaseFlow> BuildLoginFlow() override {
        journal.push_back("RunLoginFlow");
        return loginFlow ? loginFlow() : nullptr;
    }
    void ShowLoginFailedPopup(std::function<void()> onRetry) override {
        journal.push_back("LoginFailedPopup");
        retryLogin = std::move(onRetry);
    }
    Tasks::Task<Meta::NetworkManager::WebRequestResult> GetAppMinVersion(std::string key) override {
        journal.push_back("GetAppMinVersion " + key);
        // An unscripted query is an error in the test, so it throws instead of inventing an
        // answer.
        if (versionAnswers.empty()) throw std::logic_error("no version answer scripted");
        auto answer = versionAnswers.front();
        // The last answer stays and is repeated. With seven failures and one success, the eighth
        // query and later ones get the success; a single scripted failure keeps a retry loop
        // failing until it is cancelled.
        if (versionAnswers.size() > 1) versionAnswers.pop_front();
        co_return answer;
    }
    std::string AppVersion() const override { return appVersion; }
    Tasks::Task<void> Wait(std::chrono::milliseconds pause, Tasks::CancellationToken token) override {
        // The pause is noted before onWait runs, so the callback already finds it counted. The
        // token is checked after the callback, so a cancellation made there ends this same pause.
        pauses.push_back(pause);
        if (onWait) onWait();
        token.ThrowIfCancellationRequested();
        if (realPauses) co_await Tasks::Delay(pause, Tasks::DelayType::DeltaTime, token);
    }
    void ShowUpdateAppPopup() override { journal.push_back("UpdateAppPopup"); }
    Tasks::Task<void> LeaveRoomIfInRoom() override { return AsyncStep("LeaveRoom"); }
    Tasks::Task<void> ResetPushTokenIfReady() override { return AsyncStep("ResetPushToken"); }
    Tasks::Task<void> DisconnectWallet() override { return AsyncStep("DisconnectWallet"); }
    Tasks::Task<void> LogoutLoginServices(Tasks::CancellationToken) override { return AsyncStep("Logout"); }
    Tasks::Task<void> DeleteAccountOnServer() override { return AsyncStep("DeleteAccount"); }
    Tasks::Task<void> CloseSocket() override { return AsyncStep("CloseSocket"); }
    void ForgetSharedConfigRoot() override { Step("ForgetSharedConfigRoot"); }
    void RemovePlayerAvatar() override { Step("RemovePlayerAvatar"); }
    void HideSettingsWindow() override { Step("HideSettingsWindow"); }
    void LeaveGameplay() override { Step("LeaveGameplay"); }
    void HideVisibleScreens() override { Step("HideVisibleScreens"); }

    Tasks::Task<bool> TransferProgressToNewAccount(
        Services::Wallets::WalletService service,
        std::shared_ptr<const Network::Ethereum::EthereumAccount> account, std::string address) override {
        // For service 1, address "0xside" and a null account this gives "1 0xside no account". It
        // is noted before the scripted answer, so a refused transfer shows up too.
        transfers.push_back(std::to_string(static_cast<int>(service)) + " " + address +
                            (account ? " account" : " no account"));
        co_return transferAccepted;
    }
    Tasks::Task<bool> AuthorizeWithPin(std::string pin) override {
        pins.push_back(pin);
        co_return pinAccepted;
    }

private:
    void Step(const std::string& name) {
        // The entry is written before the failure, so a step that throws still appears in the
        // journal.
        journal.push_back(name);
        if (failingSteps.count(name)) throw std::runtime_error(name + " broke");
    }
    // The name is taken by value so that the coroutine frame owns its copy for as long as the task
    // may need it.
    Tasks::Task<void> AsyncStep(std::string name) {
        Step(name);
        co_return;
    }
};

// Records the connection error popup instead of showing a screen.
class TestAccountManager final : public Meta::AccountManager::AccountManager {
public:
    // The base is initialised before the member, so the environment is still intact when its
    // screens are read; the move into env comes last.
    explicit TestAccountManager(std::shared_ptr<RecordingEnvironment> environment)
        : AccountManager(environment, environment->screens), env(std::move(environment)) {}
    void ShowNetworkErrorPopup(const std::string& key) override {
        env->journal.push_back("ErrorPopup " + key);
    }
    void HideNetworkErrorPopup() override { env->journal.push_back("HideErrorPopup"); }

    std::shared_ptr<RecordingEnvironment> env;
};

}  // namespace AccountTests
