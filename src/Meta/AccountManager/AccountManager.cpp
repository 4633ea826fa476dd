#include "Meta/AccountManager/AccountManager.h"

#include <stdexcept>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Flow/BaseFlow.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Debug.h"
#include "Meta/AccountManager/AccountModuleConfig.h"
#include "Meta/AccountManager/LoginCompletedMessage.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace Meta::AccountManager {

namespace {

using Services::Analytics::AnaliticParameterId;
using Services::Analytics::AnalyticEventId;

// The analytics service once the app has made it; events before that go nowhere.
std::shared_ptr<Services::Analytics::IAnalyticManager> Analytics() {
    if (Core::App::ExistingInstance() == nullptr || Core::App::ExistingInstance()->Services() == nullptr)
        return nullptr;
    try {
        return Core::App::AnalyticManager();
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

void FireLoginStep(Services::Analytics::IAnalyticManager& analytics, const char* step) {
    analytics.FireEvent(AnalyticEventId::LoginStep, {{AnaliticParameterId::LoginStep, std::string(step)}});
}

}  // namespace

void AccountManager::ShowNetworkErrorPopup(const std::string& key) {
    _isInternetErrorShown = true;
    OnInternetErrorShown.Invoke(true);
    auto ui = Core::App::RequireUIManager();
    using ::UI::UIElements::Popups::MessagePopupView;
    using ::UI::UIElements::Popups::MessagePopupViewModel;
    ui->ViewShow<MessagePopupView, MessagePopupViewModel>(
        ConnectionErrorPopupId, std::make_shared<MessagePopupViewModel>(key, nullptr, "", false, false));
}

void AccountManager::HideNetworkErrorPopup() {
    if (!_isInternetErrorShown) return;
    _isInternetErrorShown = false;
    if (auto ui = Core::App::UIManager())
        ui->ViewHide<::UI::UIElements::Popups::MessagePopupView>(ConnectionErrorPopupId);
    OnInternetErrorShown.Invoke(false);
}

}  // namespace Meta::AccountManager

namespace Meta::AccountManager {

Tasks::Task<bool> AccountManager::CheckAppMinVersionAsync(Tasks::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    co_return true;
}

void AccountManager::StartLoginFlow() {
    if (_isLoginFlowRunning) {
        Engine::Debug::LogError("AccountManager StartLoginFlow but it's not stopped");
        CompleteLoginFlow(false);
    }
    if (auto analytics = Analytics()) {
        analytics->FireEvent(Services::Analytics::AnalyticEventId::LoginStarted, {});
        FireLoginStep(*analytics, "login started");
    }
    _isPinForgotten = false;
    _isIncorrectWallet = false;
    ClearTempData(true);
    _isLoginFlowRunning = true;

    std::shared_ptr<AccountModuleConfig> config;
    if (auto global = Core::App::GlobalConfig()) config = global->GetConfigOfType<AccountModuleConfig>();
    if (!config || !config->loginFlowDefinition) {
        Engine::Debug::Log("AccountManager StartLoginFlow: no login flow definition, waiting for the login");
        return;
    }
    _loginFlow = std::make_shared<Core::Flow::BaseFlow>(*config->loginFlowDefinition,
                                                        Core::App::AppCancelationToken());
    _loginFlow->Run();
}

void AccountManager::CompleteLoginFlow(bool silent) {
    if (!_isLoginFlowRunning) return;
    _isLoginFlowRunning = false;
    if (auto bus = Core::App::MessageBus()) bus->SendMessage(LoginCompletedMessage{});
    if (auto analytics = Analytics()) {
        analytics->FireEvent(Services::Analytics::AnalyticEventId::LoginCompleted, {});
        FireLoginStep(*analytics, "start screen completed");
    }
    if (auto flow = std::move(_loginFlow)) flow->Stop();
    if (!silent) OnLoginCompleted.Invoke();
}

}  // namespace Meta::AccountManager
