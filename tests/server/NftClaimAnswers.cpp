/*
 * Scripts the two claim calls on a server so that a transfer advances by the number of polls and
 * not by time. Both handlers capture the same shared record, which therefore outlives the
 * installing function, and its mutex guards the counters while a test reads them. Polls count
 * towards completion only after a start, and a second start is refused.
 */
#include "server/NftClaimAnswers.h"

#include "Network/GameShared/Nft/Rpc/GetTransferStatusResponse.h"
#include "Network/GameShared/Nft/Rpc/StartNftTransferResponse.h"
#include "server/LoopbackServer.h"
#include "server/ScriptedAnswers.h"

namespace TestServer {

std::shared_ptr<const NftClaimRecord> AnswerNftClaimCalls(LoopbackServer& server, int pollsInProgress) {
    using GameShared::Nft::Data::TransferStatus;
    auto record = std::make_shared<NftClaimRecord>();
    server.OnCall("StartNftTransferCommand", [record](const CallInfo&) {
        std::lock_guard lock(record->mutex);
        if (record->starts > 0) return Fail(GameShared::RpcErrorCode::NotAllowed, "the transfer was started");
        ++record->starts;
        GameShared::Nft::Rpc::StartNftTransferResponse response;
        response.PositionInQueue = 1;
        response.NewPlayerId = std::string(NftClaimRecord::NewPlayerId);
        return Reply(response);
    });
    server.OnCall("GetTransferStatusCommand", [record, pollsInProgress](const CallInfo&) {
        std::lock_guard lock(record->mutex);
        ++record->statusCalls;
        GameShared::Nft::Rpc::GetTransferStatusResponse response;
        if (record->starts == 0) {
            response.Status = TransferStatus::NotTransferred;
        } else {
            // With pollsInProgress 2, polls 1 and 2 answer InProgress at positions 2 and 1, and
            // poll 3 answers Transferred. With 0 the first poll is already Transferred.
            const int poll = ++record->statusCallsAfterStart;
            response.Status =
                poll > pollsInProgress ? TransferStatus::Transferred : TransferStatus::InProgress;
            if (response.Status == TransferStatus::InProgress)
                response.PositionInQueue = pollsInProgress - poll + 1;
        }
        return Reply(response);
    });
    return record;
}

}  // namespace TestServer
