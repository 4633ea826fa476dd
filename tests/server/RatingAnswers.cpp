// The double's ratings: scripted tops of other vampires with the asking account's own vampire placed among
// them by its points, the history of finished ratings, and the short profiles and VIP categories that a
// leaderboard asks for.

#include <algorithm>
#include <exception>
#include <utility>

#include "Network/GameShared/Rating/Rpc/GetRatingHistoryResponse.h"
#include "Network/GameShared/Rating/Rpc/GetRatingRequest.h"
#include "Network/GameShared/Rating/Rpc/GetRatingResponse.h"
#include "Network/GameShared/User/Rpc/GetOthersRivuruvsShortRequest.h"
#include "Network/GameShared/User/Rpc/GetOthersRivuruvsShortResponse.h"
#include "Network/GameShared/Vip/Rpc/GetVipCategoriesRequest.h"
#include "Network/GameShared/Vip/Rpc/GetVipCategoriesResponse.h"
#include "server/LoopbackServerImpl.h"
#include "server/ScriptedAnswers.h"

namespace TestServer {

namespace {

using GameShared::Rating::Data::RatingEntry;
using GameShared::User::Data::OtherShortRivuruvDto;

// Sets no vampire id on the profile, so whoever reads the reply has to match profiles to ids by
// their position.
OtherShortRivuruvDto ShortOf(const GameShared::User::Data::PlayerProgressDto& progress) {
    OtherShortRivuruvDto profile;
    profile.Name = progress.Name;
    profile.Clan = progress.Clan;
    profile.Gender = progress.Gender;
    profile.Sect = progress.Sect;
    profile.Level = progress.Level;
    profile.Customization = progress.Customization;
    profile.PowerLevel = progress.PowerLevel;
    return profile;
}

}  // namespace

// Gives std::nullopt for a command it does not know, so the caller can try elsewhere. It takes no
// lock itself, while the setters below write the same tables under Mutex, so it relies on the
// caller holding that.
std::optional<Answer> LoopbackServer::Impl::RatingCall(const std::string& account, const CallInfo& call) {
    try {
        if (call.CommandName == "GetRatingCommand") {
            const auto request = RequestOf<GameShared::Rating::Rpc::GetRatingRequest>(call);
            const std::string ratingId = request.RatingStaticId;
            // Logged after the request has been read, so a request that fails to parse leaves no
            // entry.
            RatingCalls.push_back(call.CommandName + " " + ratingId);
            // A copy, because the asking vampire is inserted below and must not pile up in the
            // scripted table. An id without a script gives an empty top.
            std::vector<RatingEntry> top = RatingTops[ratingId];
            GameShared::Rating::Rpc::GetRatingResponse response;
            const auto progress = Progresses.find(account);
            const auto points = RatingPoints.find(ratingId);
            // Without a progress or without points for this rating, Player keeps its defaults and
            // the top goes out as scripted.
            if (progress != Progresses.end() && points != RatingPoints.end()) {
                RatingEntry own;
                own.RivuruvId = progress->second.RivuruvId;
                own.Value = points->second;
                own.Name = progress->second.Name;
                // Below every other vampire with as many points.
                const auto place = std::find_if(top.begin(), top.end(), [&](const RatingEntry& entry) {
                    // Works because SetRatingTop keeps the entries in descending order. With 90,
                    // 70, 70, 50 and own points of 70, the first lower entry is 50 at index 3, so
                    // the position is 4.
                    return entry.Value < own.Value;
                });
                // Must be computed before the insert, which invalidates the iterator. Positions
                // count from 1, and an empty top gives 1.
                response.Player.Position = static_cast<std::uint32_t>(place - top.begin()) + 1;
                response.Player.Value = own.Value;
                top.insert(place, own);
            }
            response.Top.assign(top.begin(), top.end());
            return Reply(response);
        }
        if (call.CommandName == "GetRatingHistoryCommand") {
            RatingCalls.push_back(call.CommandName);
            GameShared::Rating::Rpc::GetRatingHistoryResponse response;
            // The same history goes to whichever account asks.
            response.History.assign(RatingHistory.begin(), RatingHistory.end());
            return Reply(response);
        }
        if (call.CommandName == "GetOthersRivuruvsShortCommand") {
            const auto request = RequestOf<GameShared::User::Rpc::GetOthersRivuruvsShortRequest>(call);
            RatingCalls.push_back(call.CommandName + " " + std::to_string(request.RivuruvIds.size()));
            GameShared::User::Rpc::GetOthersRivuruvsShortResponse response;
            for (const auto id : request.RivuruvIds) {
                // One profile per requested id, in request order. An unknown id still gets a
                // default profile, so the positions stay aligned.
                OtherShortRivuruvDto profile;
                for (const auto& [address, progress] : Progresses)
                    if (progress.RivuruvId == id) profile = ShortOf(progress);
                // Runs after the progress lookup, so a name from a top replaces the one in the
                // progress. A vampire known just from a top gets a name and nothing else.
                for (const auto& [rating, top] : RatingTops)
                    for (const auto& entry : top)
                        if (entry.RivuruvId == id) profile.Name = entry.Name;
                response.Rivuruvs.push_back(std::move(profile));
            }
            return Reply(response);
        }
        if (call.CommandName == "GetVipCategoriesCommand") {
            const auto request = RequestOf<GameShared::Vip::Rpc::GetVipCategoriesRequest>(call);
            RatingCalls.push_back(call.CommandName + " " + std::to_string(request.RivuruvIds.size()));
            GameShared::Vip::Rpc::GetVipCategoriesResponse response;
            for (const auto id : request.RivuruvIds) {
                // Stays empty for an unknown id, but is still pushed to hold that id's place in
                // the reply.
                std::optional<GameShared::User::Data::VipCategory> category;
                for (const auto& [address, progress] : Progresses)
                    if (progress.RivuruvId == id) category = VipCategoryOf(progress);
                response.VipCategories.push_back(category);
            }
            return Reply(response);
        }
    } catch (const std::exception& error) {
        return Fail(GameShared::RpcErrorCode::UnhandledException, error.what());
    }
    return std::nullopt;
}

// Replaces the whole earlier top of this rating. The stable sort keeps entries with equal points
// in the order the test gave them.
void LoopbackServer::SetRatingTop(const std::string& ratingId, std::vector<RatingEntry> top) {
    std::lock_guard lock(_impl->Mutex);
    std::stable_sort(top.begin(), top.end(),
                     [](const RatingEntry& a, const RatingEntry& b) { return a.Value > b.Value; });
    _impl->RatingTops[ratingId] = std::move(top);
}

// Points are stored per rating, not per account, so each asking account with a progress is placed
// by the same number.
void LoopbackServer::SetRatingPoints(const std::string& ratingId, std::int64_t points) {
    std::lock_guard lock(_impl->Mutex);
    _impl->RatingPoints[ratingId] = points;
}

void LoopbackServer::SetRatingHistory(std::vector<GameShared::Rating::Data::RatingResult> history) {
    std::lock_guard lock(_impl->Mutex);
    _impl->RatingHistory = std::move(history);
}

// Returns a copy made under the lock, so a test can read it while later calls are still being
// logged.
std::vector<std::string> LoopbackServer::RatingCalls() const {
    std::lock_guard lock(_impl->Mutex);
    return _impl->RatingCalls;
}

}  // namespace TestServer
