#pragma once

#include <typeinfo>

#include "Core/Placeholder.h"
#include "Gameplay/Online/Chat/IChatService.h"

namespace Gameplay::Online::Chat {

// Registered by the gameplay initializer; the online rooms subsystem fills it.
class ChatService : public IChatService, public ::Core::Placeholder {
public:
    ChatService() : Placeholder(typeid(ChatService), "the online rooms are not built") {}
    void Initialize() override {}
    void Dispose() override {}
    bool IsAvailable() const override { return false; }
    bool IsVisible() const override { return false; }
    std::int32_t UnreadMessages() const override { return 0; }
    void OpenChatPopupView() override {}
    bool IsUnreadMessage(ChatSource, const std::shared_ptr<ChatMessage>&) const override { return false; }
    Tasks::Task<std::vector<GameShared::Chat::Data::ChatMessageData>> GetChatHistory(ChatSource) override {
        co_return {};
    }
    Tasks::Task<void> SendMessage(std::string, ChatSource) override { co_return; }
};

}  // namespace Gameplay::Online::Chat
