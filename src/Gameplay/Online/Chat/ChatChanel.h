#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "Engine/Event.h"
#include "Gameplay/Online/Chat/IChatService.h"
#include "Network/GameShared/Wire/WireTypes.h"
#include "Tasks/Task.h"

namespace GameShared::Chat::Message {
struct ChatMessage;
struct ChatMessageDeleted;
}  // namespace GameShared::Chat::Message

namespace Gameplay::Online::Chat {

class ChatService;

// The lines of one chat source in ascending server time, with the ones the player has not read. Fed by
// the server's history and by the pushes of that source; owned by ChatService. Main thread.
class ChatChanel {
public:
    using DateTime = Wire::DateTime;

    ChatChanel();
    ~ChatChanel();
    ChatChanel(const ChatChanel&) = delete;
    ChatChanel& operator=(const ChatChanel&) = delete;

    Engine::Event<ChatSource, std::shared_ptr<ChatMessage>> OnAddMessage;
    Engine::Event<ChatSource, std::shared_ptr<ChatMessage>> OnRemoveMessage;
    Engine::Event<std::int32_t> OnUnreadMessagesChanged;

    // Subscribes the two chat pushes with the service's push manager.
    void Initialize(ChatService* chatService, ChatSource target, std::int64_t playerRivuruvId);
    // Unsubscribes the pushes; the lines stay.
    void Dispose();

    ChatSource Target() const { return _target; }
    const std::vector<std::shared_ptr<ChatMessage>>& Messages() const { return _messages; }
    std::int32_t UnreadMessages() const { return static_cast<std::int32_t>(_unreadMessages.size()); }

    // Removes every line (one remove event each, newest first), then reads them all.
    void Clear();
    // Loads the server's history after delayMs (none below 1) and reconciles the list with it: held lines
    // are kept, local copies with the same text are confirmed, other players' lines the server no longer
    // has are removed. A refusal leaves the list as it was.
    Tasks::Task<void> Refresh(int delayMs);
    Tasks::Task<void> SendMessage(std::string message);

    void MarkMessageAsRead(const std::shared_ptr<ChatMessage>& chatMessage, bool isRead);
    bool IsUnreadMessage(const std::shared_ptr<ChatMessage>& message) const;

    // Adds a line unless it is held already; a confirmed line matching an unconfirmed local copy of the
    // same sender and text confirms that copy in place instead. True when a line was added.
    bool TryAddMessage(const std::string& message, std::int64_t senderRivuruvId,
                       const std::string& senderNickname, DateTime created, bool isTemp);
    // The confirmed line of that sender and time.
    bool TryGetMessage(std::int64_t senderRivuruvId, DateTime created,
                       std::shared_ptr<ChatMessage>& result) const;
    // The first unconfirmed, not failed local copy of that sender with exactly that text.
    bool TryGetTempMessage(std::int64_t senderRivuruvId, const std::string& message,
                           std::shared_ptr<ChatMessage>& result) const;
    // With a time: that confirmed line of the sender. Without: every line of another player. True when
    // something was removed.
    bool TryRemoveMessage(std::int64_t senderRivuruvId, std::optional<DateTime> created = std::nullopt);
    // TryAddMessage that gives the line it added (nullptr when none was).
    std::shared_ptr<ChatMessage> AddMessage(const std::string& message, std::int64_t senderRivuruvId,
                                            const std::string& senderNickname, DateTime created, bool isTemp);
    // Takes that very line out (one remove event) and reads it; false when the channel does not hold it.
    bool RemoveMessage(const std::shared_ptr<ChatMessage>& message);

private:
    void OnChatMessage(const GameShared::Chat::Message::ChatMessage& push);
    void OnChatMessageDeleted(const GameShared::Chat::Message::ChatMessageDeleted& push);
    void RemoveAt(std::size_t index);

    struct Pushes;

    ChatService* _chatService = nullptr;
    ChatSource _target = ChatSource::Room;
    std::int64_t _playerRivuruvId = 0;
    std::vector<std::shared_ptr<ChatMessage>> _messages;
    std::unordered_set<std::shared_ptr<ChatMessage>> _unreadMessages;
    std::unique_ptr<Pushes> _pushes;
};

}  // namespace Gameplay::Online::Chat
