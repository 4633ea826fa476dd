// The double's arcade results: the reward of a score, granted into the progress and recorded as a rewarded
// play while the period's allowance lasts, as a server would.

#include <algorithm>
#include <chrono>

#include "Network/GameShared/Static/Core/ArcadeGamesStatic.h"
#include "Network/GameShared/User/Rpc/SetArcadeGameResultRequest.h"
#include "Network/GameShared/User/Rpc/SetArcadeGameResultResponse.h"
#include "server/LoopbackServerImpl.h"
#include "server/ScriptedAnswers.h"

namespace TestServer {

// An empty optional means the command belongs to another handler. No lock is taken here, although
// Progresses and ArcadeScores are changed, so the caller is relied on to hold Mutex.
std::optional<Answer> LoopbackServer::Impl::ArcadeCall(const std::string& account, const CallInfo& call) {
    if (call.CommandName != "SetArcadeGameResultCommand") return std::nullopt;
    GameShared::User::Rpc::SetArcadeGameResultRequest request;
    try {
        request = RequestOf<GameShared::User::Rpc::SetArcadeGameResultRequest>(call);
    } catch (const std::exception& error) {
        return Fail(GameShared::RpcErrorCode::UnhandledException, error.what());
    }
    const auto found = Progresses.find(account);
    if (found == Progresses.end()) return Fail(GameShared::RpcErrorCode::ProgressNotFound, "no progress");
    // Recorded before the game type and the allowance are checked, so scores that are refused or
    // earn nothing are listed too.
    ArcadeScores.push_back(request.Points);
    auto& progress = found->second;
    const auto root = ReadConfigRoot(ConfigRoot);
    const GameShared::Static::Core::ArcadeGamesStatic arcade(root.ArcadeGames);
    const auto* game = arcade.GetGame(request.ArcadeGameType);
    if (!game) return Fail(GameShared::RpcErrorCode::NotAllowed, "no such arcade game");
    const auto now = std::chrono::time_point_cast<GameShared::TimeSpan>(std::chrono::system_clock::now());
    auto& played = progress.ArcadeGame.LastPlayed;
    // A sliding window: with plays half a period and one and a half periods ago, only the first
    // counts. A play exactly one period old no longer counts, and old entries stay in the list.
    const auto inPeriod = std::count_if(played.begin(), played.end(),
                                        [&](const auto& at) { return now - at < arcade.RewardPeriod; });
    GameShared::User::Rpc::SetArcadeGameResultResponse response;
    // Once the allowance is used up, the call still succeeds and the reward is simply not filled
    // in.
    if (static_cast<std::uint32_t>(inPeriod) < arcade.MaxRewardsPerPeriod) {
        response.Reward = game->GetReward(request.Points);
        // A score that earns nothing does not use up the allowance.
        if (!response.Reward.Items.empty()) played.push_back(now);
        for (const auto& pair : response.Reward.Items) {
            auto& currency = progress.Inventory.Currency;
            auto held = std::find_if(currency.begin(), currency.end(),
                                     [&](const auto& item) { return item.Id == pair.Id; });
            // A currency not held yet starts at the reward's count; otherwise the counts add up,
            // so 10 held and 5 won make 15.
            if (held == currency.end())
                currency.push_back({pair.Id.Str(), pair.Count});
            else
                held->Count += pair.Count;
        }
    }
    return Reply(response);
}

std::vector<std::uint32_t> LoopbackServer::ArcadeScores() const {
    // The copy is made under the lock, so later calls do not alter the result.
    std::lock_guard lock(_impl->Mutex);
    return _impl->ArcadeScores;
}

}  // namespace TestServer
