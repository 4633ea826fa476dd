#pragma once

#include <memory>

#include "Gameplay/Online/Chat/IChatEnvironment.h"

namespace Gameplay::Shop {
class ISubscriptionsManager;
}

namespace Gameplay::Online::Chat {

// The chat's world in the running app: the app's game network manager and screen manager at each call,
// the stored progress for the nickname and the subscriptions manager for the senders' VIP icons.
class AppChatEnvironment final : public IChatEnvironment {
public:
    // subscriptions may be null: no sender gets an icon.
    explicit AppChatEnvironment(std::shared_ptr<Shop::ISubscriptionsManager> subscriptions);

    // std::logic_error without a game network manager.
    Tasks::Task<std::vector<GameShared::Chat::Data::ChatMessageData>> GetChatHistory(
        GameShared::Chat::Data::ChatSource target) override;
    Tasks::Task<void> SendChatMessage(std::string message,
                                      GameShared::Chat::Data::ChatSource target) override;
    // The device clock without a network manager.
    Wire::DateTime CurrentServerTime() const override;
    std::string PlayerNickname() const override;
    std::string DecorateWithVipIcon(const std::string& name, std::int64_t senderRivuruvId) const override;
    // nullptr without a screen manager.
    UI::ChatPopupView* ShowChatPopupView(std::shared_ptr<UI::ChatPopupViewModel> viewModel) override;

private:
    std::shared_ptr<Shop::ISubscriptionsManager> _subscriptions;
};

}  // namespace Gameplay::Online::Chat
