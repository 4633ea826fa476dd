// The double's daily check-in calendar: a take in a new period grants the next reward of the series (or
// the first after a missed period or the list's end), doubled with a watched ad, into the account's
// progress; a second take in the same period is refused with NotAllowed, as a server would.

#include <algorithm>
#include <chrono>

#include "Network/GameShared/GameConstants.h"
#include "Network/GameShared/User/Rpc/TakeDailyCheckInRequest.h"
#include "Network/GameShared/User/Rpc/TakeDailyCheckInResponse.h"
#include "server/LoopbackServerImpl.h"
#include "server/ScriptedAnswers.h"

namespace TestServer {

// Returns nullopt for other commands, so "not mine" stays distinct from a refusal. The refusals
// come before the first write to the calendar, so a refused take leaves the progress untouched. It
// changes Progresses without taking Mutex itself.
std::optional<Answer> LoopbackServer::Impl::CheckInCall(const std::string& account, const CallInfo& call) {
    if (call.CommandName != "TakeDailyCheckInRewardCommand") return std::nullopt;
    bool adWatched = false;
    try {
        adWatched = RequestOf<GameShared::User::Rpc::TakeDailyCheckInRequest>(call).AdWatchedData.has_value();
    } catch (const std::exception& error) {
        return Fail(GameShared::RpcErrorCode::UnhandledException, error.what());
    }
    const auto found = Progresses.find(account);
    if (found == Progresses.end()) return Fail(GameShared::RpcErrorCode::ProgressNotFound, "no progress");
    auto& progress = found->second;
    const auto root = ReadConfigRoot(ConfigRoot);
    const auto now = std::chrono::time_point_cast<GameShared::TimeSpan>(std::chrono::system_clock::now());
    // Takes are compared by period number, not by elapsed time, so two takes minutes apart can
    // both succeed when a period boundary lies between them.
    const auto period =
        GameShared::GameConstants::GetPeriodNumber(now, root.DailyCheckInCommon.NextRewardTime);
    auto& calendar = progress.DailyCheckInData;
    if (calendar.LastTakenRewardPeriod == period)
        return Fail(GameShared::RpcErrorCode::NotAllowed, "the reward of this period was taken");
    const auto count = root.DailyCheckInRewards.size();
    // With no configured rewards the answer is a default response; the calendar does not move and
    // CheckInTakes does not count it.
    if (count == 0) return Reply(GameShared::User::Rpc::TakeDailyCheckInResponse{});
    std::uint32_t index = 0;
    // Both optionals are tested before they are read. With 7 rewards, index 2 taken in period 10
    // leads to index 3 in period 11, but to 0 in period 12. Index 6 also leads to 0, since 6 + 1
    // is not below 7.
    if (calendar.LastTakenRewardIndex && calendar.LastTakenRewardPeriod &&
        *calendar.LastTakenRewardPeriod + 1 == period && *calendar.LastTakenRewardIndex + 1 < count)
        index = *calendar.LastTakenRewardIndex + 1;
    calendar.LastTakenRewardIndex = index;
    calendar.LastTakenRewardPeriod = period;
    ++CheckInTakes;
    // The reward is matched by StaticId, not by its place in the list, so the ids must run from 0
    // to count - 1 for each index to grant something. The calendar has already advanced by now,
    // even if no record matches.
    for (const auto& record : root.DailyCheckInRewards) {
        if (record.StaticId != index) continue;
        const auto multiplier = adWatched ? root.Common.AdWatchedRewardMultiplier : 1u;
        for (const auto& pair : record.Reward.Items) {
            auto& currency = progress.Inventory.Currency;
            auto held = std::find_if(currency.begin(), currency.end(),
                                     [&](const auto& item) { return item.Id == pair.Id; });
            // A currency the account has never held gets a new entry. With a multiplier of 2, a
            // reward of 50 adds 100 in either branch.
            if (held == currency.end()) {
                currency.push_back({pair.Id.Str(), pair.Count * multiplier});
            } else {
                held->Count += pair.Count * multiplier;
            }
        }
    }
    return Reply(GameShared::User::Rpc::TakeDailyCheckInResponse{index, period});
}

// Counts granted takes, not refused ones.
int LoopbackServer::CheckInTakes() const {
    std::lock_guard lock(_impl->Mutex);
    return _impl->CheckInTakes;
}

}  // namespace TestServer
