/*
 * Keeps one chat source's list in step with the server and reports additions, removals and unread
 * changes through events. History and pushed lines both come in through AddMessage, which drops
 * duplicates, confirms local copies and picks the place in the list. Single removals end in
 * RemoveAt, which also takes the line out of the unread set; Clear empties both on its own.
 * Refresh and SendMessage have no effect before Initialize, and calls made after Dispose do
 * nothing again.
 */
#include "Gameplay/Online/Chat/ChatChanel.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "Engine/Debug.h"
#include "Gameplay/Online/Chat/ChatMessage.h"
#include "Gameplay/Online/Chat/ChatService.h"
#include "Gameplay/Online/States/PushSubscription.h"
#include "Network/GameShared/Chat/Message/ChatMessage.h"
#include "Network/GameShared/Chat/Message/ChatMessageDeleted.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Tasks/Waits.h"

namespace Gameplay::Online::Chat {

using GameShared::MessageId;
using PushedLine = GameShared::Chat::Message::ChatMessage;
using PushedDeletion = GameShared::Chat::Message::ChatMessageDeleted;

// Only declared in the header, which spares it the push subscription types. Destroying this object
// is what ends both subscriptions.
struct ChatChanel::Pushes {
    States::PushSubscription<PushedLine> line{MessageId::ChatMessage};
    States::PushSubscription<PushedDeletion> deletion{MessageId::ChatMessageDeleted};
};

// Constructor and destructor are defaulted here and not in the header, because destroying the
// unique_ptr to Pushes needs the complete type.
ChatChanel::ChatChanel() = default;
ChatChanel::~ChatChanel() = default;

void ChatChanel::Initialize(ChatService* chatService, ChatSource target, std::int64_t playerRivuruvId) {
    _chatService = chatService;
    _target = target;
    _playerRivuruvId = playerRivuruvId;
    // A second Initialize destroys the earlier subscriptions before the new ones are made, so a
    // push is not handled twice. The handlers capture this; _pushes is the last member declared,
    // so on destruction it goes before the lists the handlers touch.
    _pushes = std::make_unique<Pushes>();
    auto* messages = chatService ? chatService->NetworkMessages() : nullptr;
    _pushes->line.Subscribe(messages, [this](const PushedLine& push) { OnChatMessage(push); });
    _pushes->deletion.Subscribe(messages, [this](const PushedDeletion& push) { OnChatMessageDeleted(push); });
}

void ChatChanel::Dispose() {
    _pushes.reset();
    _chatService = nullptr;
}

// Each line leaves the list before its event, so handlers see the list without it. The unread set
// is emptied in one go afterwards, giving one event with 0 instead of one per line.
void ChatChanel::Clear() {
    while (!_messages.empty()) {
        auto message = std::move(_messages.back());
        _messages.pop_back();
        OnRemoveMessage.Invoke(_target, message);
    }
    if (!_unreadMessages.empty()) {
        _unreadMessages.clear();
        OnUnreadMessagesChanged.Invoke(UnreadMessages());
    }
}

Tasks::Task<void> ChatChanel::Refresh(int delayMs) {
    if (delayMs >= 1) {
        co_await Tasks::Delay(std::chrono::milliseconds(delayMs));
        // Dispose may have run during the delay, so the service is looked at again.
        if (!_chatService || _chatService->LifetimeToken().IsCancellationRequested()) co_return;
    }
    if (!_chatService) co_return;
    std::vector<GameShared::Chat::Data::ChatMessageData> history;
    // C++ does not allow co_await inside a catch handler, so the handler only sets this flag and
    // the reaction follows after the block.
    bool notInRoom = false;
    try {
        history = co_await _chatService->GetChatHistory(_target);
    } catch (const GameShared::ExceptionWithCode& error) {
        if (error.Code == GameShared::RpcErrorCode::PlayerNotInRoom) {
            notInRoom = true;
        } else {
            Engine::Debug::LogError(std::string("GetChatHistory catch exception ") + error.what());
            co_return;
        }
    }
    if (notInRoom) {
        if (_chatService) co_await _chatService->OnCatchPlayerNotInRoom();
        co_return;
    }
    for (const auto& entry : history)
        TryAddMessage(entry.Message, entry.SenderRivuruvId, entry.SenderNickname, entry.Created, false);
    // Goes from the end so that erasing does not shift the indexes still to visit. Sender and time
    // identify a line: if the history holds sender 7 at 10:00 only, a held line of 7 from 10:05 is
    // removed. The player's own lines stay, including copies not yet confirmed.
    for (std::size_t index = _messages.size(); index-- > 0;) {
        const auto& message = _messages[index];
        if (message->SenderRivuruvId() == _playerRivuruvId) continue;
        const bool held = std::any_of(history.begin(), history.end(), [&](const auto& entry) {
            return entry.SenderRivuruvId == message->SenderRivuruvId() && entry.Created == message->Created();
        });
        if (!held) RemoveAt(index);
    }
}

Tasks::Task<void> ChatChanel::SendMessage(std::string message) {
    if (!_chatService) co_return;
    co_await _chatService->SendMessage(std::move(message), _target);
}

void ChatChanel::MarkMessageAsRead(const std::shared_ptr<ChatMessage>& chatMessage, bool isRead) {
    // Both set operations tell whether they changed anything, so marking a line the same way twice
    // fires no second event.
    const bool changed =
        isRead ? _unreadMessages.erase(chatMessage) > 0 : _unreadMessages.insert(chatMessage).second;
    if (changed) OnUnreadMessagesChanged.Invoke(UnreadMessages());
}

bool ChatChanel::IsUnreadMessage(const std::shared_ptr<ChatMessage>& message) const {
    return _unreadMessages.contains(message);
}

bool ChatChanel::TryAddMessage(const std::string& message, std::int64_t senderRivuruvId,
                               const std::string& senderNickname, DateTime created, bool isTemp) {
    return AddMessage(message, senderRivuruvId, senderNickname, created, isTemp) != nullptr;
}

std::shared_ptr<ChatMessage> ChatChanel::AddMessage(const std::string& message, std::int64_t senderRivuruvId,
                                                    const std::string& senderNickname, DateTime created,
                                                    bool isTemp) {
    if (!isTemp) {
        std::shared_ptr<ChatMessage> found;
        // The exact duplicate is ruled out first. With two local copies of "hi" waiting, a line
        // from 10:00 confirms the first; if that line comes again, it stops here and does not
        // confirm the second copy.
        if (TryGetMessage(senderRivuruvId, created, found)) return nullptr;
        if (TryGetTempMessage(senderRivuruvId, message, found)) {
            found->SetCreatedDateTime(created);
            return nullptr;
        }
    }
    const bool isMine = senderRivuruvId == _playerRivuruvId;
    auto added =
        std::make_shared<ChatMessage>(isMine, message, senderRivuruvId, senderNickname, created, isTemp,
                                      _chatService ? _chatService->MessageContext() : ChatMessageContext{});
    // Finds the first line that is strictly later, so a new line goes behind those of equal time:
    // adding 10:02 to 10:00, 10:02, 10:05 gives index 2.
    const auto at = std::find_if(_messages.begin(), _messages.end(),
                                 [&](const auto& held) { return held->Created() > created; });
    const auto index = at - _messages.begin();
    // Marked unread before the add event, so that event's handlers already find the line in the
    // unread set.
    if (!isMine) MarkMessageAsRead(added, false);
    _messages.insert(_messages.begin() + index, added);
    OnAddMessage.Invoke(_target, added);
    return added;
}

bool ChatChanel::TryGetMessage(std::int64_t senderRivuruvId, DateTime created,
                               std::shared_ptr<ChatMessage>& result) const {
    for (const auto& message : _messages) {
        if (!message->IsTemp() && message->SenderRivuruvId() == senderRivuruvId &&
            message->Created() == created) {
            result = message;
            return true;
        }
    }
    return false;
}

bool ChatChanel::TryGetTempMessage(std::int64_t senderRivuruvId, const std::string& message,
                                   std::shared_ptr<ChatMessage>& result) const {
    for (const auto& held : _messages) {
        if (held->IsTemp() && held->SenderRivuruvId() == senderRivuruvId && held->Message() == message) {
            result = held;
            return true;
        }
    }
    return false;
}

bool ChatChanel::TryRemoveMessage(std::int64_t senderRivuruvId, std::optional<DateTime> created) {
    if (created) {
        for (std::size_t index = 0; index < _messages.size(); ++index) {
            const auto& message = _messages[index];
            if (!message->IsTemp() && message->SenderRivuruvId() == senderRivuruvId &&
                message->Created() == *created) {
                RemoveAt(index);
                return true;
            }
        }
        return false;
    }
    // Without a time the request covers everything from that sender, and it is refused for the
    // player's own id. For senders 7, 3, 7 and a request for 7, indexes 2 and 0 go and the line of
    // 3 stays.
    if (senderRivuruvId == _playerRivuruvId) return false;
    bool removed = false;
    for (std::size_t index = _messages.size(); index-- > 0;) {
        if (_messages[index]->SenderRivuruvId() != senderRivuruvId) continue;
        RemoveAt(index);
        removed = true;
    }
    return removed;
}

// Compares pointers, not content, so another object with the same sender, text and time does not
// count as this line.
bool ChatChanel::RemoveMessage(const std::shared_ptr<ChatMessage>& message) {
    const auto at = std::find(_messages.begin(), _messages.end(), message);
    if (at == _messages.end()) return false;
    RemoveAt(static_cast<std::size_t>(at - _messages.begin()));
    return true;
}

void ChatChanel::OnChatMessage(const PushedLine& push) {
    // The subscription is by message id alone, so pushes for other sources arrive here too and
    // must be dropped.
    if (push.Source != _target) return;
    TryAddMessage(push.Data.Message, push.Data.SenderRivuruvId, push.Data.SenderNickname, push.Data.Created,
                  false);
}

void ChatChanel::OnChatMessageDeleted(const PushedDeletion& push) {
    if (push.Source != _target) return;
    TryRemoveMessage(push.SenderRivuruvId, push.Created);
}

// The index must lie within the list; it is not checked here. The copied pointer keeps the line
// alive after the erase for the two steps that follow.
void ChatChanel::RemoveAt(std::size_t index) {
    auto message = _messages[index];
    _messages.erase(_messages.begin() + static_cast<std::ptrdiff_t>(index));
    OnRemoveMessage.Invoke(_target, message);
    MarkMessageAsRead(message, true);
}

}  // namespace Gameplay::Online::Chat
