// The double's mailboxes: the letters of each player, kept for the run. A new letter (sent by the test or
// asked for with "SendLocalMailCommand") is announced with push 70 to the player's links; a fetch answers
// the letters above the asked id, oldest first; a taken reward goes into the player's progress.

#include <algorithm>
#include <chrono>

#include "Network/GameShared/EmptyResponse.h"
#include "Network/GameShared/GameConstants.h"
#include "Network/GameShared/Mail/Message/MailIncomingMessage.h"
#include "Network/GameShared/Mail/Rpc/DeleteMailRequest.h"
#include "Network/GameShared/Mail/Rpc/GetMailRequest.h"
#include "Network/GameShared/Mail/Rpc/GetMailResponse.h"
#include "Network/GameShared/Mail/Rpc/SendLocalMailRequest.h"
#include "Network/GameShared/Mail/Rpc/SetMailReadRequest.h"
#include "Network/GameShared/Mail/Rpc/TakeMailRewardRequest.h"
#include "server/LoopbackServerImpl.h"
#include "server/ScriptedAnswers.h"

namespace TestServer {

namespace {

using GameShared::RpcErrorCode;
using GameShared::Mail::Data::MailMessageDto;

// The result points into the mailbox vector, so it holds only until a letter is added or erased.
// It is null when no letter has the id.
MailMessageDto* FindLetter(std::vector<MailMessageDto>& mailbox, std::int64_t id) {
    for (auto& letter : mailbox)
        if (letter.Id == id) return &letter;
    return nullptr;
}

// Counts merge by the id's string: with 5 held, a reward of 3 makes 8 in the same entry. A
// currency the player has never held gets a new entry at the end of the list.
void AddToCurrency(GameShared::User::Data::PlayerProgressDto& progress,
                   const GameShared::Config::ItemPair& item) {
    auto& list = progress.Inventory.Currency;
    for (auto& pair : list)
        if (pair.Id.Str() == item.Id.Str()) {
            pair.Count += item.Count;
            return;
        }
    list.emplace_back(item.Id.Str(), item.Count);
}

// The push is built without arguments and so carries nothing of the letter. The client learns what
// arrived by fetching with "GetMailCommand".
Bytes NewMailPush() {
    return PushFrame(GameShared::Mail::Message::MailIncomingMessage::Create());
}

}  // namespace

// Takes no lock itself; SendMail holds Mutex around the call. It returns the id of the stored
// letter.
std::int64_t LoopbackServer::Impl::AddLetterLocked(const std::string& account,
                                                   GameShared::Mail::Data::MailPayloadDto payload) {
    MailMessageDto letter;
    // One counter serves the mailboxes of all accounts, so ids within a mailbox rise but may have
    // gaps. Together with appending at the end, this is what makes a fetch answer oldest first
    // without sorting.
    letter.Id = NextMailId++;
    // The time of arrival replaces any creation time the payload came with.
    payload.CreatedAt = std::chrono::time_point_cast<GameShared::TimeSpan>(std::chrono::system_clock::now());
    letter.MailPayload = std::move(payload);
    // Read from the letter's own payload, because the parameter was moved from on the step before.
    // The time is only stamped here; the fetch does not compare it with the clock.
    letter.DeleteAfter = letter.MailPayload.CreatedAt + GameShared::GameConstants::MailLongLive;
    Mailboxes[account].push_back(std::move(letter));
    // The letter has been moved into the mailbox and the counter has already advanced: a letter
    // stored as 7 leaves the counter at 8, and 8 - 1 gives 7 back.
    return NextMailId - 1;
}

// An empty result means the command is not about mail, and BuiltInCall then tries its next
// handler. The name check comes before the mailbox lookup, which would otherwise create an empty
// mailbox for unrelated commands.
std::optional<Answer> LoopbackServer::Impl::MailCall(const std::string& account, const CallInfo& call) {
    const auto& name = call.CommandName;
    if (name != "GetMailCommand" && name != "SetMailReadCommand" && name != "TakeMailRewardCommand" &&
        name != "DeleteMailCommand" && name != "SendLocalMailCommand")
        return std::nullopt;
    auto& mailbox = Mailboxes[account];
    try {
        if (name == "GetMailCommand") {
            const auto request = RequestOf<GameShared::Mail::Rpc::GetMailRequest>(call);
            // Logged after the request was read, so a malformed request leaves no entry in
            // MailCalls.
            MailCalls.push_back(name + " " + std::to_string(request.LastKnownMailId));
            GameShared::Mail::Rpc::GetMailResponse response;
            // The comparison is strict: with letters 3, 4 and 5 and a last known id of 4, only
            // letter 5 is answered.
            for (const auto& letter : mailbox)
                if (letter.Id > request.LastKnownMailId) response.Messages.push_back(letter);
            return Reply(response);
        }
        if (name == "SendLocalMailCommand") {
            const auto request = RequestOf<GameShared::Mail::Rpc::SendLocalMailRequest>(call);
            GameShared::Mail::Data::MailPayloadDto payload;
            payload.Category = request.Category;
            payload.Title = request.Title;
            payload.Body = request.Body;
            // The letter is stored before the call is logged, since the log entry names the id it
            // was given.
            const auto id = AddLetterLocked(account, std::move(payload));
            MailCalls.push_back(name + " " + std::to_string(id));
            auto answer = Reply(GameShared::EmptyResponse{});
            // Here the push travels with the answer, while SendMail, which has no call to answer,
            // uses PushTo.
            answer.PushesAfter.push_back(NewMailPush());
            return answer;
        }
        // The three calls on one letter share its request layout.
        const auto mailId = RequestOf<GameShared::Mail::Rpc::SetMailReadRequest>(call).MailId;
        // Logged before the lookup, so a call for an unknown letter is still visible to the test.
        MailCalls.push_back(name + " " + std::to_string(mailId));
        auto* letter = FindLetter(mailbox, mailId);
        if (!letter) return Fail(RpcErrorCode::NotFound, "no such mail");
        if (name == "SetMailReadCommand") {
            letter->IsRead = true;
        } else if (name == "DeleteMailCommand") {
            // Erasing ends the validity of `letter`, which is why nothing below this branch may
            // use it.
            std::erase_if(mailbox, [mailId](const MailMessageDto& kept) { return kept.Id == mailId; });
        } else {
            // The checks run before any change. A call that fails for want of a progress leaves
            // RewardTaken unset, so the reward can still be taken once the progress exists.
            if (!letter->MailPayload.Reward) return Fail(RpcErrorCode::NotFound, "the mail has no reward");
            if (letter->RewardTaken) return Fail(RpcErrorCode::RewardAlreadyTaken, "reward already taken");
            const auto progress = Progresses.find(account);
            if (progress == Progresses.end()) return Fail(RpcErrorCode::ProgressNotFound, "no progress");
            letter->RewardTaken = true;
            for (const auto& item : letter->MailPayload.Reward->Items) AddToCurrency(progress->second, item);
        }
        return Reply(GameShared::EmptyResponse{});
    } catch (const std::exception& error) {
        // A request that cannot be read becomes an error answer instead of an exception in the
        // caller.
        return Fail(RpcErrorCode::UnhandledException, std::string("bad mail request: ") + error.what());
    }
}

std::int64_t LoopbackServer::SendMail(const std::string& address,
                                      GameShared::Mail::Data::MailPayloadDto payload) {
    std::int64_t id = 0;
    {
        // The lock covers only the storing. The push follows once the letter is in the mailbox, so
        // a client that fetches on the push finds it.
        std::lock_guard lock(_impl->Mutex);
        id = _impl->AddLetterLocked(AccountKey(address), std::move(payload));
    }
    PushTo(address, NewMailPush());
    return id;
}

std::vector<GameShared::Mail::Data::MailMessageDto> LoopbackServer::Mailbox(
    const std::string& address) const {
    std::lock_guard lock(_impl->Mutex);
    // Looks up without creating, so asking about an address that has no mailbox gives an empty
    // list and changes nothing.
    const auto found = _impl->Mailboxes.find(AccountKey(address));
    return found == _impl->Mailboxes.end() ? std::vector<MailMessageDto>{} : found->second;
}

std::vector<std::string> LoopbackServer::MailCalls() const {
    std::lock_guard lock(_impl->Mutex);
    return _impl->MailCalls;
}

}  // namespace TestServer
