/*
 * Checks the names and numbers of the protocol's error codes and messages. Cases are built from
 * raw numbers where the number matters, so renumbering or renaming a tested member fails here. A
 * value without a member, such as 15, is still legal input: ToString gives its decimal digits.
 */
#include <gtest/gtest.h>

#include "Network/GameShared/MessageId.h"
#include "Network/GameShared/RpcErrorCode.h"

using namespace GameShared;

TEST(ProtocolEnumsTest, NamesAndNumbersOfMembers) {
    struct Case {
        RpcErrorCode code;
        const char* text;
    };
    const Case codes[] = {{RpcErrorCode::UnhandledException, "UnhandledException"},
                          {static_cast<RpcErrorCode>(14), "NameRegexInvalid"},
                          {static_cast<RpcErrorCode>(15), "15"},
                          {static_cast<RpcErrorCode>(21), "NotEnoughResources"},
                          {static_cast<RpcErrorCode>(57), "57"},
                          {static_cast<RpcErrorCode>(147), "ZylRewardIsExpired"},
                          {static_cast<RpcErrorCode>(220), "AdWatchCheckNotCompleted"},
                          {static_cast<RpcErrorCode>(255), "255"}};
    // The table mixes members with gaps: 14 must give NameRegexInvalid, while 15 must give "15".
    for (const auto& c : codes) EXPECT_EQ(ToString(c.code), c.text);
    EXPECT_FALSE(IsDefined(static_cast<RpcErrorCode>(41)));

    EXPECT_EQ(ToString(MessageId::Ping), "Ping");
    EXPECT_EQ(ToString(static_cast<MessageId>(60)), "PurchaseRefund");
    EXPECT_EQ(ToString(static_cast<MessageId>(82)), "PlayerChangedProfileStatus");
    EXPECT_EQ(ToString(static_cast<MessageId>(0)), "0");
    EXPECT_EQ(static_cast<int>(MessageId::ChatMessage), 80);
}
