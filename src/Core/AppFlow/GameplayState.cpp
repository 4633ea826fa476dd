/*
 * Ties the gameplay services and two subscriptions to the time the gameplay state is active.
 * Entering starts the services first, then listens for login restarts and for refund messages;
 * leaving shuts the services down and drops both subscriptions. A restart event requests a flow
 * transition, while a refund message starts a separate task that uses no member of the state.
 */
#include "Core/AppFlow/GameplayState.h"

#include <string>

#include "Core/App.h"
#include "Core/AppFlow/AppFlow.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/NetworkManager/Messages/NetworkMessageManager.h"
#include "Meta/NetworkManager/NetworkManager.h"
#include "Network/GameShared/MessageId.h"
#include "Network/GameShared/User/Message/PurchaseRefundMessage.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace Core::AppFlow {

namespace {

using GameShared::MessageId;
using GameShared::PurchaseRefundMessage;

// A missing global configuration or a missing shop module counts as false, so the card is then
// left as it is.
bool RefreshNftCardOnPurchases() {
    auto global = App::GlobalConfig();
    auto shop = global ? global->GetConfigOfType<::Gameplay::Shop::Configs::InAppModuleConfig>() : nullptr;
    return shop && shop->RefreshNftCardOnPurchases();
}

}  // namespace

Tasks::Task<void> GameplayState::OnEnter(Tasks::CancellationToken token) {
    auto baseEnter = FlowState::OnEnter(token);
    co_await std::move(baseEnter);
    if (token.IsCancellationRequested()) co_return;

    ::Gameplay::GameplayFlow::GameplayServices::Initialize(token);
    // The callback holds the state weakly: the subscription does not keep it alive, and an event
    // that arrives after its end does nothing.
    std::weak_ptr<Flow::FlowState> weakSelf = weak_from_this();
    if (auto account = App::AccountManager()) {
        _loginRestartRequested = account->OnLoginRestartRequested.Subscribe([weakSelf] {
            if (auto self = weakSelf.lock()) self->RequestTransition(AppFlow::BackToLoginTransitionKey);
        });
    }
    if (auto network = App::NetworkManager()) {
        // Unsubscribing needs the same manager and the id it gave out, so both are kept together.
        _refundSource = network;
        _refundSubscription =
            network->NetworkMessageManager().SubscribeOnMessageReceive<PurchaseRefundMessage>(
                MessageId::PurchaseRefund,
                [](const PurchaseRefundMessage&) { HandlePurchaseRefundAsync().Forget(); });
    }
}

Tasks::Task<void> GameplayState::OnExit(Tasks::CancellationToken token) {
    auto baseExit = FlowState::OnExit(token);
    co_await std::move(baseExit);
    if (token.IsCancellationRequested()) co_return;
    ::Gameplay::GameplayFlow::GameplayServices::Deinitialize();
    _loginRestartRequested.Unsubscribe();
    UnsubscribeRefunds();
}

// Can be called without a subscription or twice: an empty or expired source locks to null, and
// only the fields are reset.
void GameplayState::UnsubscribeRefunds() {
    if (auto network = _refundSource.lock()) {
        network->NetworkMessageManager().UnsubscribeFromMessageReceive<PurchaseRefundMessage>(
            MessageId::PurchaseRefund, _refundSubscription);
    }
    _refundSource.reset();
    _refundSubscription = 0;
}

Tasks::Task<void> GameplayState::HandlePurchaseRefundAsync() {
    using ::UI::UIElements::Popups::InfoPopupView;
    using ::UI::UIElements::Popups::InfoPopupViewModel;
    auto popup = std::make_shared<InfoPopupViewModel>(
        "purchases/purchase_refund_popup_title", "purchases/purchase_refund_popup_text", nullptr,
        "purchases/purchase_refund_popup_button", ::UI::UIElements::Popups::PopupHeaderIconType::Info, false,
        false, false, 1000, true);
    // Shown before the refresh is awaited, so the popup does not wait for the new progress. The
    // card update below starts only after the refresh has finished.
    App::UIManager()->ViewShow<InfoPopupView, InfoPopupViewModel>(RefundPopupId, popup);

    auto refresh = Meta::AccountManager::AccountPrefsManager::RefreshPlayerProgressDtoAsync();
    co_await std::move(refresh);
    if (RefreshNftCardOnPurchases()) {
        auto controller = ::Gameplay::GameplayFlow::GameplayServices::GetService<
            ::Gameplay::Customization::CustomizationController>();
        auto update = controller->TryUpdateNftCard();
        co_await std::move(update);
    }
}

}  // namespace Core::AppFlow
