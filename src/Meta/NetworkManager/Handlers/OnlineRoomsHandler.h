#pragma once
// Server calls of the shared rooms (arena and coven) and of the fights between players, sent through the
// owner's call path (the network manager, or a test double with the same Send/Execute). Main thread; no
// state of its own, so calls may overlap. Nothing is caught: a server refusal reaches the caller.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Network/RpcCommands/RpcCommands.h"
#include "Tasks/Task.h"
#include "Utils/Extensions/NetworkExtensions.h"

namespace Meta::NetworkManager {

template <class TOwner>
class OnlineRoomsHandler {
public:
    using JoinRoomResult = GameShared::Room::Data::JoinRoomResult;
    using RoomPlayerFullInfo = GameShared::Room::Data::RoomPlayerFullInfo;
    using PackedPosition = GameShared::Room::Data::PackedPosition;
    using CharacterAnimationType = GameShared::User::Data::CharacterAnimationType;
    using PvpHistoryEntry = GameShared::Pvp::Data::PvpHistoryEntry;
    using PvpFullData = GameShared::Pvp::Data::PvpFullData;

    explicit OnlineRoomsHandler(TOwner& owner) : _owner(owner) {}

    Tasks::Task<JoinRoomResult> JoinArenaAsync() {
        auto response = co_await _owner.template Send<Network::RpcCommands::JoinArenaCommand>({});
        co_return std::move(response.Result);
    }

    Tasks::Task<JoinRoomResult> JoinSectAsync() {
        auto response = co_await _owner.template Send<Network::RpcCommands::JoinSectCommand>({});
        co_return std::move(response.Result);
    }

    Tasks::Task<void> LeaveAnyRoomAsync() {
        co_await _owner.template Send<Network::RpcCommands::LeaveAnyRoomCommand>({});
    }

    // The server's entries as sent (neither sorted nor matched to the ids). No ids: no call at all.
    Tasks::Task<std::vector<RoomPlayerFullInfo>> GetRoomPlayersInfoAsync(std::vector<std::uint16_t> ids) {
        if (ids.empty()) co_return std::vector<RoomPlayerFullInfo>{};
        Network::RpcCommands::GetRoomPlayersInfoCommand::Request request;
        request.RoomPlayersIds = std::move(ids);
        auto response = co_await _owner.template Send<Network::RpcCommands::GetRoomPlayersInfoCommand>(
            std::move(request));
        co_return std::vector<RoomPlayerFullInfo>(std::move(response.RoomPlayersInfo));
    }

    // The position is already packed against the room's bounds; the heading (degrees) is packed here.
    Tasks::Task<void> SetRoomTransformAsync(PackedPosition position, float angle) {
        Network::RpcCommands::SetRoomTransformCommand::Request request;
        request.Position = position;
        request.ViewAngle = Utils::Extensions::ToPackedAngle(angle);
        co_await _owner.template Send<Network::RpcCommands::SetRoomTransformCommand>(std::move(request));
    }

    Tasks::Task<void> PlayerRoomAnimationAsync(CharacterAnimationType animation) {
        Network::RpcCommands::PlayerRoomAnimationCommand::Request request;
        request.Animation = animation;
        co_await _owner.template Send<Network::RpcCommands::PlayerRoomAnimationCommand>(std::move(request));
    }

    Tasks::Task<void> SendPvpInviteAsync(std::int64_t rivuruvId, std::string playerStrategyName) {
        Network::RpcCommands::PvpSendInviteCommand::Request request;
        request.RivuruvId = rivuruvId;
        request.PlayerStrategyName = std::move(playerStrategyName);
        co_await _owner.template Send<Network::RpcCommands::PvpSendInviteCommand>(std::move(request));
    }

    Tasks::Task<void> StartPvpAsync(std::int64_t rivuruvId, std::string playerStrategyName,
                                    std::string enemyStrategyName) {
        Network::RpcCommands::StartPvpCommand::Request request;
        request.RivuruvId = rivuruvId;
        request.PlayerStrategyName = std::move(playerStrategyName);
        request.OtherStrategyName = std::move(enemyStrategyName);
        co_await _owner.template Send<Network::RpcCommands::StartPvpCommand>(std::move(request));
    }

    // The skill goes by its place in the deck; its id stays nil on the wire.
    Tasks::Task<void> UseSkillAsync(std::uint32_t skillIndex) {
        Network::RpcCommands::PvpUseSkillCommand::Request request;
        request.SkillIndex = skillIndex;
        co_await _owner.template Send<Network::RpcCommands::PvpUseSkillCommand>(std::move(request));
    }

    Tasks::Task<void> LeavePvpAsync() {
        co_await _owner.template Send<Network::RpcCommands::LeaveAnyPvpCommand>({});
    }

    Tasks::Task<std::vector<PvpHistoryEntry>> GetPvpHistoryAsync(std::int64_t rivuruvId) {
        Network::RpcCommands::GetPvpHistoryCommand::Request request;
        request.RivuruvId = rivuruvId;
        auto response =
            co_await _owner.template Send<Network::RpcCommands::GetPvpHistoryCommand>(std::move(request));
        co_return std::vector<PvpHistoryEntry>(std::move(response.LastPvp));
    }

    // Empty when the player is in no fight.
    Tasks::Task<std::optional<PvpFullData>> GetPvpFullDataAsync() {
        auto response = co_await _owner.template Send<Network::RpcCommands::GetPvpFullDataCommand>({});
        co_return std::move(response.ActivePvp);
    }

    // The localization key of the chosen battle phrase, not free text.
    Tasks::Task<void> SendPvpChatMessageAsync(std::string messageLocalizationKey) {
        Network::RpcCommands::PvpSendChatCommand::Request request;
        request.Message = std::move(messageLocalizationKey);
        co_await _owner.template Send<Network::RpcCommands::PvpSendChatCommand>(std::move(request));
    }

private:
    TOwner& _owner;
};

}  // namespace Meta::NetworkManager
