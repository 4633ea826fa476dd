#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Meta/NetworkManager/CallPathFixture.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/RpcCommands/RpcCommands.h"

namespace NetworkTests {
namespace {

using GameShared::RpcErrorCode;
using Network::RpcCommands::ResendRPCType;

// How the feature handlers send the commands that take options; every other command is a plain call.
struct Expected {
    ResendRPCType resend = ResendRPCType::Exception;
    std::vector<RpcErrorCode> ignore;
    bool quiet = false;
};

const std::map<std::string, Expected>& ExpectedOptions() {
    static const std::map<std::string, Expected> table = {
        {"CheckNameCommand", {ResendRPCType::Exception, {RpcErrorCode::NameIsNotUnique}}},
        {"SetNameCommand", {ResendRPCType::Exception, {RpcErrorCode::NameIsNotUnique}}},
        {"CheckVipCommand", {ResendRPCType::Exception, {RpcErrorCode::ProgressNotFound}}},
        {"GetSelectedProgressCommand", {ResendRPCType::Exception, {RpcErrorCode::ProgressNotFound}}},
        {"SynchronizeWalletNftsCommand", {ResendRPCType::Exception, {RpcErrorCode::ProgressNotFound}}},
        {"TransferProgressCommand",
         {ResendRPCType::Exception, {RpcErrorCode::TargetWalletAlreadyHaveNftProgress}}},
        {"LinkDeviceIdCommand", {ResendRPCType::Exception, {RpcErrorCode::TargetAuthAlreadyUsed}}},
        {"LinkFirebaseCommand", {ResendRPCType::Exception, {RpcErrorCode::TargetAuthAlreadyUsed}}},
        {"TakeZylRewardCommand",
         {ResendRPCType::Exception,
          {RpcErrorCode::MexcAlreadyUsedUid, RpcErrorCode::MexcNotFoundUid,
           RpcErrorCode::RewardAlreadyTaken}}},
        {"TakeRewardForAdCommand", {ResendRPCType::Exception, {RpcErrorCode::NotAllowed}}},
        {"TakeDailyCheckInRewardCommand", {ResendRPCType::Exception, {RpcErrorCode::NotAllowed}}},
        {"GetClientGiftCommand", {ResendRPCType::Exception, {RpcErrorCode::NotAllowed}}},
        {"LeaveAnyRoomCommand", {ResendRPCType::Exception, {RpcErrorCode::PlayerNotInRoom}}},
        {"SetRoomTransformCommand", {ResendRPCType::Exception, {RpcErrorCode::PlayerNotInRoom}, true}},
        {"PlayerRoomAnimationCommand", {ResendRPCType::Exception, {RpcErrorCode::PlayerNotInRoom}}},
        {"PvpSendChatCommand", {ResendRPCType::Exception, {RpcErrorCode::PlayerNotInRoom}}},
        {"GetPvpHistoryCommand", {ResendRPCType::Exception, {RpcErrorCode::PlayerNotInRoom}}},
        {"ResolveReferralLinkCommand", {ResendRPCType::ExceptionWithCode, {}}},
        {"GetGlobalStatisticsCommand", {ResendRPCType::Exception, {}, true}},
        {"SetLocationPlayerPositionCommand", {ResendRPCType::Exception, {}, true}},
        {"SetLocationCheckpointCommand", {ResendRPCType::Exception, {}, true}},
    };
    return table;
}

std::string TypeName(std::type_index type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 ? name.get() : type.name();
}

// A reference record travels as a shared pointer to it: the record's name is inside.
bool EndsWithName(std::string qualified, std::string_view plain) {
    constexpr std::string_view shared = "std::shared_ptr<";
    if (qualified.starts_with(shared) && qualified.ends_with('>'))
        qualified = qualified.substr(shared.size(), qualified.size() - shared.size() - 1);
    const std::string tail = "::" + std::string(plain);
    return qualified.size() >= tail.size() &&
           qualified.compare(qualified.size() - tail.size(), tail.size(), tail) == 0;
}

class CommandTableTest : public CallPathFixture {
protected:
    template <class TCommand>
    void CheckCommand() {
        const std::string wireName(TCommand::WireName);
        SCOPED_TRACE(wireName);
        const Network::RpcCommands::CommandInfo* info = Network::RpcCommands::FindCommand(wireName);
        ASSERT_NE(info, nullptr);
        const auto found = ExpectedOptions().find(wireName);
        const Expected expected = found == ExpectedOptions().end() ? Expected{} : found->second;

        // An answer: the wire name and both record types go out; the information lines unless quiet.
        Reset();
        auto answered = calls.Send<TCommand>({});
        RunUntilDone(answered);
        ASSERT_TRUE(answered.IsCompleted());
        EXPECT_FALSE(answered.IsFaulted());
        ASSERT_EQ(calls.Sent.size(), 1u);
        EXPECT_EQ(calls.Sent[0].Name, info->WireName);
        EXPECT_PRED2(EndsWithName, TypeName(calls.Sent[0].Request), info->RequestName);
        EXPECT_PRED2(EndsWithName, TypeName(calls.Sent[0].Response), info->ResponseName);
        EXPECT_EQ(log->Count(), expected.quiet ? 0u : 2u);

        // A server error outside every list: logged, and resent only with resend type ExceptionWithCode.
        Reset();
        calls.Outcomes = {
            [] { throw GameShared::ExceptionWithCode(RpcErrorCode::NotEnoughResources, "poor"); }};
        auto refused = calls.Send<TCommand>({});
        RunUntilDone(refused);
        ASSERT_TRUE(refused.IsCompleted());
        const bool resent = expected.resend == ResendRPCType::ExceptionWithCode;
        EXPECT_EQ(calls.Sent.size(), resent ? 2u : 1u);
        EXPECT_EQ(refused.IsFaulted(), !resent);
        if (refused.IsFaulted()) {
            EXPECT_THROW(refused.Result(), GameShared::ExceptionWithCode);
        }
        EXPECT_EQ(log->Lines(Engine::LogType::Error),
                  (std::vector<std::string>{wireName + ": poor (NotEnoughResources)"}));

        // Each ignored code: no error line, still the caller's failure.
        for (const RpcErrorCode code : expected.ignore) {
            Reset();
            calls.Outcomes = {[code] { throw GameShared::ExceptionWithCode(code, "ignored"); }};
            auto ignored = calls.Send<TCommand>({});
            RunUntilDone(ignored);
            EXPECT_THROW(ignored.Result(), GameShared::ExceptionWithCode);
            EXPECT_EQ(log->Count(Engine::LogType::Error), 0u) << GameShared::ToString(code);
        }
    }

    void Reset() {
        calls.Sent.clear();
        calls.Outcomes.clear();
        log->Clear();
    }
};

TEST_F(CommandTableTest, EveryCommandGoesOutUnderItsNameWithItsRecordsResendTypeAndIgnoreList) {
    std::size_t walked = 0;
    Network::RpcCommands::AllCommands::ForEach([&]<class TCommand>() {
        CheckCommand<TCommand>();
        ++walked;
    });
    EXPECT_EQ(walked, Network::RpcCommands::CommandCatalogue.size());
    // Every command the expectations name is in the catalogue.
    for (const auto& [name, expected] : ExpectedOptions())
        EXPECT_NE(Network::RpcCommands::FindCommand(name), nullptr) << name;
}

}  // namespace
}  // namespace NetworkTests
