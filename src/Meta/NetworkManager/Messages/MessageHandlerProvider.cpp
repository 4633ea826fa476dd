/*
 * Holds the single list of push kinds, turns it into typed handlers, and carries out the delivery
 * of one frame to its subscribers. The rows of RV_PUSH_MESSAGES are expanded twice: once to
 * instantiate MessageHandler for each record, and once to fill the provider's map in its
 * constructor. At run time an id leads through TryGetHandler to a handler whose record type the
 * caller need not know; its HandleMessage decodes the frame as that record and calls the receivers
 * in turn. A new push kind needs a row in the list and the header of its record.
 */
#include "Meta/NetworkManager/Messages/MessageHandlerProvider.h"

#include <exception>
#include <stdexcept>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Network/GameShared/Chat/Message/ChatMessage.h"
#include "Network/GameShared/Chat/Message/ChatMessageDeleted.h"
#include "Network/GameShared/Location/Message/QuestUpdatedMessage.h"
#include "Network/GameShared/Mail/Message/MailIncomingMessage.h"
#include "Network/GameShared/Nft/Message/ZylTransferFinishedMessage.h"
#include "Network/GameShared/Pvp/Message/PvpMessages.h"
#include "Network/GameShared/Room/Message/RoomBatchMessage.h"
#include "Network/GameShared/Room/Message/RoomPlayerAnimationMessage.h"
#include "Network/GameShared/Room/Message/RoomPlayerJoinMessage.h"
#include "Network/GameShared/Room/Message/RoomPlayerLeaveMessage.h"
#include "Network/GameShared/Union/Message/UnionBloodIncomingMessage.h"
#include "Network/GameShared/Union/Message/UnionUpdatedMessage.h"
#include "Network/GameShared/User/Message/PurchaseFromSiteMessage.h"
#include "Network/GameShared/User/Message/PurchaseRefundMessage.h"
#include "Network/GameShared/User/Message/ReferralJoinMessage.h"
#include "Network/GameShared/Wire/WireCodec.h"

namespace Meta::NetworkManager::Messages {

// X(MessageId member, record type, the record's qualified name): one row per pushed kind.
#define RV_PUSH_MESSAGES(X)                                                                               \
    X(RoomBatchMessage, GameShared::Room::Message::RoomBatchMessage, "GameShared.Room.RoomBatchMessage")  \
    X(RoomPlayerJoinMessage, GameShared::Room::Message::RoomPlayerJoinMessage,                            \
      "GameShared.Room.RoomPlayerJoinMessage")                                                            \
    X(RoomPlayerLeaveMessage, GameShared::Room::Message::RoomPlayerLeaveMessage,                          \
      "GameShared.Room.RoomPlayerLeaveMessage")                                                           \
    X(RoomPlayerAnimationMessage, GameShared::Room::Message::RoomPlayerAnimationMessage,                  \
      "GameShared.Room.RoomPlayerAnimationMessage")                                                       \
    X(PvpStartedMessage, GameShared::Pvp::Message::PvpStartedMessage,                                     \
      "GameShared.Pvp.Message.PvpStartedMessage")                                                         \
    X(PvpFinishedMessage, GameShared::Pvp::Message::PvpFinishedMessage,                                   \
      "GameShared.Pvp.Message.PvpFinishedMessage")                                                        \
    X(PvpSkillsSelectedMessage, GameShared::Pvp::Message::PvpSkillsSelectedMessage,                       \
      "GameShared.Pvp.PvpSkillsSelectedMessage")                                                          \
    X(PvpSkillUsedMessage, GameShared::Pvp::Message::PvpSkillUsedMessage,                                 \
      "GameShared.Pvp.PvpSkillUsedMessage")                                                               \
    X(PvpChatMessage, GameShared::Pvp::Message::PvpChatMessage, "GameShared.Pvp.Message.PvpChatMessage")  \
    X(PvpInviteMessage, GameShared::Pvp::Message::PvpInviteMessage,                                       \
      "GameShared.Pvp.Message.PvpInviteMessage")                                                          \
    X(UnionUpdatedMessage, GameShared::UnionUpdatedMessage, "GameShared.UnionUpdatedMessage")             \
    X(UnionBloodIncomingMessage, GameShared::UnionBloodIncomingMessage,                                   \
      "GameShared.UnionBloodIncomingMessage")                                                             \
    X(QuestUpdatedMessage, GameShared::Location::Message::QuestUpdatedMessage,                            \
      "GameShared.Message.QuestUpdatedMessage")                                                           \
    X(PurchaseRefund, GameShared::PurchaseRefundMessage, "GameShared.PurchaseRefundMessage")              \
    X(PurchaseFromSiteMessage, GameShared::PurchaseFromSiteMessage, "GameShared.PurchaseFromSiteMessage") \
    X(ReferralJoinMessage, GameShared::ReferralJoinMessage, "GameShared.ReferralJoinMessage")             \
    X(MailIncomingMessage, GameShared::Mail::Message::MailIncomingMessage,                                \
      "GameShared.Mail.Message.MailIncomingMessage")                                                      \
    X(ZylTransferFinishedMessage, GameShared::ZylTransferFinishedMessage,                                 \
      "GameShared.ZylTransferFinishedMessage")                                                            \
    X(ChatMessage, GameShared::Chat::Message::ChatMessage, "GameShared.Chat.Message.ChatMessage")         \
    X(ChatMessageDeleted, GameShared::Chat::Message::ChatMessageDeleted,                                  \
      "GameShared.Chat.Message.ChatMessageDeleted")

// The body stands here, not in the header, so code that only subscribes does not pull in the wire
// codec. The explicit instantiations below supply it for the listed records; a T without a row
// would have no definition to link to.
template <class T>
void MessageHandler<T>::HandleMessage(std::span<const std::uint8_t> messageBody) {
    // Declared outside the try block because the delivery below still needs it; T must therefore
    // be default-constructible and assignable.
    T record;
    try {
        record = Wire::Deserialize<T>(messageBody);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(Engine::Format("MessageHandler HandleMessage {0} cannot decode the push: {1}",
                                               _recordName, e.what()));
        return;
    }
    // Checked only after decoding, so a malformed frame is logged even when nobody listens.
    if (_messageReceiveSubscribers.empty()) {
        Engine::Debug::LogWarning(Engine::Format("There is no subscribers for message {0}", _recordName));
        return;
    }
    // Over a copy: receivers added now first hear the next push; removed ones are skipped.
    const auto subscribers = _messageReceiveSubscribers;
    // The copied pointers lead to the same entries as the member list, so a removal shows through
    // the copy. With A, B and C subscribed, A removing B leaves the list as A, C while this loop
    // still holds A, B, C: B's flag is now false, so B is passed over and C is called. The copy
    // also keeps B's entry alive and lets a receiver change the list without invalidating this
    // loop's iterators.
    for (const auto& entry : subscribers) {
        if (!entry->subscribed || !entry->receiver) continue;
        try {
            // The receivers share one record by reference, and it is destroyed when this call
            // returns: a receiver that needs it later must copy it.
            entry->receiver(record);
        } catch (const std::exception& e) {
            Engine::Debug::LogError(Engine::Format(
                "MessageHandler HandleMessage {0} subscriber catch exception {1}", _recordName, e.what()));
        } catch (...) {
            Engine::Debug::LogError(
                Engine::Format("MessageHandler HandleMessage {0} subscriber catch exception", _recordName));
        }
    }
}

#define RV_PUSH_INSTANTIATE(Id, Record, Name) template class MessageHandler<Record>;
// Must follow the definition of HandleMessage. A record may stand in one row only, because a class
// can be explicitly instantiated only once.
RV_PUSH_MESSAGES(RV_PUSH_INSTANTIATE)
#undef RV_PUSH_INSTANTIATE

MessageHandlerProvider::MessageHandlerProvider() {
// The first column names the id and the second the record, and the two can differ: the
// PurchaseRefund row maps MessageId::PurchaseRefund to a MessageHandler of PurchaseRefundMessage.
// emplace keeps the first entry, so a second row with the same id would be dropped without a word.
#define RV_PUSH_ROW(Id, Record, Name) \
    _messageHandlers.emplace(GameShared::MessageId::Id, std::make_unique<MessageHandler<Record>>(Name));
    RV_PUSH_MESSAGES(RV_PUSH_ROW)
#undef RV_PUSH_ROW
}

bool MessageHandlerProvider::IsNetworkMessage(GameShared::MessageId messageId) const {
    return _messageHandlers.contains(messageId);
}

// The provider keeps ownership; the pointer is valid as long as the provider lives.
MessageHandler<>* MessageHandlerProvider::TryGetHandler(GameShared::MessageId messageId) const {
    auto it = _messageHandlers.find(messageId);
    return it == _messageHandlers.end() ? nullptr : it->second.get();
}

// Backs GetHandler, whose two failures arise in different places: an id without a row throws here,
// while the id of ChatMessage asked for with the record ChatMessageDeleted is found here and then
// fails in the caller's reference cast.
MessageHandler<>& MessageHandlerProvider::Handler(GameShared::MessageId messageId) const {
    auto* handler = TryGetHandler(messageId);
    if (handler == nullptr)
        throw std::out_of_range("MessageHandlerProvider GetHandler: no handler for message " +
                                GameShared::ToString(messageId));
    return *handler;
}

}  // namespace Meta::NetworkManager::Messages
