#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"
#include "Engine/Event.h"
#include "Network/GameShared/Chat/Data/ChatMessageData.h"
#include "Network/GameShared/Chat/Data/ChatSource.h"
#include "Tasks/Task.h"

namespace Gameplay::Online::Chat {

class ChatMessage;

using ChatSource = GameShared::Chat::Data::ChatSource;

// The text chat of the online part: a room channel (the arena or coven the player is in) and the global
// channel. A gameplay service made by the gameplay services' table; implemented by the online rooms
// subsystem (`ChatService`). Main thread.
class IChatService : public ::Core::Patterns::Factory::IFactoryProduct, public ::Core::IDisposable {
public:
    // A line was added to, or removed from, either channel.
    Engine::Event<ChatSource, std::shared_ptr<ChatMessage>> OnAddMessage;
    Engine::Event<ChatSource, std::shared_ptr<ChatMessage>> OnRemoveMessage;
    // The unread total of both channels changed; the new total.
    Engine::Event<std::int32_t> OnUnreadMessagesChanged;

    // The current location's configuration offers chat.
    virtual bool IsAvailable() const = 0;
    // A chat popup is open and visible.
    virtual bool IsVisible() const = 0;
    // Unread lines of both channels.
    virtual std::int32_t UnreadMessages() const = 0;

    // Once, before anything else: makes the channels and starts following the rooms.
    virtual void Initialize() = 0;
    // Shows the chat popup on the room channel.
    virtual void OpenChatPopupView() = 0;
    virtual bool IsUnreadMessage(ChatSource target, const std::shared_ptr<ChatMessage>& message) const = 0;
    // The server's recent lines of one channel; a refusal (ExceptionWithCode) passes to the caller.
    virtual Tasks::Task<std::vector<GameShared::Chat::Data::ChatMessageData>> GetChatHistory(
        ChatSource target) = 0;
    // Adds a local copy at once and sends the text; the server's push confirms the copy. A failed send
    // takes the copy out again with a log line; failures other than a server refusal then end the task.
    virtual Tasks::Task<void> SendMessage(std::string message, ChatSource target) = 0;
};

}  // namespace Gameplay::Online::Chat
