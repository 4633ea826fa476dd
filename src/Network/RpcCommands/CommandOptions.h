#pragma once
// How each command is sent when that differs from the plain call: its resend type, the server error codes
// that write no error line, and whether the call writes its information lines. Keyed by wire name; a
// command without a row is sent with resend type Exception, no ignore list and with its log lines.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "Network/GameShared/RpcErrorCode.h"
#include "Network/RpcCommands/CommandCatalogue.h"

namespace Network::RpcCommands {

// Which failures a call answers by sending the same request again.
enum class ResendRPCType : std::int32_t {
    None = 0,               // every failure reaches the caller
    Exception = 1,          // every failure but a server error is resent
    ExceptionWithCode = 2,  // every failure is resent, server errors included
};

// The ignore lists the handlers share (one array per list; two commands may use the same one).
namespace IgnoreCodes {
using Code = ::GameShared::RpcErrorCode;
inline constexpr std::array<Code, 1> CheckName{Code::NameIsNotUnique};
inline constexpr std::array<Code, 1> SetName{Code::NameIsNotUnique};
inline constexpr std::array<Code, 1> CheckVip{Code::ProgressNotFound};
inline constexpr std::array<Code, 1> GetSelectedProgress{Code::ProgressNotFound};
inline constexpr std::array<Code, 1> SynchronizeNfts{Code::ProgressNotFound};
inline constexpr std::array<Code, 1> Transfer{Code::TargetWalletAlreadyHaveNftProgress};
inline constexpr std::array<Code, 1> Link{Code::TargetAuthAlreadyUsed};
inline constexpr std::array<Code, 3> TakeReward{Code::MexcAlreadyUsedUid, Code::MexcNotFoundUid,
                                                Code::RewardAlreadyTaken};
inline constexpr std::array<Code, 1> Ads{Code::NotAllowed};
inline constexpr std::array<Code, 1> GiftAds{Code::NotAllowed};
inline constexpr std::array<Code, 1> LeaveAnyRoom{Code::PlayerNotInRoom};
inline constexpr std::array<Code, 1> SetRoomTransform{Code::PlayerNotInRoom};
inline constexpr std::array<Code, 1> SendPvpChatMessage{Code::PlayerNotInRoom};
inline constexpr std::array<Code, 1> GetPvpHistory{Code::PlayerNotInRoom};
}  // namespace IgnoreCodes

struct CommandOptions {
    std::string_view WireName;
    ResendRPCType Resend = ResendRPCType::Exception;
    std::span<const ::GameShared::RpcErrorCode> Ignore{};  // empty: no list
    bool NoLog = false;                                    // writes no information lines
};

// The no-log rows come first, in the order of the manager's no-log list.
inline constexpr std::array CommandOptionsTable = {
    CommandOptions{"GetGlobalStatisticsCommand", ResendRPCType::Exception, {}, true},
    CommandOptions{"SetLocationPlayerPositionCommand", ResendRPCType::Exception, {}, true},
    CommandOptions{"SetRoomTransformCommand", ResendRPCType::Exception, IgnoreCodes::SetRoomTransform, true},
    CommandOptions{"SetLocationCheckpointCommand", ResendRPCType::Exception, {}, true},
    CommandOptions{"CheckNameCommand", ResendRPCType::Exception, IgnoreCodes::CheckName},
    CommandOptions{"SetNameCommand", ResendRPCType::Exception, IgnoreCodes::SetName},
    CommandOptions{"CheckVipCommand", ResendRPCType::Exception, IgnoreCodes::CheckVip},
    CommandOptions{"GetSelectedProgressCommand", ResendRPCType::Exception, IgnoreCodes::GetSelectedProgress},
    CommandOptions{"SynchronizeWalletNftsCommand", ResendRPCType::Exception, IgnoreCodes::SynchronizeNfts},
    CommandOptions{"TransferProgressCommand", ResendRPCType::Exception, IgnoreCodes::Transfer},
    CommandOptions{"LinkDeviceIdCommand", ResendRPCType::Exception, IgnoreCodes::Link},
    CommandOptions{"LinkFirebaseCommand", ResendRPCType::Exception, IgnoreCodes::Link},
    CommandOptions{"TakeZylRewardCommand", ResendRPCType::Exception, IgnoreCodes::TakeReward},
    CommandOptions{"TakeRewardForAdCommand", ResendRPCType::Exception, IgnoreCodes::Ads},
    CommandOptions{"TakeDailyCheckInRewardCommand", ResendRPCType::Exception, IgnoreCodes::Ads},
    CommandOptions{"GetClientGiftCommand", ResendRPCType::Exception, IgnoreCodes::GiftAds},
    CommandOptions{"LeaveAnyRoomCommand", ResendRPCType::Exception, IgnoreCodes::LeaveAnyRoom},
    CommandOptions{"PlayerRoomAnimationCommand", ResendRPCType::Exception, IgnoreCodes::SetRoomTransform},
    CommandOptions{"PvpSendChatCommand", ResendRPCType::Exception, IgnoreCodes::SendPvpChatMessage},
    CommandOptions{"GetPvpHistoryCommand", ResendRPCType::Exception, IgnoreCodes::GetPvpHistory},
    CommandOptions{"ResolveReferralLinkCommand", ResendRPCType::ExceptionWithCode, {}},
};

// The options of a wire name (exact, case-sensitive): its row, else the plain call's.
constexpr CommandOptions OptionsOf(std::string_view wireName) {
    for (const CommandOptions& options : CommandOptionsTable)
        if (options.WireName == wireName) return options;
    return CommandOptions{wireName};
}

constexpr bool EveryOptionRowIsACommand() {
    for (const CommandOptions& options : CommandOptionsTable) {
        bool found = false;
        for (const CommandInfo& info : CommandCatalogue) found = found || info.WireName == options.WireName;
        if (!found) return false;
    }
    return true;
}
static_assert(EveryOptionRowIsACommand(), "an options row names no catalogue command");

}  // namespace Network::RpcCommands
