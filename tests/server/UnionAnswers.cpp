// The double's alliances between its players: requests, acceptances, refusals and ends kept on both
// sides of the pair in their progresses, the blood an ally sends, and pushes 50 and 51 to the other side.

#include <algorithm>
#include <chrono>

#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/MessageId.h"
#include "Network/GameShared/Union/Message/UnionBloodIncomingMessage.h"
#include "Network/GameShared/Union/Message/UnionUpdatedMessage.h"
#include "Network/RpcCommands/RpcCommands.h"
#include "server/LoopbackServerImpl.h"
#include "server/ScriptedAnswers.h"

namespace TestServer {

namespace {

namespace Records = Network::RpcCommands::Records;
using GameShared::RpcErrorCode;
using GameShared::Union::Data::UnionDataDto;
using GameShared::Union::Data::UnionEntryDto;
using GameShared::Union::Data::UnionUpdateStatus;
using GameShared::User::Data::PlayerProgressDto;
using Entries = Wire::List<UnionEntryDto>;

// The cast brings the system clock's time point to the wire's own duration type, which is the form
// the time fields are stored and sent in.
Wire::DateTime Now() {
    return std::chrono::time_point_cast<Wire::TimeSpan>(std::chrono::system_clock::now());
}

// Copies only who the player is. The blood amounts and times keep their defaults, because they
// belong to one side of a pair and not to the player.
UnionEntryDto EntryOf(const PlayerProgressDto& progress) {
    UnionEntryDto entry;
    entry.RivuruvId = progress.RivuruvId;
    entry.Name = progress.Name.Str();
    entry.AvatarId = progress.AvatarId.Str();
    return entry;
}

// Returns a pointer into the list itself, so callers can change the entry in place, or null when
// no entry has the id. The pointer must not be used after the list gains or loses entries.
UnionEntryDto* Find(Entries& entries, std::int64_t id) {
    for (auto& entry : entries)
        if (entry.RivuruvId == id) return &entry;
    return nullptr;
}

// Test and removal in one step: the result says whether the id was there, by comparing sizes.
// Callers use it to refuse a command before anything has changed.
bool Remove(Entries& entries, std::int64_t id) {
    const auto before = entries.size();
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [id](const UnionEntryDto& e) { return e.RivuruvId == id; }),
                  entries.end());
    return entries.size() != before;
}

// Rejected is left out on purpose of the check: a refused request does not count as a link, so the
// same player can be asked again.
bool Linked(UnionDataDto& data, std::int64_t id) {
    return Find(data.ActiveUnions, id) || Find(data.Incoming, id) || Find(data.Outgoing, id);
}

// Finds the blood counter in the inventory and adds one at zero when there is none, so callers can
// add to the result straight away. The reference points into the currency list and should be used
// at once.
std::uint32_t& Blood(PlayerProgressDto& progress) {
    auto& list = progress.Inventory.Currency;
    for (auto& pair : list)
        if (pair.Id.Str() == "currency_blooddrop") return pair.Count;
    return list.emplace_back("currency_blooddrop", 0).Count;
}

}  // namespace

// Answers one union command for the account, or gives nullopt when the command is not in the list
// below. It reads and changes Progresses and RoomPushes without locking, so the caller must hold
// Mutex, as AskForUnion does.
std::optional<Answer> LoopbackServer::Impl::UnionCall(const std::string& account, const CallInfo& call) {
    static const char* const commands[] = {
        "SendUnionRequestCommand",  "AcceptIncomingUnionCommand",  "DeclineOrCancelUnionCommand",
        "DeleteUnionCommand",       "SendUnionBloodCommand",       "CollectUnionBloodCommand",
        "AddUnionsMaxCountCommand", "AddUnionsTimeUnlimitCommand", "TryRefreshUnionGiveawayBalanceCommand"};
    if (std::none_of(std::begin(commands), std::end(commands),
                     [&](const char* c) { return call.CommandName == c; }))
        return std::nullopt;
    // From here on the command is known to be a union one, so a missing progress is an error reply
    // and no longer nullopt.
    const auto own = Progresses.find(account);
    if (own == Progresses.end()) return Fail(RpcErrorCode::ProgressNotFound, "no progress");
    auto& mine = own->second;
    if (call.CommandName == "TryRefreshUnionGiveawayBalanceCommand")
        return Reply(GameShared::Union::Rpc::TryRefreshUnionGiveawayBalanceResponse{false});
    if (call.CommandName == "AddUnionsMaxCountCommand") {
        const auto request = RequestOf<Records::AddUnionsMaxCountRequest>(call);
        const auto root = ReadConfigRoot(ConfigRoot);
        // The purchase is counted in union places, not in packs: an Amount of 2 with an
        // IncreaseUnionsCount of 5 adds 10.
        mine.Unions.UnionPurchases += request.Amount * root.UnionConfig.IncreaseUnionsCount;
        return Reply(Records::EmptyResponse{});
    }
    if (call.CommandName == "AddUnionsTimeUnlimitCommand") {
        mine.Unions.RivuruvLevelsWithTimeUnlimit.push_back(mine.Level);
        return Reply(Records::EmptyResponse{});
    }
    // The other commands name the other vampire by its id.
    const auto otherId = RequestOf<Records::SendUnionRequestRequest>(call).RivuruvId;
    // Progresses is keyed by account, so finding a player by id takes a walk over the values. The
    // caller's own id is refused like an unknown one, which keeps `mine` and `theirs` two
    // different progresses in everything below.
    const auto other = std::find_if(Progresses.begin(), Progresses.end(),
                                    [&](const auto& kept) { return kept.second.RivuruvId == otherId; });
    if (other == Progresses.end() || other->first == account)
        return Fail(RpcErrorCode::NotFound, "no such vampire");
    auto& theirs = other->second;
    // Queues a message for the other player that describes the caller. Call it after the lists
    // have changed, since it reads them; the frame only waits in RoomPushes until the queue is
    // taken.
    const auto push = [&](UnionUpdateStatus status) {
        GameShared::UnionUpdatedMessage message;
        message.Header = GameShared::MessageHeader(GameShared::MessageId::UnionUpdatedMessage);
        message.Union = EntryOf(mine);
        // The other side's own active entry is preferred because it carries that side's blood
        // amounts and times. After an acceptance it is found; for a new request or after a
        // deletion there is none, and the bare identity goes out.
        if (const auto* kept = Find(theirs.Unions.ActiveUnions, mine.RivuruvId)) message.Union = *kept;
        message.Status = status;
        RoomPushes.emplace_back(other->first, Wire::Serialize(message));
    };
    if (call.CommandName == "SendUnionRequestCommand") {
        // Incoming counts as a link too, so when the other player has already asked, a request
        // back is refused and does not turn into an acceptance.
        if (Linked(mine.Unions, otherId)) return Fail(RpcErrorCode::UnionAlreadyInProgress, "already linked");
        // Clears an earlier refusal, so that the player does not stand in Rejected and Outgoing at
        // the same time.
        Remove(mine.Unions.Rejected, otherId);
        mine.Unions.Outgoing.push_back(EntryOf(theirs));
        theirs.Unions.Incoming.push_back(EntryOf(mine));
        mine.Unions.LastOutgoingUnion = Now();
        // An absent total counts as zero, so the first request makes it 1.
        mine.Unions.TotalOutgoing = mine.Unions.TotalOutgoing.value_or(0) + 1;
        push(UnionUpdateStatus::Incoming);
    } else if (call.CommandName == "AcceptIncomingUnionCommand") {
        // The caller's Incoming entry is the proof that a request exists. Without it the command
        // ends here with both progresses untouched.
        if (!Remove(mine.Unions.Incoming, otherId))
            return Fail(RpcErrorCode::UnionAlreadyInProgress, "no request");
        Remove(theirs.Unions.Outgoing, mine.RivuruvId);
        // Each side gets a fresh entry naming the other, so the pair is held twice and later
        // changes must reach both copies.
        mine.Unions.ActiveUnions.push_back(EntryOf(theirs));
        theirs.Unions.ActiveUnions.push_back(EntryOf(mine));
        mine.Unions.TotalCounter += 1;
        theirs.Unions.TotalCounter += 1;
        push(UnionUpdateStatus::Approved);
    } else if (call.CommandName == "DeclineOrCancelUnionCommand") {
        const bool incoming = Remove(mine.Unions.Incoming, otherId);
        // Outgoing is tried only when nothing was removed from Incoming, so one call undoes a
        // request in one direction: a decline first, otherwise a cancel.
        const bool outgoing = !incoming && Remove(mine.Unions.Outgoing, otherId);
        if (!incoming && !outgoing) return Fail(RpcErrorCode::UnionAlreadyInProgress, "no request");
        // A refused request shows as rejected on the asker's side.
        if (incoming && Remove(theirs.Unions.Outgoing, mine.RivuruvId))
            theirs.Unions.Rejected.push_back(EntryOf(mine));
        // A withdrawn request simply disappears from the other side and leaves no Rejected entry,
        // unlike a declined one.
        if (outgoing) Remove(theirs.Unions.Incoming, mine.RivuruvId);
        push(UnionUpdateStatus::Deleted);
    } else if (call.CommandName == "DeleteUnionCommand") {
        if (!Remove(mine.Unions.ActiveUnions, otherId))
            return Fail(RpcErrorCode::UnionAlreadyInProgress, "no ally");
        // Blood still waiting in either entry goes away with it, since the amounts are kept
        // nowhere else.
        Remove(theirs.Unions.ActiveUnions, mine.RivuruvId);
        push(UnionUpdateStatus::Deleted);
    } else if (call.CommandName == "SendUnionBloodCommand") {
        // The sender's entry records what was given and the receiver's entry what is waiting, so
        // both must exist. Neither list changes size in this branch, which keeps the two pointers
        // good to its end.
        auto* sent = Find(mine.Unions.ActiveUnions, otherId);
        auto* received = Find(theirs.Unions.ActiveUnions, mine.RivuruvId);
        if (!sent || !received) return Fail(RpcErrorCode::UnionAlreadyInProgress, "no ally");
        // The gift is 10 unless the config has a row for the sender's level with an amount above
        // zero: a row giving 25 makes it 25, a row giving 0 leaves 10.
        std::uint32_t amount = 10;
        for (const auto& level : ReadConfigRoot(ConfigRoot).Levels)
            if (static_cast<std::int32_t>(level.StaticId) == mine.Level && level.BloodGiveAmount > 0)
                amount = level.BloodGiveAmount;
        const auto now = Now();
        sent->LastBloodSentTime = now;
        sent->BloodTotalSent += amount;
        // The gift waits here and reaches the ally's currency only through
        // CollectUnionBloodCommand. The sender's own currency is not touched.
        received->BloodIncoming += amount;
        received->LastBloodReceiveTime = now;
        GameShared::UnionBloodIncomingMessage message;
        message.Header = GameShared::MessageHeader(GameShared::MessageId::UnionBloodIncomingMessage);
        message.RivuruvId = mine.RivuruvId;
        // Carries the whole waiting amount, not this gift alone: after two uncollected gifts of 10
        // the second message says 20.
        message.BloodIncoming = received->BloodIncoming;
        RoomPushes.emplace_back(other->first, Wire::Serialize(message));
    } else if (call.CommandName == "CollectUnionBloodCommand") {
        auto* waiting = Find(mine.Unions.ActiveUnions, otherId);
        if (!waiting) return Fail(RpcErrorCode::UnionAlreadyInProgress, "no ally");
        // The waiting amount is read twice before it is cleared, so the zeroing must stay last.
        // With 5 in the inventory and 20 waiting, the result is 25, the received total grows by 20
        // and nothing waits. Collecting again succeeds and adds 0.
        Blood(mine) += waiting->BloodIncoming;
        waiting->BloodTotalReceived += waiting->BloodIncoming;
        waiting->BloodIncoming = 0;
    }
    return Reply(Records::EmptyResponse{});
}

// Lists the ids from one of the account's four lists: 0 active, 1 incoming, 2 outgoing, 3
// rejected. An unknown address or another number gives an empty result, the same as an empty list.
std::vector<std::int64_t> LoopbackServer::ProgressUnions(const std::string& address, int list) const {
    std::lock_guard lock(_impl->Mutex);
    std::vector<std::int64_t> ids;
    const auto found = _impl->Progresses.find(AccountKey(address));
    if (found == _impl->Progresses.end()) return ids;
    const auto& data = found->second.Unions;
    const Wire::List<UnionEntryDto>* lists[] = {&data.ActiveUnions, &data.Incoming, &data.Outgoing,
                                                &data.Rejected};
    if (list < 0 || list > 3) return ids;
    for (const auto& entry : *lists[list]) ids.push_back(entry.RivuruvId);
    return ids;
}

// Creates the progress, or sets these fields on one that exists; its unions and inventory then
// stay as they were.
void LoopbackServer::AddVampire(const std::string& address, std::int64_t rivuruvId, const std::string& name,
                                GameShared::User::Data::RivuruvSect sect) {
    std::lock_guard lock(_impl->Mutex);
    auto& progress = _impl->Progresses[AccountKey(address)];
    progress.ProgressId = "loopback-progress-" + std::to_string(rivuruvId);
    progress.RivuruvId = rivuruvId;
    progress.Name = name;
    progress.Sect = sect;
    progress.Level = 1;
}

// Runs the request through UnionCall as if the player's client had sent it, so the same refusals
// and pushes apply. True means the request was recorded.
bool LoopbackServer::AskForUnion(const std::string& fromAddress, std::int64_t toRivuruvId) {
    Impl& s = *_impl;
    CallInfo call;
    call.CommandName = "SendUnionRequestCommand";
    Records::SendUnionRequestRequest request;
    request.RivuruvId = toRivuruvId;
    call.Request = Wire::Serialize(request);
    std::vector<std::pair<std::shared_ptr<SocketSession>, Bytes>> pushes;
    bool accepted = false;
    {
        std::lock_guard lock(s.Mutex);
        const auto answer = s.UnionCall(AccountKey(fromAddress), call);
        accepted = answer && !answer->ErrorCode;
        // The pushes are taken under the same lock that queued them, while the sending below is
        // left until the lock is released.
        pushes = s.TakeRoomPushesLocked();
    }
    // Sending is handed to the Io context. The lambda copies the session pointer and the frame,
    // which keeps both alive until it runs.
    for (auto& [session, frame] : pushes) net::post(s.Io, [session, frame] { session->Send(frame); });
    return accepted;
}

}  // namespace TestServer
