/*
 * Pins the command catalogue in three ways: the table's counts and unique names, the lookup by
 * name with the record types bound to each command, and a pass of every command's records through
 * the codec. The table is checked at run time and the type bindings at compile time, so a wrong
 * binding stops the build.
 */
#include <gtest/gtest.h>

#include <set>

#include "Network/GameShared/Frames.h"
#include "Network/RpcCommands/RpcCommands.h"

using namespace Network::RpcCommands;

// The totals are exact, so adding or removing a command means updating them here. With 157 entries
// and 126 of them sent, 31 are marked as not sent.
TEST(CommandCatalogueTest, TableHoldsEveryCommandOnce) {
    EXPECT_EQ(CommandCatalogue.size(), 157u);
    std::set<std::string_view> names;
    int sent = 0;
    std::vector<std::string_view> compressed;
    for (const auto& info : CommandCatalogue) {
        // insert reports false in second for a name already in the set, which is how a duplicate
        // shows.
        EXPECT_TRUE(names.insert(info.WireName).second) << info.WireName;
        if (info.WireName != "TestRpc") {
            EXPECT_TRUE(info.WireName.ends_with("Command")) << info.WireName;
        }
        sent += info.Sent ? 1 : 0;
        if (info.Compressed) compressed.push_back(info.WireName);
    }
    EXPECT_EQ(sent, 126);
    // Compared as sets, so the order of the table does not matter.
    EXPECT_EQ(std::set<std::string_view>(compressed.begin(), compressed.end()),
              (std::set<std::string_view>{"GetSelectedProgressCommand", "GetLocationProgressCommand",
                                          "CreateNewProgressCommand"}));
}

// Lookup is case-sensitive and takes the whole name: a lower-case first letter or an added
// "Command" finds nothing.
TEST(CommandCatalogueTest, NamesAreExactAndBindTheirRecords) {
    const auto* daily = FindCommand("TakeDailyCheckInRewardCommand");
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->RequestName, "TakeDailyCheckInRequest");
    EXPECT_EQ(daily->ResponseName, "TakeDailyCheckInResponse");
    EXPECT_EQ(daily->Folder, "User");
    EXPECT_EQ(FindCommand("takeDailyCheckInRewardCommand"), nullptr);
    EXPECT_EQ(FindCommand("TestRpcCommand"), nullptr);
    ASSERT_NE(FindCommand("TestRpc"), nullptr);
    EXPECT_FALSE(FindCommand("TestRpc")->Sent);

    // The record names cannot be derived from the command name: this command has "Reward" in its
    // name and its records do not.
    static_assert(std::is_same_v<TakeDailyCheckInRewardCommand::Request, Records::TakeDailyCheckInRequest>);
    static_assert(std::is_same_v<TakeDailyCheckInRewardCommand::Response, Records::TakeDailyCheckInResponse>);
    static_assert(std::is_same_v<Pvp::PvpSendChatCommand::Response, GameShared::EmptyRequest>);
    static_assert(std::is_base_of_v<RpcCommand<GameShared::EmptyRequest, GameShared::EmptyResponse>,
                                    Global::DeleteAccountCommand>);
    static_assert(User::GetSelectedProgressCommand::IsCompressed &&
                  !User::GetServerTimeCommand::IsCompressed);
    // The name can be asked for by type or from an instance.
    EXPECT_EQ(CommandName<TestRpc>(), "TestRpc");
    EXPECT_EQ(CommandName(GetServerTimeCommand{}), "GetServerTimeCommand");
}

// Every command's records go through the codec: defaults round-trip byte for byte, and every
// response reads from the empty array a server sends for a record whose members are all empty.
TEST(CommandCatalogueTest, EveryCommandsRecordsRoundTrip) {
    // ForEach supplies each command as a template argument, so the body is compiled for every one
    // of them.
    AllCommands::ForEach([]<class TCommand>() {
        using Request = typename TCommand::Request;
        using Response = typename TCommand::Response;
        const auto request = Wire::Serialize(Request{});
        EXPECT_EQ(Wire::Serialize(Wire::Deserialize<Request>(request)), request) << TCommand::WireName;
        const auto response = Wire::Serialize(Response{});
        EXPECT_EQ(Wire::Serialize(Wire::Deserialize<Response>(response)), response) << TCommand::WireName;

        const auto frame = GameShared::Frames::WriteCall(TCommand::WireName, 3, Request{});
        std::size_t used = 0;
        // The call's header must carry the command's own compression setting.
        EXPECT_EQ(Wire::Deserialize<GameShared::RpcRequest>(frame, &used).UseCompression,
                  TCommand::IsCompressed);
        EXPECT_NO_THROW(GameShared::Frames::ReadAnswer<Response>(
            std::vector<std::uint8_t>{0x93, 0x91, 0x06, 0x03, 0xC0, 0x90}, TCommand::IsCompressed))
            << TCommand::WireName;
    });
}
