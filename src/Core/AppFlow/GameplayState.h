#pragma once

#include <cstdint>
#include <memory>

#include "Core/Flow/FlowState.h"
#include "Engine/Event.h"
#include "Tasks/Task.h"

namespace Meta::NetworkManager {
class NetworkManager;
}

namespace Core::AppFlow {

// A gameplay run: the gameplay services live from entering this state until leaving it. A login restart
// asks for "BackToLogin"; a purchase refund pushed by the server shows the refund popup and refreshes the
// player's progress.
class GameplayState final : public Flow::FlowState {
public:
    static constexpr const char* RefundPopupId = "InfoPopup";

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    Tasks::Task<void> OnExit(Tasks::CancellationToken token) override;

    // The handling of one refund push (started without awaiting by the push subscription).
    static Tasks::Task<void> HandlePurchaseRefundAsync();

private:
    void UnsubscribeRefunds();

    Engine::Subscription _loginRestartRequested;
    std::weak_ptr<Meta::NetworkManager::NetworkManager> _refundSource;
    std::uint64_t _refundSubscription = 0;
};

}  // namespace Core::AppFlow
