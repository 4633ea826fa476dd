// The double's text chat: the recent lines of each room and of the global channel, the history answer, and
// each sent line relayed as a push to its channel's readers (the sender's own copy included, which
// confirms the sender's local line).

#include <chrono>
#include <cstddef>
#include <set>

#include "Network/GameShared/Chat/Message/ChatMessage.h"
#include "Network/GameShared/Chat/Rpc/GetChatHistoryRequest.h"
#include "Network/GameShared/Chat/Rpc/GetChatHistoryResponse.h"
#include "Network/GameShared/Chat/Rpc/SendChatMessageRequest.h"
#include "Network/GameShared/EmptyResponse.h"
#include "server/LoopbackServerImpl.h"
#include "server/ScriptedAnswers.h"

namespace TestServer {

namespace {

using GameShared::RpcErrorCode;
using GameShared::Chat::Data::ChatMessageData;
using GameShared::Chat::Data::ChatSource;

// The lines a channel keeps for its history answer.
constexpr std::size_t HistoryLength = 50;
// The global channel's key among the rooms' (0 arena, 1 coven).
constexpr int GlobalChannel = -1;

}  // namespace

// Both commands first need to know the account's room, so it is looked up before the request is
// decoded. Like the arcade handler, this takes no lock and relies on the caller for it.
std::optional<Answer> LoopbackServer::Impl::ChatCall(const std::string& account, const CallInfo& call) {
    const auto& name = call.CommandName;
    if (name != "GetChatHistoryCommand" && name != "SendChatMessageCommand") return std::nullopt;
    // A null room means the account is in none. Test this pointer and not roomType, whose starting
    // 0 is also the arena's key.
    const ServerRoom* room = nullptr;
    int roomType = 0;
    // The search does not stop at a match, so for an account in several rooms the last one visited
    // counts.
    for (const auto& [type, candidate] : Rooms)
        for (const auto& member : candidate.Members)
            if (member.Account == account) {
                room = &candidate;
                roomType = type;
            }
    try {
        if (name == "GetChatHistoryCommand") {
            const auto request = RequestOf<GameShared::Chat::Rpc::GetChatHistoryRequest>(call);
            // Only the room channel needs membership; the global history is open to an account in
            // no room.
            if (request.Target == ChatSource::Room && !room)
                return Fail(RpcErrorCode::PlayerNotInRoom, "not in a room");
            GameShared::Chat::Rpc::GetChatHistoryResponse response;
            // Uses find so that asking for history does not create an entry; a channel with no
            // lines yet answers with an empty history.
            const auto found =
                ChatHistory.find(request.Target == ChatSource::Room ? roomType : GlobalChannel);
            if (found != ChatHistory.end()) response.History = found->second;
            return Reply(response);
        }
        const auto request = RequestOf<GameShared::Chat::Rpc::SendChatMessageRequest>(call);
        if (request.Target == ChatSource::Room && !room)
            return Fail(RpcErrorCode::PlayerNotInRoom, "not in a room");
        // The nickname and id come from the stored progress, not from the request. This check
        // comes before anything is recorded, so a refused line leaves no trace.
        const auto progress = Progresses.find(account);
        if (progress == Progresses.end()) return Fail(RpcErrorCode::ProgressNotFound, "no progress");
        ChatMessageData line;
        line.Message = std::string(request.Message);
        line.SenderNickname = std::string(progress->second.Name);
        line.Created = std::chrono::time_point_cast<GameShared::TimeSpan>(std::chrono::system_clock::now());
        line.SenderRivuruvId = progress->second.RivuruvId;
        auto& history = ChatHistory[request.Target == ChatSource::Room ? roomType : GlobalChannel];
        history.push_back(line);
        // One line goes in and at most one comes out: the 51st push drops the oldest, so the list
        // stays at 50.
        if (history.size() > HistoryLength) history.erase(history.begin());
        // Account, a space, then the text. Unlike the history, this list is not trimmed here.
        ChatSends.push_back(account + " " + std::string(request.Message));

        GameShared::Chat::Message::ChatMessage push;
        push.Header = GameShared::MessageHeader(GameShared::MessageId::ChatMessage);
        push.Data = line;
        push.Source = request.Target;
        // A set, so an account with several open sockets is queued one push and not one per
        // socket.
        std::set<std::string> readers;
        if (request.Target == ChatSource::Room) {
            // The room cannot be null here, because a room message without one was refused above.
            for (const auto& member : room->Members) readers.insert(member.Account);
        } else {
            for (auto& weak : Sockets)
                if (auto session = weak.lock(); session && session->Open && session->Authorized)
                    readers.insert(session->Account);
        }
        const auto frame = PushFrame(push);
        // The frame is built once and only queued here, one entry per reader.
        for (const auto& reader : readers) RoomPushes.emplace_back(reader, frame);
        return Reply(GameShared::EmptyResponse{});
    } catch (const std::exception& error) {
        return Fail(RpcErrorCode::UnhandledException, std::string("bad chat request: ") + error.what());
    }
}

std::vector<std::string> LoopbackServer::ChatSends() const {
    // Held while the list is copied, so the caller gets a snapshot.
    std::lock_guard lock(_impl->Mutex);
    return _impl->ChatSends;
}

}  // namespace TestServer
