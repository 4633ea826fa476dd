#pragma once
// What a frame carries: the first field of every frame.

#include <cstdint>
#include <string>

namespace GameShared {

// X(name, value): one line per member, in value order.
#define GAMESHARED_MESSAGE_IDS(X)         \
    X(Ping, 1)                            \
    X(Authorize, 2)                       \
    X(AuthorizeResult, 3)                 \
    X(UserLoginWithDeviceMessage, 4)      \
    X(RpcRequest, 5)                      \
    X(RpcResponse, 6)                     \
    X(RoomBatchMessage, 10)               \
    X(RoomPlayerJoinMessage, 11)          \
    X(RoomPlayerLeaveMessage, 12)         \
    X(RoomPlayerAnimationMessage, 13)     \
    X(PvpStartedMessage, 30)              \
    X(PvpSkillUsedMessage, 31)            \
    X(PvpFinishedMessage, 32)             \
    X(PvpChatMessage, 33)                 \
    X(PvpSkillsSelectedMessage, 34)       \
    X(PvpInviteMessage, 35)               \
    X(TransferFinishedMessage, 40)        \
    X(QuestUpdatedMessage, 41)            \
    X(ZylTransferFinishedMessage, 42)     \
    X(NftEarnTransferFinishedMessage, 43) \
    X(UnionUpdatedMessage, 50)            \
    X(UnionBloodIncomingMessage, 51)      \
    X(ReferralJoinMessage, 52)            \
    X(PurchaseRefund, 60)                 \
    X(PurchaseFromSiteMessage, 61)        \
    X(MailIncomingMessage, 70)            \
    X(ChatMessage, 80)                    \
    X(ChatMessageDeleted, 81)             \
    X(PlayerChangedProfileStatus, 82)

enum class MessageId : std::uint8_t {
#define GAMESHARED_X(name, value) name = value,
    GAMESHARED_MESSAGE_IDS(GAMESHARED_X)
#undef GAMESHARED_X
};

// The member's name, or its number when it names no member.
std::string ToString(MessageId id);
// True when the value names a member.
bool IsDefined(MessageId id);

}  // namespace GameShared
