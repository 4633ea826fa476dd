#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Network/GameShared/Chat/Data/ChatMessageData.h"
#include "Network/GameShared/Chat/Data/ChatSource.h"
#include "Network/GameShared/Wire/WireTypes.h"
#include "Tasks/Task.h"

namespace Gameplay::Online::Chat::UI {
class ChatPopupView;
class ChatPopupViewModel;
}  // namespace Gameplay::Online::Chat::UI

namespace Gameplay::Online::Chat {

// What the chat service reaches outside its channels: the game server's two chat commands, the server
// clock, the player's stored nickname, the VIP icons of senders and the screen manager. AppChatEnvironment
// is the running app's. Main thread.
class IChatEnvironment {
public:
    virtual ~IChatEnvironment() = default;

    // A refused call raises ExceptionWithCode with its RpcErrorCode.
    virtual Tasks::Task<std::vector<GameShared::Chat::Data::ChatMessageData>> GetChatHistory(
        GameShared::Chat::Data::ChatSource target) = 0;
    virtual Tasks::Task<void> SendChatMessage(std::string message,
                                              GameShared::Chat::Data::ChatSource target) = 0;

    virtual Wire::DateTime CurrentServerTime() const = 0;
    // The name of the player's stored progress; empty without one.
    virtual std::string PlayerNickname() const = 0;
    // The name decorated with the sender's VIP icon; unchanged when the sender has none known.
    virtual std::string DecorateWithVipIcon(const std::string& name, std::int64_t senderRivuruvId) const = 0;
    // Shows "ChatPopupView" bound to the model; the shown view, nullptr when there is none to show.
    virtual UI::ChatPopupView* ShowChatPopupView(std::shared_ptr<UI::ChatPopupViewModel> viewModel) = 0;
};

}  // namespace Gameplay::Online::Chat
