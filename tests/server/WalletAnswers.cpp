// The double's token rewards: the rate, and a claim that the account's progress then lists in progress
// (the welcome and repeatable rewards) or paid (the MEXC registration), refused as a server would refuse it.

#include <algorithm>
#include <string>

#include "Network/GameShared/EmptyResponse.h"
#include "Network/GameShared/Nft/Rpc/GetZylRateResponse.h"
#include "Network/GameShared/Nft/Rpc/TakeZylRewardRequest.h"
#include "server/LoopbackServerImpl.h"
#include "server/ScriptedAnswers.h"

namespace TestServer {

// Answers the two reward commands and gives nullopt for others. It takes no lock itself while it
// works on the shared progress and claim lists.
std::optional<Answer> LoopbackServer::Impl::WalletCall(const std::string& account, const CallInfo& call) {
    using GameShared::Nft::Data::ZylReward;
    using Code = GameShared::RpcErrorCode;
    if (call.CommandName == "GetZylRateCommand") {
        GameShared::Nft::Rpc::GetZylRateResponse response;
        response.Rate = ZylRate;
        return Reply(response);
    }
    if (call.CommandName != "TakeZylRewardCommand") return std::nullopt;
    GameShared::Nft::Rpc::TakeZylRewardRequest request;
    // A request that cannot be read becomes an error reply carrying the exception's text, instead
    // of an exception leaving this method.
    try {
        request = RequestOf<GameShared::Nft::Rpc::TakeZylRewardRequest>(call);
    } catch (const std::exception& error) {
        return Fail(Code::UnhandledException, error.what());
    }
    const auto found = Progresses.find(account);
    if (found == Progresses.end()) return Fail(Code::ProgressNotFound, "no progress");
    auto& progress = found->second;
    // Noted before the checks below, so refused claims are listed as well, each as the number of
    // its reward.
    ZylRewardTakes.push_back(std::to_string(static_cast<int>(request.Reward)));
    // A repeatable reward counts as paid only for its own index: a record for index 2 does not
    // block a claim for index 3. The other rewards match by kind alone.
    const auto paid =
        std::any_of(progress.ZylRewardHistory.begin(), progress.ZylRewardHistory.end(), [&](auto& h) {
            return h.ZylReward == request.Reward &&
                   (request.Reward != ZylReward::Repeatable ||
                    h.RepeatableIndex == request.RepeatableIndex.value_or(-1));
        });
    auto& inProgress = progress.ZylRewardInProgress;
    // The welcome reward is also refused while in progress, because claiming it adds to that list
    // and not to the history.
    if (paid || (request.Reward == ZylReward::FirstLevel &&
                 std::find(inProgress.begin(), inProgress.end(), request.Reward) != inProgress.end()))
        return Fail(Code::RewardAlreadyTaken, "the reward was taken");
    switch (request.Reward) {
        case ZylReward::FirstLevel:
            inProgress.push_back(ZylReward::FirstLevel);
            break;
        case ZylReward::RegisterMexc: {
            if (!request.MexcUid || *request.MexcUid <= 0)
                return Fail(Code::MexcNotFoundUid, "no such MEXC user");
            // The used ids are kept for the whole server and not per account, so an id claimed by
            // one player is refused to another.
            if (std::find(UsedMexcUids.begin(), UsedMexcUids.end(), *request.MexcUid) != UsedMexcUids.end())
                return Fail(Code::MexcAlreadyUsedUid, "the MEXC user was used");
            UsedMexcUids.push_back(*request.MexcUid);
            GameShared::Nft::Data::ZylRewardHistoryDto record;
            // This reward goes straight into the history, so a second claim by the same account is
            // stopped by the `paid` check before its id is looked at.
            record.ZylReward = ZylReward::RegisterMexc;
            record.Transaction = "0xloopback-mexc";
            progress.ZylRewardHistory.push_back(record);
            progress.SocialNetwork.MexcClicked = true;
            break;
        }
        case ZylReward::Repeatable: {
            auto& records = progress.ZylRewardsRepeatable;
            // Empty records are skipped, and a request without an index matches none, so it ends
            // as NotAllowed.
            const auto record = std::find_if(records.begin(), records.end(), [&](auto& r) {
                return r && request.RepeatableIndex && r->RepeatableIndex == *request.RepeatableIndex;
            });
            if (record == records.end()) return Fail(Code::NotAllowed, "no such repeatable reward");
            (*record)->InProgress = true;
            break;
        }
        default:
            return Fail(Code::NotAllowed, "the reward is not claimed through the server");
    }
    return Reply(GameShared::EmptyResponse{});
}

void LoopbackServer::SetZylRate(double rate) {
    std::lock_guard lock(_impl->Mutex);
    _impl->ZylRate = rate;
}

// Returns a copy made under the lock, so the caller can read it while further claims arrive.
std::vector<std::string> LoopbackServer::ZylRewardTakes() const {
    std::lock_guard lock(_impl->Mutex);
    return _impl->ZylRewardTakes;
}

}  // namespace TestServer
